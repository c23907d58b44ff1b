#pragma once
#include "Connection.h"
#include "TempRoot.h"
#include <gtest/gtest.h>

// A template loft open on db, in a fresh root.
class DbTest : public ::testing::Test {
protected:
    void SetUp() override { db.Open(root.templateLoft()); }

    TempRoot root;
    Connection db;
};
