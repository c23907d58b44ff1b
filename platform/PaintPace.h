#pragma once
#include <QElapsedTimer>

class QWidget;

// Draws a window that changes while no message loop runs (a progress bar moving in many small
// steps) at most once per interval, so that the drawing does not slow the work it shows.
class PaintPace {
public:
    explicit PaintPace(int intervalMs) : m_interval(intervalMs) {}
    // Repaints w now when force is set or the interval has passed since the last repaint.
    void repaint(QWidget* w, bool force = false);

private:
    int m_interval;
    QElapsedTimer m_last;
};
