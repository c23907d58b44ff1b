/*
 * Tracks a cursor down the page and hands out band positions. It does not break pages by itself:
 * the caller asks fits(), then calls nextColumn() or newPage() before place(). m_flowing decides
 * which cursor counts: m_spanY for full-width bands, m_colY and m_maxY while columns run.
 */
#include "ReportPager.h"
#include <algorithm>

namespace {
constexpr double Eps = 0.01;
}

ReportPager::ReportPager(const Frame& frame) : m_frame(frame) {
    m_frame.columns = std::max(1, m_frame.columns);
}

double ReportPager::columnWidth() const {
    return (m_frame.width - (m_frame.columns - 1) * m_frame.columnSpace) / m_frame.columns;
}

void ReportPager::newPage() {
    ++m_page;
    m_spanY = m_bodyTop = m_colTop = m_colY = m_maxY = m_frame.top;
    m_column = 0;
    m_flowing = false;
}

void ReportPager::beginBody() {
    m_bodyTop = m_spanY;
    m_colTop = m_colY = m_maxY = m_spanY;
    m_column = 0;
    m_flowing = false;
}

bool ReportPager::bodyEmpty() const {
    const double y = m_flowing ? std::max(m_colY, m_maxY) : m_spanY;
    return y <= m_bodyTop + Eps;
}

bool ReportPager::fits(double height, bool flow) const {
    double y;
    if (flow)
        y = m_flowing ? m_colY : m_spanY;
    else
        y = m_flowing ? m_maxY : m_spanY;
    // The second test accepts a band at the top of the body whatever its height; without it a band
    // of 1200 on a page of 1000 would fit nowhere and a caller breaking until it fits would not
    // end.
    return y + height <= m_frame.bottom + Eps || y <= m_bodyTop + Eps;
}

bool ReportPager::nextColumn() {
    if (!m_flowing) {
        // Columns start here; the first column is the current one.
        m_flowing = true;
        m_colTop = m_colY = m_maxY = m_spanY;
        m_column = 0;
    }
    if (m_column + 1 >= m_frame.columns)
        return false;
    ++m_column;
    m_colY = m_colTop;
    return true;
}

ReportPager::Placement ReportPager::place(double height, bool flow) {
    Placement p;
    p.page = m_page;
    if (flow) {
        if (!m_flowing) {
            m_flowing = true;
            m_colTop = m_colY = m_maxY = m_spanY;
            m_column = 0;
        }
        p.column = m_column;
        p.width = columnWidth();
        p.at = QPointF(m_frame.left + m_column * (p.width + m_frame.columnSpace), m_colY);
        m_colY += height;
        m_maxY = std::max(m_maxY, m_colY);
        return p;
    }
    if (m_flowing) {
        // Below the deepest column, not the current one: columns ending at 300 and 220 put the
        // spanning band at 300.
        m_spanY = m_maxY;
        m_flowing = false;
    }
    p.width = m_frame.width;
    p.at = QPointF(m_frame.left, m_spanY);
    m_spanY += height;
    return p;
}
