#pragma once
#include "TForm.h"

class QLabel;
class QFrame;
class QProgressBar;

// The about box (form variable AboutBox): the start-up splash, the version window and the
// progress window of the schema upgrade. A new one is made for each use and freed after it.
// This holds what the upgrade's progress window needs: the name panel and the two counters.
class TAboutBox : public TForm {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    void FormCreate() override;

    QFrame* Panel1 = nullptr;
    QLabel* ProductName = nullptr;
    QLabel* Version = nullptr;
    QLabel* Publisher = nullptr;
    QProgressBar* ProgressBar1 = nullptr; // 0..50, step 1
    QProgressBar* ProgressBar2 = nullptr; // 0..300, step 1

private:
    void buildUi();
};
