/*
 * Checks the loft file as it stands before an upgrade: which tables and columns it has, its single
 * params row, and how an old race entry reads back. Three tests open the path that templateLoft()
 * returns, while LoftTemplate::create() is given host paths and must throw when the file already
 * exists or its folder does not.
 */
#include "Connection.h"
#include "CorvaneError.h"
#include "JetSchema.h"
#include "LoftTemplate.h"
#include "Query.h"
#include "QtGtestPrinters.h"
#include "TempRoot.h"
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(LoftTemplate, HoldsTheOldestLayoutAndTheParamsRow) {
    TempRoot root;
    Connection db;
    db.Open(root.templateLoft());
    for (const char* table : {"params", "BIRDS", "COLOR", "PAIRS", "RACEENTRY", "TRAINING", "medication", "CONTACTDB"})
        EXPECT_TRUE(JetSchema::tableExists(db, table)) << table;
    // Everything else comes from the upgrade.
    for (const char* table : {"races", "birdstat", "raceorder", "racessheet", "rssheet2", "duplicateNo"})
        EXPECT_FALSE(JetSchema::tableExists(db, table)) << table;
    // With no ver column the template cannot state a version of its own; the upgrade adds the
    // column.
    EXPECT_FALSE(JetSchema::columnExists(db, "params", "ver"));
    EXPECT_FALSE(JetSchema::columnExists(db, "birds", "xkey"));
    EXPECT_FALSE(JetSchema::columnExists(db, "birds", "picture1"));
    // The old layout packs colour, sex and ring into entry and has no key yet; the finished layout
    // has neither this column nor that gap.
    EXPECT_TRUE(JetSchema::columnExists(db, "RACEENTRY", "entry"));
    EXPECT_FALSE(JetSchema::columnExists(db, "RACEENTRY", "xkey"));

    Query probe(db);
    probe.setSQL("select * from params");
    probe.Open();
    EXPECT_EQ(probe.RecordCount(), 1);
    // An empty and a null QString compare equal, so this accepts either in NAME.
    EXPECT_EQ(probe.FieldByName("NAME").AsString(), QString());
    EXPECT_EQ(probe.FieldByName("rbrdist").AsInteger(), 0);
    // The lists are compared in order, so a moved column fails here as well as an added one.
    EXPECT_EQ(probe.FieldNames(), QStringList({"NAME", "ADDRESS1", "ADDRESS2", "LOFTNAME", "CLUB", "email", "rbrdist",
                                               "rbrraces", "rbrclock", "rbragg"}));

    probe.setSQL("select * from color");
    probe.Open();
    EXPECT_GT(probe.RecordCount(), 0);
}

TEST(LoftTemplate, OldRaceEntriesKeepWhatTheUpgradeUnpacks) {
    TempRoot root;
    Connection db;
    db.Open(root.templateLoft());
    db.ExecSQL("insert into raceentry (entry, season, racepoint, status, points, result, distance, racedate) "
               "values (?, ?, ?, ?, ?, ?, ?, ?)",
               {"BB-C-ABC-2005-123", "2005", "Albury", "Home", "3", "1-4", "300", QDate(2005, 5, 7)});
    Query q(db);
    // The stored value is 'Albury': finding it by 'albury' shows that this comparison ignores
    // case.
    q.setSQL("select * from raceentry where racepoint = 'albury'");
    q.Open();
    EXPECT_EQ(q.FieldByName("entry").AsString(), QStringLiteral("BB-C-ABC-2005-123"));
    EXPECT_EQ(q.FieldByName("racedate").AsString(), QStringLiteral("07/05/2005"));
    EXPECT_EQ(q.FieldByName("distance").AsInteger(), 300);
}

TEST(LoftTemplate, NeverReplacesAFile) {
    TempRoot root;
    const QString loft = root.templateLoft();
    Connection db;
    db.Open(loft);
    db.ExecSQL("update params set NAME = 'Kept'");
    db.Close();
    EXPECT_THROW(LoftTemplate::create(root.host(loft)), CorvaneError);
    // The exception alone would not prove the file survived, so the marker row is read back.
    db.Open(loft);
    Query q(db);
    q.setSQL("select NAME from params");
    q.Open();
    EXPECT_EQ(q.FieldByName("name").AsString(), QStringLiteral("Kept"));
}

TEST(LoftTemplate, LeavesNothingBehindWhenItCannotWrite) {
    TempRoot root;
    const QString target = root.host("no/such/folder/corvan0.mdb");
    EXPECT_THROW(LoftTemplate::create(target), CorvaneError);
    EXPECT_FALSE(QFileInfo::exists(target));
}
