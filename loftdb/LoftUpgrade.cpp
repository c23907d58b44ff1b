#include "LoftUpgrade.h"
#include "ColourCode.h"
#include "Connection.h"
#include "Dialogs.h"
#include "ExtractWord.h"
#include "JetSchema.h"
#include "Query.h"
#include "Regional.h"
#include "SchemaVersion.h"
#include "UpgradeColumns.h"
#include "UpgradeProgress.h"
#include "UpgradeTo300.h"
#include <QHash>
#include <optional>

LoftUpgrade::LoftUpgrade(Connection& db, UpgradeProgress& progress) : m_ctx(db, progress) {}

namespace {

// The page cache of the connection, enlarged while the upgrade runs: the rebuilds and the added
// columns of a large loft read whole tables, and a run's changes then stay in memory until they
// are committed instead of being written out (and synced) in the middle of the run.
class LargePageCache {
public:
    explicit LargePageCache(Connection& db) : m_db(db) {
        Query q(db);
        q.setSQL(QStringLiteral("PRAGMA cache_size"));
        q.Open();
        m_previous = q.Fields(0).AsVariant().toLongLong();
        q.Close();
        m_db.ExecScript(QStringLiteral("PRAGMA cache_size=-131072")); // 128 MiB
    }
    ~LargePageCache() {
        try {
            m_db.ExecScript(QStringLiteral("PRAGMA cache_size=%1").arg(m_previous));
        } catch (const CorvaneError&) {
        }
    }

private:
    Connection& m_db;
    qint64 m_previous = -2000;
};

} // namespace

LoftUpgrade::Outcome LoftUpgrade::run() {
    Outcome outcome;
    m_ctx.notices.clear();
    LargePageCache cache(m_ctx.db);
    try {
        m_ctx.beginRun();
        preStep();
        for (const SchemaVersion::Rung& rung : SchemaVersion::Ladder) {
            if (!SchemaVersion::runs(storedVersion(), rung))
                continue;
            m_ctx.progress.stepStarts();
            const QString version = QString::fromLatin1(rung.version);
            if (version == QLatin1String("3.00"))
                UpgradeTo300(m_ctx).run();
            else if (version == QLatin1String("3.00011"))
                step300011();
            else if (version == QLatin1String("3.00012"))
                step300012();
            else if (version == QLatin1String("3.00013"))
                step300013();
            else if (version == QLatin1String("3.00020"))
                step300020();
            else if (version == QLatin1String("3.00021"))
                step300021();
            else if (version == QLatin1String("3.00027"))
                step300027();
            else
                step405();
        }
        outcome.finished = true;
    } catch (const CorvaneError& e) {
        outcome.error = e.message();
        outcome.statement = e.detail();
        outcome.cause = e.cause();
    }
    try {
        m_ctx.commitRun();
    } catch (const CorvaneError& e) {
        // The database undid the run itself (a full disk): nothing of it is kept.
        m_ctx.rollbackRun();
        if (outcome.finished) {
            outcome.finished = false;
            outcome.error = e.message();
            outcome.statement = e.detail();
            outcome.cause = e.cause();
        }
        return outcome;
    }
    for (const QString& notice : std::as_const(m_ctx.notices))
        Dialogs::instance().messageDlg(notice, MsgType::Confirmation, mbOK);
    return outcome;
}

// Read afresh before each step: the step before it may have written a new one.
double LoftUpgrade::storedVersion() {
    const QString text = m_ctx.versionText();
    double value = 0;
    if (!SchemaVersion::parse(text, value))
        throw CorvaneError(QStringLiteral("'%1' is not a valid floating point value").arg(text),
                           QStringLiteral("params.ver"));
    return value;
}

void LoftUpgrade::preStep() {
    Connection& db = m_ctx.db;
    if (!m_ctx.hasColumn(QStringLiteral("params"), QStringLiteral("ver"))) {
        UpgradeContext::guarded([&] {
            m_ctx.atomically(QStringLiteral("pre-step/ver"), [&] {
                m_ctx.addColumn(QStringLiteral("params"), QStringLiteral("ver"), QStringLiteral("text(10)"));
                m_ctx.writeVersion(QStringLiteral("2"));
            });
        });
    }
    if (!m_ctx.hasColumn(QStringLiteral("birds"), QStringLiteral("xkey"))) {
        UpgradeContext::guarded([&] {
            m_ctx.atomically(QStringLiteral("pre-step/xkey"), [&] {
                JetSchema::addAutoNumberColumn(db, QStringLiteral("birds"), QStringLiteral("xkey"));
                if (!m_ctx.tableExists(QStringLiteral("duplicateNo")))
                    JetSchema::createTable(db, QStringLiteral("duplicateNo"),
                                           QStringLiteral("xkey autoincrement primary key, prefix text(50), "
                                                          "ringyear text(20), ringno text(50), xNo integer"));
            });
        });
    }
    // Everything is read before anything is written, and only what is missing is made: a loft that
    // needs nothing is not written to at all, and the check of its file runs while it is read.
    m_ctx.atomically(QStringLiteral("pre-step"), [&] {
        const auto indexMissing = [&db](const QString& name) {
            Query q(db);
            q.setSQL(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE"));
            q.setParams({name});
            q.Open();
            return q.IsEmpty();
        };
        // The register finds a bird's children by its ring in sire or dam, for every bird of a
        // descendants tree: without these a large loft is read through once per bird.
        QStringList made;
        if (indexMissing(QStringLiteral("BIRDS_sire")))
            made << QStringLiteral("CREATE INDEX BIRDS_sire ON birds (sire)");
        if (indexMissing(QStringLiteral("BIRDS_dam")))
            made << QStringLiteral("CREATE INDEX BIRDS_dam ON birds (dam)");
        // A race's entries are read by its key; the entries of the oldest layouts get the index
        // when step 3.00 has rebuilt them (with their key).
        const QStringList entries = JetSchema::columnNames(db, QStringLiteral("raceentry"));
        if (entries.contains(QStringLiteral("xkey"), Qt::CaseInsensitive) &&
            entries.contains(QStringLiteral("raceno"), Qt::CaseInsensitive) &&
            indexMissing(QStringLiteral("RACEENTRY_raceno")))
            made << QStringLiteral("CREATE INDEX RACEENTRY_raceno ON raceentry (raceno)");
        const std::vector<QVariantList> duplicates = duplicateRings();
        Query listed(db);
        listed.setSQL(QStringLiteral("SELECT 1 FROM DuplicateNo LIMIT 1"));
        listed.Open();
        const bool listEmpty = listed.IsEmpty();
        listed.Close();

        for (const QString& sql : std::as_const(made))
            db.ExecSQL(sql);
        if (!listEmpty)
            db.ExecSQL(QStringLiteral("DELETE FROM DuplicateNo"));
        for (const QVariantList& bird : duplicates)
            db.ExecSQL(
                QStringLiteral("INSERT INTO duplicateNo (prefix, ringyear, ringno, xNo) VALUES (?, ?, ?, ?)"), bird);
        if (!duplicates.empty())
            removeDuplicateRings();
    });
}

// Every bird whose ring (compared exactly, with case) repeats that of an earlier bird, as the row
// duplicateNo lists it. Sorting by the exact texts keeps equal rings together even where rings
// differing only in case would sort between them; the earliest row of each ring stays.
std::vector<QVariantList> LoftUpgrade::duplicateRings() {
    Query birds(m_ctx.db);
    birds.setSQL(
        QStringLiteral("SELECT xkey, prefix, ringyear, number FROM birds "
                       "ORDER BY ifnull(prefix, '') COLLATE BINARY, ifnull(ringyear, '') COLLATE BINARY, "
                       "ifnull(number, '') COLLATE BINARY, xkey"));
    birds.Open();
    QString held;
    std::vector<QVariantList> found;
    for (; !birds.Eof(); birds.Next()) {
        const QString prefix = birds.Fields(1).AsString();
        const QString ringYear = birds.Fields(2).AsString();
        const QString number = birds.Fields(3).AsString();
        const QString key = prefix + QLatin1Char('-') + ringYear + QLatin1Char('-') + number;
        if (key != held) {
            held = key;
            continue;
        }
        found.push_back({prefix, ringYear, number, birds.Fields(0).AsVariant()});
    }
    return found;
}

// Deletes the listed birds and sends the loft back through step 3.00, which makes the status notes
// and ring numbers afresh, and through every later step.
void LoftUpgrade::removeDuplicateRings() {
    Connection& db = m_ctx.db;
    db.ExecSQL(QStringLiteral("DELETE FROM birds WHERE xkey IN (SELECT xNo FROM duplicateNo)"));
    UpgradeContext::guarded([&] {
        m_ctx.writeVersion(QStringLiteral("2"));
        JetSchema::dropColumn(db, QStringLiteral("birds"), QStringLiteral("LOSTFROM"));
        JetSchema::dropColumn(db, QStringLiteral("birds"), QStringLiteral("RINGNONUM"));
    });
}

void LoftUpgrade::step300011() {
    m_ctx.atomically(QStringLiteral("3.00011"), [&] {
        if (!m_ctx.hasColumn(QStringLiteral("birds"), QStringLiteral("shortpednotes")))
            m_ctx.addColumns(QStringLiteral("birds"), UpgradeColumns::shortNotes());
        m_ctx.progress.advanceStep();
        m_ctx.writeVersion(QStringLiteral("3.00011"));
        m_ctx.progress.advanceStep();
    });
}

void LoftUpgrade::step300012() {
    m_ctx.atomically(QStringLiteral("3.00012"), [&] {
        const bool done = UpgradeContext::guarded([&] {
            if (!m_ctx.hasColumn(QStringLiteral("raceentry"), QStringLiteral("breeder"))) {
                m_ctx.addColumns(QStringLiteral("raceentry"), UpgradeColumns::entryBreeder());
                m_ctx.addColumns(QStringLiteral("raceorder"), UpgradeColumns::entryBreeder());
            }
            m_ctx.progress.advanceStep();
        });
        if (done) {
            m_ctx.writeVersion(QStringLiteral("3.00012"));
            m_ctx.progress.advanceStep();
        }
    });
}

void LoftUpgrade::step300013() {
    m_ctx.atomically(QStringLiteral("3.00013"), [&] {
        const bool done = UpgradeContext::guarded([&] {
            if (!m_ctx.hasColumn(QStringLiteral("racessheet"), QStringLiteral("sire"))) {
                using namespace UpgradeColumns;
                m_ctx.addColumns(QStringLiteral("pairs"), pairDates());
                m_ctx.addColumns(QStringLiteral("racessheet"), sheetParents());
                m_ctx.addColumns(QStringLiteral("rssheet2"), sheetColourAndSex() + sheetParents());
                m_ctx.progress.resetRows();
            }
        });
        if (done) {
            m_ctx.writeVersion(QStringLiteral("3.00013"));
            m_ctx.progress.advanceStep();
        }
    });
}

namespace {

// The register by ring as the database compares rings: colour, sex, sire and dam of the first bird
// of each ring (by xkey), as a lookup would find it.
QHash<QString, QStringList> registerByRing(Connection& db) {
    QHash<QString, QStringList> birds;
    Query q(db);
    q.setSQL(QStringLiteral("SELECT prefix, ringyear, number, color, sex, sire, dam FROM birds "
                            "WHERE prefix IS NOT NULL AND ringyear IS NOT NULL AND number IS NOT NULL "
                            "ORDER BY xkey"));
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const QString key =
            UpgradeContext::ringKey(q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString());
        if (!birds.contains(key))
            birds.insert(key, {q.Fields(3).AsString(), q.Fields(4).AsString(), q.Fields(5).AsString(),
                               q.Fields(6).AsString()});
    }
    return birds;
}

// The bird's values for a sheet row's ring; empty texts when the bird is not in the register.
const QStringList& birdOfRing(const QHash<QString, QStringList>& birds, const QString& ring) {
    static const QStringList notFound{QString(""), QString(""), QString(""), QString("")};
    const auto it = birds.constFind(UpgradeContext::ringKey(ExtractWord(1, ring, RingDelims),
                                                            ExtractWord(2, ring, RingDelims),
                                                            ExtractWord(3, ring, RingDelims)));
    return it == birds.constEnd() ? notFound : *it;
}

} // namespace

// The colour, sex and parents of each sheet row's bird. A sheet may have a row for every bird and
// season, so each distinct ring text of the sheets is looked up once (into upgrade_sheet_birds) and
// a sheet's rows take their values in one statement. A value that does not fit a sheet column fails
// that statement whole; the rows are then written one by one, so that those before the failing row
// keep their values as they always have. birds() gives the register by ring, read when first needed.
void LoftUpgrade::copyBirdData(const std::function<const QHash<QString, QStringList>&()>& birds,
                               const QString& sheet) {
    Connection& db = m_ctx.db;
    // Rings of the plain form prefix-year-number (three words, no empty one) are split and looked up
    // by the database: the first bird of the ring by xkey, as in the register by ring.
    // (Each step materialized: the split written as nested expressions is several times slower.)
    db.ExecSQL(
        QStringLiteral(
            "WITH rings AS MATERIALIZED (SELECT DISTINCT ifnull(s.bird, '') COLLATE BINARY AS bird "
            "    FROM \"%1\" s WHERE NOT EXISTS "
            "      (SELECT 1 FROM temp.upgrade_sheet_birds t WHERE t.bird = ifnull(s.bird, ''))), "
            "  split AS MATERIALIZED (SELECT bird, instr(bird, '-') AS i1, "
            "    substr(bird, instr(bird, '-') + 1) AS rest FROM rings), "
            "  parts AS MATERIALIZED (SELECT bird, substr(bird, 1, i1 - 1) AS prefix, "
            "    substr(rest, 1, instr(rest, '-') - 1) AS ringyear, "
            "    substr(rest, instr(rest, '-') + 1) AS number "
            "    FROM split WHERE i1 > 1 AND instr(rest, '-') > 1) "
            "INSERT INTO temp.upgrade_sheet_birds (bird, color, sex, sire, dam) "
            "SELECT r.bird, ifnull(b.color, ''), ifnull(b.sex, ''), ifnull(b.sire, ''), ifnull(b.dam, '') "
            "FROM parts r LEFT JOIN birds b ON b.xkey = (SELECT x.xkey FROM birds x "
            "  WHERE x.prefix = r.prefix COLLATE NOCASE AND x.ringyear = r.ringyear COLLATE NOCASE "
            "    AND x.number = r.number COLLATE NOCASE ORDER BY x.xkey LIMIT 1) "
            "WHERE r.number <> '' AND instr(r.number, '-') = 0")
            .arg(sheet));
    {
        Query rings(db);
        rings.setSQL(
            QStringLiteral("SELECT DISTINCT ifnull(s.bird, '') COLLATE BINARY FROM \"%1\" s WHERE NOT EXISTS "
                           "(SELECT 1 FROM temp.upgrade_sheet_birds b WHERE b.bird = ifnull(s.bird, ''))")
                .arg(sheet));
        rings.Open();
        const QString insert = QStringLiteral("INSERT INTO upgrade_sheet_birds VALUES (?, ?, ?, ?, ?)");
        for (; !rings.Eof(); rings.Next()) {
            const QString ring = rings.Fields(0).AsString();
            const QStringList& bird = birdOfRing(birds(), ring);
            db.ExecSQL(insert, {ring, bird[0], bird[1], bird[2], bird[3]});
        }
    }
    bool written = true;
    try {
        db.ExecSQL(QStringLiteral("UPDATE \"%1\" SET color=b.color, sex=b.sex, sire=b.sire, dam=b.dam "
                                  "FROM temp.upgrade_sheet_birds b WHERE b.bird = ifnull(\"%1\".bird, '')")
                       .arg(sheet));
    } catch (const CorvaneError& e) {
        UpgradeContext::rethrowStorageOrDamage(e);
        written = false;
    }
    Query rows(db);
    if (written) {
        rows.setSQL(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(sheet));
        rows.Open();
        for (qint64 n = rows.Fields(0).AsLargeInt(); n > 0; --n)
            m_ctx.progress.advanceRow(300);
        return;
    }
    rows.setSQL(QStringLiteral("SELECT rowid, bird FROM \"%1\" ORDER BY rowid").arg(sheet));
    rows.Open();
    const QString update =
        QStringLiteral("UPDATE \"%1\" SET color=?, sex=?, sire=?, dam=? WHERE rowid=?").arg(sheet);
    for (; !rows.Eof(); rows.Next()) {
        const QStringList& bird = birdOfRing(birds(), rows.Fields(1).AsString());
        db.ExecSQL(update, {bird[0], bird[1], bird[2], bird[3], rows.Fields(0).AsVariant()});
        m_ctx.progress.advanceRow(300);
    }
}

void LoftUpgrade::step300020() {
    Connection& db = m_ctx.db;
    m_ctx.atomically(QStringLiteral("3.00020"), [&] {
        m_ctx.progress.resetRows();
        const bool done = UpgradeContext::guarded([&] {
            std::optional<QHash<QString, QStringList>> byRing;
            const auto birds = [&]() -> const QHash<QString, QStringList>& {
                if (!byRing)
                    byRing = registerByRing(db);
                return *byRing;
            };
            db.ExecSQL(QStringLiteral("DROP TABLE IF EXISTS temp.upgrade_sheet_birds"));
            db.ExecSQL(QStringLiteral(
                "CREATE TEMP TABLE upgrade_sheet_birds (bird TEXT PRIMARY KEY, color, sex, sire, dam)"));
            try {
                copyBirdData(birds, QStringLiteral("racessheet"));
                copyBirdData(birds, QStringLiteral("rssheet2"));
            } catch (const CorvaneError&) {
                db.ExecSQL(QStringLiteral("DROP TABLE temp.upgrade_sheet_birds"));
                throw;
            }
            db.ExecSQL(QStringLiteral("DROP TABLE temp.upgrade_sheet_birds"));
        });
        if (done)
            m_ctx.writeVersion(QStringLiteral("3.00020"));
    });
}

// The ring number as a whole number, for ordering; a number that is not one (12A) keeps its value.
// Numbers of one to nine plain digits (nearly all) are set by one statement; the others are read as
// Regional::tryStrToInt reads them (blanks, a sign, hexadecimal), one bird at a time.
void LoftUpgrade::step300021() {
    m_ctx.atomically(QStringLiteral("3.00021"), [&] {
        UpgradeContext::guarded([&] {
            m_ctx.progress.resetRows();
            const QString plain =
                QStringLiteral("length(number) BETWEEN 1 AND 9 AND number NOT GLOB '*[^0-9]*'");
            UpgradeContext::guarded([&] {
                m_ctx.db.ExecSQL(
                    QStringLiteral("UPDATE birds SET ringnoNum=CAST(number AS INTEGER) WHERE %1").arg(plain));
            });
            Query birds(m_ctx.db);
            birds.setSQL(
                QStringLiteral("SELECT xkey, number FROM birds WHERE NOT (ifnull(%1, 0)) ORDER BY xkey")
                    .arg(plain));
            birds.Open();
            for (; !birds.Eof(); birds.Next()) {
                int value = 0;
                if (!Regional::tryStrToInt(birds.Fields(1).AsString(), value))
                    continue;
                UpgradeContext::guarded([&] {
                    m_ctx.db.ExecSQL(QStringLiteral("UPDATE birds SET ringnoNum=? WHERE xkey=?"),
                                     {value, birds.Fields(0).AsVariant()});
                });
            }
        });
        m_ctx.writeVersion(QStringLiteral("3.00021"));
    });
}

void LoftUpgrade::step300027() {
    m_ctx.atomically(QStringLiteral("3.00027"), [&] {
        m_ctx.progress.resetRows();
        UpgradeContext::guarded([&] {
            if (m_ctx.hasColumn(QStringLiteral("RaceSSheet"), QStringLiteral("race51")))
                return;
            const TableRebuild::Columns races = UpgradeColumns::sheetRaces51To60();
            m_ctx.addColumns(QStringLiteral("RaceSSheet"), races);
            m_ctx.addColumns(QStringLiteral("RSSheet2"), races);
        });
        m_ctx.writeVersion(QStringLiteral("3.00027"));
        m_ctx.progress.advanceStep();
    });
}

void LoftUpgrade::step405() {
    Connection& db = m_ctx.db;
    m_ctx.atomically(QStringLiteral("4.05"), [&] {
        // Only the long names written exactly so (case included) take their code.
        for (const ColourCode& c : ColourCodes) {
            const QVariantList values{QString::fromLatin1(c.code), QString::fromLatin1(c.longName)};
            UpgradeContext::guarded([&] {
                db.ExecSQL(QStringLiteral("UPDATE birds SET color=? WHERE color=? COLLATE BINARY"), values);
            });
        }
        for (const ColourCode& c : ColourCodes) {
            const QVariantList values{QString::fromLatin1(c.code), QString::fromLatin1(c.longName)};
            UpgradeContext::guarded([&] {
                db.ExecSQL(QStringLiteral("UPDATE color SET color=? WHERE color=? COLLATE BINARY"), values);
            });
        }
        // Added once: a loft that comes through this step again keeps one row per status code.
        Query unallocated(db);
        unallocated.setSQL(QStringLiteral("SELECT 1 FROM birdstat WHERE status='UNALLOCATED'"));
        unallocated.Open();
        if (unallocated.IsEmpty())
            db.ExecSQL(QStringLiteral("INSERT INTO birdstat (status) VALUES ('UNALLOCATED')"));
        m_ctx.writeVersion(QStringLiteral("4.05"));
    });
}
