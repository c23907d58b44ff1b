#pragma once
#include "TColorDialog.h"
#include "TForm.h"
#include <array>

class PedigreeEdit;
class QLabel;
class TPDJButton;
class TPedigree;

// "Highlight Key Birds": the pedigree of the pedigree window as a tree of 31 ring cells. The
// flyer picks a colour and clicks the key birds; Continue copies every cell's colour onto the
// pedigree window's cells (their background, which the printed pedigree shows).
class TselHighlight : public TForm {
    Q_OBJECT
public:
    explicit TselHighlight(QWidget* parent = nullptr);

    void FormCreate() override;
    void FormShow() override;

    // The pedigree position (see PedigreeTree) that dialog cell Edit<n> stands for, n 1 to 31.
    static int positionOfCell(int n);
    // The dialog cell of a pedigree position, 1 to 31.
    PedigreeEdit* cellAt(int position) const;

    QLabel* Label1;
    // The 31 cells, Edit1 to Edit31 (index 0 unused).
    std::array<PedigreeEdit*, 32> Edit{};
    // Its colour is the highlight colour: black at first, then the last one confirmed.
    TColorDialog ColorDialog1;
    TPDJButton* PDJButton4; // Cancel
    TPDJButton* PDJButton2; // Clear
    TPDJButton* PDJButton3; // Color
    TPDJButton* PDJButton1; // Continue

    // A click on cell Edit<n>: unmarks a cell of the highlight colour (white), else marks it.
    void EditClick(int n);
    void PDJButton4Click(); // Cancel
    void PDJButton2Click(); // Clear
    void PDJButton3Click(); // Color
    void PDJButton1Click(); // Continue

private:
    void buildUi();
    TPedigree* pedigree() const;
};
