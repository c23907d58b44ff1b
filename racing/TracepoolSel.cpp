/*
 * A dialog that collects the pool choices for one pigeon. The checkboxes are generated from the
 * PoolStake::Pools table, and the row number ties together a pool's caption, its slot in boxes and
 * its slot in the result. FormShow clears the ticks, the button ends the showing with mrOk, and
 * the ticks can be read until the next showing.
 */
#include "TracepoolSel.h"
#include "Guarded.h"
#include "RaceFormParts.h"
#include "ScaleAndCentre.h"
#include "TPDJButton.h"
#include <QCheckBox>
#include <QLabel>

TracepoolSel::TracepoolSel(QWidget* parent) : TForm(parent) {
    buildUi();
    connectHandler(PDJButton1, &QPushButton::clicked, this, &TracepoolSel::PDJButton1Click);
}

void TracepoolSel::buildUi() {
    setCaption("Select Pools");
    QFont designFont = font();
    designFont.setPointSize(8);
    setFont(designFont);
    resize(236, 222);

    Label1 = new QLabel("Select pools for this pigeon", this);
    Label1->setObjectName("Label1");
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label1->setGeometry(16, 10, 204, 17);

    // Six down the left column, five down the right one, in the table's (tab) order.
    for (int i = 0; i < PoolStake::Count; ++i) {
        const PoolStake::Pool& pool = PoolStake::Pools[i];
        auto* box = new QCheckBox(pool.caption, this);
        box->setObjectName(pool.box);
        const bool left = i < 6;
        // Row 4 lands at x 32, y 38 + 22 * 4 = 126; row 7 is second in the right column, at x 132,
        // y 60.
        box->setGeometry(left ? 32 : 132, 38 + 22 * (left ? i : i - 6), 80, 19);
        boxes[i] = box;
    }

    PDJButton1 = RaceFormParts::makeButton(this, "PDJButton1", "Continue");
    PDJButton1->setGeometry(72, 178, 92, 30);
    setDefaultButton(PDJButton1);
}

// Searches by object name, so it relies on the names in the table's box field; a number without
// such a box gives null.
QCheckBox* TracepoolSel::CheckBox(int n) const {
    return findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n), Qt::FindDirectChildrenOnly);
}

PoolStake::Ticked TracepoolSel::Ticked() const {
    PoolStake::Ticked ticked{};
    for (int i = 0; i < PoolStake::Count; ++i)
        ticked[i] = boxes[i]->isChecked();
    return ticked;
}

void TracepoolSel::FormCreate() {
    ScaleAndCentre(this);
}

void TracepoolSel::FormShow() {
    for (QCheckBox* box : boxes)
        box->setChecked(false);
}

void TracepoolSel::PDJButton1Click() {
    setModalResult(mrOk);
}
