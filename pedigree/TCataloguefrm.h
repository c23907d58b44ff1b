#pragma once
#include "TForm.h"

class Connection;
class Query;
class TPDJButton;
class TRadioGroup;

// "Generate Catalogue": the flyer picks which birds go into the sale catalogue; Create writes it as
// cat1.rtf, opens it in the word processor and minimizes the program. The document buffer is the
// selection dialog's (SelectBirdsCat), which also makes the Select Birds catalogue.
class TCataloguefrm : public TForm {
    Q_OBJECT
public:
    explicit TCataloguefrm(Connection& db, QWidget* parent = nullptr);

    Query* Query1; // the racing birds of All Race Birds
    TRadioGroup* RadioGroup1;
    TPDJButton* PDJButton7; // Create
    TPDJButton* PDJButton1; // Close

    // The creation handler: scales and centres the window.
    void FormCreate() override;
    void FormShow() override;
    void FormClose() override;

    // Makes the catalogue chosen in RadioGroup1.
    void Button1Click();
    void CloseBtnClick();
    // Writes the All Race Birds catalogue from Query1, prepared by Button1Click.
    void LoadCat();

private:
    void buildUi();

    Connection& m_db;
};
