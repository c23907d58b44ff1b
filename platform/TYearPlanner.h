#pragma once
#include "ReportDocument.h"
#include "TColor.h"
#include <QDate>
#include <QWidget>
#include <array>
#include <functional>

// The year calendar of the racing spreadsheet: one row per month, 31 day cells each, the year as
// heading. Days are coloured one date at a time; a click reports the day last under the pointer.
class TYearPlanner : public QWidget {
    Q_OBJECT
public:
    explicit TYearPlanner(QWidget* parent = nullptr);

    int Year() const { return m_year; }
    void setYear(int year);

    // Colour for dates painted from now on (kept for the owner; ColorDate takes its own colour).
    TColor SelectionColor = clYellow;

    // Forgets every day's colour and repaints.
    void ClearDays();
    // Paints date's day in colour from now on; a date outside Year (or invalid) paints nothing.
    void ColorDate(TColor colour, bool repaint, const QDate& date);
    // The colour a day was given, clNone when none (or no such day).
    TColor dayColor(int month, int day) const;

    // The day and month of the cell last under the pointer; 0 until the pointer has been over a day.
    int hintDay() const { return m_hintDay; }
    int hintMonth() const { return m_hintMonth; }

    // Called on a left click on the planner, after the pointer's cell is taken as the hint day.
    std::function<void()> OnClick;

    // The planner on one landscape page, straight to the current printer, no dialog.
    void Print() const;
    ReportDocument printDocument() const;

    // Cell geometry, in widget pixels; an empty rect outside 1..12 / 1..31.
    QRect dayRect(int month, int day) const;
    QSize sizeHint() const override;

    // Look of the planner; the defaults are the spreadsheet's.
    TColor CellColor = clBtnFace, EmptyCellColor = clWhite, HeadingColor = clTeal, TodayColor = clRed;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    struct Geometry {
        double left, top, monthWidth, cellWidth, cellHeight, headingHeight;
    };
    Geometry geometry(const QSizeF& area) const;
    // One planner drawing, shared by the screen and the print.
    std::vector<ReportItem> items(const QSizeF& area) const;
    void trackPointer(const QPoint& p);

    int m_year;
    std::array<std::array<TColor, 31>, 12> m_colours;
    int m_hintDay = 0;
    int m_hintMonth = 0;
};
