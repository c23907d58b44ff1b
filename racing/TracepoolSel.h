#pragma once
#include "PoolStake.h"
#include "TForm.h"
#include <array>

class QCheckBox;
class QLabel;
class TPDJButton;

// "Select Pools": the eleven pools of one race entry. The race entry window shows it modally and
// then reads Ticked(); there is no cancel, so the close box counts as Continue. Every showing starts
// with all boxes unticked (the entry's current pools are not shown).
class TracepoolSel : public TForm {
    Q_OBJECT
public:
    explicit TracepoolSel(QWidget* parent = nullptr);

    // CheckBox1 .. CheckBox11 by PoolStake::Pools row (the dialog's tab order).
    std::array<QCheckBox*, PoolStake::Count> boxes{};
    QLabel* Label1 = nullptr;
    TPDJButton* PDJButton1 = nullptr; // Continue

    // The box named CheckBoxN (1..11).
    QCheckBox* CheckBox(int n) const;
    // Which pools are ticked, by PoolStake::Pools row.
    PoolStake::Ticked Ticked() const;

    void FormCreate() override;
    void FormShow() override;
    void PDJButton1Click();

private:
    void buildUi();
};
