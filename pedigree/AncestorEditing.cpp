#include "AncestorEditing.h"

#include "Application.h"
#include "BirdRules.h"
#include "BirdStore.h"
#include "Connection.h"
#include "CorvaneError.h"
#include "Dialogs.h"
#include "PedigreeCell.h"
#include "PedigreeRing.h"
#include "PedigreeTree.h"
#include "Query.h"
#include "TPedAddBird.h"
#include "TPedigree.h"
#include "OneLine.h"
#include "Transaction.h"

#include <QLineEdit>

namespace AncestorEditing {

namespace {

using CS = ChildStatus;

const QString LookupSql = QStringLiteral("SELECT * FROM BIRDS\nWHERE PREFIX=? AND ringYEAR=? AND NUMBER=?;");
const QString NoBird = QStringLiteral("You must select a bird before you can enter its pedigree");

const std::array<Member, 30> Members{{
    {"Memo2Click", 2, 1, "sire", "", "", CS::NeverCreated},
    {"Memo3Click", 3, 1, "dam", "", "", CS::NeverCreated},
    {"Memo4Click", 4, 2, "sire", "You must enter the Sire before you can enter the Grand-Sire", "C",
     CS::NotApplicable},
    {"Memo5Click", 5, 2, "dam", "You must enter the Sire before you can enter the Grand-Dam", "C",
     CS::NotApplicable},
    {"Memo6Click", 6, 3, "sire", "You must enter the Dam before you can enter the Grand-Sire", "H",
     CS::DialogStatus},
    {"Memo7Click", 7, 3, "dam", "You must enter the Dam before you can enter the Grand-Dam", "H",
     CS::DialogStatus},
    {"Memo8Click", 8, 4, "sire", "You must enter the Grand-Sire before you can enter the Great-Grand-Sire",
     "C", CS::DialogStatus},
    {"Memo9Click", 9, 4, "dam", "You must enter the Grand-Sire before you can enter the Great-Grand-Dam", "C",
     CS::DialogStatus},
    {"Memo10Click", 10, 5, "sire", "You must enter the Grand-Dam before you can enter the Great-Grand-Sire",
     "H", CS::DialogStatus},
    {"Memo11Click", 11, 5, "dam", "You must enter the Grand-Dam before you can enter the Great-Grand-Dam",
     "H", CS::DialogStatus},
    {"RichEdit2Enter", 12, 6, "sire",
     "You must enter the Grand-Sire before you can enter the Great-Grand-Sire", "C", CS::DialogStatus},
    {"richedit3Click", 13, 6, "dam", "You must enter the Grand-Sire before you can enter the Great-Grand-Dam",
     "C", CS::DialogStatus},
    {"richedit4Click", 14, 7, "sire",
     "You must enter the Grand-Dam before you can enter the Great-Grand-Sire", "H", CS::DialogStatus},
    {"richedit5Click", 15, 7, "dam", "You must enter the Grand-Dam before you can enter the Great-Grand-Dam",
     "H", CS::DialogStatus},
    {"Edit1Click", 16, 8, "sire",
     "You must enter the Great-Grand-Sire before you can enter the Great-Great-Grand-Sire", "C",
     CS::DialogStatus},
    {"Edit2Click", 17, 8, "dam",
     "You must enter the Great-Grand-Sire before you can enter the Great-Great-Grand-Dam", "C",
     CS::DialogStatus},
    {"Edit3Click", 18, 9, "sire",
     "You must enter the Great-Grand-Dam before you can enter the Great-Great-Grand-Sire", "H",
     CS::DialogStatus},
    {"Edit4Click", 19, 9, "dam",
     "You must enter the Great-Grand-Dam before you can enter the Great-Great-Grand-Dam", "H",
     CS::DialogStatus},
    {"Edit5Click", 20, 10, "sire",
     "You must enter the Great-Grand-Sire before you can enter the Great-Great-Grand-Sire", "C",
     CS::DialogStatus},
    {"Edit6Click", 21, 10, "dam",
     "You must enter the Great-Grand-Sire before you can enter the Great-Great-Grand-Dam", "C",
     CS::DialogStatus},
    {"Edit7Click", 22, 11, "sire",
     "You must enter the Great-Grand-Dam before you can enter the Great-Great-Grand-Sire", "H",
     CS::DialogStatus},
    {"Edit8Click", 23, 11, "dam",
     "You must enter the Great-Grand-Dam before you can enter the Great-Great-Grand-Dam", "H",
     CS::DialogStatus},
    {"Edit9Click", 24, 12, "sire",
     "You must enter the Great-Grand-Sire before you can enter the Great-Great-Grand-Sire", "C",
     CS::DialogStatus},
    {"Edit10Click", 25, 12, "dam",
     "You must enter the Great-Grand-Sire before you can enter the Great-Great-Grand-Dam", "C",
     CS::DialogStatus},
    {"Edit11Click", 26, 13, "sire",
     "You must enter the Great-Grand-Dam before you can enter the Great-Great-Grand-Sire", "H",
     CS::DialogStatus},
    {"Edit12Click", 27, 13, "dam",
     "You must enter the Great-Grand-Dam before you can enter the Great-Great-Grand-Dam", "H",
     CS::DialogStatus},
    {"Edit13Click", 28, 14, "sire",
     "You must enter the Great-Grand-Sire before you can enter the Great-Great-Grand-Sire", "C",
     CS::DialogStatus},
    {"Edit14Click", 29, 14, "dam",
     "You must enter the Great-Grand-Sire before you can enter the Great-Great-Grand-Dam", "C",
     CS::DialogStatus},
    {"Edit15Click", 30, 15, "sire",
     "You must enter the Great-Grand-Dam before you can enter the Great-Great-Grand-Sire", "H",
     CS::DialogStatus},
    {"Edit16Click", 31, 15, "dam",
     "You must enter the Great-Grand-Dam before you can enter the Great-Great-Grand-Dam", "H",
     CS::DialogStatus},
}};

void warn(const QString& text) {
    Dialogs::instance().messageDlg(text, MsgType::Warning, mbOK);
}

// The rowid of the first bird of a ring through the window's query; none for a blank ring.
std::optional<qint64> findBird(Query& q, const PedigreeTree::RingParts& ring) {
    if (ring.blank())
        return std::nullopt;
    q.Close();
    q.setSQL(LookupSql);
    q.setParams({ring.prefix, ring.ringYear, ring.number});
    q.Open();
    std::optional<qint64> row;
    if (!q.IsEmpty())
        row = q.RowId();
    q.Close();
    // The cell's ring as shown, where an older loft stored it with pasted controls or decomposed.
    if (!row)
        row = BirdStore::storedRingRow(q.connection(), ring.prefix, ring.ringYear, ring.number, std::nullopt,
                                       Qt::CaseInsensitive);
    return row;
}

// Writes newRing into the child's column; creates the child first when it is missing (from
// generation 3 on). One transaction: the child is never left without its link.
void link(TPedigree& ped, const Member& m, const QString& childRing, const QString& newRing,
          int dialogStatus) {
    Connection& db = ped.Query1->connection();
    Transaction t(db);
    const PedigreeTree::RingParts child = PedigreeTree::splitRing(childRing);
    if (const auto row = findBird(*ped.Query1, child)) {
        db.ExecSQL(QStringLiteral("update birds set %1 = ? where rowid = ?").arg(QLatin1String(m.column)),
                   {newRing, *row});
    } else if (m.childStatus != ChildStatus::NeverCreated) {
        const QString status = m.childStatus == ChildStatus::NotApplicable ? QString::number(BirdRules::stNA)
                                                                           : QString::number(dialogStatus);
        db.ExecSQL(
            QStringLiteral("insert into birds (prefix, ringyear, number, status, sex, %1)"
                           " values (?, ?, ?, ?, ?, ?)")
                .arg(QLatin1String(m.column)),
            {child.prefix, child.ringYear, child.number, status, QString::fromLatin1(m.childSex), newRing});
    }
    t.Commit();
}

} // namespace

const std::array<Member, 30>& members() {
    return Members;
}

const Member& member(int position) {
    if (position < 2 || position > PedigreeTree::LastPosition)
        throw CorvaneError(QStringLiteral("No ancestor cell at position %1").arg(position));
    return Members[position - 2];
}

void edit(TPedigree& ped, int position) {
    const Member& m = member(position);
    // Cells are edited through the bird dialog; without it they rest.
    auto* dialog = qobject_cast<TPedAddBird*>(app().findForm(QStringLiteral("PedAddBird")));
    if (!dialog)
        return;
    const QString bird = ped.Ring->currentText();
    // A Ring that names no bird gives the parents no row to link to: as good as no bird chosen.
    if (bird.isEmpty() || (m.child == 1 && !findBird(*ped.Query1, PedigreeTree::splitRing(bird)))) {
        warn(NoBird);
        return;
    }
    const QString childRing = m.child == 1 ? bird : ped.cell(m.child)->Ring();
    // "--" is a parent never entered: no bird to link to, none to create.
    if (PedigreeTree::splitRing(childRing).blank()) {
        warn(QString::fromLatin1(m.guard));
        return;
    }

    const QString cellRing = ped.cell(position)->Ring();
    const PedigreeTree::RingParts preset = PedigreeTree::splitRing(cellRing);
    dialog->Prefix->setText(preset.prefix);
    dialog->RingYear->setText(preset.ringYear);
    dialog->RingNo->setText(preset.number);
    // The ring the dialog returns, linked into the child: by Continue in the same transaction as
    // the bird it saves (never a new ancestor without its link, nor a link to no bird), otherwise
    // once the dialog has closed.
    const auto linkReturned = [&] {
        const QString newRing =
            BirdRules::ringText(dialog->Prefix->text(), dialog->RingYear->text(), dialog->RingNo->text());
        // An empty cell that gets no ring back stays empty; a ring shown as the dialog shows it (an
        // older loft's, stored with pasted controls or decomposed) is not written again.
        const bool unchanged = OneLine::stored(newRing) == OneLine::stored(cellRing) ||
                               (preset.blank() && PedigreeTree::splitRing(newRing).blank());
        if (!unchanged)
            link(ped, m, childRing, newRing, dialog->StatusCode());
    };
    struct Along {
        TPedAddBird& d;
        ~Along() { d.AlongWithSave = nullptr; }
    } along{*dialog};
    dialog->AlongWithSave = linkReturned;
    dialog->Cancelled = false;
    dialog->ShowModal();
    if (!dialog->SavedAlong)
        linkReturned();
    if (!dialog->Cancelled)
        ped.RingChange();
}

} // namespace AncestorEditing
