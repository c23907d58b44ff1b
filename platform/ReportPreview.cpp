#include "ReportPreview.h"
#include "Guarded.h"
#include "ReportFiles.h"
#include "ReportOutput.h"
#include "ReportUnits.h"
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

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

    auto* bar = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(FirstButton), static_cast<QWidget*>(PriorButton),
                       static_cast<QWidget*>(PageLabel), static_cast<QWidget*>(NextButton),
                       static_cast<QWidget*>(LastButton)})
        bar->addWidget(w);
    bar->addSpacing(16);
    bar->addWidget(WholePageButton);
    bar->addWidget(PageWidthButton);
    bar->addWidget(FullSizeButton);
    bar->addStretch(1);
    bar->addWidget(PrintButton);
    bar->addWidget(CloseButton);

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

    QSize size(900, 1000);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        size = size.boundedTo(s->availableSize() * 9 / 10);
    resize(size);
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
    ReportOutput::print(m_doc);
}
