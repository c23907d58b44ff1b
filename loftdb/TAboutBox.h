#pragma once
#include "TForm.h"

class QLabel;
class QFrame;
class QProgressBar;
class TJvBackground;
class TOffice97Button;

// The about box (form variable AboutBox): the start-up splash, the version window and the
// progress window of the schema upgrade. A new one is made for each use and freed after it.
// As the splash and the progress window it shows its counters; as the version window its hidden
// "Close" button is shown instead.
class TAboutBox : public TForm {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    void FormCreate() override;

    QFrame* Panel1 = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Publisher = nullptr;
    QProgressBar* ProgressBar1 = nullptr;       // 0..50, step 1
    QProgressBar* ProgressBar2 = nullptr;       // 0..300, step 1
    QFrame* Panel2 = nullptr;                   // the maker's contact lines
    TOffice97Button* Office97Button1 = nullptr; // "Close", hidden until the version window shows it
    TJvBackground* JvBackground1 = nullptr;

    void Office97Button1Click();

private:
    void buildUi();
};
