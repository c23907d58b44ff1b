#include "CorvaneError.h"
#include "TemplateLoftTest.h"
#include "JetSchema.h"
#include "Query.h"
#include "QtGtestPrinters.h"
#include "TableRebuild.h"
#include "Transaction.h"
#include <gtest/gtest.h>

namespace {

QString single(Connection& db, const QString& sql) {
    Query q(db);
    q.setSQL(sql);
    q.Open();
    return q.IsEmpty() ? QString("<no row>") : q.Fields(0).AsString();
}

class TableRebuildTest : public TemplateLoftTest, public ::testing::WithParamInterface<int> {
protected:
    // A keyed table with an index and rows (some deleted, so rowids and the sequence have gaps).
    void makeTable(int rows) {
        JetSchema::createTable(db, "entries", "xkey autoincrement primary key, ringno text(10), season text(4)");
        db.ExecSQL("CREATE INDEX entries_ring ON entries (ringno)");
        Transaction t(db);
        for (int n = 1; n <= rows; ++n)
            db.ExecSQL("INSERT INTO entries (ringno, season) VALUES (?, '2005')", {QString::number(n)});
        db.ExecSQL("DELETE FROM entries WHERE xkey % 7 = 0 OR xkey = ?", {rows});
        t.Commit();
    }
};

// Few rows take the ALTER statements, many the copy: both give the same table.
TEST_P(TableRebuildTest, AddsColumnsKeepingRowsIndexesAndKeys) {
    const int rows = GetParam();
    makeTable(rows);
    TableRebuild::addColumns(db, "ENTRIES", {{"pool1", "text(5)"}, {"Velocity", "text(8)"}, {"raceno", "integer"}});
    EXPECT_EQ(JetSchema::columnNames(db, "entries"),
              QStringList({"xkey", "ringno", "season", "pool1", "Velocity", "raceno"}));
    EXPECT_EQ(single(db, "SELECT name FROM sqlite_master WHERE type='table' AND name LIKE 'entries%'"), "entries");
    EXPECT_EQ(single(db, "SELECT count(*) FROM entries WHERE CAST(ringno AS INTEGER) <> xkey"), "0");
    EXPECT_EQ(single(db, "SELECT count(*) FROM entries WHERE pool1 IS NOT NULL OR raceno IS NOT NULL"), "0");
    EXPECT_EQ(single(db, "SELECT name FROM sqlite_master WHERE type='index' AND tbl_name='entries'"), "entries_ring");
    // The new columns keep their sizes and compare without regard to case.
    EXPECT_THROW(db.ExecSQL("UPDATE entries SET pool1='123456' WHERE xkey=1"), CorvaneError);
    db.ExecSQL("UPDATE entries SET pool1='abc' WHERE xkey=1");
    EXPECT_EQ(single(db, "SELECT xkey FROM entries WHERE pool1='ABC'"), "1");
    // A deleted last key is not given again.
    db.ExecSQL("INSERT INTO entries (ringno) VALUES ('new')");
    EXPECT_EQ(single(db, "SELECT xkey FROM entries WHERE ringno='new'"), QString::number(rows + 1));
}

// Values for the new columns: every row has them, by the copy as by the ALTER statements.
TEST_P(TableRebuildTest, NewColumnsTakeTheValuesGiven) {
    const int rows = GetParam();
    makeTable(rows);
    TableRebuild::addColumns(db, "entries", {{"sect", "text(5)"}, {"fed", "text(5)"}},
                             {QString(""), QString("N")});
    EXPECT_EQ(JetSchema::columnNames(db, "entries"),
              QStringList({"xkey", "ringno", "season", "sect", "fed"}));
    EXPECT_EQ(single(db, "SELECT count(*) FROM entries WHERE sect IS NOT '' OR fed IS NOT 'N'"), "0");
    EXPECT_EQ(single(db, "SELECT count(*) FROM entries WHERE CAST(ringno AS INTEGER) <> xkey"), "0");
    EXPECT_EQ(single(db, "SELECT name FROM sqlite_master WHERE type='index' AND tbl_name='entries'"),
              "entries_ring");
    // A value for each new column, or none.
    EXPECT_THROW(
        TableRebuild::addColumns(db, "entries", {{"a", "text(5)"}, {"b", "text(5)"}}, {QString("x")}),
        CorvaneError);
    EXPECT_FALSE(JetSchema::columnExists(db, "entries", "a"));
}

// New columns from expressions over each row, and existing ones changed the same way: every row as
// one UPDATE after the additions would leave it (each expression sees the row as it was).
TEST_P(TableRebuildTest, NewColumnsTakeExpressionsOverTheRowAsItWas) {
    const int rows = GetParam();
    makeTable(rows);
    TableRebuild::addFilledColumns(db, "entries", {{"ring", "text(20)"}, {"pool1", "text(5)"}},
                                   {"ringno || '-' || season", "NULL"}, {{"season", "NULL"}});
    EXPECT_EQ(JetSchema::columnNames(db, "entries"), QStringList({"xkey", "ringno", "season", "ring", "pool1"}));
    EXPECT_EQ(single(db, "SELECT count(*) FROM entries WHERE ring IS NOT ringno || '-2005'"), "0");
    EXPECT_EQ(single(db, "SELECT count(*) FROM entries WHERE season IS NOT NULL OR pool1 IS NOT NULL"), "0");
    EXPECT_EQ(single(db, "SELECT count(*) FROM entries WHERE CAST(ringno AS INTEGER) <> xkey"), "0");
    EXPECT_EQ(single(db, "SELECT name FROM sqlite_master WHERE type='index' AND tbl_name='entries'"),
              "entries_ring");
    EXPECT_THROW(db.ExecSQL("UPDATE entries SET ring=? WHERE xkey=1", {QString(21, 'x')}), CorvaneError);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TableRebuildTest, ::testing::Values(10, 3000),
                         [](const auto& info) { return info.param < 100 ? "FewRows" : "ManyRows"; });

TEST_F(TemplateLoftTest, AddingAColumnThatExistsChangesNothing) {
    JetSchema::createTable(db, "entries", "xkey autoincrement primary key, ringno text(10)");
    Transaction t(db);
    for (int n = 1; n <= 3000; ++n)
        db.ExecSQL("INSERT INTO entries (ringno) VALUES (?)", {QString::number(n)});
    t.Commit();
    EXPECT_THROW(TableRebuild::addColumns(db, "entries", {{"sect", "text(5)"}, {"RINGNO", "text(5)"}}), CorvaneError);
    EXPECT_EQ(JetSchema::columnNames(db, "entries"), QStringList({"xkey", "ringno"}));
    EXPECT_THROW(TableRebuild::addColumns(db, "nosuchtable", {{"a", "text(5)"}, {"b", "text(5)"}}), CorvaneError);
}

} // namespace
