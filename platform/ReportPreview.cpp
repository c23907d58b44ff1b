#include "ReportPreview.h"
#include "Dialogs.h"
#include "Guarded.h"
#include "ReportFiles.h"
#include "ReportOutput.h"
#include "ReportUnits.h"
#include "WrapLayout.h"
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

ReportPreview::ReportPreview(ReportDocument doc, QWidget* parent) : QDialog(parent), m_doc(std::move(doc)) {
    buildUi();
    connectSignals();
    refresh();
}

void ReportPreview::buildUi() {
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(m_doc.title.isEmpty() ? QStringLiteral("Print Preview")
                                         : QStringLiteral("Print Preview - %1").arg(m_doc.title));
    auto make = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        // As wide as its caption needs, not the style's wider least width: the bar fits one row
        // from 800 pixels on.
        b->setFixedWidth(std::max(b->fontMetrics().horizontalAdvance(text) + 28, 56));
        return b;
    };
    FirstButton = make("FirstButton", QStringLiteral("First"));
    PriorButton = make("PriorButton", QStringLiteral("Prior"));
    NextButton = make("NextButton", QStringLiteral("Next"));
    LastButton = make("LastButton", QStringLiteral("Last"));
    WholePageButton = make("WholePageButton", QStringLiteral("Whole Page"));
    PageWidthButton = make("PageWidthButton", QStringLiteral("Page Width"));
    FullSizeButton = make("FullSizeButton", QStringLiteral("100 %"));
    PrintButton = make("PrintButton", QStringLiteral("Print"));
    CloseButton = make("CloseButton", QStringLiteral("Close"));
    PageLabel = new QLabel(this);
    PageLabel->setObjectName(QStringLiteral("PageLabel"));

    // "Page 10 of 12" does not move the buttons after it as the pages turn.
    PageLabel->setMinimumWidth(PageLabel->fontMetrics().horizontalAdvance(QStringLiteral("Page 000 of 000")));
    PageLabel->setAlignment(Qt::AlignCenter);

    // The tool bar's groups (paging, zoom, output) wrap where the screen is too narrow for one row.
    auto* bar = new WrapLayout;
    bar->setSpacing(6);
    const auto group = [this, bar](std::initializer_list<QWidget*> members) {
        auto* g = new QWidget(this);
        auto* row = new QHBoxLayout(g);
        row->setContentsMargins(0, 0, 0, 0);
        for (QWidget* w : members)
            row->addWidget(w);
        bar->addGap(bar->count() ? 10 : 0);
        bar->addWidget(g);
    };
    group({FirstButton, PriorButton, PageLabel, NextButton, LastButton});
    group({WholePageButton, PageWidthButton, FullSizeButton});
    group({PrintButton, CloseButton});

    m_view = new QLabel;
    m_view->setAlignment(Qt::AlignCenter);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("PageArea"));
    m_scroll->setWidget(m_view);
    m_scroll->setWidgetResizable(true);
    m_scroll->setAlignment(Qt::AlignCenter);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);

    // Within the work area with the window manager's frame, centred on it.
    const QRect area = Dialogs::instance().workArea();
    const QMargins frame = Dialogs::instance().windowFrame();
    const QSize room = area.size().shrunkBy(frame);
    const QSize size = QSize(900, 1000).boundedTo(area.size() * 9 / 10).boundedTo(room);
    resize(size);
    move(area.x() + (area.width() - size.grownBy(frame).width()) / 2,
         area.y() + (area.height() - size.grownBy(frame).height()) / 2);
}

void ReportPreview::connectSignals() {
    connect(FirstButton, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(PriorButton, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(NextButton, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(LastButton, &QPushButton::clicked, this, [this] { showPage(m_doc.pageCount() - 1); });
    connect(WholePageButton, &QPushButton::clicked, this, [this] { setZoom(Zoom::WholePage); });
    connect(PageWidthButton, &QPushButton::clicked, this, [this] { setZoom(Zoom::PageWidth); });
    connect(FullSizeButton, &QPushButton::clicked, this, [this] { setZoom(Zoom::FullSize); });
    connectHandler(PrintButton, &QPushButton::clicked, this, &ReportPreview::PrintButtonClick);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

void ReportPreview::showPage(int page) {
    m_page = qBound(0, page, qMax(0, m_doc.pageCount() - 1));
    refresh();
}

void ReportPreview::setZoom(Zoom zoom) {
    m_zoom = zoom;
    refresh();
}

double ReportPreview::pageDpi() const {
    if (m_doc.pageCount() == 0)
        return ReportUnits::DesignDpi;
    const QSizeF page = m_doc.pages[size_t(m_page)].size; // design pixels
    // The area inside the scroll area's frame, whether or not scroll bars show: the fit must not
    // depend on the scroll bars it makes appear. At page width the vertical bar is allowed for.
    QSize room = m_scroll->contentsRect().size() - QSize(16, 16);
    double scale = 1.0;
    if (m_zoom == Zoom::WholePage) {
        scale = qMin(room.width() / page.width(), room.height() / page.height());
    } else if (m_zoom == Zoom::PageWidth) {
        room.rwidth() -= m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
        scale = room.width() / page.width();
    }
    return ReportUnits::DesignDpi * qMax(0.1, scale);
}

void ReportPreview::refresh() {
    const int n = m_doc.pageCount();
    PageLabel->setText(QStringLiteral("Page %1 of %2").arg(n ? m_page + 1 : 0).arg(n));
    FirstButton->setEnabled(m_page > 0);
    PriorButton->setEnabled(m_page > 0);
    NextButton->setEnabled(m_page + 1 < n);
    LastButton->setEnabled(m_page + 1 < n);
    PrintButton->setEnabled(n > 0);
    if (n == 0) {
        m_view->clear();
        return;
    }
    const double ratio = devicePixelRatioF();
    QImage img = ReportFiles::renderImage(m_doc, m_page, pageDpi() * ratio);
    img.setDevicePixelRatio(ratio);
    m_view->setPixmap(QPixmap::fromImage(img));
}

// The page is fitted to the page area, whose size is known only once the window's layout has placed
// it (after the window's own resize, when it is first shown).
bool ReportPreview::eventFilter(QObject* watched, QEvent* e) {
    if (watched == m_scroll && e->type() == QEvent::Resize && m_zoom != Zoom::FullSize)
        refresh();
    return QDialog::eventFilter(watched, e);
}

void ReportPreview::PrintButtonClick() {
    if (ReportOutput::print(m_doc))
        m_printed = true;
}
