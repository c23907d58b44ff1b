#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVector>

class Query;
class QAbstractItemView;
class QHeaderView;
class QTableView;

// Shows a Query in a grid (the data-grid stand-in). The window sets the columns (field, title, width
// in design pixels); without columns every field shows under its own name, as wide as the texts of
// its first rows need. The grid shows each width at the window's scale for the screen (setScale,
// which the window's scaling sets) and never narrower than the column's title needs in the grid's
// title font. Where the grid has room for every title, all stay in view: a value wider than its
// column gets what the others leave, and past that ends in "…" (the flyer may widen its column by
// hand); only a grid too narrow for its titles scrolls sideways, each run of columns its rows show
// together laid out so. The grid's current row and the query's
// cursor move together: attachView() links a QTableView both ways, or call setCurrentRow() and
// follow currentRowChanged(). The model refreshes itself when the query opens, closes or changes.
// A grid made while its window is not on the screen takes the model (QAbstractItemView::setModel)
// only when it wakes: when its query first opens, the grid is first shown or its window is about to
// be (wakeGrids); until then the grid's model() is null and of() finds the model. The many windows
// the program makes at start thus neither link their grids nor lay out and measure their titles, at
// the unscaled and again at the scaled font, for nothing. A window that hides or sizes columns itself
// does so when they exist (on refreshed(), or with the query open).
class QueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString field;
        QString title;
        int width = 64; // pixels
        // The widest value the column is meant to show whole ("20/12/2006" for a date); the grid
        // gives the column at least the room it needs in the grid's font.
        QString sample = {};
    };

    explicit QueryModel(Query& query, QObject* parent = nullptr);
    ~QueryModel() override;

    void setColumns(const QList<Column>& columns);
    QList<Column> columns() const { return m_columns; }
    // The grids show the design widths times num / den from now on, also after every reload.
    void setScale(int num, int den);
    // A length in design pixels at that scale.
    int atScale(int designPixels) const;
    // The width the grid gives column c (after attachView): its design width at the scale, or
    // neededWidth when that is more.
    int shownWidth(int column, const QHeaderView* header) const;
    // What column c needs to show its title whole in the header's font (bold while its section is
    // highlighted) and its sample in the grid's font.
    int neededWidth(int column, const QHeaderView* header) const;
    // The width a grid's rows have: its viewport, less the vertical scroll bar's room where the rows
    // will need it and it is not shown yet.
    static int rowsWidth(const QTableView& view);
    // What column c needs for its title alone.
    int titleWidth(int column, const QHeaderView* header) const;
    // What the values of column c's first rows need in the grid's font, 0 for an empty column.
    int valuesWidth(int column, const QWidget* grid) const;
    // The columns fill the grid: what it has beyond the widths its columns need goes to them in
    // their design proportions, again whenever the grid is resized (a list sized to fit).
    void setFillsGrid(bool fills) { m_fills = fills; }
    Query& query() const { return m_query; }

    // The query's current row (0-based), -1 when closed or empty.
    int currentRow() const;
    // Moves the query's cursor to row (posting a pending edit, as any move does).
    void setCurrentRow(int row);

    // Sets the view's model, column widths and two-way current-row link: at once, or when the grid
    // wakes (see above).
    void attachView(QTableView* view);
    // Links the grids waiting for the model now.
    void wake();
    // Wakes the models the grids in a window that is about to be shown wait for.
    static void wakeGrids(const QWidget* window);
    // The model of a grid attached with attachView, linked or waiting; nullptr for another grid.
    static QueryModel* of(const QAbstractItemView* view);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void currentRowChanged(int row);
    // A reload has been shown: the grids have their rows and their widths.
    void refreshed();
    // The scale has changed: the attached grid takes its widths again.
    void scaleChanged();
    // A grid has just taken its widths (shown, reloaded, rescaled or, when it fills, resized): a
    // window that sizes columns itself does so again.
    void widthsApplied(QTableView* view);

private:
    void refresh();
    void linkView(QTableView* view);
    // The design widths at the scale, on a grid on the screen.
    void applyWidths(QTableView* view);
    // The result column shown in grid column c, or -1.
    int fieldOf(int c) const { return c < m_fieldIndex.size() ? m_fieldIndex[c] : -1; }

    Query& m_query;
    QList<Column> m_columns;     // as the window set them
    QList<Column> m_shown;       // the columns in force (the window's, or every field)
    QVector<int> m_fieldIndex;   // result column of each shown column
    bool m_following = false;    // guards the two-way link against echo
    bool m_awake = false;        // the grids are linked (see wake)
    QList<QPointer<QTableView>> m_waiting;
    int m_scaleNum = 1, m_scaleDen = 1;
    bool m_fills = false;
};
