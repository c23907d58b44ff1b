/*
 * Builds one radio button per caption and uses the caption's position as its id in the button
 * group, so reading, setting and looking up an item all go through that id.
 */
#include "TRadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), m_group(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        m_group->addButton(b, i);
        layout->addWidget(b);
    }
    // setChecked does not emit idClicked, which is what keeps setItemIndex silent.
    connect(m_group, &QButtonGroup::idClicked, this, [this] { emit clicked(); });
}

int TRadioGroup::ItemIndex() const {
    // Gives -1 while no button is checked, as after construction.
    return m_group->checkedId();
}

void TRadioGroup::setItemIndex(int index) {
    // An index without a button, such as -1, leaves the present choice standing.
    if (auto* b = m_group->button(index))
        b->setChecked(true);
}

int TRadioGroup::count() const {
    return int(m_group->buttons().size());
}

QAbstractButton* TRadioGroup::button(int index) const {
    return m_group->button(index);
}
