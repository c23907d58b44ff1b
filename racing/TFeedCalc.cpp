/*
 * Builds the feed calculator's table of cells, fills it with defaults at each showing and computes
 * both results on a click. The cells lie in one numbered array, m_cells, which buildUi fills
 * completely; cellOf turns a row and column into a number, and the other methods reach the fields
 * through EditAlign. Calculate gathers the cell texts and leaves the parsing and arithmetic to
 * FeedMix, then writes the returned texts to the total cells. FormShow overwrites whatever an
 * earlier showing left in them.
 */
#include "TFeedCalc.h"
#include "Dialogs.h"
#include "Guarded.h"
#include "RacingWidgets.h"
#include "ScaleAndCentre.h"
#include "TEditAlign.h"
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace RacingWidgets;

namespace {

const QString NotNumbers = QStringLiteral("Values entered must be numbers");

// Grain table geometry on Panel1, client pixels.
constexpr int RowTop = 26, RowStep = 21, CellHeight = 20, CellWidth = 52;
constexpr int CaptionLeft = 8, CaptionWidth = 100, FirstCellLeft = 110, CellStep = 56;
// From this row down the protein, carb and fat cells can be edited; in the rows above they are
// read-only.
constexpr int FirstOtherRow = 14;

} // namespace

TFeedCalc::TFeedCalc(QWidget* parent) : TForm(parent) {
    buildUi();
    connectSignals();
}

TFeedCalc::~TFeedCalc() = default;

void TFeedCalc::buildUi() {
    setCaption("Feed Calculator");
    resize(489, 441);
    setDesignFont(this);

    Button1 = commandButton(this, "Button1", "Calculate", QRect(8, 6, 90, 28));
    PDJButton1 = commandButton(this, "PDJButton1", "Close", QRect(104, 6, 90, 28));

    Panel1 = colourPanel(this, "Panel1", QRect(8, 42, 340, 391));
    Panel2 = colourPanel(this, "Panel2", QRect(356, 42, 125, 180));

    const char* headings[] = {"Protein %", "Carb %", "Fat %", "Parts"};
    // Centred over their cells, a little wider than a cell: "Protein %" in bold is.
    constexpr int HeadingWidth = CellStep + 12;
    // A heading is 56 + 12 = 68 wide over a cell of 52, so it starts (52 - 68) / 2 = -8 from the
    // cell's left edge: the first at 110 - 8 = 102.
    for (int c = 0; c < 4; ++c)
        caption(Panel1, headings[c],
                QRect(FirstCellLeft + c * CellStep + (CellWidth - HeadingWidth) / 2, 6, HeadingWidth, 16),
                Qt::AlignCenter, true);

    // Rows and columns count from 1, as in cellOf: row 14, column 4 starts at x = 110 + 3 x 56 =
    // 278, y = 26 + 13 x 21 = 299.
    auto cellRect = [](int row, int column) {
        return QRect(FirstCellLeft + (column - 1) * CellStep, RowTop + (row - 1) * RowStep, CellWidth,
                     CellHeight);
    };
    for (int r = 1; r <= FeedMix::GrainRows; ++r) {
        RowCaptions[r - 1] = caption(
            Panel1, QString(), QRect(CaptionLeft, RowTop + (r - 1) * RowStep, CaptionWidth, CellHeight));
        for (int c = 1; c <= 4; ++c) {
            const int n = cellOf(r, c);
            TEditAlign* e = numberField(Panel1, QStringLiteral("EditAlign%1").arg(n), cellRect(r, c));
            m_cells[n - 1] = e;
            // Parts are tested first, so the parts cells of the last rows turn green too and do
            // not get the colour and Enter handling of the editable nutrient cells.
            if (c == 4) {
                // Enter in a parts cell is swallowed and the focus stays.
                setFieldColour(e, clMoneyGreen);
            } else if (r >= FirstOtherRow) {
                setFieldColour(e, clInfoBk);
                e->setExitOnEnterKey(true);
            } else {
                makeReadOnly(e);
            }
        }
    }
    // The totals row sits 6 pixels below the space of the last grain row: 26 + 16 x 21 + 6 = 368.
    const int totalsTop = RowTop + FeedMix::GrainRows * RowStep + 6;
    caption(Panel1, "Total %", QRect(CaptionLeft, totalsTop, CaptionWidth, CellHeight),
            Qt::AlignLeft | Qt::AlignVCenter, true);
    for (int c = 1; c <= 3; ++c) {
        // Continues the numbering after the grain cells: cellOf(16, 4) is 64, so the three columns
        // get 65, 66 and 67.
        const int n = TotalProtein + c - 1;
        TEditAlign* e =
            numberField(Panel1, QStringLiteral("EditAlign%1").arg(n),
                        QRect(FirstCellLeft + (c - 1) * CellStep, totalsTop, CellWidth, CellHeight));
        makeReadOnly(e);
        m_cells[n - 1] = e;
    }

    caption(Panel2, "Number of Birds to Feed", QRect(8, 8, 109, 32), Qt::AlignLeft | Qt::AlignBottom)
        ->setWordWrap(true);
    m_cells[NumberOfBirds - 1] = numberField(Panel2, "EditAlign68", QRect(8, 42, 109, 20));
    caption(Panel2, "Amount per Bird", QRect(8, 70, 109, 16));
    m_cells[AmountPerBird - 1] = numberField(Panel2, "EditAlign69", QRect(8, 88, 109, 20));
    caption(Panel2, "Total", QRect(8, 116, 109, 16));
    m_cells[FeedTotal - 1] = numberField(Panel2, "EditAlign70", QRect(8, 134, 109, 20));
    EditAlign(NumberOfBirds)->setExitOnEnterKey(true);
    EditAlign(AmountPerBird)->setExitOnEnterKey(true);
    makeReadOnly(EditAlign(FeedTotal), clMoneyGreen);

    // Tab order: down the parts column, then the "Other" rows' fat, carbohydrate and protein cells,
    // then the birds and the amount; the buttons last.
    QList<QWidget*> order;
    for (int r = 1; r <= FeedMix::GrainRows; ++r)
        order << EditAlign(cellOf(r, 4));
    for (int c = 3; c >= 1; --c)
        for (int r = FirstOtherRow; r <= FeedMix::GrainRows; ++r)
            order << EditAlign(cellOf(r, c));
    order << EditAlign(NumberOfBirds) << EditAlign(AmountPerBird) << Button1 << PDJButton1;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void TFeedCalc::connectSignals() {
    connectHandler(Button1, &QPushButton::clicked, this, &TFeedCalc::Button1Click);
    connectHandler(PDJButton1, &QPushButton::clicked, this, &TFeedCalc::PDJButton1Click);
}

void TFeedCalc::FormCreate() {
    ScaleAndCentre(this);
}

void TFeedCalc::FormShow() {
    const auto& grains = FeedMix::DefaultGrains();
    for (int r = 1; r <= FeedMix::GrainRows; ++r) {
        const FeedMix::Grain& g = grains[r - 1];
        RowCaptions[r - 1]->setText(g.caption);
        for (int c = 1; c <= 3; ++c)
            EditAlign(cellOf(r, c))->setText(g.percent[c - 1]);
        EditAlign(cellOf(r, 4))->setText(g.parts);
    }
    // The results start at 0 and match the defaults above only after a Calculate.
    for (int n = TotalProtein; n < TotalProtein + 3; ++n)
        EditAlign(n)->setText("0");
    EditAlign(NumberOfBirds)->setText("100");
    EditAlign(AmountPerBird)->setText("1");
    EditAlign(FeedTotal)->setText("0");
    EditAlign(cellOf(1, 4))->setFocus();
}

void TFeedCalc::Button1Click() {
    // Two steps, each guarded on its own: the feed total runs also when the mix failed.
    std::array<FeedMix::Grain, FeedMix::GrainRows> rows;
    for (int r = 1; r <= FeedMix::GrainRows; ++r) {
        for (int c = 1; c <= 3; ++c)
            rows[r - 1].percent[c - 1] = EditAlign(cellOf(r, c))->text();
        rows[r - 1].parts = EditAlign(cellOf(r, 4))->text();
    }
    // An empty result means the texts could not be used: the message appears and the total row
    // keeps its earlier figures.
    if (const auto mix = FeedMix::MixPercentages(rows)) {
        // Relies on MixPercentages returning its figures in the order of the columns, as i = 0
        // goes to cell 65 (protein) and i = 1 to cell 66 (carbohydrate).
        for (int i = 0; i < FeedMix::Nutrients; ++i)
            EditAlign(TotalProtein + i)->setText((*mix)[i]);
    } else {
        Dialogs::instance().showMessage(NotNumbers);
    }

    const FeedMix::Total total =
        FeedMix::FeedTotal(EditAlign(NumberOfBirds)->text(), EditAlign(AmountPerBird)->text());
    switch (total.outcome) {
    // The total shown stays as it is, with no message.
    case FeedMix::Total::Outcome::Unchanged:
        break;
    case FeedMix::Total::Outcome::Total:
        EditAlign(FeedTotal)->setText(total.text);
        break;
    case FeedMix::Total::Outcome::NotNumbers:
        Dialogs::instance().showMessage(NotNumbers);
        // Puts back the values FormShow starts with, so the next Calculate has numbers to work on.
        // When the mix failed as well, the message has by now been shown twice.
        EditAlign(NumberOfBirds)->setText("100");
        EditAlign(AmountPerBird)->setText("1");
        EditAlign(FeedTotal)->setText("0");
        break;
    }
}

void TFeedCalc::PDJButton1Click() {
    Close();
}
