/*
 * Runs JetSchema against a SQLite loft database: Jet-style type names become SQLite column
 * definitions, and tables and columns are created, added, dropped and copied. SQLite cannot add an
 * autoincrement key to an existing table, so that case rebuilds the table, and the tests check
 * that rows, keys, declarations, the index and the table's name come through. Results are read
 * back through values(), and refusals are expected as CorvaneError.
 */
#include "CorvaneError.h"
#include "TemplateLoftTest.h"
#include "JetSchema.h"
#include "Query.h"
#include <gtest/gtest.h>

namespace {

// Returns the first column of each row as text, in the order the query yields them. A test that
// compares several rows needs an "order by" wherever their order matters.
QStringList values(Connection& db, const QString& sql) {
    Query q(db);
    q.setSQL(sql);
    q.Open();
    QStringList out;
    for (; !q.Eof(); q.Next())
        out << q.Fields(0).AsString();
    return out;
}

} // namespace

TEST_F(TemplateLoftTest, TableAndColumnNamesMatchWithoutRegardToCase) {
    EXPECT_TRUE(JetSchema::tableExists(db, "birds"));
    EXPECT_TRUE(JetSchema::tableExists(db, "Birds"));
    EXPECT_FALSE(JetSchema::tableExists(db, "raceorder"));
    EXPECT_TRUE(JetSchema::columnExists(db, "BIRDS", "EYENOTES"));
    EXPECT_FALSE(JetSchema::columnExists(db, "birds", "xkey"));
    // A missing table answers false here and does not throw.
    EXPECT_FALSE(JetSchema::columnExists(db, "nosuchtable", "xkey"));
}

struct TypeCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    const char* jetType;
    const char* definition;
};
// GoogleTest finds this by argument type, so it must stay in TypeCase's namespace; without it a
// failure prints the struct's raw bytes.
void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }


class ColumnDefinition : public ::testing::TestWithParam<TypeCase> {};

TEST_P(ColumnDefinition, MapsTheDialectType) {
    EXPECT_EQ(JetSchema::columnDefinition("c", GetParam().jetType), QString::fromUtf8(GetParam().definition));
}

// SQLite ignores the length in text(n), so a CHECK carries it: text(50) allows 50 characters and a
// bare TEXT 255, while memo has no limit. Text columns also get NOCASE, which makes comparisons
// ignore the case of ASCII letters.
INSTANTIATE_TEST_SUITE_P(
    Types, ColumnDefinition,
    ::testing::Values(
        TypeCase{"text_n", "text(50)", "\"c\" TEXT COLLATE NOCASE CHECK(length(\"c\")<=50)"},
        TypeCase{"text_plain", "TEXT", "\"c\" TEXT COLLATE NOCASE CHECK(length(\"c\")<=255)"},
        TypeCase{"memo", "memo", "\"c\" TEXT COLLATE NOCASE"},
        TypeCase{"integer", "integer", "\"c\" INTEGER"},
        TypeCase{"date", "date", "\"c\" DATE"},
        TypeCase{"number", "number", "\"c\" NUMBER"},
        TypeCase{"autoincrement_key", "autoincrement primary key", "\"c\" INTEGER PRIMARY KEY AUTOINCREMENT"},
        TypeCase{"text_key", "text(10) primary key", "\"c\" TEXT COLLATE NOCASE CHECK(length(\"c\")<=10) PRIMARY KEY"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColumnDefinitionErrors, UnknownTypeIsRefused) {
    EXPECT_THROW(JetSchema::columnDefinition("c", "currency"), CorvaneError);
}

TEST_F(TemplateLoftTest, TextColumnRefusesALongerText) {
    JetSchema::createTable(db, "raceorder",
                           "xkey autoincrement primary key, prefix text(3), ringno integer, sex text(2)");
    EXPECT_THROW(db.ExecSQL("insert into raceorder (prefix) values (?)", {"ABCD"}), CorvaneError);
    EXPECT_EQ(db.ExecSQL("insert into raceorder (prefix) values (?)", {"ABC"}), 1);
    JetSchema::addColumn(db, "RaceOrder", "POOL1", "text(5)");
    EXPECT_THROW(db.ExecSQL("update raceorder set pool1 = '123456'"), CorvaneError);
    // The single row has key 1, so the refused insert before it left neither a row nor a used key.
    EXPECT_EQ(values(db, "select xkey from raceorder"), QStringList({"1"}));
}

TEST_F(TemplateLoftTest, AddedColumnsTakeTheirTypes) {
    JetSchema::addColumn(db, "birds", "ringnoNum", "integer");
    JetSchema::addColumn(db, "birds", "notesped", "memo");
    JetSchema::addColumn(db, "params", "ver", "text(10)");
    EXPECT_TRUE(JetSchema::columnExists(db, "birds", "RINGNONUM"));
    // Differs from ringnoNum only in case, so it counts as a duplicate.
    EXPECT_THROW(JetSchema::addColumn(db, "birds", "ringnonum", "integer"), CorvaneError);
    db.ExecSQL("update params set ver = '2'");
    EXPECT_EQ(values(db, "select ver from params where ver = '2'"), QStringList({"2"}));
    JetSchema::dropColumn(db, "birds", "RINGNONUM");
    EXPECT_FALSE(JetSchema::columnExists(db, "birds", "ringnoNum"));
}

TEST_F(TemplateLoftTest, AutoNumberColumnNumbersExistingRowsAndNewOnes) {
    for (const char* n : {"5", "3", "9"})
        db.ExecSQL("insert into birds (prefix, ringyear, number) values ('GB', '24', ?)", {n});
    db.ExecSQL("delete from birds where number = '3'"); // a gap in the rowids
    db.ExecSQL("insert into birds (prefix, ringyear, number) values ('GB', '24', '1')");

    JetSchema::addColumn(db, "birds", "xkey", "autoincrement");

    // The rows 5, 3, 9 took rowids 1, 2, 3; with 3 deleted, the later row 1 took rowid 4. The new
    // key repeats those rowids, gap included, and does not count afresh from 1 to 3.
    EXPECT_EQ(values(db, "select number || '=' || xkey from birds order by xkey"),
              QStringList({"5=1", "9=3", "1=4"}));
    db.ExecSQL("insert into birds (prefix, ringyear, number) values ('GB', '24', '2')");
    EXPECT_EQ(values(db, "select xkey from birds where number = '2'"), QStringList({"5"}));
    // The other columns kept their declarations and the table its ring index.
    EXPECT_THROW(db.ExecSQL("update birds set sex = 'COCKS'"), CorvaneError);
    EXPECT_EQ(values(db, "select name from sqlite_master where type = 'index' and tbl_name = 'BIRDS'"),
              QStringList({"BIRDS_ring"}));
    // This comparison is case-sensitive, so it also proves that the rebuilt table is still called
    // BIRDS although the call said "birds".
    EXPECT_EQ(values(db, "select name from sqlite_master where type = 'table' and name = 'BIRDS'"),
              QStringList({"BIRDS"}));
    EXPECT_EQ(JetSchema::columnNames(db, "birds").first(), QStringLiteral("prefix"));
    EXPECT_EQ(JetSchema::columnNames(db, "birds").last(), QStringLiteral("xkey"));
    // xkey is already the table's primary key, and a table can have only one.
    EXPECT_THROW(JetSchema::addAutoNumberColumn(db, "birds", "other"), CorvaneError);
}

TEST_F(TemplateLoftTest, ResultReadBeforeTheRebuildStillSavesToItsRow) {
    for (const char* n : {"1", "2"})
        db.ExecSQL("insert into birds (prefix, ringyear, number) values ('GB', '24', ?)", {n});
    db.ExecSQL("delete from birds where number = '1'");
    Query q(db);
    q.setSQL("select * from birds");
    q.Open();
    // The delete left the remaining row at rowid 2. A rebuild that renumbered rows from 1 would
    // move it while q still holds the result read earlier.
    JetSchema::addAutoNumberColumn(db, "birds", "xkey");
    q.Edit();
    q.FieldByName("strain").setAsString("Janssen");
    q.Post();
    EXPECT_EQ(values(db, "select strain from birds where number = '2'"), QStringList({"Janssen"}));
}

TEST_F(TemplateLoftTest, CopiedTableKeepsAnAutoNumberedKey) {
    JetSchema::createTable(db, "racessheet", "xkey autoincrement primary key, bird text(80), season text(4)");
    for (const char* bird : {"GB-24-1", "GB-24-2", "GB-24-3"})
        db.ExecSQL("insert into racessheet (bird, season) values (?, '2006')", {bird});
    db.ExecSQL("delete from racessheet where bird = 'GB-24-3'");

    JetSchema::copyTable(db, "RaceSSheet", "rssheet2");

    EXPECT_EQ(values(db, "select bird from rssheet2 order by xkey"), QStringList({"GB-24-1", "GB-24-2"}));
    db.ExecSQL("insert into RSSheet2 (bird, season) values ('GB-24-9', '2006')");
    const QStringList keys = values(db, "select xkey from rssheet2 where bird = 'GB-24-9'");
    ASSERT_EQ(keys.size(), 1);
    // The copied rows hold keys 1 and 2. The test asks only for a larger key, so it accepts 3 as
    // well as 4, whether or not the copy remembers the deleted key 3.
    EXPECT_GT(keys.first().toInt(), 2);
    EXPECT_THROW(db.ExecSQL("update rssheet2 set season = '20066'"), CorvaneError); // text(4) kept
    EXPECT_THROW(JetSchema::copyTable(db, "racessheet", "RSSHEET2"), CorvaneError);
}

// The copy keeps each column's declaration: texts still compare without regard to case and keep
// their length limit; only the rows the bound condition picks come along.
TEST_F(TemplateLoftTest, CopiedColumnsKeepTheirDeclarations) {
    for (const auto& [number, status] : {std::pair{"1", "1"}, {"2", "3"}, {"3", "2"}})
        db.ExecSQL(
            "insert into birds (prefix, ringyear, number, status, strain) values ('gb\"24', '24', ?, ?, 'x')",
            {number, status});

    // The bound values 1 and 2 are compared with status, not number: the rows numbered 1 and 3
    // have those statuses, and number 2 with status 3 stays behind.
    JetSchema::copyColumns(db, "BIRDS", {"Number", "prefix"}, "cat", "status=? or status=?", {"1", "2"});

    // Asked for as "Number", the column comes back as "number", the spelling of the source table's
    // declaration.
    EXPECT_EQ(JetSchema::columnNames(db, "cat"), QStringList({"number", "prefix"}));
    EXPECT_EQ(values(db, "select number from cat where prefix = 'GB\"24'"), QStringList({"1", "3"}));
    EXPECT_THROW(db.ExecSQL("insert into cat (prefix) values (?)", {QString(51, 'x')}), CorvaneError);
    EXPECT_THROW(JetSchema::copyColumns(db, "birds", {"prefix"}, "CAT", "1"), CorvaneError);
    EXPECT_THROW(JetSchema::copyColumns(db, "birds", {"prefix", "nosuch"}, "cat2", "1"), CorvaneError);
    // The unknown column must be refused without leaving a partly made cat2 behind.
    EXPECT_FALSE(JetSchema::tableExists(db, "cat2"));
}

// A comma splits only outside quotes and inner parentheses, so 'z,w' and PRIMARY KEY(y, x) stay
// whole. The quoted table name holds a parenthesis of its own, which must not be taken for the
// start of the column list.
TEST(CreateTableItems, SplitsAtTopLevelCommas) {
    EXPECT_EQ(JetSchema::createTableItems(
                  "CREATE TABLE \"a(b\" (\"x\" TEXT CHECK(length(\"x\")<=3), y, 'z,w' TEXT, PRIMARY KEY(y, x))"),
              QStringList({"\"x\" TEXT CHECK(length(\"x\")<=3)", "y", "'z,w' TEXT", "PRIMARY KEY(y, x)"}));
}
