#pragma once
#include "BirdRecord.h"
#include "BirdRules.h"
#include "QueryModel.h"
#include "BirdRing.h"
#include "RtfDocument.h"
#include "StockStatistics.h"
#include "TForm.h"
#include <QHash>
#include <map>
#include <memory>
#include <optional>

class BirdPicture;
class Connection;
class Query;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QWidget;
class TEditAlign;
class CharAdvances;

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
    Query* ADOQuery2;  // Racing Record: the bird's race entries
    Query* ADOQuery3;  // Notable Performances
    Query* ADOQuery4;  // Progeny: children (generation 1) or the chosen child's children
    Query* ADOQuery10; // Progeny, generation 2: the children in the list box
    Query* ADOQuery20; // the rows of both season sheets
    Query* ADOQuery21; // the races of a season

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

    // Racing Record.
    QTableView* DBGrid2;

    // Breeding Record.
    QTabWidget* PageControl3;
    QWidget* TabSheet3;  // Progeny
    QWidget* TabSheet12; // Notable Performances
    QWidget* TabSheet13; // Spreadsheet
    QWidget* TabSheet14; // Loft Order
    TRadioGroup* RadioGroup3; // Generation: 1, 2
    QRadioButton* RadioButton1; // All
    QRadioButton* RadioButton2; // Current
    QTableView* DBLookupListBox1; // generation 2: the children
    QTableView* DBGrid4;          // ring, Sex, Sire, Dam, Lost From
    QTableView* DBGrid3;          // notable performances
    QLineEdit* Edit6;             // Spreadsheet season
    QPushButton* SpeedButton5;    // +
    QPushButton* SpeedButton4;    // -
    QTableView* DBUltimGrid1;
    QLineEdit* Edit7;             // Loft Order season
    QPushButton* SpeedButton6;    // +
    QPushButton* SpeedButton7;    // -
    QTableView* DBUltimGrid2;

    // Stock Statistics: the season ("ALL" or a season) and the 43 figures, by name
    // (StockStatistics::fieldNames()).
    QLineEdit* Edit5;
    TEditAlign* StatField(const QString& name) const { return m_statFields.value(name); }

    // Hidden edits whose widths break the notes of descendants of generations 2 to 9.
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    QPlainTextEdit* Memo3;
    QPlainTextEdit* Memo4;
    QPlainTextEdit* Memo5;
    QPlainTextEdit* Memo6;
    QPlainTextEdit* Memo7;
    QPlainTextEdit* Memo8;
    // The descendants document of the last run.
    RtfDocument RichEdit1;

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

    // Racing and Breeding Record pages.
    void FillProgeny();
    void PageControl3Change();
    void RadioGroup3Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void DBLookupListBox1Click();
    void DBGrid4CellClick();
    void DBGrid3CellClick();
    void SpeedButton5Click();
    void SpeedButton4Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void Edit6Exit();
    void Edit7Exit();
    // Stock Statistics: the 43 fields for the list's current bird with the given band limits.
    void ComputeStockStatistics(const StockStats::Limits& limits);
    void Edit5Exit();

    // The notes of a descendant of generation 2 to 9 as that generation's hidden edit breaks them.
    QStringList WrapDescendantNotes(int generation, const QString& notes) const;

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
    void refreshList(const QList<qint64>& rowIds);
    void showCount();
    void locateGoto();
    void showDetailsPage();
    void pickParent(const QString& sex, QLineEdit* p1, QLineEdit* p2, QLineEdit* p3);
    void insertPicture(int index);
    void removePicture(int index);
    BirdPicture* image(int index) const;
    QString& picturePath(int index);

    // The record pages.
    QWidget* buildRacingPage();
    QWidget* buildBreedingPage();
    QWidget* buildStatisticsPage();
    void buildMemos();
    void connectPageSignals();
    // Column widths and row heights of the page grids for the window's scale (after ScaleAndCentre).
    // The list's current bird, none when the list is closed or empty.
    struct ListBird {
        BirdRing ring;
        QString color, sex, sire, dam, notesped;
    };
    std::optional<ListBird> listBird() const;
    void fillRacingRecord();
    void fillBreedingSubPage(bool subPageChosen);
    void fillProgeny(bool subPageChosen);
    void fillNotablePerformances();
    void FillSeasonSheet(QLineEdit* season, const QString& sheet, QueryModel* grid);
    void setParentColumns(const QString& sex);
    void printBirdList();
    void printRingList();
    void printRacingRecord();
    void printDescendants();

    Connection& m_db;
    // The list's statement and values as last opened (the bird reports print the same birds).
    BirdRules::BoundStatement m_listStatement;
    // The racing record on the page: its statement and the bird it is of.
    BirdRules::BoundStatement m_racingStatement;
    std::optional<ListBird> m_racingBird;
    QueryModel* m_racingModel = nullptr;
    QueryModel* m_childListModel = nullptr;
    QueryModel* m_progenyModel = nullptr;
    QueryModel* m_notableModel = nullptr;
    QueryModel* m_sheetModel1 = nullptr;
    QueryModel* m_sheetModel2 = nullptr;
    QHash<QString, TEditAlign*> m_statFields;
    // Character widths of the hidden edits' fonts, by font.
    mutable std::map<QString, std::shared_ptr<CharAdvances>> m_advances;
    // The row of the bird loaded into the record; a save in edit mode writes this row.
    std::optional<qint64> m_loadedRowId;
    bool m_settingPage = false;
};
