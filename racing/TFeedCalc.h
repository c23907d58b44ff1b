#pragma once
#include "FeedMix.h"
#include "TForm.h"
#include <array>

class QFrame;
class QLabel;
class QPushButton;
class TEditAlign;

// "Feed Calculator" (form variable FeedCalc): a mix of up to sixteen grains in parts, its protein,
// carbohydrate and fat, and the feed for a number of birds. Reads and writes no database; every
// showing starts from the defaults.
//
// Cells are EditAlign1 to EditAlign70: grain row r (1 to 16), column c (1 protein %, 2 carb %,
// 3 fat %, 4 parts) is EditAlign(4 x (r - 1) + c); 65 to 67 the "Total %" row, 68 the number of
// birds, 69 the amount per bird, 70 the feed total.
class TFeedCalc : public TForm {
    Q_OBJECT
public:
    static constexpr int CellCount = 70;
    static constexpr int TotalProtein = 65, NumberOfBirds = 68, AmountPerBird = 69, FeedTotal = 70;

    explicit TFeedCalc(QWidget* parent = nullptr);
    ~TFeedCalc() override;

    // Cell n (1 to 70).
    TEditAlign* EditAlign(int n) const { return m_cells.at(n - 1); }
    static constexpr int cellOf(int row, int column) { return 4 * (row - 1) + column; }

    QPushButton* Button1 = nullptr;    // Calculate
    QPushButton* PDJButton1 = nullptr; // Close
    QFrame* Panel1 = nullptr;          // the grain table
    QFrame* Panel2 = nullptr;          // the feed total
    std::array<QLabel*, FeedMix::GrainRows> RowCaptions{};

    void FormCreate() override;
    void FormShow() override;
    void Button1Click();    // Calculate: the mix analysis, then the feed total
    void PDJButton1Click(); // Close

private:
    void buildUi();
    void connectSignals();

    std::array<TEditAlign*, CellCount> m_cells{};
};
