#pragma once
#include "TForm.h"

class BirdPicture;
class TPDJButton;

// "PicViewer": shows one bird picture for the pedigree window. The caller loads the picture into
// Image1, shows the viewer modally and empties Image1 afterwards.
class TPicViewer : public TForm {
    Q_OBJECT
public:
    explicit TPicViewer(QWidget* parent = nullptr);

    void FormCreate() override;

    // A picture at its own size; a larger one shrunk to fit, keeping its proportions.
    BirdPicture* Image1;
    TPDJButton* PDJButton1; // Close
    TPDJButton* PDJButton3; // Print

    void PDJButton1Click();
    void PDJButton3Click();

private:
    void buildUi();
};
