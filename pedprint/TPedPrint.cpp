/*
 * Runs the window in which a pedigree style is picked and then printed or saved as PDF. Its style
 * buttons and previews come from the PedigreeStyles table, so a new row there brings its button
 * along. A click on a style marks it, takes a snapshot of the pedigree window, computes the texts
 * and applies them to the style's layouts; Print and Create PDF then output those layouts as they
 * stand. The two steps are joined by the global PedigreeStyle, which holds the marked code, and by
 * m_failed, which keeps the error of a style whose fill failed and bars its output.
 */
#include "TPedPrint.h"

#include "Application.h"
#include "Connection.h"
#include "CorvaneError.h"
#include "Dialogs.h"
#include "Guarded.h"
#include "Paths.h"
#include "PedigreeLayout.h"
#include "PedigreeSnapshot.h"
#include "PedigreeSource.h"
#include "PedigreeStyles.h"
#include "Query.h"
#include "Report.h"
#include "ReportOutput.h"
#include "ReportRenderer.h"
#include "ScaleAndCentre.h"
#include "Shell.h"
#include "TPDJButton.h"
#include "PedigreeRing.h"
#include "TPedigree.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

// 0 is the code of no style, so until one is marked outputRow finds no row and both output buttons
// do nothing.
int PedigreeStyle = 0;

namespace {

const TColor Red{0x0000FF};

QFont designFont(int pixelHeight, bool bold) {
    // The face every window was measured in, not the desktop's "Sans Serif".
    QFont f(QApplication::font().family());
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    return f;
}

void paintPanel(QWidget* w, TColor c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c.toQColor());
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// The caption's colour while enabled; a disabled button keeps the greyed caption.
void setCaptionColour(QWidget* w, const QColor& c) {
    QPalette pal = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::ButtonText, c);
        pal.setColor(group, QPalette::WindowText, c);
    }
    w->setPalette(pal);
}

// Gives nullptr when no form of that name and class is found. ResetStyleButtons uses the result
// unchecked, so it may run only while the window exists.
TPedPrint* pedPrint() {
    return qobject_cast<TPedPrint*>(app().form(QStringLiteral("PedPrint")));
}

} // namespace

void ResetStyleButtons() {
    TPedPrint* w = pedPrint();
    for (const PedigreeStyleRow& row : PedigreeStyles::rows()) {
        TPDJButton* b = w->styleButton(row.code);
        b->setFaceColor(clCream);
        setCaptionColour(b, Qt::black);
        w->preview(row.code)->hide();
    }
}

TPedPrint::TPedPrint(Connection& database1, QWidget* parent)
    : TForm(parent), Query1(new Query(database1, this)), loftOf(&PedigreeSource::of) {
    // Must come before the connections below, which need the buttons it creates.
    buildUi();
    for (const PedigreeStyleRow& row : PedigreeStyles::rows()) {
        // The handler captures the number by value, since it runs long after the loop has ended.
        const int code = row.code;
        connectHandler(styleButton(code), &QPushButton::clicked, this, [this, code] { selectStyle(code); });
    }
    connectHandler(PDJButton16, &QPushButton::clicked, this, &TPedPrint::PDJButton16Click);
    connectHandler(PDJButton17, &QPushButton::clicked, this, &TPedPrint::PDJButton17Click);
    connectHandler(PDJButton18, &QPushButton::clicked, this, &TPedPrint::PDJButton18Click);
}

void TPedPrint::buildUi() {
    setCaption(QStringLiteral("Pedigree Style"));
    setFont(designFont(11, false));
    resize(617, 402);
    paintPanel(this, clBackground);

    // Of place only the top left corner is used; the size follows from the caption.
    auto label = [this](QWidget* parent, const char* name, const QString& caption, QRect place, const QFont& font,
                        const QColor& colour) {
        auto* l = new QLabel(caption, parent);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(font);
        setCaptionColour(l, colour);
        // As wide as its caption (the design's widths were measured in another font).
        l->move(place.topLeft());
        l->adjustSize();
        return l;
    };
    const QFont stepFont = designFont(16, true); // the design's 14 pt, narrower in this face
    Label3 = label(this, "Label3", QStringLiteral("Step 1 - Select Pedigree Style"), QRect(184, 8, 279, 24), stepFont,
                   clCream.toQColor());
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 40, 617, 265);
    paintPanel(Panel1, clSkyBlue);
    Label1 = label(Panel1, "Label1", QStringLiteral("New Formats "), QRect(208, 6, 0, 0), designFont(11, true), Qt::red);
    Label2 = label(Panel1, "Label2", QStringLiteral("Old Formats "), QRect(432, 6, 0, 0), designFont(11, true), Qt::red);
    Label4 = label(this, "Label4", QStringLiteral("Step 2 - What do you want to do with this pedigree?"),
                   QRect(72, 312, 480, 24), stepFont, clCream.toQColor());
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, 344, 617, 49);
    paintPanel(Panel2, clSkyBlue);

    auto button = [](QWidget* parent, int number, const QString& caption, QPoint place) {
        auto* b = new TPDJButton(caption, parent);
        b->setObjectName(QStringLiteral("PDJButton%1").arg(number));
        b->setGeometry(QRect(place, QSize(137, 41)));
        b->setFaceColor(clCream);
        b->setMarginColor(clLime);
        b->setHotTrackColor(Red);
        setCaptionColour(b, Qt::black);
        return b;
    };
    for (const PedigreeStyleRow& row : PedigreeStyles::rows()) {
        auto* image = new QLabel(Panel1);
        image->setObjectName(QStringLiteral("Image%1").arg(row.image));
        image->setGeometry(row.previewBox);
        image->setScaledContents(true);
        // Previews are indexed by image number and buttons by style code, two separate numberings:
        // style 10 has button 10 but preview 1. A number beyond either array makes at() throw
        // while the window is being built.
        m_previews.at(size_t(row.image)) = image;
        TPDJButton* b = button(Panel1, row.code, row.caption, row.place);
        b->setEnabled(bool(row.fill)); // a style whose layouts have not landed yet
        m_styleButtons.at(size_t(row.code)) = b;
    }
    PDJButton18 = button(Panel2, 18, QStringLiteral("Print"), QPoint(24, 4));
    PDJButton17 = button(Panel2, 17, QStringLiteral("Create PDF"), QPoint(168, 4));
    PDJButton16 = button(Panel2, 16, QStringLiteral("Cancel"), QPoint(456, 4));

    QWidget* previous = nullptr;
    std::vector<QWidget*> order;
    for (int code : PedigreeStyles::tabOrder())
        order.push_back(styleButton(code));
    // The tab order runs through the styles first, then Print, Create PDF and Cancel. The buttons
    // must all exist by now, as setTabOrder links them in pairs.
    order.insert(order.end(), {PDJButton18, PDJButton17, PDJButton16});
    for (QWidget* w : order) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}

TPDJButton* TPedPrint::styleButton(int code) const {
    return code >= 0 && size_t(code) < m_styleButtons.size() ? m_styleButtons[size_t(code)] : nullptr;
}

QLabel* TPedPrint::preview(int code) const {
    const PedigreeStyleRow* row = PedigreeStyles::find(code);
    return row ? m_previews.at(size_t(row->image)) : nullptr;
}

// Looks the form up by its variable name and throws for one that is no layout, so callers can use
// the reference without a check.
PedigreeLayout& TPedPrint::layout(const QString& formVariable) {
    auto* l = qobject_cast<PedigreeLayout*>(app().form(formVariable));
    if (!l)
        throw CorvaneError(QStringLiteral("%1 is no pedigree layout.").arg(formVariable));
    return *l;
}

void TPedPrint::FormCreate() {
    ScaleAndCentre(this);
}

void TPedPrint::FormShow() {
    // Still as wide as their captions: the scaled font's whole points grow faster than the window.
    for (QLabel* l : {Label1, Label2, Label3, Label4})
        l->adjustSize();
    PDJButton11Click();
}

void TPedPrint::FormClose() {
    Query1->Close();
}

void TPedPrint::mark(const PedigreeStyleRow& row) {
    // Set before the fill runs, so that after a failed fill the output buttons find this style and
    // its error, not the style marked before it.
    PedigreeStyle = row.code;
    // Clears every style first, as the previous one is not remembered. Done after the lines below,
    // it would take the new mark away again.
    ResetStyleButtons();
    TPDJButton* b = styleButton(row.code);
    b->setFaceColor(Red);
    setCaptionColour(b, Qt::white);
    drawPreview(row);
    preview(row.code)->show();
}

void TPedPrint::drawPreview(const PedigreeStyleRow& row) {
    QLabel* image = preview(row.code);
    // A pixmap already there means the preview was drawn earlier; later fills do not redraw it.
    // selectStyle marks before it fills, so the drawing shows the layout as it was before this
    // style's new texts.
    if (!image->pixmap().isNull() || row.layouts.isEmpty() || !row.fill)
        return;
    // The layout drawn small, once, when its style is first marked.
    const Report& report = layout(row.layouts.front()).report();
    const QRectF printed = report.printableRect();
    // Fits the printable width to the preview's. With a preview 161 wide and a printable width of
    // 805 the scale is 0.2, and the report is rendered at 96 x 0.2 = 19.2. The height follows from
    // the same scale, and the label stretches the pixmap to its box if the proportions differ.
    const double scale = image->width() / printed.width();
    QPixmap pixmap((printed.size() * scale).toSize());
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-printed.topLeft() * scale); // the margins are not shown
    ReportRenderer::render(report, p, 96.0 * scale);
    // Painting must be over before the label takes the pixmap, as a pixmap should not be copied
    // while a painter is active on it.
    p.end();
    image->setPixmap(pixmap);
}

void TPedPrint::selectStyle(int code) {
    const PedigreeStyleRow* row = PedigreeStyles::find(code);
    if (!row || !row->fill)
        return;
    mark(*row);
    try {
        // Read and compute everything first; the layouts change only when the whole fill succeeded.
        const PedigreeSnapshot snapshot = PedigreeSnapshot::of(*app().form<TPedigree>());
        // Made through the loftOf member, which the constructor sets to PedigreeSource::of, so
        // that another source can be put in its place. It reads through Query1, which is closed
        // again on each way out of this block.
        PedigreeSource loft = loftOf(*Query1);
        const std::vector<PedigreeTexts> texts = row->fill(snapshot, loft);
        Query1->Close();
        QStringList unreadable;
        // Pairs texts and layouts by position and stops at the shorter list, so a surplus on
        // either side is ignored.
        for (size_t i = 0; i < texts.size() && i < size_t(row->layouts.size()); ++i)
            unreadable += texts[i].applyTo(layout(row->layouts[qsizetype(i)]).report());
        // Reached only when every layout has taken its texts, so a style that failed before can be
        // output again after one good fill.
        m_failed.erase(code);
        // A picture that could not be read left its frame empty; the fill stands, the error is shown.
        for (const QString& error : unreadable)
            Dialogs::instance().messageDlg(error, MsgType::Error, mbOK);
    } catch (const CorvaneError& e) {
        Query1->Close();
        // The error is kept for outputRow and also passed on: the caller learns of it now, and a
        // later Print or Create PDF is refused with the same message. The bare throw keeps the
        // exception's own type.
        m_failed[code] = e.message();
        throw;
    } catch (const std::exception& e) {
        Query1->Close();
        m_failed[code] = QString::fromStdString(e.what());
        throw;
    }
}

const PedigreeStyleRow* TPedPrint::outputRow() {
    const PedigreeStyleRow* row = PedigreeStyles::find(PedigreeStyle);
    if (!row || !row->fill)
        return nullptr;
    // Without this check a style whose fill failed would be output with whatever its layouts held
    // before. The error stays until selectStyle succeeds for the same code.
    if (auto it = m_failed.find(row->code); it != m_failed.end()) {
        Dialogs::instance().messageDlg(QStringLiteral("The pedigree could not be prepared: ") + it->second,
                                       MsgType::Error, mbOK);
        return nullptr;
    }
    return row;
}

void TPedPrint::PDJButton16Click() {
    Close();
}

bool TPedPrint::printLayouts(const QStringList& formVariables) {
    bool printed = false;
    for (const QString& name : formVariables) {
        // The first layout that does not print ends the run. For the two layouts of style 9, a
        // stop at the second still returns true, while a stop at the first returns false and
        // leaves the window open.
        if (!ReportOutput::print(layout(name).report()))
            break;
        printed = true;
    }
    return printed;
}

QString TPedPrint::exportLayouts(const QStringList& formVariables, QString path) {
    // Takes an ending off in any case of letters before adding the lower-case one: "bird.PDF" and
    // "bird" both become "bird.pdf", and "bird.v2" becomes "bird.v2.pdf". The caller gets this
    // final path back, since it may differ from the name chosen.
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path.chop(4);
    path += QLatin1String(".pdf");
    std::vector<const Report*> reports;
    // Every layout is looked up before the export starts, so a wrong name throws before a file is
    // written. The reports stay owned by their forms.
    for (const QString& name : formVariables)
        reports.push_back(&layout(name).report());
    ReportOutput::exportPdf(reports, path);
    return path;
}

void TPedPrint::PDJButton18Click() {
    const PedigreeStyleRow* row = outputRow();
    // Closes as after a print once a layout of the style has printed, though a later one was cancelled.
    if (row && printLayouts(row->layouts))
        Close();
}

QString TPedPrint::proposedName(QString ring) {
    // A ring text is no path: whatever it holds, the proposal stays a file of the install folder.
    ring.replace(u'/', u'-').replace(u'\\', u'-');
    // Pairs of dots are replaced from the left: "GB/12..3" becomes "GB-12-3", and "..." becomes
    // "-." with its last dot kept. Single dots stay.
    return ring.replace(QLatin1String(".."), QLatin1String("-"));
}

void TPedPrint::PDJButton17Click() {
    const PedigreeStyleRow* row = outputRow();
    if (!row)
        return;
    // Carries no ending; exportLayouts adds it to whatever path comes back from the dialog.
    const QString proposal = Paths::host(Paths::installFolder()) + proposedName(app().form<TPedigree>()->Ring->Text());
    QString path = proposal;
    if (!Dialogs::instance().saveFileName(QString(), QString(), proposal, path))
        return; // Cancel writes and opens nothing
    // A file that cannot be written raises here: the window stays open, an earlier file stays.
    Shell::HandOver(QStringLiteral("The pedigree"), exportLayouts(row->layouts, path));
    // Reached only when the export and the hand-over have both returned. The export runs first, as
    // its result is an argument of the hand-over, so the file is written before it is passed on.
    Close();
}
