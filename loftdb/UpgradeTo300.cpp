#include "UpgradeTo300.h"
#include "Connection.h"
#include "ExtractWord.h"
#include "FileOps.h"
#include "JetSchema.h"
#include "LostFromText.h"
#include "Query.h"
#include "Regional.h"
#include "Transaction.h"
#include "UpgradeColumns.h"
#include "UpgradeContext.h"
#include "UpgradeProgress.h"
#include <QHash>
#include <optional>

namespace Cols = UpgradeColumns;

namespace {

// The dialect type of each column of the unpacked entries' layout, by name.
QHash<QString, QString> raceEntryTypes() {
    QHash<QString, QString> types;
    for (const QString& column : Cols::entryLayout().split(QLatin1Char(','))) {
        const QString item = column.trimmed();
        const qsizetype space = item.indexOf(QLatin1Char(' '));
        types.insert(item.left(space), item.mid(space + 1));
    }
    return types;
}

QString ringText(const QString& prefix, const QString& ringYear, const QString& number) {
    return prefix + QLatin1Char('-') + ringYear + QLatin1Char('-') + number;
}

// An intermediate table left by a run that stopped before its rebuild finished.
void dropLeftover(Connection& db, const QString& table) {
    if (JetSchema::tableExists(db, table))
        db.ExecSQL(QStringLiteral("DROP TABLE \"%1\"").arg(table));
}

// A sheet row is found by its bird (and season) for every racing bird.
void indexSheetRows(Connection& db, const QString& sheet) {
    db.ExecSQL(QStringLiteral("CREATE INDEX IF NOT EXISTS \"%1_bird\" ON \"%1\" (bird, season)").arg(sheet));
}

// The entries with every column the later sub-steps and steps add: a loft of the oldest layout gets
// them when its entries are first copied.
QString finalEntryLayout() {
    return Cols::withColumns(Cols::entryLayout(), QList<Cols::Columns>{Cols::raceKey(), Cols::placings()} +
                                                      Cols::poolGroups() +
                                                      QList<Cols::Columns>{Cols::velocity(), Cols::pool11(),
                                                                           Cols::entryBreeder()});
}

// The new key of the race of an entry of table (its race number raceNo, an SQL operand), from the
// keys made by makeRaceCalendar: by the old race number of its season, or, without one, by its own
// season, race point, date and distance.
QString raceKeyOf(const QString& table, const QString& raceNo) {
    return QStringLiteral("CASE WHEN %2 IS NULL OR %2 = '' THEN "
                          "  (SELECT k.newkey FROM upgrade_racekey_byrace k WHERE k.season IS %1.season "
                          "     AND k.racepoint IS %1.racepoint AND k.racedate IS %1.racedate "
                          "     AND k.distance IS %1.distance ORDER BY k.rowid LIMIT 1) "
                          "ELSE (SELECT k.newkey FROM upgrade_racekey_byno k WHERE k.season IS %1.season "
                          "     AND k.oldno = %2) END")
        .arg(table, raceNo);
}

void dropRaceKeys(Connection& db) {
    db.ExecSQL(QStringLiteral("DROP TABLE temp.upgrade_racekey_byno"));
    db.ExecSQL(QStringLiteral("DROP TABLE temp.upgrade_racekey_byrace"));
}

} // namespace

void UpgradeTo300::run() {
    using SubStep = void (UpgradeTo300::*)();
    // Sub-steps 1 to 26.
    static constexpr SubStep subSteps[] = {
        &UpgradeTo300::raceGroupColumn,
        &UpgradeTo300::entrySheetWorkTable,
        &UpgradeTo300::raceGroups,
        &UpgradeTo300::unpackRaceEntries,
        &UpgradeTo300::racingSpreadsheet,
        &UpgradeTo300::entrySheetCode,
        &UpgradeTo300::entrySheetOrder,
        &UpgradeTo300::password,
        &UpgradeTo300::picturePaths,
        &UpgradeTo300::firstSeeding,
        &UpgradeTo300::statusNames,
        &UpgradeTo300::raceCalendar,
        &UpgradeTo300::entryKeys,
        &UpgradeTo300::placings,
        &UpgradeTo300::pools,
        &UpgradeTo300::raceColumnsWithoutReaders,
        &UpgradeTo300::workTablePools,
        &UpgradeTo300::velocity,
        &UpgradeTo300::newerStatusNames,
        &UpgradeTo300::arrivalSpreadsheet,
        &UpgradeTo300::raceGroupsInSheets,
        &UpgradeTo300::pool11,
        &UpgradeTo300::breeder,
        &UpgradeTo300::sheetColourAndSex,
        &UpgradeTo300::phone,
        &UpgradeTo300::morePicturePaths,
    };
    auto firstPart = [&] {
        int number = 0;
        for (SubStep subStep : subSteps) {
            ++number;
            m_ctx.atomically(QStringLiteral("3.00/%1").arg(number), [&] { (this->*subStep)(); });
            m_ctx.progress.advanceStep();
        }
    };
    m_finalLayouts = m_ctx.finalLayoutsAtOnce && oldestLayout();
    if (m_finalLayouts) {
        try {
            Transaction atOnce(m_ctx.db);
            firstPart();
            atOnce.Commit();
        } catch (const CorvaneError& e) {
            UpgradeContext::rethrowStorageOrDamage(e);
            // Undone as a whole: the loft goes through each sub-step's own change instead, which
            // stops where it always has.
            m_finalLayouts = false;
            firstPart();
        }
    } else {
        firstPart();
    }

    // The copies are taken of a loft file with every change so far written.
    m_ctx.commitRun();
    files();
    if (m_ctx.checkpoint)
        m_ctx.checkpoint(QStringLiteral("3.00/27"));
    m_ctx.beginRun();
    m_ctx.progress.advanceStep();

    m_failingBird.reset();
    m_ctx.atomically(QStringLiteral("3.00/28"), [&] { statusNotes(); });
    if (m_failingBird)
        m_ctx.notices << *m_failingBird;
    m_ctx.progress.advanceStep();
    m_ctx.atomically(QStringLiteral("3.00/29"), [&] { namesAndPedigreeNotes(); });
    m_ctx.progress.advanceStep();
    m_ctx.atomically(QStringLiteral("3.00/30"), [&] { m_ctx.writeVersion(QStringLiteral("3.00")); });
    m_ctx.progress.advanceStep();
}

// Whether the loft is of the oldest layout, whose tables this step makes or rebuilds and the later
// steps extend: none of the tables made yet, the entries not rebuilt (and with nothing that could
// order their reading differently), none of the register's or pairs' later columns. Such a loft
// gets those tables made once with their final columns, the sub-steps and steps that add columns
// then finding them; the rows are those the long way gives.
bool UpgradeTo300::oldestLayout() {
    for (const char* table : {"raceorder", "raceteams", "RaceSSheet", "rssheet2", "races"})
        if (m_ctx.tableExists(QString::fromLatin1(table)))
            return false;
    const QStringList entries = JetSchema::columnNames(m_ctx.db, QStringLiteral("raceentry"));
    if (entries.isEmpty() || entries.contains(QStringLiteral("xkey"), Qt::CaseInsensitive))
        return false;
    Query indexes(m_ctx.db);
    indexes.setSQL(QStringLiteral(
        "SELECT 1 FROM sqlite_master WHERE type='index' AND tbl_name='raceentry' COLLATE NOCASE"));
    indexes.Open();
    if (!indexes.IsEmpty())
        return false;
    // Packed entries have their races read before they are unpacked: their columns must hold what
    // the unpacked ones would.
    if (entries.contains(QStringLiteral("entry"), Qt::CaseInsensitive) &&
        !m_ctx.declaredAs(QStringLiteral("raceentry"),
                          {{QStringLiteral("season"), QStringLiteral("text(4)")},
                           {QStringLiteral("racepoint"), QStringLiteral("text(35)")},
                           {QStringLiteral("racedate"), QStringLiteral("date")},
                           {QStringLiteral("distance"), QStringLiteral("text(4)")}}))
        return false;
    const QStringList birds = JetSchema::columnNames(m_ctx.db, QStringLiteral("birds"));
    for (const Cols::Columns& added :
         {Cols::raceGroup(), Cols::picturePaths(), Cols::breeder(), Cols::morePictures(), Cols::statusNotes(),
          Cols::namesAndNotes(), Cols::shortNotes()})
        for (const auto& c : added)
            if (birds.contains(c.first, Qt::CaseInsensitive))
                return false;
    const QStringList pairs = JetSchema::columnNames(m_ctx.db, QStringLiteral("pairs"));
    for (const auto& c : Cols::pairDates())
        if (pairs.contains(c.first, Qt::CaseInsensitive))
            return false;
    return true;
}

// 1; a loft of the oldest layout gets every column of sub-steps 1 to 26 in one copy, the picture
// paths of sub-step 9 filled as it goes.
void UpgradeTo300::raceGroupColumn() {
    if (m_finalLayouts) {
        m_ctx.addFilledColumns(QStringLiteral("birds"),
                               Cols::raceGroup() + Cols::picturePaths() + Cols::breeder() +
                                   Cols::morePictures(),
                               {QStringLiteral("NULL"), QStringLiteral("picture"),
                                QStringLiteral("eyepicture1"), QStringLiteral("eyepicture2"),
                                QStringLiteral("NULL"), QStringLiteral("NULL"), QStringLiteral("NULL")});
        return;
    }
    if (!m_ctx.hasColumn(QStringLiteral("birds"), QStringLiteral("team")))
        m_ctx.addColumns(QStringLiteral("birds"), Cols::raceGroup());
}

// 2
void UpgradeTo300::entrySheetWorkTable() {
    if (!m_ctx.tableExists(QStringLiteral("raceorder")))
        JetSchema::createTable(
            m_ctx.db, QStringLiteral("raceorder"),
            m_finalLayouts
                ? Cols::withColumns(Cols::workTableLayout(), {Cols::workTablePools(), Cols::entryBreeder()})
                : Cols::workTableLayout());
}

// 3
void UpgradeTo300::raceGroups() {
    if (!m_ctx.tableExists(QStringLiteral("raceteams")))
        JetSchema::createTable(
            m_ctx.db, QStringLiteral("raceteams"),
            QStringLiteral("xkey autoincrement primary key, team text(80), status text(2)"));
}

// 4: the bird of each entry was packed into one column as colour-sex-prefix-ringyear-number. A bird's
// entries repeat the same text, so each distinct text is split once (words 1 to 5 of ExtractWord)
// and the entries are copied with their words in one statement. They keep their order and take
// their row number as their key. In a loft of the oldest layout they are copied into their final
// layout, the race calendar of sub-step 12 made first so that each takes its race key as it goes.
void UpgradeTo300::unpackRaceEntries() {
    Connection& db = m_ctx.db;
    if (!m_ctx.hasColumn(QStringLiteral("raceentry"), QStringLiteral("entry")))
        return;
    dropLeftover(db, QStringLiteral("raceentry2"));
    JetSchema::createTable(db, QStringLiteral("raceentry2"),
                           m_finalLayouts ? finalEntryLayout() : Cols::entryLayout());
    const QHash<QString, QString> types = raceEntryTypes();
    auto declared = [&](const QStringList& names) {
        TableRebuild::Columns columns;
        for (const QString& name : names)
            columns << qMakePair(name, types.value(name));
        return columns;
    };
    // The words are declared as in the rebuilt layout, so a word too long for it fails here.
    const QStringList words{QStringLiteral("color"), QStringLiteral("sex"), QStringLiteral("prefix"),
                            QStringLiteral("ringyear"), QStringLiteral("ringno")};
    QStringList wordDefinitions;
    for (const auto& c : declared(words))
        wordDefinitions << JetSchema::columnDefinition(c.first, c.second);
    db.ExecSQL(QStringLiteral("DROP TABLE IF EXISTS temp.upgrade_entry_words"));
    db.ExecSQL(QStringLiteral("CREATE TEMP TABLE upgrade_entry_words (entry TEXT PRIMARY KEY, %1)")
                   .arg(wordDefinitions.join(QStringLiteral(", "))));
    Query packed(db);
    packed.setSQL(QStringLiteral("SELECT DISTINCT ifnull(entry, '') COLLATE BINARY FROM raceentry"));
    packed.Open();
    const QString insertWords = QStringLiteral("INSERT INTO upgrade_entry_words VALUES (?, ?, ?, ?, ?, ?)");
    QVariantList values;
    for (; !packed.Eof(); packed.Next()) {
        const QString entry = packed.Fields(0).AsString();
        values.clear();
        values << entry;
        for (int word = 1; word <= 5; ++word)
            values << ExtractWord(word, entry, RingDelims);
        db.ExecSQL(insertWords, values);
    }
    packed.Close();
    // The unpacked entries have no race number: each belongs to the race of its own season, race
    // point, date and distance. Their placings are empty.
    QString keyed;
    QString keys;
    if (m_finalLayouts) {
        makeRaceCalendar(QStringLiteral("NULL"));
        keyed = QStringLiteral(", raceno, sect, fed");
        keys = QStringLiteral(", %1, '', ''").arg(raceKeyOf(QStringLiteral("r"), QStringLiteral("NULL")));
    }
    const QString copy =
        QStringLiteral(
            "INSERT INTO raceentry2 (xkey, color, sex, prefix, ringyear, ringno, season, racepoint, "
            "  racedate, status, points, result, distance%1) "
            "SELECT r.rowid, w.color, w.sex, w.prefix, w.ringyear, w.ringno, r.season, r.racepoint, "
            "  r.racedate, r.status, r.points, r.result, r.distance%2 "
            "FROM raceentry r LEFT JOIN upgrade_entry_words w ON w.entry = ifnull(r.entry, '') "
            "ORDER BY r.rowid")
            .arg(keyed, keys);
    // The other columns fit when the packed layout declares them as the rebuilt one does: their
    // rows were checked when they were written.
    if (m_ctx.declaredAs(
            QStringLiteral("raceentry"),
            declared({QStringLiteral("season"), QStringLiteral("racepoint"), QStringLiteral("status"),
                      QStringLiteral("points"), QStringLiteral("result"), QStringLiteral("distance"),
                      QStringLiteral("racedate")})))
        m_ctx.execUnchecked(copy);
    else
        db.ExecSQL(copy);
    if (m_finalLayouts)
        dropRaceKeys(db);
    db.ExecSQL(QStringLiteral("DROP TABLE temp.upgrade_entry_words"));
    db.ExecSQL(QStringLiteral("DROP TABLE raceentry"));
    db.ExecSQL(QStringLiteral("ALTER TABLE raceentry2 RENAME TO raceentry"));
}

// 5; a loft of the oldest layout gets the sheet with the columns of sub-steps 21 and 24 and steps
// 3.00013 and 3.00027, and with it the pair columns of step 3.00013 (which looks for the sheet's).
void UpgradeTo300::racingSpreadsheet() {
    Connection& db = m_ctx.db;
    if (m_ctx.tableExists(QStringLiteral("RaceSSheet")))
        return;
    constexpr int BirdWidth = 80;
    JetSchema::createTable(
        db, QStringLiteral("RaceSSheet"),
        m_finalLayouts
            ? Cols::withColumns(Cols::sheetLayout(), {Cols::sheetTeam(), Cols::sheetColourAndSex(),
                                                      Cols::sheetParents(), Cols::sheetRaces51To60()})
            : Cols::sheetLayout());
    if (m_finalLayouts)
        m_ctx.addColumns(QStringLiteral("pairs"), Cols::pairDates());
    // Entries of the packed layout had no race number; an older unpacked layout may have one. The
    // entries of a loft of the oldest layout get the column when they are copied.
    if (!m_finalLayouts && !m_ctx.hasColumn(QStringLiteral("raceentry"), QStringLiteral("raceno")))
        m_ctx.addColumns(QStringLiteral("raceentry"), Cols::raceKey());
    db.ExecSQL(QStringLiteral("UPDATE birds SET status='0' WHERE status='Lo'"));
    // One row per bird and season raced, flagged by the bird's status (lost, stock, injured).
    const QString seed = QStringLiteral(
        "INSERT INTO RaceSSheet (bird, season, Lost) "
        "SELECT ifnull(e.prefix, '') || '-' || ifnull(e.ringyear, '') || '-' || ifnull(e.ringno, ''), "
        "e.season, "
        "  CASE (SELECT b.status FROM birds b WHERE b.prefix = ifnull(e.prefix, '') "
        "          AND b.ringyear = ifnull(e.ringyear, '') AND b.number = ifnull(e.ringno, '') "
        "        ORDER BY b.xkey LIMIT 1) "
        "    WHEN '0' THEN 'L' WHEN '2' THEN 'S' WHEN '7' THEN 'I' END "
        "FROM (SELECT DISTINCT ringno, prefix, ringyear, season FROM raceentry) e");
    // Checking the fifty empty race columns of every row is most of the insert's time. The flags fit,
    // the seasons fit when the entries declare them alike, so only the rings are checked after an
    // unchecked insert; a ring too long undoes it, and the checked insert fails as it always has.
    if (m_ctx.declaredAs(QStringLiteral("raceentry"),
                         {{QStringLiteral("season"), QStringLiteral("text(4)")}})) {
        Transaction unchecked(db);
        m_ctx.execUnchecked(seed);
        Query tooLong(db);
        tooLong.setSQL(QStringLiteral("SELECT 1 FROM RaceSSheet WHERE length(bird) > ? LIMIT 1"));
        tooLong.setParams({BirdWidth});
        tooLong.Open();
        if (tooLong.IsEmpty()) {
            tooLong.Close();
            unchecked.Commit();
            return;
        }
    }
    db.ExecSQL(seed);
}

// 6
void UpgradeTo300::entrySheetCode() {
    if (!m_ctx.hasColumn(QStringLiteral("params"), QStringLiteral("esheet")))
        m_ctx.addColumn(QStringLiteral("params"), QStringLiteral("esheet"), QStringLiteral("text(10)"));
}

// 7
void UpgradeTo300::entrySheetOrder() {
    if (m_ctx.hasColumn(QStringLiteral("params"), QStringLiteral("esheetorder")))
        return;
    m_ctx.addColumn(QStringLiteral("params"), QStringLiteral("esheetorder"), QStringLiteral("text(2)"));
    m_ctx.db.ExecSQL(QStringLiteral("UPDATE params SET esheetorder='0'"));
}

// 8
void UpgradeTo300::password() {
    if (!m_ctx.hasColumn(QStringLiteral("params"), QStringLiteral("pw")))
        m_ctx.addColumn(QStringLiteral("params"), QStringLiteral("pw"), QStringLiteral("text(50)"));
}

// 9
void UpgradeTo300::picturePaths() {
    Connection& db = m_ctx.db;
    if (m_ctx.hasColumn(QStringLiteral("birds"), QStringLiteral("picture1")))
        return;
    m_ctx.addColumns(QStringLiteral("birds"), Cols::picturePaths());
    db.ExecSQL(QStringLiteral(
        "UPDATE birds SET picture1=picture, eyepicture3=eyepicture1, eyepicture4=eyepicture2"));
}

// One statement for all the racing birds, as one per bird in xkey order would leave it (each bird
// seeing the rows seeded before it): the first bird of each ring (rings compared as the sheet
// compares them), in xkey order, when the sheet has no 2006 row of that ring.
void UpgradeTo300::seed2006Rows(const QString& sheet, bool withTeam) {
    Connection& db = m_ctx.db;
    indexSheetRows(db, sheet);
    db.ExecSQL(
        QStringLiteral("INSERT INTO \"%1\" (bird, season%2) "
                       "SELECT r.ring, '2006'%3 FROM (SELECT ifnull(prefix, '') || '-' || "
                       "    ifnull(ringyear, '') || '-' || ifnull(number, '') AS ring, %4 AS team, "
                       "    min(xkey) AS first FROM birds WHERE status='1' GROUP BY ring COLLATE NOCASE) r "
                       "WHERE NOT EXISTS (SELECT 1 FROM \"%1\" s WHERE s.season='2006' AND s.bird = r.ring) "
                       "ORDER BY r.first")
            .arg(sheet, withTeam ? QStringLiteral(", team") : QString(),
                 withTeam ? QStringLiteral(", r.team") : QString(),
                 withTeam ? QStringLiteral("ifnull(team, '')") : QStringLiteral("NULL")));
}

// 10
void UpgradeTo300::firstSeeding() {
    if (m_ctx.hasColumn(QStringLiteral("params"), QStringLiteral("ssAll")))
        return;
    m_ctx.addColumn(QStringLiteral("params"), QStringLiteral("ssAll"), QStringLiteral("text(1)"));
    seed2006Rows(QStringLiteral("racessheet"), false);
}

// 11
void UpgradeTo300::statusNames() {
    Connection& db = m_ctx.db;
    if (m_ctx.tableExists(QStringLiteral("birdstat")))
        return;
    JetSchema::createTable(db, QStringLiteral("birdstat"),
                           QStringLiteral("xkey autoincrement primary key, status text(80)"));
    for (const char* name : {"LOST", "RACING", "STOCK", "SOLD", "N/A", "BORROWED", "DEAD", "INJURED",
                             "SPECIAL RACE", "ON LOAN TO", "ON LOAN FROM"})
        db.ExecSQL(QStringLiteral("INSERT INTO birdstat (status) VALUES (?)"), {QString::fromLatin1(name)});
}

// 12: one race per distinct season, date, race point, distance and old race number of the entries.
// The entries of a loft of the oldest layout take their keys when they are copied (13).
void UpgradeTo300::raceCalendar() {
    Connection& db = m_ctx.db;
    if (m_ctx.tableExists(QStringLiteral("races")))
        return;
    const bool numbered = m_ctx.hasColumn(QStringLiteral("raceentry"), QStringLiteral("raceno"));
    makeRaceCalendar(numbered ? QStringLiteral("raceno") : QStringLiteral("NULL"));
    if (m_finalLayouts)
        return;
    db.ExecSQL(QStringLiteral("UPDATE raceentry SET raceno = ") +
               raceKeyOf(QStringLiteral("raceentry"), QStringLiteral("raceno")));
    dropRaceKeys(db);
}

// The races of the entries as they stand, raceNo (an SQL operand) their old race numbers, and the
// new key of each in temporary tables for raceKeyOf.
void UpgradeTo300::makeRaceCalendar(const QString& raceNo) {
    Connection& db = m_ctx.db;
    JetSchema::createTable(
        db, QStringLiteral("races"),
        QStringLiteral("xkey autoincrement primary key, racepoint text(80), racedate date, "
                       "season text(4), birds text(20), winner text(50), winVelocity text(15), "
                       "distance integer, ssno integer, conditions text(80), notes memo"));

    // The entries get their race's new key in one statement at the end, looked up by their old values:
    // keying them race by race would let a new key equal an old number of a later race and move
    // that race's entries too.
    db.ExecSQL(QStringLiteral("DROP TABLE IF EXISTS temp.upgrade_racekey_byno"));
    db.ExecSQL(QStringLiteral("DROP TABLE IF EXISTS temp.upgrade_racekey_byrace"));
    db.ExecSQL(QStringLiteral("CREATE TEMP TABLE upgrade_racekey_byno (season TEXT COLLATE NOCASE, oldno, "
                              "newkey INTEGER, UNIQUE (season, oldno))"));
    // The race date declared as the entries declare it, so that the lookup below compares dates as
    // stored and finds its race by all four columns of the index.
    const bool datesTyped =
        m_ctx.declaredAs(QStringLiteral("raceentry"), {{QStringLiteral("racedate"), QStringLiteral("date")}});
    db.ExecSQL(
        QStringLiteral(
            "CREATE TEMP TABLE upgrade_racekey_byrace (season TEXT COLLATE NOCASE, "
            "racepoint TEXT COLLATE NOCASE, racedate %1, distance TEXT COLLATE NOCASE, newkey INTEGER)")
            .arg(datesTyped ? QStringLiteral("DATE") : QString()));
    db.ExecSQL(QStringLiteral("CREATE INDEX temp.upgrade_racekey_byrace_race "
                              "ON upgrade_racekey_byrace (season, racepoint, racedate, distance)"));

    Query races(db);
    races.setSQL(QStringLiteral("SELECT DISTINCT racedate, racepoint, distance, season, %1 FROM raceentry")
                     .arg(raceNo));
    races.Open();
    for (; !races.Eof(); races.Next()) {
        const QVariant date = races.Fields(0).AsVariant();
        const QVariant point = races.Fields(1).AsVariant();
        const QVariant distanceText = races.Fields(2).AsVariant();
        const QVariant season = races.Fields(3).AsVariant();
        const QVariant oldNo = races.Fields(4).AsVariant();
        const bool numbered = !oldNo.isNull() && !oldNo.toString().isEmpty();
        int distance = 0;
        if (!Regional::tryStrToInt(distanceText.toString(), distance))
            distance = 0;
        int column = 0;
        if (numbered && !Regional::tryStrToInt(oldNo.toString(), column))
            throw CorvaneError(QStringLiteral("'%1' is not a valid integer value").arg(oldNo.toString()),
                               races.SQL());
        db.ExecSQL(
            QStringLiteral(
                "INSERT INTO races (season, racedate, racepoint, ssno, distance) VALUES (?, ?, ?, ?, ?)"),
            {season, date, point, column, distance});
        const qint64 key = db.lastInsertRowid();
        if (numbered) {
            // The entries of a season's race number belong to the first race made for it.
            db.ExecSQL(
                QStringLiteral(
                    "INSERT OR IGNORE INTO upgrade_racekey_byno (season, oldno, newkey) VALUES (?, ?, ?)"),
                {season, oldNo, key});
        } else {
            // Entries without a race number (all those unpacked from the packed layout) belong to the
            // race of their own season, race point, date and distance.
            db.ExecSQL(
                QStringLiteral(
                    "INSERT INTO upgrade_racekey_byrace (season, racepoint, racedate, distance, newkey) "
                    "VALUES (?, ?, ?, ?, ?)"),
                {season, point, date, distanceText, key});
        }
    }
}

// 13: older unpacked layouts had no entry key (some a key column KEY, which is not kept). In a loft
// of the oldest layout the copy is into the final layout, each entry taking its race key and empty
// placings as it goes.
void UpgradeTo300::entryKeys() {
    Connection& db = m_ctx.db;
    if (m_ctx.hasColumn(QStringLiteral("raceentry"), QStringLiteral("xkey")))
        return;
    dropLeftover(db, QStringLiteral("raceentry2"));
    const QString columns = QStringLiteral("color, sex, prefix, ringyear, ringno, season, racepoint, "
                                           "racedate, status, points, result, distance");
    if (m_finalLayouts) {
        JetSchema::createTable(db, QStringLiteral("raceentry2"), finalEntryLayout());
        const bool numbered = m_ctx.hasColumn(QStringLiteral("raceentry"), QStringLiteral("raceno"));
        db.ExecSQL(QStringLiteral("INSERT INTO raceentry2 (%1, raceno, sect, fed) SELECT %1, %2, '', '' "
                                  "FROM raceentry ORDER BY rowid")
                       .arg(columns, raceKeyOf(QStringLiteral("raceentry"),
                                               numbered ? QStringLiteral("raceentry.raceno")
                                                        : QStringLiteral("NULL"))));
        dropRaceKeys(db);
    } else {
        JetSchema::createTable(db, QStringLiteral("raceentry2"),
                               Cols::withColumns(Cols::entryLayout(), {Cols::raceKey()}));
        db.ExecSQL(QStringLiteral("INSERT INTO raceentry2 (%1, raceno) SELECT %1, raceno FROM raceentry "
                                  "ORDER BY rowid")
                       .arg(columns));
    }
    db.ExecSQL(QStringLiteral("DROP TABLE raceentry"));
    db.ExecSQL(QStringLiteral("ALTER TABLE raceentry2 RENAME TO raceentry"));
}

// 14
void UpgradeTo300::placings() {
    if (m_ctx.hasColumn(QStringLiteral("raceentry"), QStringLiteral("sect")))
        return;
    // Filled as the rows are copied, instead of by a second pass over every entry.
    m_ctx.addColumns(QStringLiteral("raceentry"), Cols::placings(), {QString(""), QString("")});
}

// 15
void UpgradeTo300::pools() {
    const QString table = QStringLiteral("raceentry");
    const QStringList present = m_ctx.columns(table);
    TableRebuild::Columns missing;
    for (const TableRebuild::Columns& group : Cols::poolGroups())
        if (!present.contains(group.first().first, Qt::CaseInsensitive))
            missing += group;
    if (!missing.isEmpty())
        m_ctx.addColumns(table, missing);
}

// 16
void UpgradeTo300::raceColumnsWithoutReaders() {
    for (const QString& column : {QStringLiteral("ssCurr"), QStringLiteral("ssgo")})
        if (!m_ctx.hasColumn(QStringLiteral("races"), column))
            m_ctx.addColumn(QStringLiteral("races"), column, QStringLiteral("integer"));
}

// 17
void UpgradeTo300::workTablePools() {
    if (m_ctx.hasColumn(QStringLiteral("raceORDER"), QStringLiteral("POOL7")))
        return;
    m_ctx.addColumns(QStringLiteral("raceORDER"), Cols::workTablePools());
}

// 18
void UpgradeTo300::velocity() {
    if (!m_ctx.hasColumn(QStringLiteral("raceentry"), QStringLiteral("velocity")))
        m_ctx.addColumns(QStringLiteral("raceentry"), Cols::velocity());
}

// 19: a status list made before the last three names came with the older medication layout.
void UpgradeTo300::newerStatusNames() {
    Connection& db = m_ctx.db;
    Query special(db);
    special.setSQL(QStringLiteral("SELECT 1 FROM birdstat WHERE status='SPECIAL RACE'"));
    special.Open();
    if (!special.IsEmpty())
        return;
    special.Close();
    for (const char* name : {"SPECIAL RACE", "ON LOAN TO", "ON LOAN FROM"})
        db.ExecSQL(QStringLiteral("INSERT INTO birdstat (status) VALUES (?)"), {QString::fromLatin1(name)});
    dropLeftover(db, QStringLiteral("med2"));
    JetSchema::createTable(db, QStringLiteral("med2"),
                           QStringLiteral("xkey autoincrement primary key, season text(4), "
                                          "medication text(35), meddate date, notes memo"));
    db.ExecSQL(QStringLiteral("INSERT INTO med2 (medication, season, meddate, notes) "
                              "SELECT medication, season, meddate, notes FROM medication ORDER BY rowid"));
    db.ExecSQL(QStringLiteral("DROP TABLE medication"));
    db.ExecSQL(QStringLiteral("ALTER TABLE med2 RENAME TO medication"));
}

// 20: the arrival sheet starts as a copy of the racing sheet as it is now.
void UpgradeTo300::arrivalSpreadsheet() {
    if (!m_ctx.tableExists(QStringLiteral("rssheet2")))
        JetSchema::copyTable(m_ctx.db, QStringLiteral("racessheet"), QStringLiteral("rssheet2"));
}

// 21; the sheets of a loft of the oldest layout have the column already and only get their rows.
void UpgradeTo300::raceGroupsInSheets() {
    if (!m_finalLayouts) {
        if (m_ctx.hasColumn(QStringLiteral("rssheet2"), QStringLiteral("team")))
            return;
        m_ctx.addColumns(QStringLiteral("rssheet2"), Cols::sheetTeam());
        m_ctx.addColumns(QStringLiteral("racessheet"), Cols::sheetTeam());
    }
    seed2006Rows(QStringLiteral("rssheet2"), true);
    seed2006Rows(QStringLiteral("racessheet"), true);
}

// 22
void UpgradeTo300::pool11() {
    if (!m_ctx.hasColumn(QStringLiteral("raceentry"), QStringLiteral("POOL11")))
        m_ctx.addColumns(QStringLiteral("raceentry"), Cols::pool11());
}

// 23
void UpgradeTo300::breeder() {
    if (!m_ctx.hasColumn(QStringLiteral("birds"), QStringLiteral("breeder")))
        m_ctx.addColumns(QStringLiteral("birds"), Cols::breeder());
}

// 24; the racing sheet of a loft of the oldest layout has the columns already.
void UpgradeTo300::sheetColourAndSex() {
    Connection& db = m_ctx.db;
    if (!m_finalLayouts) {
        if (m_ctx.hasColumn(QStringLiteral("racessheet"), QStringLiteral("color")))
            return;
        m_ctx.addColumns(QStringLiteral("racessheet"), Cols::sheetColourAndSex());
    }
    indexSheetRows(db, QStringLiteral("racessheet"));
    Query birds(db);
    birds.setSQL(QStringLiteral(
        "SELECT prefix, ringyear, number, color, sex FROM birds WHERE status='1' ORDER BY xkey"));
    birds.Open();
    // The sheet's columns are narrower than the register's: the sheet gets what fits (the first 20
    // characters of the colour), the register keeps the whole value.
    const QString update =
        QStringLiteral("UPDATE racessheet SET color=%1, sex=%2 "
                       "WHERE rowid = (SELECT min(rowid) FROM racessheet WHERE bird=?)")
            .arg(JetSchema::fittingParameter(db, QStringLiteral("racessheet"), QStringLiteral("color")),
                 JetSchema::fittingParameter(db, QStringLiteral("racessheet"), QStringLiteral("sex")));
    for (; !birds.Eof(); birds.Next()) {
        const QString ring =
            ringText(birds.Fields(0).AsString(), birds.Fields(1).AsString(), birds.Fields(2).AsString());
        db.ExecSQL(update, {birds.Fields(3).AsVariant(), birds.Fields(4).AsVariant(), ring});
    }
}

// 25
void UpgradeTo300::phone() {
    if (!m_ctx.hasColumn(QStringLiteral("params"), QStringLiteral("phone")))
        m_ctx.addColumn(QStringLiteral("params"), QStringLiteral("phone"), QStringLiteral("text(14)"));
}

// 26
void UpgradeTo300::morePicturePaths() {
    if (m_ctx.hasColumn(QStringLiteral("birds"), QStringLiteral("picture4")))
        return;
    m_ctx.addColumns(QStringLiteral("birds"), Cols::morePictures());
}

// 27: the single database of older installations becomes loft 0, and the backup folder gets its
// first copies. Results are not checked: a missing file only means there is nothing to copy.
void UpgradeTo300::files() {
    if (FileOps::exists(QStringLiteral("C:\\Halvik\\Corvane\\corvane.mdb")))
        FileOps::renameFile(QStringLiteral("C:\\Halvik\\Corvane\\corvane.mdb"),
                            QStringLiteral("c:\\halvik\\corvane\\corvan0.mdb"));
    if (FileOps::exists(QStringLiteral("C:\\Halvik\\Corvane\\backup\\corvan0.mdb")))
        return;
    FileOps::forceDirectories(QStringLiteral("c:\\halvik\\corvane\\backup"));
    FileOps::forceDirectories(QStringLiteral("c:\\halvik\\corvane\\testbup"));
    for (int n = 0; n <= 3; ++n)
        FileOps::copyFile(QStringLiteral("c:\\halvik\\corvane\\corvan%1.mdb").arg(n),
                          QStringLiteral("c:\\halvik\\corvane\\backup\\corvan%1.mdb").arg(n), false);
}

// 28: each bird's note from its entries (makeStatusNotes). A loft of the oldest layout gets the
// register's remaining columns (of sub-step 29 and step 3.00011) in the same copy that writes the
// notes, and the pedigree notes moved as it goes; when that fails, the loft goes the long way.
void UpgradeTo300::statusNotes() {
    Connection& db = m_ctx.db;
    if (m_ctx.hasColumn(QStringLiteral("birds"), QStringLiteral("lostfrom")))
        return;
    if (m_finalLayouts) {
        try {
            Transaction atOnce(db);
            statusNotesAtOnce();
            atOnce.Commit();
            return;
        } catch (const CorvaneError& e) {
            UpgradeContext::rethrowStorageOrDamage(e);
            m_failingBird.reset();
        }
    }
    TableRebuild::Columns columns{Cols::statusNotes().first()};
    // A duplicate reset whose second drop failed leaves the number column behind.
    if (!m_ctx.hasColumn(QStringLiteral("birds"), QStringLiteral("ringnoNum")))
        columns << Cols::statusNotes().last();
    m_ctx.addColumns(QStringLiteral("birds"), columns);
    db.ExecSQL(QStringLiteral("UPDATE birds SET lostfrom=status"));
    makeStatusNotes();
    db.ExecSQL(QStringLiteral(
        "UPDATE birds SET lostfrom = n.note FROM temp.upgrade_notes n WHERE n.bird = birds.xkey"));
    db.ExecSQL(QStringLiteral("DROP TABLE temp.upgrade_notes"));
    addReferenceStatus();
}

void UpgradeTo300::statusNotesAtOnce() {
    Connection& db = m_ctx.db;
    makeStatusNotes();
    m_ctx.addFilledColumns(
        QStringLiteral("birds"), Cols::statusNotes() + Cols::namesAndNotes() + Cols::shortNotes(),
        {QStringLiteral("ifnull((SELECT note FROM temp.upgrade_notes WHERE bird = xkey), status)"),
         QStringLiteral("NULL"), QStringLiteral("NULL"), QStringLiteral("notes"), QStringLiteral("NULL")},
        {{QStringLiteral("notes"), QStringLiteral("NULL")}});
    db.ExecSQL(QStringLiteral("DROP TABLE temp.upgrade_notes"));
    addReferenceStatus();
}

// The notes of the birds, in xkey order, into temp.upgrade_notes (bird, note) for the birds whose note
// is not their status code. Every bird is read once, joined with its home distances and its first
// lost entry's race point (rings matched as the database compares them). The pass stops at the first
// bird whose note cannot be made (a home distance that is no number) or is too long for the register
// (m_failingBird); that bird and the ones after it keep their status code.
void UpgradeTo300::makeStatusNotes() {
    Connection& db = m_ctx.db;
    db.ExecSQL(
        QStringLiteral("CREATE INDEX IF NOT EXISTS RACEENTRY_ring ON raceentry (prefix, ringyear, ringno)"));
    // A race's entries are read by its key in race entry, results, the spreadsheet and race deletion.
    db.ExecSQL(QStringLiteral("CREATE INDEX IF NOT EXISTS RACEENTRY_raceno ON raceentry (raceno)"));
    db.ExecSQL(QStringLiteral("DROP TABLE IF EXISTS temp.upgrade_notes"));
    // Declared as the notes' column, so a note too long for it fails here as it would there.
    db.ExecSQL(
        QStringLiteral("CREATE TEMP TABLE upgrade_notes (bird INTEGER PRIMARY KEY, %1)")
            .arg(JetSchema::columnDefinition(QStringLiteral("note"), Cols::statusNotes().first().second)));

    // Home distances (a NULL one kept as an empty text, which is not a number); the race point of the
    // first lost entry's race ("" when its race is not in the calendar).
    Query birds(db);
    birds.setSQL(QStringLiteral(
        "SELECT b.xkey, b.prefix, b.ringyear, b.number, b.status, h.distances, l.point "
        "FROM birds b "
        "LEFT JOIN (SELECT prefix, ringyear, ringno, group_concat(ifnull(distance, ''), char(31)) AS "
        "distances "
        "    FROM raceentry WHERE status='Home' AND prefix IS NOT NULL AND ringyear IS NOT NULL "
        "      AND ringno IS NOT NULL GROUP BY prefix, ringyear, ringno) h "
        "  ON h.prefix = ifnull(b.prefix, '') COLLATE NOCASE AND h.ringyear = ifnull(b.ringyear, '') COLLATE "
        "NOCASE "
        "    AND h.ringno = ifnull(b.number, '') COLLATE NOCASE "
        "LEFT JOIN (SELECT e.prefix, e.ringyear, e.ringno, "
        "      ifnull((SELECT r.racepoint FROM races r WHERE r.xkey = e.raceno AND r.season = e.season "
        "              ORDER BY r.xkey LIMIT 1), '') AS point "
        "    FROM (SELECT prefix, ringyear, ringno, raceno, season, min(rowid) FROM raceentry "
        "          WHERE status='Lost' AND prefix IS NOT NULL AND ringyear IS NOT NULL AND ringno IS NOT "
        "NULL "
        "          GROUP BY prefix, ringyear, ringno) e) l "
        "  ON l.prefix = ifnull(b.prefix, '') COLLATE NOCASE AND l.ringyear = ifnull(b.ringyear, '') COLLATE "
        "NOCASE "
        "    AND l.ringno = ifnull(b.number, '') COLLATE NOCASE "
        "ORDER BY b.xkey"));
    birds.Open();
    m_ctx.progress.resetRows();
    const QString insert = QStringLiteral("INSERT INTO temp.upgrade_notes (bird, note) VALUES (?, ?)");
    QString note;
    QVariantList values{QVariant(), QVariant()};
    for (; !birds.Eof(); birds.Next()) {
        try {
            const QString status = birds.Fields(4).AsString();
            const Field distances = birds.Fields(5);
            const Field lost = birds.Fields(6);
            const QString distanceTexts = distances.AsString();
            const QString lostAt = lost.AsString();
            if (lostFromText(BirdRaceView{status, !distances.IsNull(), distanceTexts, !lost.IsNull(), lostAt},
                             note)) {
                values[0] = birds.Fields(0).AsVariant();
                values[1] = note;
                db.ExecSQL(insert, values);
                // The buffer is the note's own again, so the next one reuses it.
                values[1].clear();
            }
        } catch (const CorvaneError& e) {
            UpgradeContext::rethrowStorageOrDamage(e);
            // This bird and the ones after it keep their status code as the note.
            m_failingBird = birds.Fields(1).AsString() + QLatin1Char(' ') + birds.Fields(2).AsString() +
                            QLatin1Char(' ') + birds.Fields(3).AsString();
            break;
        }
        m_ctx.progress.advanceRow(150);
    }
}

void UpgradeTo300::addReferenceStatus() {
    Query reference(m_ctx.db);
    reference.setSQL(QStringLiteral("SELECT 1 FROM birdstat WHERE status='REFERENCE'"));
    reference.Open();
    if (reference.IsEmpty())
        m_ctx.db.ExecSQL(QStringLiteral("INSERT INTO birdstat (status) VALUES ('REFERENCE')"));
}

// 29
void UpgradeTo300::namesAndPedigreeNotes() {
    Connection& db = m_ctx.db;
    if (m_ctx.hasColumn(QStringLiteral("birds"), QStringLiteral("birdname")))
        return;
    m_ctx.addColumns(QStringLiteral("birds"), Cols::namesAndNotes());
    db.ExecSQL(QStringLiteral("UPDATE birds SET notesPed=notes"));
    db.ExecSQL(QStringLiteral("UPDATE birds SET notes=NULL"));
}
