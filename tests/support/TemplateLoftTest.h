#pragma once
#include "Connection.h"
#include "TempRoot.h"
#include <gtest/gtest.h>

// A fixture with a fresh root holding one template loft (C:\Halvik\Corvane\corvan0.mdb), open on db.
// Add rows with db.ExecSQL(...) in the test or a derived fixture's SetUp().
class TemplateLoftTest : public ::testing::Test {
protected:
    void SetUp() override { db.Open(root.templateLoft()); }

    TempRoot root;
    Connection db;
};
