#include "BirdStore.h"

#include "BirdRules.h"
#include "Connection.h"
#include "CorvaneError.h"
#include "OneLine.h"
#include "Query.h"
#include "Transaction.h"

#include <QVariant>

namespace BirdStore {

namespace {

// The stored ring of a row joined as the duplicate scan joins it (an empty column counts as empty).
// A spreadsheet row of a ring, compared exactly; the first term lets the ring index serve.
const char* SheetBird = "bird = ? and bird = ? collate binary";

QVariant nullable(const std::optional<QString>& v) {
    return v ? QVariant(*v) : QVariant();
}

// A row of the ring in table; with a season, only a row of that season counts.
bool sheetHasRow(Connection& db, const char* table, const QString& ring,
                 const std::optional<QString>& season = {}) {
    Query q(db);
    if (season) {
        q.setSQL(QString("select 1 from %1 where %2 and season = ? limit 1").arg(table, SheetBird));
        q.setParams({ring, ring, *season});
    } else {
        q.setSQL(QString("select 1 from %1 where %2 limit 1").arg(table, SheetBird));
        q.setParams({ring, ring});
    }
    q.Open();
    return !q.IsEmpty();
}

// The columns every save writes, with their values, in one order.
struct Columns {
    QStringList names;
    QVariantList values;
    void add(const char* name, const QVariant& v) {
        names << name;
        values << v;
    }
};

// The columns a save writes, with their values. ring: whether prefix, ringyear and number go too.
Columns birdColumns(const BirdRecord& b, const SaveStyle& style, bool ring, const QString& lostFrom) {
    Columns c;
    if (ring) {
        c.add("prefix", b.prefix);
        c.add("ringyear", b.ringYear);
        c.add("number", b.number);
    }
    c.add("color", b.color.toUpper());
    c.add("breeder", b.breeder);
    c.add("sex", BirdRules::sexLetter(b.sexIndex));
    c.add("strain", b.strain);
    c.add("status", QString::number(b.statusIndex));
    if (style.writeLostFrom)
        c.add("lostfrom", lostFrom);
    c.add("sire", b.sire());
    c.add("dam", b.dam());
    c.add("birdname", b.birdName);
    c.add("notes", b.notes);
    c.add("notesped", b.notesPed);
    c.add("shortpednotes", b.shortPedNotes);
    c.add("Layed", b.layed);
    c.add("Hatched", b.hatched);
    if (style.writePictures) {
        for (size_t i = 0; i < PictureColumns.size(); ++i)
            c.add(PictureColumns[i], b.pictures[i].isEmpty() ? NoPicture : b.pictures[i]);
        c.add("Eyenotes", b.eyeNotes);
    }
    return c;
}

void appendSheetRow(Connection& db, const char* table, const BirdRecord& b, const QString& ring,
                    const QString& season, const SaveStyle& style) {
    if (style.fullSheetRow)
        db.ExecSQL(QString("insert into %1 (bird, season, color, sex, sire, dam) values (?, ?, ?, ?, ?, ?)")
                       .arg(table),
                   {ring, season, b.color.toUpper(), BirdRules::sexLetter(b.sexIndex), b.sire(), b.dam()});
    else
        db.ExecSQL(QString("insert into %1 (bird, season) values (?, ?)").arg(table), {ring, season});
}

// The spreadsheets that lack a row of the ring and so get one from a save of a racing bird.
QStringList sheetsLackingRow(Connection& db, const QString& ring, const SaveStyle& style,
                             const QString& season) {
    QStringList lacking;
    const bool noRacingRow = !sheetHasRow(db, "racessheet", ring,
                                          style.racingSheetOfSeason ? std::optional(season) : std::nullopt);
    if (noRacingRow)
        lacking << "racessheet";
    if ((noRacingRow || style.arrivalSheetOnItsOwn) && !sheetHasRow(db, "rssheet2", ring))
        lacking << "rssheet2";
    return lacking;
}

// Whether an edit leaves the stored ring as it is: by its style, or because the flyer left the ring
// as it was. An older loft's ring with pasted controls, or decomposed, keeps its stored form then:
// children, race entries, the spreadsheets and the other program read it as their key.
bool keepsStoredRing(const QString& prefix, const QString& ringYear, const QString& number, const BirdRecord& b,
                     const SaveStyle& style) {
    return !style.writeRingOfExisting ||
           (OneLine::stored(prefix) == OneLine::stored(b.prefix) &&
            OneLine::stored(ringYear) == OneLine::stored(b.ringYear) &&
            OneLine::stored(number) == OneLine::stored(b.number));
}

} // namespace

bool ringHeldByAnother(Connection& db, const QString& prefix, const QString& ringYear, const QString& number,
                       std::optional<qint64> exceptRowId) {
    // Each part equal with case, through the ring index (IS reaches it for NULL too). A stored NULL
    // part counts as empty, so an empty part is looked for both ways.
    Query q(db);
    q.setSQL("select 1 from birds where prefix is ?1 and ringyear is ?2 and number is ?3"
             " and prefix is ?1 collate binary and ringyear is ?2 collate binary and number is ?3 collate binary"
             " and rowid <> ?4 limit 1");
    const QString parts[] = {prefix, ringYear, number};
    for (int nulls = 0; nulls < 8; ++nulls) {
        QVariantList values;
        bool asked = true;
        for (int k = 0; k < 3; ++k) {
            const bool asNull = nulls & (1 << k);
            asked = asked && (!asNull || parts[k].isEmpty());
            values << (asNull ? QVariant() : QVariant(parts[k].isNull() ? QString("") : parts[k]));
        }
        if (!asked)
            continue;
        values << (exceptRowId ? *exceptRowId : qint64(-1));
        q.Close();
        q.setParams(values);
        q.Open();
        if (!q.IsEmpty())
            return true;
    }
    return storedRingRow(db, prefix, ringYear, number, exceptRowId, Qt::CaseSensitive).has_value();
}

std::optional<qint64> storedRingRow(Connection& db, const QString& prefix, const QString& ringYear,
                                    const QString& number, std::optional<qint64> exceptRowId,
                                    Qt::CaseSensitivity cs) {
    // Every ring is read (the index alone), so callers look through the index first.
    const QString compare = cs == Qt::CaseSensitive ? " collate binary" : " collate nocase";
    Query q(db);
    q.setSQL("select rowid from birds where rowid <> ?4"
             " and coalesce(storedform(number), '') = ?3" + compare +
             " and coalesce(storedform(prefix), '') = ?1" + compare +
             " and coalesce(storedform(ringyear), '') = ?2" + compare + " limit 1");
    q.setParams({OneLine::stored(prefix), OneLine::stored(ringYear), OneLine::stored(number),
                 exceptRowId ? *exceptRowId : qint64(-1)});
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return q.Fields(0).AsLargeInt();
}

std::optional<QString> keptRing(Connection& db, const BirdRecord& bird, std::optional<qint64> loadedRowId,
                                const SaveStyle& style) {
    if (!loadedRowId)
        return std::nullopt;
    Query q(db);
    q.setSQL("select prefix, ringyear, number from birds where rowid = ?");
    q.setParams({*loadedRowId});
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    const QString prefix = q.Fields(0).AsString(), ringYear = q.Fields(1).AsString(), number = q.Fields(2).AsString();
    if (!keepsStoredRing(prefix, ringYear, number, bird, style))
        return std::nullopt;
    return BirdRules::ringText(prefix, ringYear, number);
}

QString sheetRing(Connection& db, const BirdRecord& bird, std::optional<qint64> loadedRowId,
                  const SaveStyle& style) {
    return keptRing(db, bird, loadedRowId, style).value_or(bird.ring());
}

bool needsSeason(Connection& db, const BirdRecord& bird, std::optional<qint64> loadedRowId,
                 const SaveStyle& style) {
    if (bird.statusIndex != BirdRules::stRacing)
        return false;
    return !sheetsLackingRow(db, sheetRing(db, bird, loadedRowId, style), style, QString()).isEmpty();
}

qint64 save(Connection& db, const BirdRecord& bird, std::optional<qint64> loadedRowId, const QString& season,
            const SaveStyle& style) {
    Transaction t(db);
    qint64 rowId = 0;
    // The row's ring after the write: the spreadsheets and ringnoNum follow it.
    QString ring = bird.ring(), number = bird.number;
    if (loadedRowId) {
        rowId = *loadedRowId;
        // The note follows the status the loaded row holds now, whatever the list shows.
        Query stored(db);
        stored.setSQL("select status, lostfrom, prefix, ringyear, number from birds where rowid = ?");
        stored.setParams({rowId});
        stored.Open();
        if (stored.IsEmpty())
            throw CorvaneError("The bird being edited is no longer in the register; nothing was saved.",
                               bird.ring());
        const QString note =
            BirdRules::lostFromForEdit(stored.FieldByName("lostfrom").AsString(),
                                       stored.FieldByName("status").AsString(), bird.statusIndex);
        const QString storedPrefix = stored.FieldByName("prefix").AsString();
        const QString storedYear = stored.FieldByName("ringyear").AsString();
        const QString storedNumber = stored.FieldByName("number").AsString();
        if (!style.writeRingOfExisting)
            number = storedNumber;
        const bool ringKept = keepsStoredRing(storedPrefix, storedYear, storedNumber, bird, style);
        if (ringKept)
            ring = BirdRules::ringText(storedPrefix, storedYear, storedNumber);
        stored.Close();
        Columns c = birdColumns(bird, style, !ringKept, note);
        QStringList sets;
        for (const QString& n : c.names)
            sets << n + " = ?";
        c.values << rowId;
        db.ExecSQL("update birds set " + sets.join(", ") + " where rowid = ?", c.values);
    } else {
        Columns c = birdColumns(bird, style, true, BirdRules::lostFromForNew(bird.statusIndex));
        QStringList marks;
        for (int i = 0; i < c.names.size(); ++i)
            marks << "?";
        db.ExecSQL("insert into birds (" + c.names.join(", ") + ") values (" + marks.join(", ") + ")",
                   c.values);
        rowId = db.lastInsertRowid();
    }
    if (const auto n = BirdRules::ringNoNum(number))
        db.ExecSQL("update birds set ringnoNum = ? where rowid = ?", {*n, rowId});

    if (loadedRowId) {
        const QVariant flag = nullable(BirdRules::spreadsheetLostFlag(bird.statusIndex));
        if (style.sheetColourAndSex)
            db.ExecSQL(QString("update racessheet set Lost = ?, color = ?, sex = ? where %1").arg(SheetBird),
                       {flag, bird.color.toUpper(), BirdRules::sexLetter(bird.sexIndex), ring, ring});
        else
            db.ExecSQL(QString("update racessheet set Lost = ? where %1").arg(SheetBird), {flag, ring, ring});
        db.ExecSQL(QString("update rssheet2 set Lost = ? where %1").arg(SheetBird), {flag, ring, ring});
    }
    if (bird.statusIndex == BirdRules::stRacing) {
        for (const QString& table : sheetsLackingRow(db, ring, style, season))
            appendSheetRow(db, table.toLatin1().constData(), bird, ring, season, style);
    }
    t.Commit();
    return rowId;
}

QList<qint64> remove(Connection& db, const QString& prefix, const QString& ringYear, const QString& number) {
    Transaction t(db);
    const QString exactRing = "prefix = ? and ringyear = ? and number = ?"
                              " and prefix = ? collate binary and ringyear = ? collate binary and number = ? collate binary";
    const QVariantList ringValues{prefix, ringYear, number, prefix, ringYear, number};
    QList<qint64> removed;
    Query rows(db);
    rows.setSQL("select rowid from birds where " + exactRing);
    rows.setParams(ringValues);
    for (rows.Open(); !rows.Eof(); rows.Next())
        removed << rows.Fields(0).AsLargeInt();
    rows.Close();
    db.ExecSQL("delete from birds where " + exactRing, ringValues);
    const QString ring = BirdRules::ringText(prefix, ringYear, number);
    db.ExecSQL(QString("delete from racessheet where %1").arg(SheetBird), {ring, ring});
    db.ExecSQL(QString("delete from rssheet2 where %1").arg(SheetBird), {ring, ring});
    t.Commit();
    return removed;
}

} // namespace BirdStore
