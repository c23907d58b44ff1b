#pragma once
#include "ArrivalTimes.h"
#include "TForm.h"
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TEditAlign;

// "Arrival Time Calculator" (form variable ArriveCalc): from a release time and a distance, the
// time of day a bird reaches the loft at each of 75 fixed velocities; prints the table through
// ArriveCalcPRT. Inputs and results stay between showings.
class TArriveCalc : public TForm {
    Q_OBJECT
public:
    explicit TArriveCalc(QWidget* parent = nullptr);
    ~TArriveCalc() override;

    QPushButton* PDJButton2 = nullptr; // Calculate
    QPushButton* PDJButton3 = nullptr; // Print
    QPushButton* PDJButton1 = nullptr; // Exit
    QFrame* Panel1 = nullptr;
    TEditAlign* Distance = nullptr;
    TEditAlign* EditAlign1 = nullptr; // release hour
    TEditAlign* EditAlign2 = nullptr; // release minute
    QComboBox* ComboBox1 = nullptr;   // AM / PM

    // Arrival field k (1 to 75), for velocity k of ArrivalTimes::Velocities(), and its caption.
    QLineEdit* Edit(int k) const { return m_edits.at(k - 1); }
    QLabel* VelocityCaption(int k) const { return m_captions.at(k - 1); }

    void FormCreate() override;
    void PDJButton2Click(); // Calculate
    void PDJButton3Click(); // Print
    void PDJButton1Click(); // Exit

private:
    void buildUi();
    void connectSignals();

    std::array<QLineEdit*, ArrivalTimes::VelocityCount> m_edits{};
    std::array<QLabel*, ArrivalTimes::VelocityCount> m_captions{};
    // What the fields hold were worked out for (set by each Calculate): the print's headings.
    bool m_calculated = false;
    QString m_calcDistance, m_calcRelease;
};
