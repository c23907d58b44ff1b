#pragma once
#include "RtfDocument.h"
#include "TForm.h"

class Connection;
class Query;
class QLabel;
class QListWidget;
class TPDJButton;

// "Select Birds for Catalogue": every current bird as an unticked item of a check list; Create
// writes the catalogue of the ticked ones and the dialog stays open. Holds the document buffer
// that all three catalogues fill.
class TSelectBirdsCat : public TForm {
    Q_OBJECT
public:
    explicit TSelectBirdsCat(Connection& db, QWidget* parent = nullptr);

    // The document buffer, in the dialog's font (MS Sans Serif 8 point, scaled with the window).
    RtfDocument editor;
    Query* Query1; // the current birds of the list
    QLabel* Label1;
    // Each item keeps its bird's rowid (Qt::UserRole).
    QListWidget* CheckListBox1;
    TPDJButton* PDJButton7; // Create
    TPDJButton* PDJButton1; // Close

    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    void Button1Click();
    void OKButtonClick();

private:
    void buildUi();

    Connection& m_db;
};
