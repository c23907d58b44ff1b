#include "QueryModel.h"
#include "Guarded.h"
#include "OneLine.h"
#include "Query.h"
#include <QHeaderView>
#include <QEvent>
#include <QResizeEvent>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <functional>
#include <utility>
#include <algorithm>
#include <cmath>

namespace {

// Runs an action each time the grid it watches is shown, and for a grid whose columns fill it, each
// time its viewport (the rows' room, resized after the grid) changes width: a sideways scroll bar
// that comes with a column the flyer widened leaves that width alone.
class ShowHook : public QObject {
public:
    ShowHook(QAbstractScrollArea* grid, std::function<void()> action, std::function<bool()> onResize)
        : QObject(grid), m_action(std::move(action)), m_onResize(std::move(onResize)) {
        grid->installEventFilter(this);
        grid->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        const auto* grid = static_cast<QAbstractScrollArea*>(parent());
        if ((watched == grid && e->type() == QEvent::Show) ||
            (watched == grid->viewport() && e->type() == QEvent::Resize && grid->isVisible() &&
             static_cast<QResizeEvent*>(e)->oldSize().width() != static_cast<QResizeEvent*>(e)->size().width() &&
             m_onResize()))
            m_action();
        return false;
    }

private:
    std::function<void()> m_action;
    std::function<bool()> m_onResize;
};

// A text's advance in whole pixels, rounded up: a text laid out a fraction wider than its cell is
// elided.
int advance(const QFont& font, const QString& text) {
    return int(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

// The width a cell needs for a text of the given advance: the focus frame's margin and one pixel
// more on either side, the grid line, and one pixel the view's text layout may want beyond the
// measured advance (a value it finds a fraction too wide is elided).
int cellWidth(const QWidget* grid, int textAdvance) {
    return textAdvance + 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 2;
}

// The first rows stand for the rest: a long list is not measured row by row at every reload.
constexpr int RowsMeasured = 50;

// Room given to the columns' wants (pixels more, column): the smallest served first, what is left
// shared evenly among the larger ones, so that one long value does not take it all. Returns what
// is left over.
int shareOut(QVector<int>& widths, std::vector<std::pair<int, int>> wants, int room) {
    std::sort(wants.begin(), wants.end());
    for (std::size_t i = 0; i < wants.size() && room > 0; ++i) {
        const int left = int(wants.size() - i);
        const int given = std::min(wants[i].first, (room + left - 1) / left);
        widths[wants[i].second] += given;
        room -= given;
    }
    return room;
}

// Columns that the grid's rows show together: each gets its title (and sample) first, then what its
// values need up to its design width, then what longer values need (a value never more than the
// rows' width), then the rest of its design width; each share goes to the smallest wants first, the
// rest evenly among the larger ones. What is left of a value ends in "…". Where the rows have room
// for it all, the columns take the widths the window and their values ask for.
void fitRun(const std::vector<int>& run, int rows, QVector<int>& widths, const QVector<int>& floors,
            const QVector<int>& values) {
    int titles = 0, wanted = 0;
    std::vector<std::pair<int, int>> upToDesign, pastDesign, restOfDesign; // (pixels more, column)
    for (const int c : run) {
        const int need = std::max(floors[c], std::min(values[c], rows));
        const int design = widths[c];
        const int inDesign = std::min(need, design);
        titles += floors[c];
        wanted += std::max(design, need);
        if (inDesign > floors[c])
            upToDesign.emplace_back(inDesign - floors[c], c);
        if (need > inDesign)
            pastDesign.emplace_back(need - inDesign, c);
        if (design > inDesign)
            restOfDesign.emplace_back(design - inDesign, c);
        widths[c] = std::max(design, need);
    }
    if (wanted <= rows)
        return;
    for (const int c : run)
        widths[c] = floors[c];
    int room = rows - titles;
    for (const auto* wants : {&upToDesign, &pastDesign, &restOfDesign})
        room = shareOut(widths, *wants, room);
}

// Every column title in view where the grid's rows have room for them all. A grid too narrow for
// that scrolls sideways: its columns keep their widths, in runs from the first that its rows show
// together, and a value past its column gets only what its run can give (in a grid of every
// field, no more than valueCap), so that one long value never pushes the titles beside it out of
// view. widths: the design widths (at least floors); floors: what each column needs for its title
// and sample; values: what its values need.
void fitTitlesFirst(const QTableView& view, QVector<int>& widths, const QVector<int>& floors,
                    QVector<int> values, int valueCap) {
    const int rows = QueryModel::rowsWidth(view);
    int titles = 0;
    for (int c = 0; c < widths.size(); ++c)
        if (!view.isColumnHidden(c))
            titles += floors[c];
    const bool scrolls = titles > rows;
    if (scrolls && valueCap > 0)
        for (int c = 0; c < widths.size(); ++c)
            values[c] = std::min(values[c], std::max(widths[c], valueCap));
    const QVector<int> runBy = scrolls ? widths : floors;
    std::vector<int> run;
    int inRun = 0;
    for (int c = 0; c < widths.size(); ++c) {
        if (view.isColumnHidden(c))
            continue;
        if (!run.empty() && inRun + runBy[c] > rows) {
            fitRun(run, rows, widths, floors, values);
            run.clear();
            inRun = 0;
        }
        run.push_back(c);
        inRun += runBy[c];
    }
    fitRun(run, rows, widths, floors, values);
}

// What the grid has beyond the columns' widths goes to the columns in proportion to their design
// widths; the last shown column takes what the rounding leaves.
void fillGrid(const QTableView& view, QVector<int>& widths, const QVector<int>& design) {
    int room = QueryModel::rowsWidth(view), designTotal = 0, last = -1;
    for (int c = 0; c < widths.size(); ++c) {
        if (view.isColumnHidden(c))
            continue;
        room -= widths[c];
        designTotal += design[c];
        last = c;
    }
    if (room <= 0 || designTotal <= 0)
        return;
    int given = 0;
    for (int c = 0; c < last; ++c) {
        if (view.isColumnHidden(c))
            continue;
        const int more = room * design[c] / designTotal;
        widths[c] += more;
        given += more;
    }
    widths[last] += room - given;
}

} // namespace

QueryModel::QueryModel(Query& query, QObject* parent) : QAbstractTableModel(parent), m_query(query) {
    connect(&m_query, &Query::opened, this, &QueryModel::refresh);
    connect(&m_query, &Query::closed, this, &QueryModel::refresh);
    connect(&m_query, &Query::rowInserted, this, &QueryModel::refresh);
    connect(&m_query, &Query::rowRemoved, this, &QueryModel::refresh);
    connect(&m_query, &Query::rowChanged, this, [this](int row) {
        if (row >= 0 && !m_shown.isEmpty())
            emit dataChanged(index(row, 0), index(row, int(m_shown.size()) - 1));
    });
    connect(&m_query, &Query::currentChanged, this, &QueryModel::currentRowChanged);
    refresh();
}

void QueryModel::setColumns(const QList<Column>& columns) {
    m_columns = columns;
    refresh();
}

void QueryModel::refresh() {
    // The grids waiting for an open query are linked before it is shown.
    if (m_query.Active())
        wake();
    beginResetModel();
    m_shown.clear();
    m_fieldIndex.clear();
    if (m_query.Active()) {
        if (m_columns.isEmpty()) {
            for (const QString& name : m_query.FieldNames())
                m_shown.push_back({name, name, 64});
        } else {
            m_shown = m_columns;
        }
        for (const Column& c : std::as_const(m_shown)) {
            const Field f = m_query.FindField(c.field);
            m_fieldIndex.push_back(f.isValid() ? f.index() : -1);
        }
    } else {
        m_shown = m_columns;
        m_fieldIndex.fill(-1, m_shown.size());
    }
    endResetModel();
    emit refreshed();
    emit currentRowChanged(currentRow());
}

void QueryModel::setScale(int num, int den) {
    if (den <= 0)
        return;
    m_scaleNum = num;
    m_scaleDen = den;
    emit scaleChanged();
}

int QueryModel::rowsWidth(const QTableView& view) {
    int room = view.viewport()->width();
    if (!view.verticalScrollBar()->isVisible() && view.model() &&
        view.model()->rowCount() * view.verticalHeader()->defaultSectionSize() > view.viewport()->height())
        room -= view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    return room;
}

int QueryModel::atScale(int designPixels) const {
    return int(std::lround(double(designPixels) * m_scaleNum / m_scaleDen));
}

int QueryModel::shownWidth(int column, const QHeaderView* header) const {
    if (column < 0 || column >= m_shown.size())
        return 0;
    return std::max(atScale(m_shown[column].width), neededWidth(column, header));
}

int QueryModel::titleWidth(int column, const QHeaderView* header) const {
    if (!header || column < 0 || column >= m_shown.size())
        return 0;
    const Column& c = m_shown[column];
    int needed = 0;
    if (!c.title.isEmpty()) {
        // The header draws its title inside a margin on either side, in bold while the section is
        // highlighted.
        QFont font = header->font();
        if (header->highlightSections())
            font.setBold(true);
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        needed = advance(font, c.title) + 2 * margin;
    }
    // The header gives no section less.
    return std::max(needed, header->minimumSectionSize());
}

int QueryModel::neededWidth(int column, const QHeaderView* header) const {
    if (!header || column < 0 || column >= m_shown.size())
        return 0;
    const Column& c = m_shown[column];
    int needed = titleWidth(column, header);
    if (!c.sample.isEmpty() && header->parentWidget()) {
        const QWidget* grid = header->parentWidget();
        needed = std::max(needed, cellWidth(grid, advance(grid->font(), c.sample)));
    }
    return needed;
}

int QueryModel::valuesWidth(int column, const QWidget* grid) const {
    const int field = fieldOf(column);
    if (field < 0 || !m_query.Active())
        return 0;
    const QFont font = grid->font();
    int widest = 0;
    const int rows = std::min(m_query.RecordCount(), RowsMeasured);
    for (int r = 0; r < rows; ++r)
        widest = std::max(widest, advance(font, m_query.displayTextAt(r, field)));
    return widest > 0 ? cellWidth(grid, widest) : 0;
}

int QueryModel::currentRow() const {
    return m_query.Active() ? m_query.RecNo() - 1 : -1;
}

void QueryModel::setCurrentRow(int row) {
    if (m_query.Active() && row >= 0 && row != currentRow())
        m_query.setRecNo(row + 1);
}

int QueryModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !m_query.Active())
        return 0;
    return m_query.RecordCount();
}

int QueryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || !m_query.Active())
        return {};
    const int field = fieldOf(index.column());
    if (field < 0 || index.row() >= m_query.RecordCount())
        return {};
    // A cell is one line: a value stored with breaks or tabs shows one blank in their place.
    return OneLine::flatten(m_query.displayTextAt(index.row(), field));
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_shown.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_shown[section].title;
    return {};
}

namespace {
// The model a grid waits for, until it wakes.
constexpr char WaitingFor[] = "queryModelWaiting";
} // namespace

QueryModel::~QueryModel() {
    for (QTableView* v : std::as_const(m_waiting))
        if (v && v->property(WaitingFor).value<QObject*>() == this)
            v->setProperty(WaitingFor, QVariant());
}

QueryModel* QueryModel::of(const QAbstractItemView* view) {
    if (auto* m = qobject_cast<QueryModel*>(view->model()))
        return m;
    return qobject_cast<QueryModel*>(view->property(WaitingFor).value<QObject*>());
}

void QueryModel::wake() {
    if (m_awake)
        return;
    m_awake = true;
    const auto waiting = std::exchange(m_waiting, {});
    for (QTableView* v : waiting) // a grid given another model meanwhile keeps it
        if (v && v->property(WaitingFor).value<QObject*>() == this)
            linkView(v);
}

void QueryModel::wakeGrids(const QWidget* window) {
    for (QTableView* v : window->findChildren<QTableView*>())
        if (!v->model())
            if (QueryModel* m = of(v))
                m->wake();
}

void QueryModel::attachView(QTableView* view) {
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    // A value its column cuts shows as much of itself as fits ("BLUE CHEQ..."), not its first word.
    view->setWordWrap(false);
    new ShowHook(
        view,
        [this, view] {
            if (view->model() == this)
                applyWidths(view);
            else
                wake(); // linking the grid applies the widths
        },
        [this] { return m_fills; });
    if (m_awake || view->isVisible()) {
        wake(); // the model's grids that wait are linked with this one
        linkView(view);
        return;
    }
    view->setProperty(WaitingFor, QVariant::fromValue(static_cast<QObject*>(this)));
    m_waiting.push_back(view);
}

void QueryModel::applyWidths(QTableView* view) {
    // A grid not on the screen takes its widths when it is shown: its fonts may still change
    // (the window's scaling), and measuring texts costs time while the program starts.
    if (!view->isVisible())
        return;
    const int n = int(m_shown.size());
    QVector<int> widths(n), values(n);
    for (int i = 0; i < n; ++i) {
        widths[i] = shownWidth(i, view->horizontalHeader());
        values[i] = m_columns.isEmpty() || !view->isColumnHidden(i) ? valuesWidth(i, view) : 0;
    }
    if (view->model() == this) {
        QVector<int> floors(n);
        for (int i = 0; i < n; ++i)
            floors[i] = neededWidth(i, view->horizontalHeader());
        fitTitlesFirst(*view, widths, floors, values, m_columns.isEmpty() ? atScale(3 * Column{}.width) : 0);
    }
    if (m_fills && !m_columns.isEmpty() && m_query.Active()) {
        QVector<int> design(n);
        for (int i = 0; i < n; ++i)
            design[i] = m_shown[i].width;
        fillGrid(*view, widths, design);
    }
    for (int i = 0; i < m_shown.size(); ++i)
        view->setColumnWidth(i, widths[i]);
    emit widthsApplied(view);
}

void QueryModel::linkView(QTableView* view) {
    view->setProperty(WaitingFor, QVariant());
    view->setModel(this);
    auto showCurrent = [this, view](int row) {
        if (m_following)
            return;
        m_following = true;
        if (row >= 0 && row < rowCount())
            view->setCurrentIndex(index(row, std::max(0, view->currentIndex().column())));
        else
            view->clearSelection();
        m_following = false;
    };
    connect(this, &QAbstractItemModel::modelReset, view, [this, view] { applyWidths(view); });
    connect(this, &QueryModel::scaleChanged, view, [this, view] { applyWidths(view); });
    connect(this, &QueryModel::currentRowChanged, view, showCurrent);
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this, view](const QModelIndex& current) {
                if (m_following || !current.isValid())
                    return;
                m_following = true;
                // A pending edit that cannot be posted is shown; the cursor stays, and so does the grid.
                if (!guarded([&] { setCurrentRow(current.row()); })) {
                    const int row = currentRow();
                    if (row >= 0)
                        view->setCurrentIndex(index(row, current.column()));
                }
                m_following = false;
            });
    applyWidths(view);
    showCurrent(currentRow());
}
