#pragma once
#include "TForm.h"

class TPDJButton;

// "Select Report to Print": the report selector of the progeny form. Matings prints the pairs of
// the progeny form's season; Progeny and Pedigree act on the pair that form shows (nothing when
// it shows none). The dialog stays open after each report; only Cancel closes it.
class TProgenyPRT : public TForm {
    Q_OBJECT
public:
    explicit TProgenyPRT(QWidget* parent = nullptr);

    TPDJButton* PDJButton5 = nullptr; // Matings
    TPDJButton* PDJButton4 = nullptr; // Progeny
    TPDJButton* PDJButton6 = nullptr; // Pedigree
    TPDJButton* PDJButton3 = nullptr; // Cancel

    void FormCreate() override;
    void PDJButton5Click(); // Matings
    void PDJButton4Click(); // Progeny
    void PDJButton6Click(); // Pedigree
    void PDJButton3Click(); // Cancel
};
