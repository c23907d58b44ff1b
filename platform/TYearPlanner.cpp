/*
 * Lays the year out as a list of report items, a row for each month and a column for each day
 * number, and uses that same list for the screen and for paper. paintEvent builds it for the
 * widget's size; printDocument builds it for the page inside its margins and then shifts it into
 * place. The day colours sit in a table by month and day, where clNone means not coloured. The
 * pointer is matched against dayRect, which shares its geometry with the drawing, so the two must
 * change together.
 */
#include "TYearPlanner.h"
#include "Regional.h"
#include "ReportOutput.h"
#include "ReportRenderer.h"
#include "ReportTextMetrics.h"
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

constexpr int Months = 12;
constexpr int Days = 31;

// A4 landscape in design pixels (1/96 inch).
constexpr double PageWidth = 297.0 / 25.4 * 96.0;
constexpr double PageHeight = 210.0 / 25.4 * 96.0;
// Half an inch on each side, which leaves about 1026.5 by 697.7 design pixels for the planner.
constexpr double PageMargin = 48.0;

// Centres the text by its measured size. A text wider than the box starts left of it and overhangs
// both sides equally, which is why the box goes along as the clip.
void addText(std::vector<ReportItem>& out, const QRectF& box, const QString& text, const ReportFont& font) {
    ReportItem t;
    t.kind = ReportItem::Kind::Text;
    t.control = QStringLiteral("YearPlanner");
    const double w = ReportTextMetrics::width(font, text);
    const double h = ReportTextMetrics::height(font);
    t.rect = QRectF(box.left() + (box.width() - w) / 2, box.top() + (box.height() - h) / 2, w, h);
    t.baseline = t.rect.top() + ReportTextMetrics::ascent(font);
    t.text = text;
    t.font = font;
    t.clip = box;
    out.push_back(t);
}

void addRect(std::vector<ReportItem>& out, const QRectF& r, TColor brush, TColor pen, double penWidth = 1) {
    ReportItem c;
    c.kind = ReportItem::Kind::Rect;
    c.control = QStringLiteral("YearPlanner");
    c.rect = r;
    c.brush = brush;
    c.pen = pen;
    c.penWidth = penWidth;
    out.push_back(c);
}

} // namespace

TYearPlanner::TYearPlanner(QWidget* parent) : QWidget(parent), m_year(Clock::today().year()) {
    // Without tracking, move events come only while a button is held, and the hint day would not
    // follow a hovering pointer.
    setMouseTracking(true);
    for (auto& month : m_colours)
        month.fill(clNone);
}

void TYearPlanner::setYear(int year) {
    if (year == m_year)
        return;
    // The colour table holds no year, so colours set for the old year stay at the same month and
    // day until ClearDays or ColorDate replaces them.
    m_year = year;
    update();
}

void TYearPlanner::ClearDays() {
    for (auto& month : m_colours)
        month.fill(clNone);
    update();
}

void TYearPlanner::ColorDate(TColor colour, bool repaint, const QDate& date) {
    // A date of another year would otherwise colour the same day of the year shown. An invalid
    // date has no place in the table.
    if (!date.isValid() || date.year() != m_year)
        return;
    m_colours[date.month() - 1][date.day() - 1] = colour;
    // A caller colouring many days can pass false and have the window repainted once at the end.
    if (repaint)
        update();
}

TColor TYearPlanner::dayColor(int month, int day) const {
    if (month < 1 || month > Months || day < 1 || day > Days)
        return clNone;
    return m_colours[month - 1][day - 1];
}

QSize TYearPlanner::sizeHint() const {
    return QSize(90 + Days * 24, 30 + 24 + Months * 22);
}

TYearPlanner::Geometry TYearPlanner::geometry(const QSizeF& area) const {
    Geometry g;
    g.left = 0;
    g.top = 0;
    // Two heading rows and twelve months share the height, the headings being a little under a
    // month's row. At the hinted size of 834 by 318 a heading is about 21.9 and a row 22.8; the
    // month column takes its floor of 40, which leaves about 25.6 for each day.
    g.headingHeight = std::max(20.0, area.height() / (Months + 2.5));
    g.monthWidth = std::max(40.0, area.width() / (Days + 3.5));
    g.cellWidth = (area.width() - g.monthWidth) / Days;
    g.cellHeight = (area.height() - 2 * g.headingHeight) / Months;
    return g;
}

QRect TYearPlanner::dayRect(int month, int day) const {
    if (month < 1 || month > Months || day < 1 || day > Days)
        return {};
    const Geometry g = geometry(QSizeF(size()));
    const double x = g.left + g.monthWidth + (day - 1) * g.cellWidth;
    const double y = g.top + 2 * g.headingHeight + (month - 1) * g.cellHeight;
    // Rounding outwards makes neighbours overlap by a pixel, and the last column and row are taken
    // off for that. At the hinted width day 1 spans 40 to 65.6 and becomes pixels 40 to 64; day 2
    // starts at 65.
    return QRectF(x, y, g.cellWidth, g.cellHeight).toAlignedRect().adjusted(0, 0, -1, -1);
}

// The order of the list matters: each box comes before its text, and today's frame after both.
std::vector<ReportItem> TYearPlanner::items(const QSizeF& area) const {
    std::vector<ReportItem> out;
    const Geometry g = geometry(area);
    const QDate today = Clock::today();
    const ReportFont cellFont = ReportFont::arial(std::clamp(g.cellHeight * 0.36, 6.0, 12.0));
    ReportFont headingFont = cellFont;
    headingFont.bold = true;
    headingFont.color = clWhite;
    ReportFont yearFont = ReportFont::arial(std::clamp(g.headingHeight * 0.5, 8.0, 16.0), true);
    yearFont.color = clWhite;

    // The year across the top, the day numbers under it, the month names down the left.
    const QRectF yearBox(g.left, g.top, area.width(), g.headingHeight);
    addRect(out, yearBox, HeadingColor, HeadingColor);
    addText(out, yearBox, QString::number(m_year), yearFont);
    const QRectF corner(g.left, g.top + g.headingHeight, g.monthWidth, g.headingHeight);
    addRect(out, corner, HeadingColor, clGray);
    for (int d = 1; d <= Days; ++d) {
        const QRectF box(g.left + g.monthWidth + (d - 1) * g.cellWidth, g.top + g.headingHeight, g.cellWidth,
                         g.headingHeight);
        addRect(out, box, HeadingColor, clGray);
        addText(out, box, QString::number(d), headingFont);
    }
    const QLocale english(QLocale::English);
    for (int m = 1; m <= Months; ++m) {
        const double y = g.top + 2 * g.headingHeight + (m - 1) * g.cellHeight;
        const QRectF monthBox(g.left, y, g.monthWidth, g.cellHeight);
        addRect(out, monthBox, HeadingColor, clGray);
        addText(out, monthBox, english.standaloneMonthName(m, QLocale::ShortFormat), headingFont);
        for (int d = 1; d <= Days; ++d) {
            const QRectF box(g.left + g.monthWidth + (d - 1) * g.cellWidth, y, g.cellWidth, g.cellHeight);
            const QDate date(m_year, m, d);
            // Dates such as 30 February still get a box, so the grid stays complete, but no letter
            // and no colour from the table.
            if (!date.isValid()) {
                addRect(out, box, EmptyCellColor, clSilver);
                continue;
            }
            const TColor colour = m_colours[m - 1][d - 1];
            addRect(out, box, colour == clNone ? CellColor : colour, clGray);
            ReportFont f = cellFont;
            // Day letters stay readable on the dark event colours.
            f.color = colour == clNone ? clWindowText : clWhite;
            addText(out, box, english.dayName(date.dayOfWeek(), QLocale::NarrowFormat), f);
            if (date == today)
                addRect(out, box.adjusted(1, 1, -1, -1), clNone, TodayColor, 2);
        }
    }
    return out;
}

void TYearPlanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ReportPage page;
    page.size = QSizeF(size());
    page.items = items(page.size);
    // The page is given the widget's size in pixels, so the resolution must be that of the design
    // pixels, 96 to the inch.
    ReportRenderer::renderPage(page, painter, 96.0);
}

ReportDocument TYearPlanner::printDocument() const {
    ReportDocument doc;
    doc.title = QStringLiteral("Year Planner ") + QString::number(m_year);
    ReportPage page;
    page.size = QSizeF(PageWidth, PageHeight);
    page.landscape = true;
    page.items = items(QSizeF(PageWidth - 2 * PageMargin, PageHeight - 2 * PageMargin));
    for (ReportItem& item : page.items) {
        item.rect.translate(PageMargin, PageMargin);
        if (!item.clip.isNull())
            item.clip.translate(PageMargin, PageMargin);
        // The baseline is a position of its own on the page, not an offset within the rectangle,
        // so it needs the same shift or the text would leave its box.
        item.baseline += PageMargin;
    }
    doc.pages.push_back(std::move(page));
    return doc;
}

void TYearPlanner::Print() const {
    ReportOutput::printDirect(printDocument());
}

// Over the headings, or between two boxes, nothing matches and the last day found is kept. Boxes
// of dates that do not exist match too, so day 31 with month 2 is possible.
void TYearPlanner::trackPointer(const QPoint& p) {
    for (int m = 1; m <= Months; ++m)
        for (int d = 1; d <= Days; ++d)
            if (dayRect(m, d).contains(p)) {
                m_hintDay = d;
                m_hintMonth = m;
                return;
            }
}

void TYearPlanner::mouseMoveEvent(QMouseEvent* e) {
    trackPointer(e->position().toPoint());
    QWidget::mouseMoveEvent(e);
}

void TYearPlanner::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(e);
    // Done before OnClick runs, so that the handler finds the day pressed even when no move event
    // came first.
    trackPointer(e->position().toPoint());
    if (OnClick)
        OnClick();
}
