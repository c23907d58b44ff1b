#pragma once
#include <QDialog>

class QProgressBar;

// The about box: splash at start-up, version window and the upgrade's progress window. This is the
// part the upgrade uses (name panel and the two counters); a new one is made for each use.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QProgressBar* ProgressBar1 = nullptr; // 0..50, step 1
    QProgressBar* ProgressBar2 = nullptr; // 0..300, step 1

private:
    void buildUi();
};
