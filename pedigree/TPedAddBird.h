#pragma once
#include "BirdRecord.h"
#include "TForm.h"
#include <functional>
#include <optional>

class Connection;
class Query;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class TPDJButton;

// "Add/Edit Pigeon": one bird of a pedigree, entered or corrected from the pedigree window.
//
// Protocol: the caller writes a ring into Prefix, RingYear and RingNo, clears Cancelled and shows
// the dialog modally; the dialog looks the ring up and shows the bird (or an empty form for a new
// ring). Afterwards the caller reads the ring edits, StatusCode() and Cancelled. Continue saves
// the bird shown (nothing for an empty Prefix); Cancel sets Cancelled; the close box saves nothing
// and leaves Cancelled as it was.
class TPedAddBird : public TForm {
    Q_OBJECT
public:
    explicit TPedAddBird(Connection& db, QWidget* parent = nullptr);

    QLineEdit* Prefix;
    QLineEdit* RingYear;
    QLineEdit* RingNo;
    QComboBox* Color;
    QComboBox* Sex;    // COCK, HEN, UNKNOWN
    QComboBox* Status; // codes 0 to 7; a loaded code 8 to 12 as a ninth item
    QComboBox* Strain;
    QLineEdit* breeder;
    QLineEdit* birdname;
    QLineEdit* Layed;
    QLineEdit* Hatched;
    QLineEdit *sire1, *sire2, *sire3;
    QLineEdit *dam1, *dam2, *dam3;
    QPushButton* SpeedButton2; // sire List
    QPushButton* SpeedButton3; // dam List
    QTabWidget* PageControl1;
    QPlainTextEdit* notesPed;
    QLineEdit* shortpednotes;
    QPlainTextEdit* Notes;
    TPDJButton* PDJButton6; // Continue
    TPDJButton* PDJButton7; // Cancel

    Query* Query1;    // the looked-up bird
    Query* ADOQuery1; // the colour and strain lists

    // Set by Cancel; never cleared here: the caller clears it before each show.
    bool Cancelled = false;
    // 1: the ring last looked up is not in BIRDS (Continue adds it); 2: it was found (Continue
    // writes that row).
    int AddBirdMode = 1;

    // The caller's writes that belong to Continue's save (a pedigree cell's link to its child): run
    // inside the save's transaction, so that both are kept or neither. Set by the caller before a
    // show; SavedAlong tells afterwards whether a save committed them.
    std::function<void()> AlongWithSave;
    bool SavedAlong = false;

    // The BirdStatus code the Status list shows: its index, the loaded code for the ninth item,
    // -1 when no item is shown.
    int StatusCode() const;

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    // Looks up the ring of the ring edits and shows its bird, or an empty form for a new ring.
    void RingNoExit();
    void PDJButton6Click(); // Continue
    void PDJButton7Click(); // Cancel
    void SpeedButton2Click();
    void SpeedButton3Click();

private:
    void buildUi();
    void connectSignals();
    void fillLists();
    void clearDetails();
    void showStatus(const QString& stored);
    QString typedRing() const;
    bool ringInBirds(const QString& prefix, const QString& ringYear, const QString& number);
    BirdRecord record() const;
    void pickParent(const QString& sex, QLineEdit* p1, QLineEdit* p2, QLineEdit* p3);

    Connection& m_db;
    // The row of the bird shown (AddBirdMode 2); Continue writes this row.
    std::optional<qint64> m_loadedRowId;
    // The ring edits as the last lookup left them; a ring typed since is looked up before saving.
    QString m_lookedUpRing;
    // The code of the ninth Status item, when a loaded bird has a code the list does not offer.
    int m_extraCode = -1;
};
