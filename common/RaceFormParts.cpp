/*
 * Equips widgets with focus handlers, level labels, grid settings and column looks. Focus filters
 * and column delegates are created as children of the widget they serve, so they are destroyed
 * with it and callers keep no pointer to them. For a grid, makeGrid comes first; fitRows measures
 * the font as it is at the call, so it has to run again after the font changes.
 */
#include "RaceFormParts.h"
#include "Dialogs.h"
#include "Guarded.h"
#include "ScaleAndCentre.h"
#include "TPDJButton.h"
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPalette>
#include <QStyledItemDelegate>
#include <QTableView>
#include <cmath>

namespace RaceFormParts {

namespace {

// Each filter serves one handler and one event type; a widget may carry several.
class FocusFilter : public QObject {
public:
    FocusFilter(QWidget* w, QEvent::Type type, std::function<void()> handler)
        : QObject(w), m_type(type), m_handler(std::move(handler)) {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == m_type) {
            // The cast holds because m_type is FocusIn or FocusOut, the two types onExit and
            // onEnter pass.
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                guarded(m_handler);
        }
        // The event is passed on, so the widget still does its own focus work, after the handler
        // has run.
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_handler;
};

class ColumnLook : public QStyledItemDelegate {
public:
    ColumnLook(QObject* parent, Qt::Alignment alignment, TColor background, bool bold)
        : QStyledItemDelegate(parent), m_alignment(alignment), m_background(background), m_bold(bold) {}

    bool looks(Qt::Alignment alignment, TColor background, bool bold) const {
        return m_alignment == alignment && m_background == background && m_bold == bold;
    }

protected:
    // The base call fills the option from the model first; clNone or a false bold then leaves the
    // model's background or font as it was.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = m_alignment | Qt::AlignVCenter;
        if (m_background != clNone)
            option->backgroundBrush = QBrush(m_background.toQColor());
        if (m_bold)
            option->font.setBold(true);
    }

private:
    Qt::Alignment m_alignment;
    TColor m_background;
    bool m_bold;
};

} // namespace

void onExit(QWidget* w, std::function<void()> handler) {
    new FocusFilter(w, QEvent::FocusOut, std::move(handler));
}

void onEnter(QWidget* w, std::function<void()> handler) {
    new FocusFilter(w, QEvent::FocusIn, std::move(handler));
}

// With the default rounding mode, heights 20 and 15 give 2.5 and so an offset of 2, while 21 and
// 14 give 3.5 and so 4. A label taller than its field starts above it.
int levelTop(int fieldTop, int fieldHeight, int labelHeight) {
    return fieldTop + int(std::nearbyint((fieldHeight - labelHeight) / 2.0));
}

void levelLabel(QLabel* label, const QWidget* field) {
    label->move(label->x(), levelTop(field->y(), field->height(), label->height()));
}

QTableView* makeGrid(QWidget* parent, const char* name) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    QFont titles = grid->horizontalHeader()->font();
    titles.setBold(true);
    grid->horizontalHeader()->setFont(titles);
    grid->horizontalHeader()->setHighlightSections(false);
    return grid;
}

void fitRows(QTableView* grid) {
    // A font 16 pixels high gives rows of 20 and a title row of 22.
    const int h = grid->fontMetrics().height() + 4;
    grid->verticalHeader()->setMinimumSectionSize(h);
    grid->verticalHeader()->setDefaultSectionSize(h);
    grid->horizontalHeader()->setFixedHeight(h + 2);
}

void setColumnLook(QTableView* grid, int column, Qt::Alignment alignment, TColor background, bool bold) {
    // Columns of one look share one delegate (the spreadsheet's grids have fifty such columns).
    for (QObject* child : grid->children())
        if (auto* look = dynamic_cast<ColumnLook*>(child); look && look->looks(alignment, background, bold)) {
            grid->setItemDelegateForColumn(column, look);
            return;
        }
    // The view does not take ownership of a delegate; as a child of the grid it is freed with it
    // and found by the search above next time.
    grid->setItemDelegateForColumn(column, new ColumnLook(grid, alignment, background, bold));
}

TPDJButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new TPDJButton(caption, parent);
    b->setObjectName(name);
    return b;
}

void onDesktop(QWidget* caption) {
    QPalette light = caption->palette();
    // Only the text colour changes; the rest of the caption's palette is kept.
    light.setColor(QPalette::WindowText, clWhite.toQColor());
    caption->setPalette(light);
}

} // namespace RaceFormParts
