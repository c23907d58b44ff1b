#pragma once
#include "PedigreeTree.h"
#include "TForm.h"
#include <array>
#include <optional>

class Connection;
class PedigreeCell;
class PedigreeEdit;
class PedigreeMemo;
class PedigreeRing;
class Query;
class QLabel;
class QPushButton;
class QWidget;
class TPDJButton;

// "Pedigree": five generations of a bird found in BIRDS by following the sire and dam rings.
//
// The cells, their colours, BlankPedigree and PicturePath are read by the highlight dialog and
// the pedigree style window and written by the matings form; cell(position) reaches each of the
// 31 positions (see PedigreeTree for the numbering).
class TPedigree : public TForm {
    Q_OBJECT
public:
    explicit TPedigree(Connection& db, QWidget* parent = nullptr);

    // The window's query; each lookup closes it, re-texts it and opens it. The matings form uses it.
    Query* Query1;
    // True when the style window is to print an empty pedigree form (Blank), false after Print
    // and after every show.
    bool BlankPedigree = false;
    // picture1 paths of the bird (0), sire (1), dam (2) and grandparents (3 to 6), as stored
    // (also when the file is missing); empty where no bird was found.
    std::array<QString, 7> PicturePath;

    // The bird.
    PedigreeRing* Ring;
    PedigreeEdit* Edit17; // colour and sex word
    PedigreeEdit* Edit18; // strain
    PedigreeMemo* Memo1;  // name, breeder, pedigree notes
    // Generations 2 to 4.
    PedigreeMemo *memo2, *memo3, *memo4, *memo5, *memo6, *memo7, *memo8, *memo9, *memo10, *memo11;
    PedigreeMemo *RichEdit2, *RichEdit3, *RichEdit4, *RichEdit5;
    // Generation 5, rings only.
    PedigreeEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8;
    PedigreeEdit *Edit9, *Edit10, *Edit11, *Edit12, *Edit13, *Edit14, *Edit15, *Edit16;

    QWidget* Panel1;
    QLabel* Label7;                                              // "Pedigree Of:"
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6; // Sire, Dam, GSire, GDam, GSire, GDam
    // Picture buttons: SpeedButton7 the bird, SpeedButton1 to SpeedButton6 positions 2 to 7.
    QPushButton *SpeedButton1, *SpeedButton2, *SpeedButton3, *SpeedButton4, *SpeedButton5, *SpeedButton6,
        *SpeedButton7;
    TPDJButton* PDJButton1; // Close
    TPDJButton* PDJButton3; // Print
    TPDJButton* PDJButton4; // Highlight
    TPDJButton* PDJButton5; // Remove H/light
    TPDJButton* PDJButton6; // Blank

    // The cell of a position, 1 (Ring) to 31 (Edit16).
    PedigreeCell* cell(int position) const;
    PedigreeMemo* memo(int position) const; // positions 2 to 15
    // The picture button of PicturePath entry index (0 to 6).
    QPushButton* pictureButton(int index) const;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    // The fill: rebuilds every cell from the ring in Ring (at most 15 lookups).
    void RingChange();
    // Empties the window but Ring: cells, pictures, colours (clWindow).
    void CLEAR();
    // The fill from the parents outward, from the rings on line 1 of memo2 and memo3, then the
    // cells scrolled to their first line. The matings form calls it after writing those two.
    void FillAncestors();
    // Shows the window modally with the cells as the caller filled them (a planned youngster's
    // pedigree, no bird in Ring): the show loads no CurrentRing, and the cells stay until the
    // flyer changes Ring (leaving the box runs no fill).
    void ShowPlanned();
    bool ShowingPlanned() const { return m_planned; }

    // Re-rooting on the rings of memo2 to memo7 (Label1 to Label6 double-clicked).
    void SireDblClick() { reroot(2); }
    void DamDblClick() { reroot(3); }
    void gsire1DblClick() { reroot(4); }
    void GDam1DblClick() { reroot(5); }
    void GSire2DblClick() { reroot(6); }
    void GDam2DblClick() { reroot(7); }

    // The picture buttons: the picture of PicturePath index 0 (the bird), 1 to 6 in the viewer.
    void SpeedButton7Click() { showPicture(0); }
    void SpeedButton1Click() { showPicture(1); }
    void SpeedButton2Click() { showPicture(2); }
    void SpeedButton3Click() { showPicture(3); }
    void SpeedButton4Click() { showPicture(4); }
    void SpeedButton5Click() { showPicture(5); }
    void SpeedButton6Click() { showPicture(6); }
    void OKButtonClick();   // Close
    void Button1Click();    // Print
    void PDJButton6Click(); // Blank
    void PDJButton4Click(); // Highlight
    void PDJButton5Click(); // Remove H/light

    // Ancestor editing (AncestorEditing): the cell's bird in the bird dialog, linked to its child.
    void editAncestor(int position);
    void Memo2Click() { editAncestor(2); }
    void Memo3Click() { editAncestor(3); }
    void Memo4Click() { editAncestor(4); }
    void Memo5Click() { editAncestor(5); }
    void Memo6Click() { editAncestor(6); }
    void Memo7Click() { editAncestor(7); }
    void Memo8Click() { editAncestor(8); }
    void Memo9Click() { editAncestor(9); }
    void Memo10Click() { editAncestor(10); }
    void Memo11Click() { editAncestor(11); }
    void RichEdit2Enter() { editAncestor(12); }
    void richedit3Click() { editAncestor(13); }
    void richedit4Click() { editAncestor(14); }
    void richedit5Click() { editAncestor(15); }
    void Edit1Click() { editAncestor(16); }
    void Edit2Click() { editAncestor(17); }
    void Edit3Click() { editAncestor(18); }
    void Edit4Click() { editAncestor(19); }
    void Edit5Click() { editAncestor(20); }
    void Edit6Click() { editAncestor(21); }
    void Edit7Click() { editAncestor(22); }
    void Edit8Click() { editAncestor(23); }
    void Edit9Click() { editAncestor(24); }
    void Edit10Click() { editAncestor(25); }
    void Edit11Click() { editAncestor(26); }
    void Edit12Click() { editAncestor(27); }
    void Edit13Click() { editAncestor(28); }
    void Edit14Click() { editAncestor(29); }
    void Edit15Click() { editAncestor(30); }
    void Edit16Click() { editAncestor(31); }

signals:
    // An ancestor cell asks to be edited: the focus entered a rich edit of generations 2 to 4, or
    // an edit of generation 5 was clicked. position as in cell().
    void ancestorCellRequested(int position);

private:
    void buildUi();
    void connectSignals();
    void reroot(int position);
    void showPicture(int index);
    void fillFrom(int position);
    // The bird of a ring, or none: a ring of three empty parts is not looked up.
    std::optional<PedigreeTree::Bird> lookup(const QString& ring);
    void setPicture(int position, const QString& path);
    void scrollCellsToTop();
    void warnNotFound();

    std::array<PedigreeCell*, PedigreeTree::LastPosition + 1> m_cells{};
    std::array<QPushButton*, 7> m_pictureButtons{};
    bool m_planned = false;
};
