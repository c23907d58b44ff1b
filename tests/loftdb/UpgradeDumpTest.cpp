#include "Paths.h"
#include "UpgradeFixture.h"
#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

// The upgrade leaves the same loft, table for table and row for row, whichever way it takes. Lofts
// that take every path (packed entries, duplicate rings, entries with and without an old race
// number, quotes in rings and race points, a loft entering at 3.00012 and one at 4.04) are
// upgraded, dumped and compared with the dumps the upgrade of the earlier release left
// (tests/data/upgrade). The lofts entering at a later version start from the files that release
// left there (*.sql). With CORVANE_WRITE_UPGRADE_DUMPS set the test writes those files instead; do
// that only for a change of what an upgrade leaves.
//
// A loft of the oldest layout has its tables made once with their final columns; the same loft
// taken through each sub-step's own table change (as a loft met part-way is) must end the same.

namespace {

const QString DataFolder = QStringLiteral(CORVANE_TEST_DATA "/upgrade/");

bool writing() {
    return qEnvironmentVariableIsSet("CORVANE_WRITE_UPGRADE_DUMPS");
}

QString readData(const QString& name) {
    QFile f(DataFolder + name);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<missing %1>").arg(name);
    return QString::fromUtf8(f.readAll());
}

void writeData(const QString& name, const QString& text) {
    QDir().mkpath(DataFolder);
    QFile f(DataFolder + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.toUtf8());
}

class UpgradeDumpTest : public UpgradeTest {
protected:
    // Every table, index and row, each row with the type of each value. The auto-number register
    // (sqlite_sequence) in name order: where a table's entry stands in it only tells how often the
    // table was rebuilt. The race-key index of the entries is left out: the earlier release did not
    // make it (RaceKeyIndexIsMadeOnce checks it).
    QString loftDump() {
        QStringList out;
        Query objects(db);
        objects.setSQL(QStringLiteral("SELECT type, name, sql FROM sqlite_master "
                                      "WHERE name <> 'RACEENTRY_raceno' ORDER BY type, name"));
        objects.Open();
        QStringList tables;
        for (; !objects.Eof(); objects.Next()) {
            out << objects.Fields(0).AsString() + " " + objects.Fields(1).AsString() + ": " +
                       objects.Fields(2).AsString();
            if (objects.Fields(0).AsString() == QLatin1String("table"))
                tables << objects.Fields(1).AsString();
        }
        for (const QString& table : tables) {
            Query rows(db);
            rows.setSQL(QStringLiteral("SELECT * FROM \"%1\" ORDER BY %2")
                            .arg(table, table == QLatin1String("sqlite_sequence") ? QStringLiteral("name")
                                                                                  : QStringLiteral("rowid")));
            rows.Open();
            for (; !rows.Eof(); rows.Next()) {
                QStringList fields;
                for (int i = 0; i < rows.FieldCount(); ++i) {
                    const QVariant v = rows.Fields(i).AsVariant();
                    fields << (v.isNull() ? QStringLiteral("<null>")
                                          : QString::fromLatin1(v.typeName()) + ":" + v.toString());
                }
                out << table + " | " + fields.join(QStringLiteral(" | "));
            }
        }
        return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

    // Fails with the lines that differ (in a dump of thousands of rows).
    static void expectSameLoft(const QString& actual, const QString& expected) {
        if (actual == expected)
            return;
        const QStringList a = actual.split(QLatin1Char('\n')), e = expected.split(QLatin1Char('\n'));
        const QSet<QString> inA(a.begin(), a.end()), inE(e.begin(), e.end());
        QStringList diff;
        for (const QString& line : a)
            if (!inE.contains(line) && diff.size() < 40)
                diff << "+ " + line;
        for (const QString& line : e)
            if (!inA.contains(line) && diff.size() < 80)
                diff << "- " + line;
        ADD_FAILURE() << "the lofts differ (" << a.size() << " and " << e.size() << " lines):\n"
                      << diff.join(QLatin1Char('\n')).toStdString();
    }

    // The loft as a script that makes it again: tables, rows with their rowids, indexes, the
    // auto-number register.
    QString loftScript() {
        QStringList out;
        Query objects(db);
        objects.setSQL(QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                                      "AND name <> 'sqlite_sequence' ORDER BY type = 'index', rowid"));
        objects.Open();
        for (; !objects.Eof(); objects.Next()) {
            const QString name = objects.Fields(1).AsString();
            out << objects.Fields(2).AsString() + ";";
            if (objects.Fields(0).AsString() != QLatin1String("table"))
                continue;
            const QStringList columns = JetSchema::columnNames(db, name);
            QStringList quoted;
            for (const QString& c : columns)
                quoted << QStringLiteral("quote(\"%1\")").arg(c);
            Query rows(db);
            rows.setSQL(QStringLiteral("SELECT rowid, %1 FROM \"%2\" ORDER BY rowid")
                            .arg(quoted.join(QStringLiteral(" || ', ' || ")), name));
            rows.Open();
            for (; !rows.Eof(); rows.Next())
                out << QStringLiteral("INSERT INTO \"%1\" (rowid, \"%2\") VALUES (%3, %4);")
                           .arg(name, columns.join(QStringLiteral("\", \"")), rows.Fields(0).AsString(),
                                rows.Fields(1).AsString());
        }
        Query sequence(db);
        sequence.setSQL(QStringLiteral("SELECT name, seq FROM sqlite_sequence ORDER BY rowid"));
        sequence.Open();
        out << QStringLiteral("DELETE FROM sqlite_sequence;");
        for (; !sequence.Eof(); sequence.Next())
            out << QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES ('%1', %2);")
                       .arg(sequence.Fields(0).AsString(), sequence.Fields(1).AsString());
        return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

    // The loft open on db made again from a script of loftScript().
    void openFromScript(const QString& script) {
        db.Close();
        QFile::remove(root.host(loft));
        Connection::createDatabase(root.host(loft), script);
        db.Open(loft);
    }

    // A loft of the oldest layout that takes every path of the upgrade of packed entries: a ring
    // twice, rings differing only in case (two of them racing), quotes in rings and race points, a
    // legacy "Lo", lost and home entries, two longest distances of equal value, an entry of a bird
    // not in the register, racing birds with and without a 2006 sheet row, a colour too long for
    // the sheets, a distance that is not a number, ring numbers of every form, breeding pairs,
    // medication, training, contacts.
    void fillPackedLoft() {
        Transaction t(db);
        exec("UPDATE params SET NAME='J. O''Flyer', LOFTNAME='Hill \"top\"', CLUB='West', email='j@x'");
        struct Bird {
            const char *prefix, *year, *number, *colour, *sex, *status, *notes;
        };
        const Bird birds[] = {
            {"ABC", "2005", "123", "BLUE BAR", "C", "Lo", "lost at Albury"},
            {"ABC", "2005", "124", "BLUE CHEQUER", "H", "2", nullptr},
            {"ABC", "2005", "125", "Blue Bar", "C", "0", "keep"},
            {"ABC", "2005", "12A", "MEALY", "C", "1", nullptr},
            {"ABC", "2005", "126", "GRIZZLE", "H", "1", nullptr},
            {"ABC", "2005", "123", "RED CHEQUER", "H", "1", "the second of its ring"},
            {"abc", "2005", "123", "DARK CHEQUER PIED", "C", "1", nullptr},
            {"GB\"24", "2005", "1'2", "BLUE BAR PIED", "C", "0", nullptr},
            {"O'Neill", "2005", "7", "CHOCOLATE", "H", "1", "from \"Neill's\" loft"},
            {"NSW", "2006", "1", "YELLOW", "C", "6", nullptr},
            {"NSW", "2006", "5", "PIED GRIZZLE WHITE FLIGHT", "C", "2", nullptr},
            {"NSW", "2006", "6", "SLATE PIED", "H", "8", nullptr},
            {"NSW", "2006", "7", "RED GRIZZLE", "C", "10", nullptr},
            {"NSW", "2006", "2", "PENCIL PIED", "H", "9", nullptr},
            {"NSW", "2006", "3", "BLUE BAR", "C", "3", nullptr},
            {"NSW", "2006", "4", "BLUE BAR", "H", "7", nullptr},
            {"NSW", "2006", "8", "", "", "12", nullptr},
            {"nsw", "2006", "9", "MEALY", "C", "1", nullptr},
            {"NSW", "2006", "9", "MEALY", "H", "1", nullptr},
            {"NSW", "2006", " 42", "BB", "C", "2", nullptr},
            {"NSW", "2006", "+7", "BB", "C", "2", nullptr},
            {"NSW", "2006", "$1F", "BB", "C", "2", nullptr},
            {"NSW", "2006", "1234567890", "BB", "C", "2", nullptr},
            {"NSW", "2006", "99999999999", "BB", "C", "2", nullptr},
            {"NSW", "2006", "0042", "BB", "C", "2", nullptr},
            {"NSW", "2006", "", "BB", "C", "2", nullptr},
        };
        int n = 0;
        for (const Bird& b : birds) {
            ++n;
            exec("INSERT INTO BIRDS (prefix, ringyear, number, color, sex, status, notes, sire, dam, strain, "
                 "Eyenotes, Layed, Hatched, picture, eyepicture1, eyepicture2) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'Janssen', 'violet', '2005-03-01', '2005-03-19', ?, ?, "
                 "?)",
                 {b.prefix, b.year, b.number, b.colour, b.sex, b.status,
                  b.notes ? QVariant(QString(b.notes)) : QVariant(), n % 3 ? "ABC-2001-1" : "--",
                  n % 3 ? "ABC-2001-2" : "--",
                  n % 2 ? QVariant("c:\\") : QVariant(QString("c:\\b%1.jpg").arg(n)),
                  QString("c:\\e%1.jpg").arg(n), n % 4 ? QVariant() : QVariant("c:\\e.jpg")});
        }
        struct Entry {
            const char *entry, *season, *point, *date, *status, *distance;
        };
        const Entry entries[] = {
            {"BB-C-ABC-2005-123", "2005", "Albury", "2005-04-02", "Lost", "300"},
            {"BC-H-ABC-2005-124", "2005", "Albury", "2005-04-02", "Home", "300"},
            {"BC-H-ABC-2005-124", "2005", "Tamworth", "2005-04-16", "Home", "500"},
            {"MLY-C-ABC-2005-12A", "2006", "Dubbo", "2006-05-01", "Home", "250"},
            {"DCP-C-abc-2005-123", "2005", "Albury", "2005-04-02", "Home", "300"},
            {"BBP-C-GB\"24-2005-1'2", "2005", "O'Neill\"s Farm", "2005-04-09", "Lost", "350"},
            {"CH-H-O'Neill-2005-7", "2005", "O'Neill\"s Farm", "2005-04-09", "Home", "350"},
            {"CH-H-O'Neill-2005-7", "2006", "albury", "2006-04-01", "Home", "0300"},
            {"CH-H-O'Neill-2005-7", "2006", "Hay", "2006-04-22", "Home", "0350"},
            {"Y-C-NSW-2006-1", "2006", "Albury", "2006-04-01", "Home", "400"},
            {"PGWF-C-NSW-2006-5", "2006", "Albury", "2006-04-01", "Home", "400"},
            {"SP-H-NSW-2006-6", "2006", "Dubbo", "2006-05-01", "Lost", "250"},
            {"PP-H-NSW-2006-2", "2006", "Dubbo", "2006-05-01", "Home", "far"},
            {"BB-C-NSW-2006-3", "2006", "Dubbo", "2006-05-01", "Home", "250"},
            {"BB-C-ZZZ-2004-99", "2004", "Hay", "2004-05-01", "Home", "200"},
            {"BB-C-ABC-2005-126", "2006", "Tamworth", nullptr, "Entered", nullptr},
            {"onlythree-C-X", "2006", "Tamworth", nullptr, "Home", "100"},
        };
        for (const Entry& e : entries)
            exec("INSERT INTO RACEENTRY (entry, season, racepoint, racedate, status, points, result, "
                 "distance) "
                 "VALUES (?, ?, ?, ?, ?, '3', '1st', ?)",
                 {e.entry, e.season, e.point, e.date ? QVariant(QString(e.date)) : QVariant(), e.status,
                  e.distance ? QVariant(QString(e.distance)) : QVariant()});
        exec("INSERT INTO PAIRS (season, boxno, COCK, HEN, NOTES) VALUES "
             "('2006', '1', 'ABC-2005-123', 'ABC-2005-124', 'first'), ('2006', '2', 'O''Neill-2005-7', "
             "'NSW-2006-1', NULL)");
        exec(
            "INSERT INTO medication (season, medication, meddate, notes) VALUES "
            "('2005', 'Canker tablets', '2005-03-01', 'all birds'), ('2005', 'Worming', '2005-06-10', NULL)");
        exec("INSERT INTO TRAINING (TRAINDATE, season, point, distance, number, lost, notes) VALUES "
             "('2005-03-20', '2005', 'Goulburn', 80, 12, 1, 'windy')");
        exec("INSERT INTO CONTACTDB (NAME, PHONE) VALUES ('Club \"West\"', '555')");
        exec("INSERT INTO COLOR (COLOR) VALUES ('Blue Bar'), ('PENCIL PIED'), ('RED GRIZZLE')");
        t.Commit();
    }

    // The same birds with entries of an older unpacked layout: a key column of its own, old race
    // numbers on some entries and none on others.
    void fillUnpackedLoft() {
        fillPackedLoft();
        Transaction t(db);
        exec("DROP TABLE RACEENTRY");
        JetSchema::createTable(
            db, "RACEENTRY",
            "KEY integer, season text(4), racepoint text(35), status text(20), points text(2), "
            "result text(50), distance text(4), ringno text(50), prefix text(50), "
            "ringyear text(4), color text(50), sex text(4), racedate date, raceno integer");
        struct Entry {
            const char *season, *point, *date, *raceno, *prefix, *number, *status, *distance;
        };
        const Entry entries[] = {
            {"2005", "Albury", "2005-04-02", "2", "ABC", "123", "Lost", "300"},
            {"2005", "Albury", "2005-04-02", "2", "ABC", "124", "Home", "300"},
            {"2005", "Tamworth", "2005-04-16", "1", "ABC", "124", "Home", "500"},
            {"2006", "Albury", "2006-04-01", "1", "O'Neill", "7", "Home", "300"},
            {"2006", "Albury", "2006-04-01", "1", "NSW", "1", "Home", "400"},
            {"2006", "Dubbo", "2006-05-01", nullptr, "NSW", "3", "Home", "250"},
            {"2006", "Dubbo", "2006-05-01", nullptr, "GB\"24", "1'2", "Lost", "250"},
            {"2006", "O'Neill\"s Farm", "2006-05-08", "", "NSW", "6", "Lost", "350"},
        };
        int key = 100;
        for (const Entry& e : entries)
            exec("INSERT INTO RACEENTRY (KEY, season, racepoint, racedate, raceno, prefix, ringyear, ringno, "
                 "color, "
                 "sex, status, points, result, distance) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'BB', 'C', ?, '', "
                 "'', ?)",
                 {key--, e.season, e.point, e.date, e.raceno ? QVariant(QString(e.raceno)) : QVariant(),
                  e.prefix, QString(e.prefix) == "NSW" ? "2006" : "2005", e.number, e.status, e.distance});
        // A key sequence left by an earlier table of the name: the first race is not number 1.
        exec("INSERT INTO sqlite_sequence (name, seq) VALUES ('races', 40)");
        t.Commit();
    }

    // Birds and packed entries in bulk, above the size from which added columns are copied rather
    // than altered in: birds NSW-2010-1 to NSW-2010-<birds>, ten entries each over two seasons.
    void addBulk(int birds) {
        Transaction t(db);
        exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
             "INSERT INTO BIRDS (prefix, ringyear, number, color, sex, status, sire, dam, notes) "
             "SELECT 'NSW', '2010', i, CASE i % 3 WHEN 0 THEN 'BLUE BAR' WHEN 1 THEN 'MEALY' ELSE 'RC' END, "
             "  CASE i % 2 WHEN 0 THEN 'H' ELSE 'C' END, CASE i % 4 WHEN 0 THEN '1' WHEN 1 THEN '2' "
             "  WHEN 2 THEN '0' ELSE '6' END, 'NSW-2009-1', 'NSW-2009-2', CASE WHEN i % 5 = 0 THEN 'n' END "
             "FROM n",
             {birds});
        exec("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ? * 10 - 1) "
             "INSERT INTO RACEENTRY (entry, season, racepoint, racedate, status, points, result, distance) "
             "SELECT 'BB-C-NSW-2010-' || (i / 10 + 1), 2010 + (i % 10) / 6, "
             "  CASE (i / 10 + i) % 4 WHEN 0 THEN 'Hay' WHEN 1 THEN 'Dubbo' WHEN 2 THEN 'Albury' ELSE "
             "'O''Neill' END, "
             "  (2010 + (i % 10) / 6) || '-05-0' || ((i / 10 + i) % 4 + 1), "
             "  CASE WHEN i % 10 = 9 AND (i / 10) % 4 = 2 THEN 'Lost' ELSE 'Home' END, '', '', "
             "  100 * ((i / 10 + i) % 4 + 1) FROM n",
             {birds});
        t.Commit();
    }

    // Takes the loft on db to the current layout both ways, from copies of the same file: first
    // making its tables at once, then through each sub-step. Both must end alike; returns the dump.
    QString upgradeBothWays(const QString& message = {}) {
        db.Close();
        const QString copy = QStringLiteral("C:\\Halvik\\Corvane\\corvan1.mdb");
        EXPECT_TRUE(QFile::copy(Paths::host(loft), Paths::host(copy)));
        QString dumps[2];
        LoftUpgrade::Outcome outcomes[2];
        for (int way = 0; way < 2; ++way) {
            db.Open(way == 0 ? loft : copy);
            finalLayoutsAtOnce = way == 0;
            if (!message.isEmpty())
                dialogs->expectMessage(message, MsgType::Confirmation, mbOK, mrOk);
            outcomes[way] = upgrade();
            dumps[way] = loftDump();
            db.Close();
        }
        db.Open(loft);
        finalLayoutsAtOnce = true;
        EXPECT_EQ(outcomes[0].finished, outcomes[1].finished);
        EXPECT_EQ(outcomes[0].error, outcomes[1].error);
        expectSameLoft(dumps[0], dumps[1]);
        return dumps[0];
    }

    // Upgrades the loft on db and compares (or writes) its dump.
    void upgradeAndCompare(const QString& expectedName) {
        const LoftUpgrade::Outcome outcome = upgrade();
        ASSERT_TRUE(outcome.finished)
            << outcome.error.toStdString() << " in " << outcome.statement.toStdString();
        EXPECT_EQ(version(), "4.05");
        if (writing()) {
            writeData(expectedName, loftDump());
            return;
        }
        expectSameLoft(loftDump(), readData(expectedName));
    }

    // The packed loft left at version by an upgrade that stopped before the step after it.
    void stopBefore(const QString& step) {
        dialogs->expectMessage("NSW 2006 2", MsgType::Confirmation, mbOK, mrOk);
        const LoftUpgrade::Outcome outcome = upgrade([&](const QString& where) {
            if (where == step)
                throw CorvaneError("stopped", where);
        });
        ASSERT_FALSE(outcome.finished);
    }
};

// The entries of a race are found by its key through an index, which the upgrade adds to a loft
// that lacks it, once.
TEST_F(UpgradeDumpTest, RaceKeyIndexIsMadeOnce) {
    const QString index = "SELECT sql FROM sqlite_master WHERE type='index' AND tbl_name='raceentry' "
                          "COLLATE NOCASE AND sql LIKE '%(raceno)'";
    upgradeFully();
    EXPECT_EQ(values(index), QStringList({"CREATE INDEX RACEENTRY_raceno ON raceentry (raceno)"}));
    exec("DROP INDEX RACEENTRY_raceno");
    ASSERT_TRUE(upgrade().finished);
    ASSERT_TRUE(upgrade().finished);
    EXPECT_EQ(values(index), QStringList({"CREATE INDEX RACEENTRY_raceno ON raceentry (raceno)"}));
    Query plan(db);
    plan.setSQL("EXPLAIN QUERY PLAN SELECT * FROM raceentry WHERE raceno=?");
    plan.setParams({7});
    plan.Open();
    EXPECT_TRUE(plan.FieldByName("detail").AsString().contains("RACEENTRY_raceno"));
}

class EitherWayTest : public UpgradeDumpTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        UpgradeDumpTest::SetUp();
        finalLayoutsAtOnce = GetParam();
    }
};

TEST_P(EitherWayTest, PackedEntries) {
    fillPackedLoft();
    dialogs->expectMessage("NSW 2006 2", MsgType::Confirmation, mbOK, mrOk);
    upgradeAndCompare("packed.dump");
}

TEST_P(EitherWayTest, UnpackedEntriesWithOldRaceNumbers) {
    fillUnpackedLoft();
    upgradeAndCompare("unpacked.dump");
}

INSTANTIATE_TEST_SUITE_P(Ways, EitherWayTest, ::testing::Bool(), [](const auto& info) {
    return info.param ? "TablesMadeAtOnce" : "EachSubStepsChange";
});

// Above the size from which columns are added by copying the table.
TEST_F(UpgradeDumpTest, LargeLoftEndsAlikeEitherWay) {
    fillPackedLoft();
    addBulk(2050);
    const QString dump = upgradeBothWays("NSW 2006 2");
    EXPECT_TRUE(dump.contains("raceentry | qlonglong:20517 |"));
}

// The first way does make the tables at once: the racing sheet is made with every column.
TEST_F(UpgradeDumpTest, OldestLayoutGetsItsTablesAtOnce) {
    fillPackedLoft();
    QStringList sheetColumns, entryColumns;
    dialogs->expectMessage("NSW 2006 2", MsgType::Confirmation, mbOK, mrOk);
    const LoftUpgrade::Outcome outcome = upgrade([&](const QString& where) {
        if (where == "3.00/5") {
            sheetColumns = JetSchema::columnNames(db, "racessheet");
            entryColumns = JetSchema::columnNames(db, "raceentry");
        }
    });
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(sheetColumns, JetSchema::columnNames(db, "racessheet"));
    EXPECT_EQ(entryColumns, JetSchema::columnNames(db, "raceentry"));
    EXPECT_EQ(sheetColumns.last(), "race60");
    EXPECT_EQ(entryColumns.last(), "breeder");
}

// A failure while the tables are made at once undoes them; the loft then goes through each
// sub-step, which stops where it always has (here a picture path too long for its new column).
TEST_F(UpgradeDumpTest, FailureWhileMakingTheTablesAtOnceStopsWhereItAlwaysHas) {
    fillPackedLoft();
    exec("UPDATE BIRDS SET picture=? WHERE number='126'", {QString(251, QLatin1Char('p'))});
    upgradeBothWays();
    EXPECT_EQ(version(), "2");
    EXPECT_TRUE(JetSchema::tableExists(db, "RaceSSheet"));
    EXPECT_FALSE(JetSchema::columnExists(db, "birds", "picture1"));
    EXPECT_EQ(JetSchema::columnNames(db, "racessheet").last(), "Lost");
    // Without it the next open finishes.
    exec("UPDATE BIRDS SET picture='c:\\' WHERE number='126'");
    dialogs->expectMessage("NSW 2006 2", MsgType::Confirmation, mbOK, mrOk);
    ASSERT_TRUE(upgrade().finished);
    EXPECT_EQ(version(), "4.05");
}

// The process killed while the tables made at once are filled (nothing of the run kept), after the
// commit before the backup copies, and in a later step: the next open finishes the upgrade, and the
// loft ends as one upgraded without a stop (but for the list of duplicate rings, which holds those
// of the last open: the killed one removed the duplicate).
class KilledNewPathTest : public UpgradeDumpTest, public ::testing::WithParamInterface<const char*> {
protected:
    static QString withoutDuplicateList(const QString& dump) {
        QStringList lines = dump.split(QLatin1Char('\n'));
        lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("duplicateNo | ")); });
        return lines.join(QLatin1Char('\n'));
    }
};

TEST_P(KilledNewPathTest, NextOpenEndsAsAnUpgradeWithoutStop) {
    fillPackedLoft();
    addBulk(2050);
    db.Close();
    // The same loft upgraded without a stop.
    const QString copy = QStringLiteral("C:\\Halvik\\Corvane\\corvan1.mdb");
    ASSERT_TRUE(QFile::copy(Paths::host(loft), Paths::host(copy)));
    db.Open(copy);
    dialogs->expectMessage("NSW 2006 2", MsgType::Confirmation, mbOK, mrOk);
    ASSERT_TRUE(upgrade().finished);
    const QString expected = withoutDuplicateList(loftDump());
    db.Close();

    killAndReopen(GetParam());
    dialogs->expectMessage("NSW 2006 2", MsgType::Confirmation, mbOK, mrOk);
    const LoftUpgrade::Outcome outcome = upgrade();
    ASSERT_TRUE(outcome.finished) << outcome.error.toStdString();
    EXPECT_EQ(value("SELECT count(*) FROM raceentry"), "20517");
    expectSameLoft(withoutDuplicateList(loftDump()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    KillPoints, KilledNewPathTest, ::testing::Values("3.00/12", "3.00/28", "3.00020"), [](const auto& info) {
        return QString(info.param).replace("3.00/", "SubStep").replace(".", "_").toStdString();
    });

TEST_F(UpgradeDumpTest, LoftEnteringAt300012) {
    if (writing()) {
        fillPackedLoft();
        stopBefore("3.00013");
        ASSERT_EQ(version(), "3.00012");
        writeData("at-3.00012.sql", loftScript());
    }
    openFromScript(readData("at-3.00012.sql"));
    ASSERT_EQ(version(), "3.00012");
    upgradeAndCompare("at-3.00012.dump");
    // Step 3.00012 runs again (its stored version reads below its threshold) and finds its work done.
    EXPECT_EQ(ladderSteps(), QStringList({"3.00012", "3.00013", "3.00020", "3.00021", "3.00027", "4.05"}));
}

TEST_F(UpgradeDumpTest, LoftEnteringAt404) {
    if (writing()) {
        fillPackedLoft();
        stopBefore("4.05");
        exec("UPDATE params SET ver='4.04'");
        writeData("at-4.04.sql", loftScript());
    }
    openFromScript(readData("at-4.04.sql"));
    ASSERT_EQ(version(), "4.04");
    const LoftUpgrade::Outcome outcome = upgrade();
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(ladderSteps(), QStringList());
    EXPECT_EQ(version(), "4.04");
    if (writing())
        writeData("at-4.04.dump", loftDump());
    else
        expectSameLoft(loftDump(), readData("at-4.04.dump"));
}

} // namespace
