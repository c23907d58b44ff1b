#pragma once
#include <QPointF>

// Where bands go on the pages: pure page-breaking logic, no painter and no text. Bands either span the
// printable width (title, headers, summary) or flow down the columns (detail and group bands); a page
// holds what fits between its top and its bottom limit (above the page footer). A band taller than
// a whole page still goes onto a page that holds nothing but its headers, overflowing the bottom.
//
// Call order per page: newPage(), place() the header bands, beginBody(), then for each band
// fits() / nextColumn() / newPage() as needed and place().
class ReportPager {
public:
    struct Frame {
        double top = 0;    // first band's top
        double bottom = 0; // the last band's bottom may not pass it (unless the body is empty)
        double left = 0;
        double width = 0;  // printable width
        int columns = 1;
        double columnSpace = 0;
    };
    struct Placement {
        int page = 0; // 0-based
        int column = 0;
        QPointF at;   // top-left corner of the band
        double width = 0;
    };

    explicit ReportPager(const Frame& frame);

    int page() const { return m_page; }
    void newPage();
    // The bands placed from now on are the page's body (below its headers).
    void beginBody();
    // Whether nothing has been placed in the body of this page yet.
    bool bodyEmpty() const;
    // Whether a band of this height fits at the cursor; flow: in the current column.
    bool fits(double height, bool flow) const;
    // Moves the flow to the top of the next column of this page; false when there is none.
    bool nextColumn();
    Placement place(double height, bool flow);
    double columnWidth() const;

private:
    Frame m_frame;
    int m_page = -1;
    double m_spanY = 0;   // where the next spanning band goes
    double m_bodyTop = 0; // top of the body of this page
    double m_colTop = 0;  // top of the columns currently flowing
    double m_colY = 0;    // cursor in the current column
    double m_maxY = 0;    // lowest bottom reached by the columns
    int m_column = 0;
    bool m_flowing = false;
};
