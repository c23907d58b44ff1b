/*
 * Skips unforced repaints that come too soon.
 */
#include "PaintPace.h"
#include <QWidget>

void PaintPace::repaint(QWidget* w, bool force) {
    // An unstarted timer lets the first call draw.
    if (!force && m_last.isValid() && m_last.elapsed() < m_interval)
        return;
    m_last.start();
    w->repaint();
}
