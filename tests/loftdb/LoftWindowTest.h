#pragma once
#include "Connection.h"
#include "LoftUpgrade.h"
#include "Paths.h"
#include "Query.h"
#include "TempRoot.h"
#include "UiSession.h"
#include "UpgradeProgress.h"

// A window test on loft 0 of a fresh root, open on db; upgrade() brings it to the current layout.
class LoftWindowTest : public UiTest {
protected:
    void SetUp() override {
        root.templateLoft();
        db.Open(Paths::loftFile("0"));
    }
    void upgrade() {
        SilentProgress progress;
        ASSERT_TRUE(LoftUpgrade(db, progress).run().finished);
    }
    // One value of the first row of a statement, as text.
    QString value(const QString& sql) {
        Query q(db);
        q.setSQL(sql);
        q.Open();
        return q.Eof() ? QStringLiteral("<no row>") : q.Fields(0).AsString();
    }
    bool isNull(const QString& sql) {
        Query q(db);
        q.setSQL(sql);
        q.Open();
        return q.Fields(0).IsNull();
    }

    TempRoot root;
    Connection db;
};
