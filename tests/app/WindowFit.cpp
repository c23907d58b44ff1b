#include "WindowFit.h"
#include "FieldFit.h"
#include "TOffice97Button.h"
#include "TPDJButton.h"
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <cmath>

namespace WindowFit {
namespace {

QString nameOf(const QWidget* w) {
    const QString name = w->objectName().isEmpty() ? QStringLiteral("(unnamed)") : w->objectName();
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), name);
}

// The text a button, tab or group title shows: "&&" is one ampersand, a single one marks the
// accelerator and is not drawn.
QString shownText(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// In whole pixels, rounded up: a text a fraction wider than its room is elided or clipped.
int advance(const QFont& font, const QString& text) {
    const QFontMetricsF fm(font);
    qreal w = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line));
    return int(std::ceil(w));
}

// A text's advance and height, line by line.
QSize textSize(const QFont& font, const QString& text) {
    const QFontMetrics fm(font);
    return QSize(advance(font, text), fm.height() + int(text.count(QLatin1Char('\n'))) * fm.lineSpacing());
}

class Findings {
public:
    void add(const QWidget* w, const QString& text, const QString& why) {
        const QString line = QStringLiteral("%1 \"%2\": %3").arg(nameOf(w), text, why);
        if (!m_lines.contains(line))
            m_lines << line;
    }
    // Text of w needs need (width x height) and gets room.
    void fit(const QWidget* w, const QString& text, QSize need, QSize room) {
        if (need.width() > room.width() || need.height() > room.height())
            add(w, text,
                QStringLiteral("needs %1 x %2, has %3 x %4")
                    .arg(need.width())
                    .arg(need.height())
                    .arg(room.width())
                    .arg(room.height()));
    }
    QStringList lines() const { return m_lines; }

private:
    QStringList m_lines;
};

// Content of a scroll area's viewport may lie outside it: it scrolls.
bool inViewport(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()))
            if (area->viewport() == p)
                return true;
    return false;
}

// A control reaching past its parent (or the parent past its own, up to the window) is cut.
void checkInsideParents(const QWidget* w, const QString& text, Findings& out) {
    for (const QWidget* c = w; c && !c->isWindow() && c->parentWidget(); c = c->parentWidget()) {
        const QRect inParent = c->geometry();
        if (!c->parentWidget()->rect().contains(inParent)) {
            out.add(w, text,
                    QStringLiteral("%1 at %2,%3 %4 x %5 reaches past %6 (%7 x %8)")
                        .arg(nameOf(c))
                        .arg(inParent.x())
                        .arg(inParent.y())
                        .arg(inParent.width())
                        .arg(inParent.height())
                        .arg(nameOf(c->parentWidget()))
                        .arg(c->parentWidget()->width())
                        .arg(c->parentWidget()->height()));
            return;
        }
    }
}

void checkLabel(QLabel* l, Findings& out) {
    const QString text = l->text();
    if (text.isEmpty() || !l->pixmap().isNull())
        return;
    const bool rich = l->textFormat() == Qt::RichText ||
                      (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich)
        return;
    const int m = l->margin();
    const QRect room = l->contentsRect().adjusted(m, m, -m, -m);
    const QFont f = l->font();
    if (l->wordWrap()) {
        const QRect br = QFontMetrics(f).boundingRect(QRect(0, 0, room.width(), 100000),
                                                      int(Qt::TextWordWrap | l->alignment()), text);
        out.fit(l, text, br.size(), room.size());
    } else {
        out.fit(l, text, textSize(f, text), room.size());
    }
    checkInsideParents(l, text, out);
}

// Push buttons, check boxes and radio buttons: the text in the room the style gives their contents.
void checkButton(QAbstractButton* b, QStyle::SubElement contents, Findings& out) {
    const QString text = shownText(b->text());
    if (text.isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (auto* push = qobject_cast<QPushButton*>(b); push && push->isFlat())
        opt.features |= QStyleOptionButton::Flat;
    QRect room = b->style()->subElementRect(contents, &opt, b);
    if (contents == QStyle::SE_PushButtonContents && !b->icon().isNull())
        room.setWidth(room.width() - b->iconSize().width() - 4);
    out.fit(b, text, textSize(b->font(), text), room.size());
    checkInsideParents(b, text, out);
}

// Whether font is the narrowest fitLine goes to from the control's: two thirds of its size.
bool narrowest(const QFont& font, const QFont& controls) {
    if (controls.pixelSize() > 0)
        return font.pixelSize() <= (controls.pixelSize() * 2 + 2) / 3;
    return font.pointSizeF() <= controls.pointSizeF() * 2 / 3 + 0.01;
}

// A caption narrowed or ended in "…" to fit reads from its start and stays in its room; it ends in
// "…" only once it is as narrow as it may be.
void checkFittedLine(const QWidget* w, const QString& text, const FittedLine& line, int room, Findings& out) {
    const bool cut = line.text.endsWith(QChar(0x2026)) && line.text != text;
    const QString start = cut ? line.text.chopped(1) : line.text;
    if (!text.startsWith(start) || (line.text != text && start.isEmpty()))
        out.add(w, text, QStringLiteral("shows \"%1\", not its start").arg(line.text));
    else if (cut && !narrowest(line.font, w->font()))
        out.add(w, text, QStringLiteral("ends in \u2026 before it is narrowed"));
    else if (advance(line.font, line.text) > room)
        out.add(w, text,
                QStringLiteral("\"%1\" needs %2, has %3")
                    .arg(line.text)
                    .arg(advance(line.font, line.text))
                    .arg(room));
}

void checkPdjButton(TPDJButton* b, Findings& out) {
    if (b->marginColor() == clNone) {
        if (!b->text().isEmpty() && b->icon().isNull()) {
            checkFittedLine(b, b->text(), b->plainCaption(), b->plainRoom().width(), out);
            checkInsideParents(b, b->text(), out);
        } else {
            checkButton(b, QStyle::SE_PushButtonContents, out);
        }
        return;
    }
    const QString text = b->text();
    if (text.isEmpty())
        return;
    const QRect room = b->captionRoom();
    const QFontMetrics fm(b->font());
    const QRect br = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::AlignCenter | Qt::TextWordWrap, text);
    // A word wider than the room is broken inside the word.
    int widestWord = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widestWord = std::max(widestWord, fm.horizontalAdvance(word));
    out.fit(b, text, QSize(std::max(br.width(), widestWord), br.height()), room.size());
    checkInsideParents(b, text, out);
}

void checkFlatButton(TOffice97Button* b, Findings& out) {
    const QString text = b->Caption();
    if (text.isEmpty())
        return;
    b->PaintFace(); // refreshes the wrap in the font the face is painted in now
    const QStringList lines = b->CaptionLines();
    const QFontMetrics fm(b->font());
    if (lines.isEmpty()) {
        out.add(b, text, QStringLiteral("the caption cannot be wrapped into %1 px").arg(b->width()));
    } else if (lines.join(QLatin1Char(' ')).simplified() != text.simplified()) {
        // Words compared: the blank a line breaks at may stay at the start of the next line.
        out.add(b, text, QStringLiteral("a word is broken: %1").arg(lines.join(QLatin1Char('|'))));
    } else {
        out.fit(b, text, QSize(0, fm.height() * int(lines.size())), QSize(b->width(), b->height() - 4));
    }
    checkInsideParents(b, text, out);
}

void checkTabBar(QTabBar* bar, Findings& out) {
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const QString text = shownText(bar->tabText(i));
        QStyleOptionTab opt;
        opt.initFrom(bar);
        opt.rect = bar->tabRect(i);
        opt.text = bar->tabText(i);
        opt.shape = bar->shape();
        opt.documentMode = bar->documentMode();
        opt.icon = bar->tabIcon(i);
        opt.iconSize = bar->iconSize();
        const QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar);
        out.fit(bar, text, textSize(bar->font(), text), room.size());
        if (!bar->rect().contains(bar->tabRect(i)))
            out.add(bar, text, QStringLiteral("the tab reaches past its bar (%1 wide)").arg(bar->width()));
    }
    checkInsideParents(bar, bar->tabText(0), out);
}

void checkGroupBox(QGroupBox* g, Findings& out) {
    const QString text = shownText(g->title());
    if (text.isEmpty())
        return;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = Qt::Alignment(g->alignment());
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    // The style makes the title's room from the text itself: it is cut only where the box ends
    // before the text does.
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    out.fit(g, text, QSize(label.left() + advance(g->font(), text), label.height()),
            QSize(g->width(), g->height()));
    checkInsideParents(g, text, out);
}

// A title's width in its header: bold while sections highlight, a margin on either side.
int titleNeed(const QHeaderView* h, int s) {
    QFont font = h->font();
    if (h->highlightSections())
        font.setBold(true);
    return advance(font, h->model()->headerData(s, Qt::Horizontal).toString()) +
           2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
}

void checkHeader(QHeaderView* h, Findings& out) {
    QAbstractItemModel* model = h->model();
    if (!model || h->orientation() != Qt::Horizontal)
        return;
    auto* view = qobject_cast<QAbstractScrollArea*>(h->parentWidget());
    const bool scrolls = view && view->horizontalScrollBar()->maximum() > 0;
    for (int s = 0; s < h->count(); ++s) {
        if (h->isSectionHidden(s) || h->sectionSize(s) == 0)
            continue;
        const QString text = model->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString();
        const QVariant fontData = model->headerData(s, Qt::Horizontal, Qt::FontRole);
        QFont font = fontData.isValid() ? fontData.value<QFont>() : h->font();
        if (h->highlightSections()) // the titles of selected columns are drawn bold
            font.setBold(true);
        const int left = h->sectionViewportPosition(s);
        QStyleOptionHeader opt;
        opt.initFrom(h);
        opt.section = s;
        opt.text = text;
        opt.rect = QRect(left, 0, h->sectionSize(s), h->height());
        opt.fontMetrics = QFontMetrics(font);
        const QRect room = h->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, h);
        if (!text.isEmpty())
            out.fit(h, text, textSize(font, text), room.size());
        // A column the grid cannot scroll to is cut where its viewport ends.
        if (!scrolls && left < h->viewport()->width() && left + h->sectionSize(s) > h->viewport()->width())
            out.add(h, text,
                    QStringLiteral("column %1 ends at %2, past the grid's %3 px")
                        .arg(s)
                        .arg(left + h->sectionSize(s))
                        .arg(h->viewport()->width()));
    }
    // A grid with room for every title shows them all: no long value pushes a column out of view.
    if (view) {
        int titles = 0;
        QStringList names;
        for (int s = 0; s < h->count(); ++s)
            if (!h->isSectionHidden(s)) {
                titles += std::max(titleNeed(h, s), h->minimumSectionSize());
                names << model->headerData(s, Qt::Horizontal).toString();
            }
        if (titles <= view->viewport()->width() && h->length() > view->viewport()->width())
            out.add(h, names.join(QLatin1Char('|')),
                    QStringLiteral("the titles need %1 px of the grid's %2, its columns take %3: not all in view")
                        .arg(titles)
                        .arg(view->viewport()->width())
                        .arg(h->length()));
    }
    checkInsideParents(qobject_cast<QWidget*>(h->parentWidget()) ? h->parentWidget() : h, QString(), out);
}

// What a cell takes beside its text: the focus frame's margin and a pixel on either side, the grid
// line, and the pixel the view's text layout may want beyond the advance (a value it finds a
// fraction too wide is elided), as the grids allow for.
int cellMargins(const QTableView* grid) {
    return 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1) + 2;
}

// An edit (or an editable combo's) whose text does not fit shows its start while the flyer is not
// in it: a ring, a colour or a name is read from its beginning. A read-only one shows it whole in a
// narrower font, or ending in "…".
void checkLineEdit(QLineEdit* e, Findings& out) {
    const QString text = e->text();
    if (text.isEmpty() || e->hasFocus() || e->echoMode() != QLineEdit::Normal)
        return;
    const int room = FieldFit::room(e);
    if (const std::optional<FittedLine> line = FieldFit::shown(e)) {
        checkFittedLine(e, text, *line, room, out);
        return;
    }
    if (advance(e->font(), text) <= room)
        return;
    if (e->isReadOnly())
        out.add(e, text, QStringLiteral("a read-only field cuts a text wider than its %1 px").arg(room));
    else if (e->cursorPosition() != 0)
        out.add(e, text, QStringLiteral("shows the end of a text wider than its %1 px, not its start").arg(room));
}

// The values of a grid's rows in view: a text wider than its column (less the cell's margins) is cut.
// Only where the grid had no room to give it (room beyond its columns, or to spare in the others)
// may a value be cut, and then it ends in "…"; a column wider than the rows is cut by them. A grid
// too narrow for its titles scrolls sideways, and there a value may be cut to keep the titles shown
// with it in view, ending in "…".
void checkCells(QTableView* grid, Findings& out) {
    QAbstractItemModel* model = grid->model();
    if (!model)
        return;
    const QHeaderView* h = grid->horizontalHeader();
    const int margins = cellMargins(grid);
    const int rows = std::min(model->rowCount(), 50);
    const bool scrolls = grid->horizontalScrollBar()->maximum() > 0;
    for (int r = 0; r < rows; ++r) {
        if (grid->isRowHidden(r) || grid->rowViewportPosition(r) > grid->viewport()->height())
            continue;
        for (int c = 0; c < model->columnCount(); ++c) {
            if (grid->isColumnHidden(c) || h->sectionSize(c) == 0)
                continue;
            const QString text = model->data(model->index(r, c), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            const QVariant fontData = model->data(model->index(r, c), Qt::FontRole);
            const QFont font = fontData.isValid() ? fontData.value<QFont>() : grid->font();
            const int need = advance(font, text) + margins;
            const int rowsWidth = grid->viewport()->width();
            if (need <= std::min(h->sectionSize(c), rowsWidth))
                continue;
            if (h->sectionSize(c) > rowsWidth) {
                out.add(grid, text,
                        QStringLiteral(
                            "its column (%1 px) is wider than the grid's rows (%2 px): cut by their edge")
                            .arg(h->sectionSize(c))
                            .arg(rowsWidth));
                continue;
            }
            // A column is given no more than the rows' width: it could not be scrolled to its end.
            const int spare = scrolls ? 0 : std::min(roomToSpare(grid, c), rowsWidth - h->sectionSize(c));
            const bool elides = !grid->wordWrap() && grid->textElideMode() == Qt::ElideRight;
            if (spare < need - h->sectionSize(c) && elides)
                continue;
            if (spare < need - h->sectionSize(c))
                out.add(grid, text, QStringLiteral("cut without ending in \u2026"));
            else
                out.add(grid, text,
                        QStringLiteral("the cell of column \"%1\" needs %2, has %3")
                            .arg(model->headerData(c, Qt::Horizontal).toString())
                            .arg(need)
                            .arg(h->sectionSize(c)));
        }
    }
}

// Lays out what a change of page has made visible.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QApplication::processEvents();
}

// Makes w visible as far as tab controls hide it: every tab control above it shows the page
// that holds it.
void reveal(QWidget* w, QWidget* window) {
    for (QWidget* c = w; c && c != window; c = c->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(c->parentWidget() ? c->parentWidget()->parentWidget() : nullptr))
            if (tabs->indexOf(c) >= 0)
                tabs->setCurrentWidget(c);
}

} // namespace

namespace {

QStringList outside(const QWidget* window, QRect area, QMargins frameMargins, const QString& where) {
    if ((window->windowFlags() & Qt::FramelessWindowHint) || window->windowType() == Qt::SplashScreen)
        frameMargins = QMargins();
    QStringList faults;
    const QRect frame(window->pos(), window->size().grownBy(frameMargins));
    if (!area.contains(frame))
        faults << QStringLiteral("frame %1,%2 %3 x %4 leaves the %5 %6,%7 %8 x %9")
                      .arg(frame.x())
                      .arg(frame.y())
                      .arg(frame.width())
                      .arg(frame.height())
                      .arg(where)
                      .arg(area.x())
                      .arg(area.y())
                      .arg(area.width())
                      .arg(area.height());
    const QSize minimum = window->minimumSize().expandedTo(window->minimumSizeHint()).grownBy(frameMargins);
    if (minimum.width() > area.width() || minimum.height() > area.height())
        faults << QStringLiteral("minimum size with its frame %1 x %2 exceeds the %3 %4 x %5")
                      .arg(minimum.width())
                      .arg(minimum.height())
                      .arg(where)
                      .arg(area.width())
                      .arg(area.height());
    return faults;
}

} // namespace

QStringList offScreen(const QWidget* window, QSize screen, QMargins frameMargins) {
    return outside(window, QRect(QPoint(0, 0), screen), frameMargins, QStringLiteral("screen"));
}

QStringList outsideArea(const QWidget* window, QRect area, QMargins frameMargins) {
    return outside(window, area, frameMargins, QStringLiteral("work area"));
}

QStringList cutTexts(QWidget* window, Look look) {
    settle();
    Findings out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->isWindow() || inViewport(w))
            continue;
        const bool grid = qobject_cast<QHeaderView*>(w) || qobject_cast<QTableView*>(w);
        if ((look == Look::GridsOnly && !grid) ||
            (look == Look::GridsAndFields && !grid && !qobject_cast<QLineEdit*>(w)))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            checkLabel(l, out);
        else if (auto* f = qobject_cast<TOffice97Button*>(w))
            checkFlatButton(f, out);
        else if (auto* p = qobject_cast<TPDJButton*>(w))
            checkPdjButton(p, out);
        else if (auto* b = qobject_cast<QPushButton*>(w))
            checkButton(b, QStyle::SE_PushButtonContents, out);
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            checkButton(c, QStyle::SE_CheckBoxContents, out);
        else if (auto* r = qobject_cast<QRadioButton*>(w))
            checkButton(r, QStyle::SE_RadioButtonContents, out);
        else if (auto* t = qobject_cast<QTabBar*>(w))
            checkTabBar(t, out);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            checkGroupBox(g, out);
        else if (auto* h = qobject_cast<QHeaderView*>(w))
            checkHeader(h, out);
        else if (auto* grid = qobject_cast<QTableView*>(w))
            checkCells(grid, out);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            checkLineEdit(e, out);
    }
    return out.lines();
}

int roomToSpare(const QTableView* grid, int column) {
    const QAbstractItemModel* model = grid->model();
    const QHeaderView* h = grid->horizontalHeader();
    if (!model)
        return 0;
    const int rows = std::min(model->rowCount(), 50);
    int used = 0, slack = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (grid->isColumnHidden(c))
            continue;
        used += h->sectionSize(c);
        if (c == column)
            continue;
        int need = std::max(titleNeed(h, c), h->minimumSectionSize());
        for (int r = 0; r < rows; ++r)
            need = std::max(need, advance(grid->font(), model->index(r, c).data().toString()) + cellMargins(grid));
        slack += std::max(0, h->sectionSize(c) - need);
    }
    return std::max(0, grid->viewport()->width() - used) + slack;
}

QStringList cutTextsOnEveryPage(QWidget* window, Look look) {
    QStringList all = cutTexts(window, look);
    const auto addNew = [&all](const QStringList& lines) {
        for (const QString& l : lines)
            if (!all.contains(l))
                all << l;
    };
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            reveal(tabs->widget(i), window);
            tabs->setCurrentIndex(i);
            addNew(cutTexts(window, look));
        }
        tabs->setCurrentIndex(was);
    }
    return all;
}

} // namespace WindowFit
