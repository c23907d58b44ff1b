/*
 * Writes sale catalogues line by line into a shared document buffer: the season's pairs with their
 * young, the birds of a given query, or ticked birds. For the pairs, rebuildWorkTable must have
 * made cat before writeAllBirds runs. There find decides by table whether a bird gets a lot or a
 * reference, and giveLot stores each number back in cat, so the closing pass over rows without one
 * picks up the rest. The other two writers number with a local count and leave cat alone. Each
 * writer clears the buffer first; publish saves and opens the result.
 */
#include "SaleCatalogue.h"

#include "Application.h"
#include "CharSet.h"
#include "ExtractWord.h"
#include "JetSchema.h"
#include "PedigreeTree.h"
#include "Query.h"
#include "Regional.h"
#include "RtfDocument.h"
#include "TMainFormBase.h"
#include "Transaction.h"

namespace {

// readBird takes these by position, so this order and its indexes must change together. rowid
// belongs to the table selected from: in cat it is the copy's own, not the bird's rowid in birds.
const QString BirdColumns =
    QStringLiteral("rowid, prefix, ringyear, number, color, sex, strain, breeder, notesped, sire, dam");

const QString Blank = QStringLiteral(" ");

QString lotText(int lot) {
    return QStringLiteral("Lot: ") + QString::number(lot) + Blank;
}

} // namespace

// With all three parts empty this gives "--", which splitRing reads back as a blank ring.
QString SaleCatalogue::Bird::ring() const {
    return prefix + u'-' + ringyear + u'-' + number;
}

QString SaleCatalogue::Bird::description() const {
    return color + Blank + sex + Blank + ring() + Blank + strain;
}

SaleCatalogue::SaleCatalogue(Connection& db, RtfDocument& doc) : m_db(db), m_doc(doc) {}

void SaleCatalogue::rebuildWorkTable() {
    Transaction t(m_db);
    if (JetSchema::tableExists(m_db, QStringLiteral("cat")))
        m_db.ExecSQL(QStringLiteral("drop table cat"));
    // cat holds just the columns named here. One added to BirdColumns must be copied here too, or
    // each select on cat fails.
    JetSchema::copyColumns(m_db, QStringLiteral("birds"),
                           {QStringLiteral("prefix"), QStringLiteral("ringyear"), QStringLiteral("number"),
                            QStringLiteral("color"), QStringLiteral("sex"), QStringLiteral("breeder"),
                            QStringLiteral("notesped"), QStringLiteral("sire"), QStringLiteral("dam"),
                            QStringLiteral("strain")},
                           QStringLiteral("cat"), QStringLiteral("STATUS=? or STATUS=?"),
                           {QStringLiteral("1"), QStringLiteral("2")});
    // Added without a value, so each copied row starts with lotno null; writeAllBirds finds the
    // birds that no pair used by that.
    JetSchema::addColumn(m_db, QStringLiteral("cat"), QStringLiteral("lotno"), QStringLiteral("integer"));
    t.Commit();
}

// In d/mm/yyyy the year starts at index 5, in dd/mm/yyyy at index 6. A text of another length
// leaves year empty, and the conversion to a number then fails.
QString SaleCatalogue::yearOfShortDate(const QString& shortDate) {
    QString year;
    if (shortDate.size() == 10)
        year = shortDate.mid(6, 4);
    else if (shortDate.size() == 9)
        year = shortDate.mid(5, 4);
    return QString::number(Regional::strToInt(year));
}

SaleCatalogue::Bird SaleCatalogue::readBird(Query& q) {
    Bird b;
    b.rowid = q.Fields(0).AsLargeInt();
    b.prefix = q.Fields(1).AsString();
    b.ringyear = q.Fields(2).AsString();
    b.number = q.Fields(3).AsString();
    b.color = q.Fields(4).AsString();
    b.sex = q.Fields(5).AsString();
    b.strain = q.Fields(6).AsString();
    b.breeder = q.Fields(7).AsString();
    b.notesped = q.Fields(8).AsString();
    b.sire = q.Fields(9).AsString();
    b.dam = q.Fields(10).AsString();
    // Only writeSelected asks for a twelfth column, notes; after the other queries b.notes stays
    // empty.
    if (q.FieldCount() > 11)
        b.notes = q.Fields(11).AsString();
    return b;
}

std::optional<SaleCatalogue::Bird> SaleCatalogue::find(Table table, const QString& ring) {
    const PedigreeTree::RingParts parts = PedigreeTree::splitRing(ring);
    // "--" is a parent never entered: a row with an empty ring must not stand in for it.
    if (parts.blank())
        return std::nullopt;
    Query q(m_db);
    // When several rows carry the same ring the lowest rowid wins, so repeated lookups agree on
    // one bird.
    q.setSQL(QStringLiteral("select ") + BirdColumns +
             (table == Table::Cat ? QStringLiteral(" from cat") : QStringLiteral(" from birds")) +
             QStringLiteral(" where prefix=? and ringyear=? and number=? order by rowid limit 1"));
    q.setParams({parts.prefix, parts.ringYear, parts.number});
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return readBird(q);
}

// Takes the next number, then stores it. The bird must have been read from cat, because its rowid
// is matched there; a rowid from birds could mark another bird. A bird written again gets a new
// number, which replaces the stored one.
int SaleCatalogue::giveLot(const Bird& bird) {
    ++m_lot;
    m_db.ExecSQL(QStringLiteral("update cat set lotno=? where rowid=?"), {m_lot, bird.rowid});
    return m_lot;
}

void SaleCatalogue::add(const QString& line) {
    m_doc.add(line);
}

void SaleCatalogue::addUnlessEmpty(const QString& line) {
    if (!line.isEmpty())
        m_doc.add(line);
}

void SaleCatalogue::breederLine(const Bird& bird) {
    // Exact comparison: a breeder that differs from the flyer's name only in letter case is named.
    if (!bird.breeder.isEmpty() && bird.breeder != m_flyer)
        add(QStringLiteral("Bred By:") + bird.breeder);
}

// An ancestor in the sale is named by its ring alone, since it has a lot entry of its own in the
// catalogue. One known only in birds is described in full here, and one in neither table leaves no
// line.
void SaleCatalogue::writeAncestor(const QString& ring, const QString& saleLabel,
                                  const QString& registerLabel) {
    if (const auto inSale = find(Table::Cat, ring)) {
        add(saleLabel + ring);
        add(QString(11, u' ') + inSale->notesped);
    } else if (const auto known = find(Table::Birds, ring)) {
        add(registerLabel + known->description());
        addUnlessEmpty(known->notesped);
    }
}

// cat must be searched first: its rows are copies from birds, so the other order would print birds
// for sale as NOT IN SALE. The returned lot goes on to writeYoungsters. 0 means a reference, or a
// ring found in neither table, for which nothing is written.
int SaleCatalogue::writeParentBird(const QString& ring, bool hen) {
    if (const auto bird = find(Table::Cat, ring)) {
        const int lot = giveLot(*bird);
        add(lotText(lot) + bird->description());
        breederLine(*bird);
        addUnlessEmpty(bird->notesped);
        if (!hen)
            add(Blank);
        writeAncestor(bird->sire, QStringLiteral("      SIRE:"), QStringLiteral("      SIRE:"));
        writeAncestor(bird->dam, hen ? QStringLiteral("        DAM:") : QStringLiteral("       DAM:"),
                      QStringLiteral("       DAM:"));
        return lot;
    }
    if (const auto bird = find(Table::Birds, ring)) {
        add(QStringLiteral("REFERENCE: ") + bird->description());
        add(QStringLiteral("NOT IN SALE"));
        addUnlessEmpty(bird->notesped);
        add(QStringLiteral("SIRE:") + bird->sire + QStringLiteral(" DAM:") + bird->dam);
        add(Blank);
    }
    return 0;
}

void SaleCatalogue::writeYoungsters(const QString& cock, const QString& hen, int cockLot, int henLot) {
    // A parent without a lot in this pair's blocks is named by its ring: a lot it got in an earlier
    // pair's blocks would point the buyer at another bird's entry.
    const QString sire = cockLot > 0 ? QStringLiteral(" SIRE:LOT ") + QString::number(cockLot)
                                     : QStringLiteral(" SIRE:") + cock;
    // With cockLot 3 and henLot 0, a youngster's line ends in " SIRE:LOT 3 DAM:" and the hen's
    // ring.
    const QString dam =
        henLot > 0 ? QStringLiteral(" DAM:LOT ") + QString::number(henLot) : QStringLiteral(" DAM:") + hen;
    Query q(m_db);
    // The pair's ring texts are compared whole with the stored sire and dam, not part by part as
    // in find.
    q.setSQL(QStringLiteral("select ") + BirdColumns +
             QStringLiteral(" from cat where sire=? and dam=? order by rowid"));
    q.setParams({cock, hen});
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const Bird young = readBird(q);
        const int lot = giveLot(young);
        add(Blank);
        add(lotText(lot) + young.color + Blank + young.sex + Blank + young.ring() + sire + dam);
        breederLine(young);
        addUnlessEmpty(young.notesped);
    }
    add(Blank);
}

void SaleCatalogue::writeAllBirds(const QString& season) {
    // Spans the whole run, so the lots are committed together after the last bird.
    Transaction t(m_db);
    Query params(m_db);
    params.setSQL(QStringLiteral("select NAME from params"));
    params.Open();
    // Read before the first block, because breederLine leaves out the flyer's own name; with an
    // empty name it would print each breeder given.
    m_flyer = params.Fields(0).AsString();

    Query pairs(m_db);
    pairs.setSQL(QStringLiteral("select COCK, HEN from PAIRS where SEASON=? order by boxno, cock, hen"));
    pairs.setParams({season});
    pairs.Open();

    m_doc.clear();
    // Goes back together with the text, so a second run on the same object starts at lot 1 again.
    m_lot = 0;
    for (; !pairs.Eof(); pairs.Next()) {
        const QString cock = pairs.Fields(0).AsString();
        const QString hen = pairs.Fields(1).AsString();
        // If the first pair's cock is in the sale and its hen is not, cockLot is 1, henLot is 0
        // and the young start at lot 2.
        const int cockLot = writeParentBird(cock, false);
        add(Blank);
        const int henLot = writeParentBird(hen, true);
        writeYoungsters(cock, hen, cockLot, henLot);
    }

    // Opened only after the pair loop, so that birds given a lot there are left out.
    Query rest(m_db);
    rest.setSQL(QStringLiteral("select ") + BirdColumns +
                QStringLiteral(" from cat where lotno is null order by rowid"));
    rest.Open();
    for (; !rest.Eof(); rest.Next()) {
        const Bird bird = readBird(rest);
        add(lotText(giveLot(bird)) + bird.description());
        breederLine(bird);
        addUnlessEmpty(bird.notesped);
        add(Blank);
    }
    t.Commit();
}

// Rewinds the query with First, but leaves opening and closing to the caller. Fields are read by
// name, so the column order of the query does not matter. Parents are looked up in birds, so this
// catalogue works without cat.
void SaleCatalogue::writeRaceBirds(Query& birds) {
    m_doc.clear();
    const auto notesOf = [this](const QString& ring) {
        const auto parent = find(Table::Birds, ring);
        return parent ? parent->notesped : QString();
    };
    int n = 0;
    for (birds.First(); !birds.Eof(); birds.Next()) {
        const QString sire = birds.FieldByName(QStringLiteral("sire")).AsString();
        const QString dam = birds.FieldByName(QStringLiteral("dam")).AsString();
        // Filled only as far as description() needs; rowid stays 0, so this bird must not go to
        // giveLot.
        Bird bird;
        bird.prefix = birds.FieldByName(QStringLiteral("prefix")).AsString();
        bird.ringyear = birds.FieldByName(QStringLiteral("ringyear")).AsString();
        bird.number = birds.FieldByName(QStringLiteral("number")).AsString();
        bird.color = birds.FieldByName(QStringLiteral("color")).AsString();
        bird.sex = birds.FieldByName(QStringLiteral("sex")).AsString();
        bird.strain = birds.FieldByName(QStringLiteral("strain")).AsString();
        add(lotText(++n) + bird.description());
        addUnlessEmpty(birds.FieldByName(QStringLiteral("notesped")).AsString());
        add(Blank);
        add(QStringLiteral("SIRE: ") + sire);
        addUnlessEmpty(notesOf(sire));
        add(Blank);
        add(QStringLiteral("DAM: ") + dam);
        addUnlessEmpty(notesOf(dam));
        add(Blank);
    }
}

void SaleCatalogue::writeSelected(const std::vector<Ticked>& ticked) {
    static const CharSet Blanks{' '};
    m_doc.clear();
    Query q(m_db);
    // notes stands twelfth, where readBird looks for it. The statement is set once and each bird
    // changes only the parameter.
    q.setSQL(QStringLiteral("select ") + BirdColumns + QStringLiteral(", notes from birds where rowid=?"));
    int n = 0;
    for (const Ticked& t : ticked) {
        const auto word = [&t](int i) { return ExtractWord(i, t.item, Blanks); };
        add(lotText(++n) + word(2) + Blank + word(3) + Blank + word(1) + Blank + word(4));
        // The bird is read by its own row: the item's first word is no safe ring when a ring part
        // holds a blank or is empty.
        q.Close();
        q.setParams({t.rowid});
        q.Open();
        // A row that no longer exists gives an empty Bird: the lot line, built from the item,
        // stays, and the SIRE and DAM lines carry no ring.
        const Bird bird = q.IsEmpty() ? Bird{} : readBird(q);
        addUnlessEmpty(bird.notes);
        add(Blank);
        add(QStringLiteral("  SIRE: ") + bird.sire);
        add(Blank);
        add(QStringLiteral("  DAM: ") + bird.dam);
        add(Blank);
    }
}

void SaleCatalogue::publish(const RtfDocument& doc) {
    doc.save(FileName);
    // The program makes way for the word processor only when one has the catalogue.
    if (TMainFormBase* main = mainform(); main && !main->OpenObject(FileName, QStringLiteral("The catalogue")))
        return;
    // Reached after a successful open, and also when there is no main window to ask.
    app().Minimize();
}
