/*
 * Runs the database layer against real loft files below a temporary root, from opening and bound
 * statements to the refusal of changes. Fixture tests start with db open on a template loft, while
 * parameterised ones run one body over a table of cases whose statements or functions bring a
 * condition about. The refusal tests share a shape: cause the condition, attempt the change, check
 * the CorvaneError's cause or wording, then compare file bytes or row counts to show that nothing
 * was written. Setup connections sit in their own blocks so that they are gone before the file is
 * read or opened again.
 */
#include "Connection.h"
#include "SqlText.h"
#include "CorvaneError.h"
#include "DamagedPage.h"
#include "TemplateLoftTest.h"
#include "Query.h"
#include "TempRoot.h"
#include "Transaction.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

TEST(Connection, MissingLoftFailsAndCreatesNothing) {
    TempRoot root;
    Connection db;
    const QString loft = QStringLiteral("C:\\Halvik\\Corvane\\corvan1.mdb");
    try {
        // Open has to throw here. FAIL returns from the test at once, so the checks after the
        // block are reached only by way of the catch.
        db.Open(loft);
        FAIL() << "opened a missing file";
    } catch (const CorvaneError& e) {
        EXPECT_TRUE(e.message().contains(loft)) << qPrintable(e.message());
        EXPECT_EQ(e.detail(), loft);
    }
    EXPECT_FALSE(db.Connected());
    EXPECT_FALSE(QFileInfo::exists(root.host(loft)));
    // Stricter than the check above, which would still pass if Open had made the empty folders on
    // its way to failing.
    EXPECT_FALSE(QFileInfo::exists(root.host("c/halvik")));
}

TEST(Connection, FileThatIsNotADatabaseFailsTheProbe) {
    TempRoot root;
    QDir().mkpath(root.host("c/halvik/corvane"));
    QFile f(root.host("C:\\Halvik\\Corvane\\corvan2.mdb"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // These bytes lack the header SQLite expects. SQLite reads it only when a statement first
    // needs the file, so Open goes through and the failure shows at the probing select.
    f.write(QByteArray(4096, 'x'));
    f.close();

    Connection db;
    db.Open(QStringLiteral("C:\\Halvik\\Corvane\\corvan2.mdb"));
    Query probe(db);
    probe.setSQL(QStringLiteral("select * from params"));
    EXPECT_THROW(probe.Open(), CorvaneError);
    EXPECT_FALSE(probe.Active());
}

TEST(Connection, OpensAWindowsPathWhateverItsCase) {
    TempRoot root;
    root.templateLoft(QStringLiteral("C:\\Halvik\\Corvane\\corvan0.mdb"));
    Connection db;
    db.Open(QStringLiteral("c:\\halvik\\corvane\\CORVAN0.MDB"));
    EXPECT_TRUE(db.Connected());
    // The name comes back in the caller's spelling, not in the one the file was made with.
    EXPECT_EQ(db.fileName(), QStringLiteral("c:\\halvik\\corvane\\CORVAN0.MDB"));
    db.Close();
    EXPECT_FALSE(db.Connected());
    // Close forgets the name too, so code that needs the path afterwards has to read it first.
    EXPECT_TRUE(db.fileName().isEmpty());
}

TEST_F(TemplateLoftTest, UsesARollbackJournalNotWal) {
    Query q(db);
    q.setSQL(QStringLiteral("PRAGMA journal_mode"));
    q.Open();
    // "delete" is SQLite's name for the mode that removes the journal file when a transaction
    // ends. In WAL mode commits can sit in a second file for a while, and a copy of the .mdb alone
    // would miss them.
    EXPECT_EQ(q.Fields(0).AsString(), QStringLiteral("delete"));
}

TEST_F(TemplateLoftTest, UserTextRoundTripsThroughBoundStatements) {
    // Quotes, a statement separator and a comment marker are values, never statement text.
    const QStringList values{QStringLiteral("GB\"24"), QStringLiteral("O'Neill"), QStringLiteral("a; DROP TABLE birds; --"),
                             QStringLiteral("-- note"), QStringLiteral("ünïcødé")};
    // Each value is bound twice, as prefix and as strain. The returned count of 1 shows that a
    // single row went in, also for the value that reads like a DROP TABLE.
    for (const QString& v : values)
        EXPECT_EQ(db.ExecSQL(QStringLiteral("insert into birds (prefix, ringyear, number, strain) values (?, '24', '1', ?)"),
                             {v, v}),
                  1);
    Query q(db);
    q.setSQL(QStringLiteral("select prefix, strain from birds where prefix = :p"));
    // One Query serves all five values: close, give :p its next value, open again. The assertion
    // on the count stops the test before fields of an empty result are read.
    for (const QString& v : values) {
        q.Close();
        q.ParamByName(QStringLiteral("p")) = v;
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1) << qPrintable(v);
        // The lookup ignores case: the select says prefix and the field is asked for as PREFIX.
        EXPECT_EQ(q.FieldByName(QStringLiteral("PREFIX")).AsString(), v);
        EXPECT_EQ(q.FieldByName(QStringLiteral("strain")).AsString(), v);
    }
}

TEST_F(TemplateLoftTest, SeveralStatementsInOneTextAreRefused) {
    EXPECT_THROW(db.ExecSQL(QStringLiteral("delete from birds; drop table birds")), CorvaneError);
    Query q(db);
    q.setSQL(QStringLiteral("select * from birds"));
    // This select can open only if birds still exists, so the drop behind the semicolon did not
    // run.
    EXPECT_NO_THROW(q.Open());
}

TEST_F(TemplateLoftTest, ErrorsNameTheFailingStatement) {
    const QString sql = QStringLiteral("select * from raceorder where xkey=7");
    try {
        db.ExecSQL(sql);
        FAIL();
    } catch (const CorvaneError& e) {
        // The detail holds the failing statement word for word, as it held the path when a missing
        // loft was opened.
        EXPECT_EQ(e.detail(), sql);
        EXPECT_TRUE(e.message().contains(QStringLiteral("raceorder"))) << qPrintable(e.message());
    }
}

TEST_F(TemplateLoftTest, ParametersMustAllHaveValues) {
    // Both directions are errors: one placeholder with no value, and below it one placeholder with
    // two.
    EXPECT_THROW(db.ExecSQL(QStringLiteral("insert into color (color) values (?)")), CorvaneError);
    EXPECT_THROW(db.ExecSQL(QStringLiteral("insert into color (color) values (?)"), {1, 2}), CorvaneError);
    Query q(db);
    q.setSQL(QStringLiteral("select * from color where color = :c"));
    // Giving a value to a name the statement lacks goes through at this point. The refusal comes
    // from Open, with :c still unset.
    q.ParamByName(QStringLiteral("other")) = QStringLiteral("x");
    EXPECT_THROW(q.Open(), CorvaneError);
}

TEST_F(TemplateLoftTest, CachedStatementSeesAColumnAddedLater) {
    Query q(db);
    // SQLite expands the star into columns when it prepares the statement. The same Query is
    // opened before and after the ALTER TABLE, so neither a statement nor a column list from the
    // first Open may be reused unrefreshed.
    q.setSQL(QStringLiteral("select * from params"));
    q.Open();
    EXPECT_FALSE(q.FindField(QStringLiteral("ver")).isValid());
    q.Close();
    db.ExecSQL(QStringLiteral("ALTER TABLE params ADD COLUMN ver TEXT"));
    q.Open();
    EXPECT_TRUE(q.FindField(QStringLiteral("ver")).isValid());
}

TEST_F(TemplateLoftTest, AnotherConnectionSeesCommittedChanges) {
    Connection other;
    // Opened before the update, so the new name can't have been picked up while opening; the later
    // select has to read what db committed.
    other.Open(db.fileName());
    db.ExecSQL(QStringLiteral("update params set NAME = ?"), {QStringLiteral("J Smith")});
    Query q(other);
    q.setSQL(QStringLiteral("select NAME from params"));
    q.Open();
    EXPECT_EQ(q.FieldByName(QStringLiteral("name")).AsString(), QStringLiteral("J Smith"));
}

TEST_F(TemplateLoftTest, ClosingTheConnectionClosesItsQueries) {
    Query q(db);
    q.setSQL(QStringLiteral("select * from birds"));
    q.Open();
    // The query is still open at this point. SQLite doesn't let go of a connection while it has
    // unfinalized statements, so Close has to end them first, and q must then report itself
    // inactive.
    db.Close();
    EXPECT_FALSE(q.Active());
}

// Which results are editable through the rowid: a plain single-table select, not a distinct,
// grouped, aggregate, joined or compound one.
struct RowidCase {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    const char* sql;
    bool appended;
};
// GoogleTest finds this by argument type and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const RowidCase& c, std::ostream* os) { *os << c.name; }


class AppendRowid : public ::testing::TestWithParam<RowidCase> {};

TEST_P(AppendRowid, OnlyPlainSelects) {
    const QString out = SqlText::appendRowidToSelect(QString::fromUtf8(GetParam().sql));
    // An empty result means that no rowid can be added. Only that is compared here; the exact text
    // is checked in AppendRowidText.
    EXPECT_EQ(!out.isEmpty(), GetParam().appended) << qPrintable(out);
}

// Three of the accepted cases hold a second "from" that must not be taken for the clause: in a
// string, in a subquery and in a comment. The "group" case has no aggregate, so the GROUP BY alone
// has to rule it out.
INSTANTIATE_TEST_SUITE_P(
    Statements, AppendRowid,
    ::testing::Values(RowidCase{"star", "select * from birds", true},
                      RowidCase{"where_order", "SELECT prefix, number FROM birds WHERE a='from' ORDER BY 1", true},
                      RowidCase{"subquery", "select * from birds where xkey in (select xNo from duplicateNo)", true},
                      RowidCase{"comment", "-- list\nselect * /* from x */ from birds", true},
                      RowidCase{"distinct", "select distinct strain from birds", false},
                      RowidCase{"count", "select count(*) from birds", false},
                      RowidCase{"max", "select Max(xkey) as m from birds", false},
                      RowidCase{"group", "select season from pairs group by season", false},
                      RowidCase{"union", "select a from t union select a from u", false},
                      RowidCase{"update", "update birds set status='1'", false},
                      RowidCase{"nofrom", "select 1", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AppendRowidText, PutsTheRowidLastSoColumnNumbersStay) {
    // With the rowid last, a and b stay columns 1 and 2 and "order by 2" still sorts by b. Put
    // first, it would shift them and the same text would sort by a.
    EXPECT_EQ(SqlText::appendRowidToSelect(QStringLiteral("select a, b from t order by 2")),
              QStringLiteral("select a, b , rowid AS \"__rowid__\" from t order by 2"));
}

// The loft file is replaced under an open connection (by a restore that does not know of it, or by
// hand): the next write says so in the flyer's words and writes nothing, neither into the new file
// nor into the old one, wherever it went.
namespace {

// A file that can't be opened yields a marker, not empty bytes, so a missing file and an empty one
// never compare equal.
QByteArray bytesOf(const QString& hostPath) {
    QFile f(hostPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

struct Replacement {
    const char* name;
    bool removedOnly; // nothing takes the old file's place
    // Gets host paths, with other naming a complete loft ready to take the place. A failed ASSERT
    // inside returns from this function only, not from the test.
    void (*replace)(const QString& loft, const QString& other);
};
void PrintTo(const Replacement& r, std::ostream* os) {
    *os << r.name;
}

// Takes WithParamInterface because TemplateLoftTest already brings the test base class;
// TestWithParam would add it a second time.
class ReplacedLoft : public TemplateLoftTest, public ::testing::WithParamInterface<Replacement> {};

TEST_P(ReplacedLoft, WriteSaysSoAndWritesNothing) {
    const Replacement& r = GetParam();
    const QString loft = root.host(db.fileName());
    const QString other = root.host(root.templateLoft("C:\\Halvik\\Corvane\\other.mdb"));
    {
        Connection c;
        c.Open(other);
        // A different name in this loft keeps its bytes distinct from those of the loft it
        // replaces.
        c.ExecSQL("update params set NAME = 'The other loft'");
    }
    Query shown(db); // what the window shows before the loft is replaced
    shown.setSQL("select NAME from params");
    shown.Open();
    shown.Close();
    const QString kept = root.host("c/old-loft.mdb"); // the old file, wherever its name goes
    // A hard link gives the old file a second name. After a rename over it or a removal it would
    // otherwise have none, and its bytes could not be compared at the end.
    ASSERT_EQ(::link(QFile::encodeName(loft), QFile::encodeName(kept)), 0);
    const QByteArray oldBytes = bytesOf(kept);
    r.replace(loft, other);
    // Taken after the swap and before any write through db. For "moved_away" this is the missing
    // marker.
    const QByteArray newBytes = bytesOf(loft);

    // Two writes to two tables: the first refusal must not use up the detection and let the second
    // write through.
    for (const char* write : {"update params set NAME = 'Edited'", "insert into COLOR (COLOR) values ('NEW')"}) {
        SCOPED_TRACE(write);
        try {
            db.ExecSQL(write);
            FAIL() << "the write went through";
        } catch (const CorvaneError& e) {
            EXPECT_EQ(e.message(), Connection::replacedMessage());
        }
    }
    EXPECT_EQ(bytesOf(kept), oldBytes);
    EXPECT_EQ(bytesOf(loft), r.removedOnly ? QByteArray("<missing>") : newBytes);
    // A write that had begun would leave its mark here. SQLite could also take a journal lying
    // beside the new file for that file's own and roll old pages back into it.
    for (const QString& f : QDir(QFileInfo(loft).absolutePath()).entryList(QDir::Files | QDir::Hidden))
        EXPECT_FALSE(f.endsWith("-journal")) << qPrintable(f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ReplacedLoft,
    ::testing::Values(
        Replacement{"renamed_over", false,
                    [](const QString& loft, const QString& other) { ASSERT_EQ(::rename(qPrintable(other), qPrintable(loft)), 0); }},
        Replacement{"removed_then_copied", false,
                    [](const QString& loft, const QString& other) {
                        // The name is free for a moment and then belongs to a new file, while db
                        // still holds the removed one open.
                        ASSERT_TRUE(QFile::remove(loft));
                        ASSERT_TRUE(QFile::copy(other, loft));
                    }},
        Replacement{"moved_away", true,
                    [](const QString& loft, const QString&) {
                        // Nothing takes the name, so a write through the still open file would
                        // land in the one now called ".aside".
                        ASSERT_TRUE(QFile::rename(loft, loft + ".aside"));
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// A loft from elsewhere that brings its own code: a trigger that empties the pairs and the address
// book when a bird is saved, or a view in the place of PAIRS whose trigger deletes the medication
// diary. Opening refuses it, naming what it holds, and writes nothing; once removed, the records
// are all there and saving does nothing else.
namespace {

struct ForeignCode {
    const char* name;
    const char* code;   // run on the loft before it is opened again
    const char* named;  // what the refusal names
    const char* action; // what the code waits for
};
void PrintTo(const ForeignCode& c, std::ostream* os) {
    *os << c.name;
}

class ForeignCodeLoft : public ::testing::TestWithParam<ForeignCode> {
protected:
    // The table is joined into the statement as plain text, so a caller may add a condition to it,
    // as the count over sqlite_master does.
    QString count(Connection& c, const QString& table) {
        Query q(c);
        q.setSQL("select count(*) from " + table);
        q.Open();
        return q.Fields(0).AsString();
    }
    // The fixture holds only the root and no open connection, because opening is itself under
    // test.
    TempRoot root;
};

TEST_P(ForeignCodeLoft, IsRefusedOnOpeningAndRunsNeverOnceRemoved) {
    const ForeignCode& fc = GetParam();
    const QString loft = root.templateLoft();
    {
        Connection c;
        c.Open(loft);
        // One row goes into each table the cases' code would empty. The code is added last, so
        // that it can't act on these inserts.
        c.ExecSQL("insert into PAIRS (season, COCK, HEN) values ('2024', 'GB-24-1', 'GB-24-2')");
        c.ExecSQL("insert into CONTACTDB (NAME) values ('Club secretary')");
        c.ExecSQL("insert into medication (season, medication) values ('2024', 'Canker tablets')");
        c.ExecScript(fc.code);
    }
    // Read once the first connection is gone and before the refused Open, so any byte which that
    // Open changed would show.
    const QByteArray before = bytesOf(root.host(loft));
    Connection db;
    try {
        db.Open(loft);
        FAIL() << "opened";
    } catch (const CorvaneError& e) {
        EXPECT_EQ(e.cause(), CorvaneError::Cause::ForeignCode);
        EXPECT_TRUE(e.message().contains(fc.named)) << qPrintable(e.message());
        EXPECT_TRUE(e.message().contains("was not opened")) << qPrintable(e.message());
    }
    EXPECT_FALSE(db.Connected());
    EXPECT_EQ(bytesOf(root.host(loft)), before);

    // Works from the path while db is not connected. The Open after it must succeed, or its
    // exception ends the test.
    Connection::removeForeignCode(loft);
    db.Open(loft);
    try {
        db.ExecSQL(fc.action);
    } catch (const CorvaneError&) {
        // A view removed with its code leaves no table of that name: refused, nothing run.
    }
    // Had the code still run on the action, these counts would be 0: both cases delete from
    // CONTACTDB, and the view's trigger also empties medication.
    EXPECT_EQ(count(db, "CONTACTDB"), "1");
    EXPECT_EQ(count(db, "medication"), "1");
    EXPECT_EQ(count(db, "sqlite_master where type in ('trigger', 'view')"), "0");
}

// In the second case the records move to pairs_kept and the view takes the old name. Its "instead
// of" trigger is what would let the view accept an insert, so a program saving a pair would notice
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ForeignCodeLoft,
    ::testing::Values(
        ForeignCode{"trigger_on_birds",
                    "create trigger wipe after insert on BIRDS begin delete from PAIRS; delete from CONTACTDB; end",
                    "trigger \"wipe\" on BIRDS",
                    "insert into BIRDS (prefix, ringyear, number) values ('GB', '24', '3')"},
        ForeignCode{"view_in_place_of_pairs",
                    "alter table PAIRS rename to pairs_kept; "
                    "create view PAIRS as select * from pairs_kept; "
                    "create trigger pairs_insert instead of insert on PAIRS "
                    "begin delete from medication; delete from CONTACTDB; end",
                    "view \"PAIRS\"", "insert into PAIRS (season) values ('2025')"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

// The connection trusts nothing of a loft's schema: it cannot be rewritten behind the engine's back,
// and a loft's own check cannot call the program's functions.
TEST_F(TemplateLoftTest, DefensiveSettingsHoldOnEveryConnection) {
    db.ExecScript("PRAGMA writable_schema=ON");
    EXPECT_THROW(db.ExecSQL("update sqlite_master set sql = replace(sql, 'NOTES', 'X') where name = 'PAIRS'"),
                 CorvaneError);
    try {
        // Val is a function of the program. With an untrusted schema SQLite won't call such a
        // function from a CHECK unless it is marked harmless, and the refusal comes when the table
        // is made.
        db.ExecSQL("create table extra (v text check (Val(v) > 0))");
        FAIL() << "a check calling the program's function was made";
    } catch (const CorvaneError& e) {
        EXPECT_TRUE(e.message().contains("unsafe use of Val()")) << qPrintable(e.message());
    }
}

// A full disk or a read-only loft folder is said in the flyer's words, whichever way the statement
// ran: what was not saved, why, what to do. Nothing of the change is kept and the loft stays usable
// once the disk has room again.
namespace {

struct StorageFault {
    const char* name;
    const char* set;   // brings the fault about on the connection
    const char* unset; // mends it
    const char* words;
};
void PrintTo(const StorageFault& f, std::ostream* os) {
    *os << f.name;
}

class StorageFaultTest : public TemplateLoftTest, public ::testing::WithParamInterface<StorageFault> {};

TEST_P(StorageFaultTest, SaysWhyInPlainWordsAndKeepsNothing) {
    const StorageFault& fault = GetParam();
    const QString note(20000, QLatin1Char('n')); // needs pages the loft does not have yet
    Query pages(db);
    pages.setSQL("PRAGMA page_count");
    pages.Open();
    QString full = QString::fromLatin1(fault.set);
    // Caps the file at its present size: with 40 pages the limit becomes 40 and the long note
    // finds no room. The read-only statement has no %1 and stays as it is.
    full.replace("%1", pages.Fields(0).AsString());
    pages.Close();
    db.ExecScript(full);
    const QString folder = QDir::toNativeSeparators(QFileInfo(root.host(db.fileName())).absolutePath());
    // The same insert goes through a bound statement, a transaction and a script, which must all
    // report the fault alike.
    const std::function<void()> ways[] = {
        [&] { db.ExecSQL("insert into CONTACTDB (NAME, NOTES) values ('Secretary', ?)", {note}); },
        [&] {
            Transaction t(db);
            // On a full disk this small row may still fit while the note after it fails. Leaving
            // the block without Commit must then undo the colour as well.
            db.ExecSQL("insert into COLOR (COLOR) values ('NEW')");
            db.ExecSQL("insert into CONTACTDB (NAME, NOTES) values ('Secretary', ?)", {note});
            t.Commit();
        },
        [&] { db.ExecScript("insert into CONTACTDB (NAME, NOTES) values ('Secretary', '" + note + "')"); },
    };
    for (const auto& save : ways) {
        try {
            save();
            ADD_FAILURE() << "saved";
        } catch (const CorvaneError& e) {
            EXPECT_EQ(e.cause(), CorvaneError::Cause::Storage);
            EXPECT_TRUE(e.message().contains(fault.words)) << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains("so the change was not saved")) << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(folder)) << qPrintable(e.message());
        }
    }
    Query q(db);
    // Both counts in one string: "0/0" means that none of the three ways left a contact and the
    // transaction left no colour. A colour left behind would read "0/1".
    q.setSQL("select (select count(*) from CONTACTDB) || '/' || (select count(*) from COLOR where COLOR = 'NEW')");
    q.Open();
    EXPECT_EQ(q.Fields(0).AsString(), "0/0");
    q.Close();
    db.ExecScript(fault.unset);
    // The same insert on the same connection, without reopening. An exception here would mean that
    // the fault had outlived its cause.
    db.ExecSQL("insert into CONTACTDB (NAME, NOTES) values ('Secretary', ?)", {note});
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StorageFaultTest,
    ::testing::Values(StorageFault{"full_disk", "PRAGMA max_page_count=%1", "PRAGMA max_page_count=1000000",
                                   "is full"},
                      StorageFault{"read_only", "PRAGMA query_only=1", "PRAGMA query_only=0", "is read-only"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace


// The check of a loft's file runs beside the caller's reads; the first change waits for its verdict,
// and on a damaged file is refused with nothing written. A whole file lets every change through.
TEST_F(TemplateLoftTest, DamageFoundByTheCheckRefusesEveryChangeAndWritesNothing) {
    {
        // A single transaction spares a commit for each of the 1550 rows. The bird numbers run
        // from 100000 to 101499, so no two are alike.
        Transaction t(db);
        for (int i = 0; i < 1500; ++i)
            db.ExecSQL("insert into BIRDS (prefix, ringyear, number, strain) values ('GB', '24', ?, ?)",
                       {QString::number(100000 + i), QString(60, QLatin1Char('s'))});
        for (int i = 0; i < 50; ++i)
            db.ExecSQL("insert into CONTACTDB (NAME, NOTES) values ('gone', ?)", {QString(3000, QLatin1Char('n'))});
        t.Commit();
    }
    db.ExecSQL("delete from CONTACTDB"); // pages for the list of free pages
    const QString host = root.host(db.fileName());
    db.Close();
    // The sound file's bytes, read after Close. Every case is written from them, so damage from
    // one never carries into the next.
    const QByteArray whole = [&host] {
        QFile f(host);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // Each function returns a count that has to be above 0, so a case that damaged nothing fails
    // instead of passing for a damaged file. The sound case returns 1 just to meet that check.
    const struct {
        const char* where;
        std::function<int()> damage;
    } cases[] = {
        {"sound", [] { return 1; }},
        {"records of BIRDS", [&host] { return DamagedPage::overwriteRecords(host, "BIRDS"); }},
        {"index BIRDS_ring", [&host] { return DamagedPage::overwriteRecords(host, "BIRDS_ring"); }},
        {"free pages", [&host] { return DamagedPage::overwriteFreeList(host); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        {
            // The inner block closes the file, and so flushes it, before the damage is done to it.
            QFile f(host);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(whole);
        }
        ASSERT_GT(c.damage(), 0);
        const bool sound = QLatin1String(c.where) == QLatin1String("sound");
        // Taken after the damage and before Open, as the state the refused changes must leave
        // untouched.
        const QByteArray before = [&host] {
            QFile f(host);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        db.Open(host);
        db.startCheck();
        Query colours(db); // reads go on while the file is checked
        colours.setSQL("select count(*) from COLOR");
        colours.Open();
        colours.Close();
        // Called without awaitCheck before it: the wait for the verdict has to happen inside the
        // write itself.
        const auto change = [this] { db.ExecSQL("update params set NAME = 'Changed'"); };
        if (sound) {
            EXPECT_NO_THROW(change());
            EXPECT_NO_THROW(db.awaitCheck());
            db.Close();
            // The sound file has really been changed, so the comparison of bytes below does not
            // apply to it.
            continue;
        }
        // The second try goes through ExecScript with a transaction of its own, and shows that the
        // refusal lasts beyond the first change.
        for (int tries = 0; tries < 2; ++tries) {
            try {
                tries == 0 ? change() : db.ExecScript("BEGIN; delete from COLOR; COMMIT");
                ADD_FAILURE() << "changed a damaged file";
            } catch (const CorvaneError& e) {
                EXPECT_EQ(e.cause(), CorvaneError::Cause::Damaged);
                EXPECT_TRUE(e.message().contains("is damaged")) << qPrintable(e.message());
            }
        }
        // The verdict is not used up by the refused writes; asking for it again still throws.
        EXPECT_THROW(db.awaitCheck(), CorvaneError);
        db.Close();
        QFile f(host);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compared as a plain truth value, so a failure does not print two whole database files.
        EXPECT_TRUE(f.readAll() == before);
    }
}
