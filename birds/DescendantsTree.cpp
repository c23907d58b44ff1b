/*
 * Writes a bird's descendants into an RtfDocument as one depth-first listing. A run loads the
 * status names, writes the root's heading and notes, then recurses: each row of a generation's
 * query is written and, if it qualifies, its own children are read before the next row. The
 * document pointer, generation limit, running count and line of rings are members set up at the
 * start of the run, so the recursive step relies on that setup.
 */
#include "DescendantsTree.h"

#include "Query.h"
#include "Regional.h"
#include "RtfDocument.h"

namespace {

// Ring texts compare as the database compares them: ASCII letters without regard to case.
QString fold(const QString& ring) {
    QString out = ring;
    for (QChar& c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 'a' + 'A');
    return out;
}

} // namespace

DescendantsTree::DescendantsTree(Connection& db, NoteWrap wrap) : m_db(db), m_wrap(std::move(wrap)) {
    // The recursion uses generation - 1 as index here, so there must be as many queries as the
    // highest generation allowed.
    for (int i = 0; i < MaxGenerations; ++i)
        m_queries.push_back(std::make_unique<Query>(db));
}

DescendantsTree::~DescendantsTree() = default;

void DescendantsTree::loadStatusNames() {
    // Reloaded on each run, so a status renamed between two runs appears under its new name.
    m_statusNames.clear();
    Query q(m_db);
    q.setSQL(QStringLiteral("select xkey, status from birdstat"));
    q.Open();
    for (; !q.Eof(); q.Next())
        m_statusNames.insert(q.Fields(0).AsInteger(), q.Fields(1).AsString());
}

int DescendantsTree::write(const Bird& root, int generations, RtfDocument& doc) {
    doc.clear();
    m_doc = &doc;
    // Keeps the query index in range: 0 becomes 1, and 12 becomes 9, whose query is the last one,
    // at index 8.
    m_generations = std::clamp(generations, 1, MaxGenerations);
    m_written = 0;
    loadStatusNames();

    const QString ring = root.ring.text();
    doc.add(QStringLiteral("Descendants of: ") + ring + u' ' + root.color + u' ' + root.sex, true);
    doc.add(QString());
    doc.add(root.notesped);
    doc.add(QString());

    // The root opens the line, so a descendant that is the root itself is listed but not expanded
    // again.
    m_line = {fold(ring)};
    if (!root.ring.isUnknownParent())
        writeChildren(ring, root.sex, 1);
    m_queries.front()->Close();
    m_doc = nullptr;
    return m_written;
}

void DescendantsTree::writeChildren(const QString& parentRing, const QString& parentSex, int generation) {
    Query& q = *m_queries[generation - 1];
    // A previous sibling's descent may have left this generation's query open on its own children.
    q.Close();
    q.setSQL(parentSex == QLatin1String("C")
                 ? QStringLiteral("select prefix, ringyear, number, color, sex, notesped, sire, dam, status "
                                  "from birds where sire=? order by prefix,ringyear,number")
                 : QStringLiteral("select prefix, ringyear, number, color, sex, notesped, sire, dam, status "
                                  "from birds where dam=? order by prefix,ringyear,number"));
    q.setParams({parentRing});
    q.Open();

    RtfDocument& doc = *m_doc;
    // Generation 1 has no indent and no G; generation 3 has twelve blanks and GG, giving a
    // headline such as "|--GG/Son".
    const QString indent(6 * (generation - 1), u' ');
    const QString gs(generation - 1, u'G');
    for (; !q.Eof(); q.Next()) {
        const BirdRing child{q.Fields(0).AsString(), q.Fields(1).AsString(), q.Fields(2).AsString()};
        const QString ring = child.text();
        const QString color = q.Fields(3).AsString();
        const QString sex = q.Fields(4).AsString();
        const QString notes = q.Fields(5).AsString();
        const QString sire = q.Fields(6).AsString();
        const QString dam = q.Fields(7).AsString();
        // Only a status that is a whole number has a name; "-1", "Lo" or "" are listed without one.
        int code = 0;
        // Stored codes are one below the xkey of their name: "2" looks up xkey 3. A key without a
        // row yields an empty name.
        const QString status =
            Regional::tryStrToInt(q.Fields(8).AsString(), code) ? m_statusNames.value(code + 1) : QString();
        const QString info = ring + u' ' + color + u' ' + sex + u' ' + status;

        if (generation == 1) {
            doc.add(QString());
            if (sex == QLatin1String("C"))
                doc.add(QStringLiteral("Son ") + info, true);
            else if (sex == QLatin1String("H"))
                doc.add(QStringLiteral("Daughter ") + info, true);
            else
                doc.add(QStringLiteral("Unknown ") + info, true);
            doc.add(QStringLiteral("  Sire:") + sire + QStringLiteral("  Dam:") + dam);
            doc.add(notes);
        } else {
            if (sex == QLatin1String("C"))
                doc.add(indent + QStringLiteral("|--") + gs + QStringLiteral("/Son ") + info, true);
            else if (sex == QLatin1String("H"))
                doc.add(indent + QStringLiteral("|--") + gs + QStringLiteral("/Daughter ") + info, true);
            else if (sex == QLatin1String("U"))
                doc.add(indent + QStringLiteral("|--Unk ") + gs + QStringLiteral("/Child ") + info, true);
            doc.add(indent + QStringLiteral("Sire:") + sire + QStringLiteral("  Dam:") + dam);
            // From the second generation on, notes are wrapped so that every piece gets the
            // indent, and blank pieces are dropped; first-generation notes go in whole.
            if (!notes.isEmpty())
                for (const QString& line : m_wrap(generation, notes))
                    if (!line.isEmpty())
                        doc.add(indent + line);
        }
        doc.add(QString());
        ++m_written;

        if (generation >= m_generations || child.isUnknownParent())
            continue;
        // The list compares exactly, so both sides must be folded for "gb" and "GB" to match as
        // they do in the database.
        const QString key = fold(ring);
        if (m_line.contains(key))
            continue;
        m_line.push_back(key);
        writeChildren(ring, sex, generation + 1);
        // The line holds ancestors, not every bird written. Removing the ring here lets a bird
        // that descends from the root by two paths be listed, expanded and counted under both.
        m_line.pop_back();
    }
}
