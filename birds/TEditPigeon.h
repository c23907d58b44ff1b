#pragma once
#include "BirdRecord.h"
#include "TForm.h"
#include <optional>

class BirdPicture;
class Connection;
class Query;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QWidget;
class TEditAlign;

class TPDJButton;
class TRadioGroup;

// "Pigeon Details": the bird register. The list of birds on the left (Query1 in dbGrid1) with
// Find and the filters; one bird's record on the pages of PageControl1 on the right.
class TEditPigeon : public TForm {
    Q_OBJECT
public:
    explicit TEditPigeon(Connection& db, QWidget* parent = nullptr);

    // Read and written by other windows.
    QString CurrentRing;                          // the ring whose pedigree the pedigree window opens
    QString GotoPrefix, GotoRingYear, GotoNumber; // the bird the list selects when shown
    QString PickSex;                              // the sex ("C" or "H") the bird picker offers
    // Paths of the body, first eye, second eye, wing and other picture; empty when none.
    QString Picture1Path, EyePicture3Path, EyePicture4Path, Picture4Path, Picture5Path;
    // 1: the record holds a new bird (Save inserts); 2: the bird loaded from the list (Save edits it).
    int EditMode = 1;

    Query* Query1;    // the list
    Query* Query2;    // colours; the save's and delete's work
    Query* ADOQuery1; // strains

    // The list panel.
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QTableView* dbGrid1;
    TEditAlign* Edit1;
    QComboBox* ComboBox1;
    TRadioGroup* RadioGroup1;
    QComboBox* ComboBox3;
    TPDJButton* PDJButton8; // Apply
    TPDJButton* PDJButton9; // More

    QTabWidget* PageControl1;
    QWidget* TabSheet1; // Bird Details
    QWidget* TabSheet4; // Racing Record
    QWidget* TabSheet5; // Breeding Record
    QWidget* TabSheet7; // Stock Statistics
    QWidget* TabSheet2; // Pictures

    // Bird Details.
    QLineEdit* Prefix;
    QLineEdit* RingYear;
    QLineEdit* RingNo;
    QComboBox* Color;
    QLabel* Label3; // "Color": a double click opens the colour window
    QComboBox* Sex;
    QComboBox* Status;
    QLineEdit* breeder;
    QLineEdit* BirdName;
    QComboBox* Strain;
    QLineEdit* Layed;
    QLineEdit* Hatched;
    QLineEdit* sire1;
    QLineEdit* sire2;
    QLineEdit* sire3;
    QLineEdit* dam1;
    QLineEdit* dam2;
    QLineEdit* dam3;
    QPushButton* SpeedButton2; // sire List
    QPushButton* SpeedButton3; // dam List
    QTabWidget* PageControl4;
    QPlainTextEdit* notesPed;
    QLineEdit* shortpednotes;
    QPlainTextEdit* Notes;

    // Pictures.
    QTabWidget* PageControl2;
    BirdPicture* Image1; // body
    BirdPicture* Image2; // eye, left
    BirdPicture* Image3; // eye, right
    BirdPicture* Image4; // wing
    BirdPicture* Image5; // other
    QPlainTextEdit* EyeNotes;
    QPushButton* Button5;  // body Insert
    QPushButton* Button4;  // body Remove
    QPushButton* Button6;  // left eye Insert
    QPushButton* Button7;  // left eye Remove
    QPushButton* Button8;  // right eye Insert
    QPushButton* Button9;  // right eye Remove
    QPushButton* Button1;  // wing Insert
    QPushButton* Button2;  // wing Remove
    QPushButton* Button3;  // other Insert
    QPushButton* Button10; // other Remove

    TPDJButton* PDJButton1; // Close
    TPDJButton* PDJButton3; // Print
    TPDJButton* PDJButton4; // Pedigree
    TPDJButton* PDJButton5; // Save
    TPDJButton* PDJButton6; // Delete
    TPDJButton* PDJButton7; // New

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    // The record of the list's current bird, then the active page's own filling.
    void LoadCurrentBird();
    // Shows every bird and the one of ring (a RingText) on Bird Details.
    void JumpToBird(const QString& ring);

    void OKButtonClick();
    void OutlookButton2Click(); // New
    void OutlookButton6Click(); // Pedigree
    void NotesExit();           // Save
    void Button33Click();       // Delete
    void PDJButton3Click();     // Print
    void PDJButton8Click();     // Apply
    void PDJButton9Click();     // More
    void Edit2Exit();
    void Edit3Exit();
    void Edit4Exit();
    void dbGrid1CellClick();
    void PageControl1Change();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void Label3DblClick();
    void Button5Click();
    void Button4Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button10Click();

    // The record as the save writes it.
    BirdRecord record() const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void buildUi();
    void layoutList();
    QWidget* buildListPanel();
    QWidget* buildDetailsPage();
    QWidget* buildPicturesPage();
    void connectSignals();

    void clearRecord();
    void fillRecord();
    void fillStrains();
    void openList(const QString& text, const QVariantList& values);
    void showCount();
    void locateGoto();
    void showDetailsPage();
    void pickParent(const QString& sex, QLineEdit* p1, QLineEdit* p2, QLineEdit* p3);
    void insertPicture(int index);
    void removePicture(int index);
    BirdPicture* image(int index) const;
    QString& picturePath(int index);

    Connection& m_db;
    // The row of the bird loaded into the record; a save in edit mode writes this row.
    std::optional<qint64> m_loadedRowId;
    bool m_settingPage = false;
};
