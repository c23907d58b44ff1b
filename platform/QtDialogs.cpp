#include "QtDialogs.h"
#include "Application.h"
#include "NativeWindow.h"
#include "OneLineFields.h"
#include "PrintSystem.h"
#include "PrinterSettings.h"
#include "TitleBar.h"
#include "WorkAreaPlacement.h"
#include <QApplication>
#include <QChildEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QWindow>
#include <cmath>
#include <optional>
#include <cups/ppd.h>

namespace {

// Boxes sit over the window that asked.
QWidget* owner() {
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

QString applicationTitle() {
    const QString t = QApplication::applicationDisplayName();
    return t.isEmpty() ? QStringLiteral("Corvane") : t;
}

struct ButtonMap {
    MsgButton button;
    QMessageBox::StandardButton qt;
    int result;
};

// In the order the boxes show them.
constexpr ButtonMap kButtons[] = {
    {mbYes, QMessageBox::Yes, mrYes},
    {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},
    {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Abort, mrAbort},
    {mbRetry, QMessageBox::Retry, mrRetry},
    {mbIgnore, QMessageBox::Ignore, mrIgnore},
};

} // namespace

std::unique_ptr<QMessageBox> QtDialogs::messageBox(const QString& text, MsgType type, int buttons) {
    auto made = std::make_unique<QMessageBox>(owner());
    QMessageBox& box = *made;
    switch (type) {
    case MsgType::Warning:
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(QStringLiteral("Warning"));
        break;
    case MsgType::Error:
        box.setIcon(QMessageBox::Critical);
        box.setWindowTitle(QStringLiteral("Error"));
        break;
    case MsgType::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QStringLiteral("Information"));
        break;
    case MsgType::Confirmation:
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(QStringLiteral("Confirm"));
        break;
    case MsgType::Custom:
        box.setIcon(QMessageBox::NoIcon);
        box.setWindowTitle(applicationTitle());
        break;
    }
    box.setText(text);
    // A box is answered, never minimised: minimised, it would leave its owner taking no input.
    TitleBar::offerMinMax(&box, false);
    WorkAreaPlacement::keep(&box);
    if (buttons == 0)
        buttons = mbOK;
    const int defaultResult = messageDefaultResult(buttons);
    const int escapeResult = messageEscapeResult(buttons);
    for (const ButtonMap& b : kButtons) {
        if (!(buttons & b.button))
            continue;
        QPushButton* pb = box.addButton(b.qt);
        if (b.result == defaultResult)
            box.setDefaultButton(pb);
        if (b.result == escapeResult)
            box.setEscapeButton(pb);
    }
    return made;
}

int QtDialogs::messageDlg(const QString& text, MsgType type, int buttons) {
    if (buttons == 0)
        buttons = mbOK;
    const int escapeResult = messageEscapeResult(buttons);
    const std::unique_ptr<QMessageBox> made = messageBox(text, type, buttons);
    QMessageBox& box = *made;
    Application::ModalScope scope;
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const ButtonMap& b : kButtons)
        if (b.qt == clicked && (buttons & b.button))
            return b.result;
    return escapeResult;
}

void QtDialogs::showMessage(const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, owner());
    TitleBar::offerMinMax(&box, false);
    WorkAreaPlacement::keep(&box);
    Application::ModalScope scope;
    box.exec();
}

int TitleBarWidth(const QString& caption, int titleBarHeight) {
    QFont title = QApplication::font();
    title.setBold(true);
    return int(std::ceil(QFontMetricsF(title).horizontalAdvance(caption))) + 4 * titleBarHeight;
}

std::unique_ptr<QInputDialog> QtDialogs::inputDialog(const QString& caption, const QString& prompt,
                                                     const QString& value) {
    auto made = std::make_unique<QInputDialog>(owner());
    QInputDialog& dlg = *made;
    dlg.setWindowTitle(caption);
    dlg.setLabelText(prompt);
    dlg.setTextValue(value);
    TitleBar::offerMinMax(&dlg, false);
    WorkAreaPlacement::keep(&dlg);
    // What is typed there is saved as a field's value is.
    if (auto* edit = dlg.findChild<QLineEdit*>())
        OneLineFields::keep(edit);
    // Wide enough for its caption in the title bar (its layout holds the prompt, and sizes the box
    // from its controls: the edit asks for the room).
    if (auto* edit = dlg.findChild<QLineEdit*>()) {
        const QMargins m = dlg.contentsMargins() + (dlg.layout() ? dlg.layout()->contentsMargins() : QMargins());
        edit->setMinimumWidth(TitleBarWidth(caption, windowFrame().top()) - m.left() - m.right());
    }
    return made;
}

bool QtDialogs::inputQuery(const QString& caption, const QString& prompt, QString& value) {
    const std::unique_ptr<QInputDialog> made = inputDialog(caption, prompt, value);
    QInputDialog& dlg = *made;
    Application::ModalScope scope;
    if (dlg.exec() != QDialog::Accepted)
        return false;
    value = dlg.textValue();
    return true;
}

bool QtDialogs::openFileName(const QString& caption, const QString& filter, const QString& initialDir,
                             QString& path) {
    QString chosen;
    {
        Application::ModalScope scope;
        chosen = QFileDialog::getOpenFileName(owner(), caption, initialDir, filter);
    }
    if (chosen.isEmpty())
        return false;
    path = chosen;
    return true;
}

bool QtDialogs::saveFileName(const QString& caption, const QString& filter, const QString& initialDir,
                             QString& path) {
    QString chosen;
    {
        Application::ModalScope scope;
        chosen = QFileDialog::getSaveFileName(owner(), caption, initialDir, filter);
    }
    if (chosen.isEmpty())
        return false;
    path = chosen;
    return true;
}

bool QtDialogs::chooseColor(TColor& color) {
    QColorDialog dlg(color.toQColor(), owner());
    // A colour is chosen, never minimised, as a box is answered.
    TitleBar::offerMinMax(&dlg, false);
    WorkAreaPlacement::keep(&dlg);
    {
        Application::ModalScope scope;
        if (dlg.exec() != QDialog::Accepted)
            return false;
    }
    const QColor chosen = dlg.selectedColor();
    if (!chosen.isValid())
        return false;
    color = TColor::fromQColor(chosen);
    return true;
}

namespace {

// The choices of the dialog's pages-per-sheet lists, in their order.
const QStringList& sheetCounts() {
    static const QStringList c{"1", "2", "4", "6", "9", "16"};
    return c;
}
const QStringList& sheetLayouts() {
    static const QStringList c{"lrtb", "lrbt", "rlbt", "rltb", "btlr", "btrl", "tblr", "tbrl"};
    return c;
}

// The driver's option a list of the Properties page sets, or null for any other list.
const ppd_option_t* driverOption(const QComboBox& box) {
    const QVariant v = box.property("_q_ppd_option");
    if (!v.isValid() || !QByteArray(v.metaType().name()).contains("ppd_option"))
        return nullptr;
    return *static_cast<const ppd_option_t* const*>(v.constData());
}

// The page that the dialog's Properties button opens (paper, orientation, pages per sheet, the
// driver's options) is made from the driver's defaults whatever the printer was given, and made anew
// for each printer chosen; a page never opened is read as those defaults. So the page is shown with
// the choice (the form's own paper at first) each time it opens, and only what the flyer confirms on
// it is taken back.
class PropertiesPage : public QObject {
public:
    PropertiesPage(QPrintDialog& dialog, const PrinterChoice& kept) : m_dialog(dialog), m_choice(kept) {
        m_driverOf = kept.printer;
        dialog.installEventFilter(this);
    }

    // What the page holds for the printer chosen: its driver's options only when they are that
    // printer's.
    PrinterChoice choice(const QString& printer) const {
        PrinterChoice c = m_choice;
        if (printer != m_driverOf)
            c.driverOptions.clear();
        return c;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == &m_dialog && e->type() == QEvent::ChildAdded)
            static_cast<QChildEvent*>(e)->child()->installEventFilter(this);
        else if (e->type() == QEvent::Show && watched != &m_dialog)
            if (auto* page = qobject_cast<QDialog*>(watched);
                page && page->findChild<QComboBox*>("pageSizeCombo"))
                opened(*page);
        return false;
    }

private:
    void opened(QDialog& page) {
        // Margins of the printer's own are not offered: a form keeps its places. Nor are the job's
        // own options of the print system (hold, billing, banners).
        if (auto* margin = page.findChild<QWidget*>("leftMargin");
            margin && qobject_cast<QGroupBox*>(margin->parentWidget()))
            margin->parentWidget()->hide();
        if (auto* tabs = page.findChild<QTabWidget*>("tabs"))
            for (int i = tabs->count() - 1; i >= 0; --i)
                if (tabs->widget(i)->inherits("QCupsJobWidget"))
                    tabs->removeTab(i);
        show(page);
        if (!m_read.contains(&page)) {
            m_read << &page;
            connect(&page, &QDialog::finished, this, [this, p = QPointer<QDialog>(&page)](int result) {
                if (p && result == QDialog::Accepted)
                    read(*p);
            });
        }
    }

    void show(QDialog& page) {
        // The printer shown, as the job will find it: the paper it prints on, the options saved for it.
        std::optional<PrintSystem::Printer> queue;
        try {
            queue.emplace(printerShown());
        } catch (const CorvaneError&) {
        }
        if (auto* r = page.findChild<QRadioButton*>(m_choice.landscape ? "landscape" : "portrait"))
            r->click();
        auto* sizes = page.findChild<QComboBox*>("pageSizeCombo");
        if (sizes && m_choice.paperSet()) {
            const QSizeF paper = queue ? queue->paperFor(m_choice.paperMm).sizeMm : m_choice.paperMm;
            const QPageSize want(paper, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
            int at = -1, custom = -1;
            for (int i = 0; i < sizes->count() && at < 0; ++i) {
                const QVariant v = sizes->itemData(i);
                if (!v.isValid())
                    custom = i;
                else if (v.value<QPageSize>().isEquivalentTo(want))
                    at = i;
            }
            if (at >= 0) {
                sizes->setCurrentIndex(at);
            } else if (custom >= 0) {
                sizes->setCurrentIndex(custom);
                showCustom(page, want);
            }
        }
        // Pages per sheet not chosen yet are the ones saved for the printer.
        const QString sheets = m_choice.pagesPerSheet > 0 || !queue
                                   ? QString::number(m_choice.pagesPerSheet)
                                   : queue->savedOption(QStringLiteral("number-up"));
        const QString layout = !m_choice.sheetLayout.isEmpty() || !queue
                                   ? m_choice.sheetLayout
                                   : queue->savedOption(QStringLiteral("number-up-layout"));
        if (auto* n = page.findChild<QComboBox*>("pagesPerSheetCombo"))
            n->setCurrentIndex(std::max<qsizetype>(0, sheetCounts().indexOf(sheets)));
        if (auto* l = page.findChild<QComboBox*>("pagesPerSheetLayoutCombo"))
            l->setCurrentIndex(std::max<qsizetype>(0, sheetLayouts().indexOf(layout)));
        if (m_driverOf != printerShown())
            return;
        for (QComboBox* box : page.findChildren<QComboBox*>()) {
            const ppd_option_t* o = driverOption(*box);
            if (!o)
                continue;
            for (const auto& [keyword, value] : m_choice.driverOptions) {
                if (keyword != QLatin1String(o->keyword))
                    continue;
                for (int i = 0; i < o->num_choices; ++i)
                    if (value == QLatin1String(o->choices[i].choice) && box->findData(i) >= 0)
                        box->setCurrentIndex(box->findData(i));
            }
        }
    }

    // A paper the printer does not list, as its measures in the page's own units.
    static void showCustom(QDialog& page, const QPageSize& paper) {
        auto* units = page.findChild<QComboBox*>("unitCombo");
        auto* width = page.findChild<QDoubleSpinBox*>("pageWidth");
        auto* height = page.findChild<QDoubleSpinBox*>("pageHeight");
        auto* landscape = page.findChild<QRadioButton*>("landscape");
        if (!units || !width || !height)
            return;
        const auto unit = units->currentData().value<QPageLayout::Unit>();
        QSizeF size = paper.size(QPageSize::Unit(unit));
        if (landscape && landscape->isChecked())
            size.transpose();
        width->setValue(size.width());
        height->setValue(size.height());
    }

    void read(QDialog& page) {
        const auto* landscape = page.findChild<QRadioButton*>("landscape");
        m_choice.landscape = landscape && landscape->isChecked();
        if (const auto* sizes = page.findChild<QComboBox*>("pageSizeCombo")) {
            const QVariant v = sizes->currentData();
            if (v.isValid()) {
                m_choice.paperMm = v.value<QPageSize>().size(QPageSize::Millimeter);
            } else if (const auto* units = page.findChild<QComboBox*>("unitCombo")) {
                const auto* width = page.findChild<QDoubleSpinBox*>("pageWidth");
                const auto* height = page.findChild<QDoubleSpinBox*>("pageHeight");
                const auto unit = QPageSize::Unit(units->currentData().value<QPageLayout::Unit>());
                // The measures as the paper lies, as they were shown.
                if (width && height) {
                    const QSizeF mm = QPageSize(QSizeF(width->value(), height->value()), unit, QString(),
                                                QPageSize::ExactMatch)
                                          .size(QPageSize::Millimeter);
                    m_choice.paperMm = m_choice.landscape ? mm.transposed() : mm;
                }
            }
        }
        if (const auto* n = page.findChild<QComboBox*>("pagesPerSheetCombo"))
            m_choice.pagesPerSheet = sheetCounts().value(n->currentIndex(), QStringLiteral("1")).toInt();
        if (const auto* l = page.findChild<QComboBox*>("pagesPerSheetLayoutCombo"))
            m_choice.sheetLayout = sheetLayouts().value(l->currentIndex());
        m_choice.driverOptions.clear();
        for (const QComboBox* box : page.findChildren<QComboBox*>())
            if (const ppd_option_t* o = driverOption(*box); o && box->currentIndex() >= 0)
                if (const int i = box->currentData().toInt(); i >= 0 && i < o->num_choices)
                    m_choice.driverOptions.emplace_back(QLatin1String(o->keyword),
                                                        QLatin1String(o->choices[i].choice));
        m_driverOf = printerShown();
    }

    QString printerShown() const {
        const auto* printers = m_dialog.findChild<QComboBox*>("printers");
        return printers ? printers->currentText() : QString();
    }

    QPrintDialog& m_dialog;
    PrinterChoice m_choice;
    QString m_driverOf;
    QList<QDialog*> m_read;
};

const char* sidesOf(QPrinter::DuplexMode mode, QPageLayout::Orientation orientation) {
    switch (mode) {
    case QPrinter::DuplexNone:
        return "one-sided";
    case QPrinter::DuplexLongSide:
        return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
        return "two-sided-short-edge";
    case QPrinter::DuplexAuto:
        break;
    }
    return orientation == QPageLayout::Portrait ? "two-sided-long-edge" : "two-sided-short-edge";
}

QPrinter::DuplexMode duplexOf(const QString& sides) {
    if (sides == QLatin1String("two-sided-long-edge"))
        return QPrinter::DuplexLongSide;
    if (sides == QLatin1String("two-sided-short-edge"))
        return QPrinter::DuplexShortSide;
    return QPrinter::DuplexNone;
}

const QStringList& pageSets() {
    static const QStringList s{QString(), QStringLiteral("odd"), QStringLiteral("even")};
    return s;
}

} // namespace

bool QtDialogs::printerSetup(const QString& key) {
    // The dialog shows the choice kept for the report (its own paper the first time) and keeps what
    // the flyer confirms: printer or file, paper, orientation, copies, pages and the further choices
    // that reach the job. What would not reach it is not offered.
    QPrinter& printer = PrinterSettings::printer(key);
    const PrinterChoice kept = PrinterSettings::choice(key);
    printer.setDocName(kept.title);
    if (!kept.file.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(kept.file);
    } else if (!kept.printer.isEmpty()) {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(kept.printer);
    }
    if (kept.paperSet()) {
        printer.setPageSize(QPageSize(kept.paperMm, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch));
        printer.setPageOrientation(kept.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    printer.setCopyCount(std::max(1, kept.copies));
    printer.setPrintRange(kept.fromPage > 0 ? QPrinter::PageRange : QPrinter::AllPages);
    printer.setFromTo(std::max(0, kept.fromPage), std::max(0, kept.toPage));
    if (!kept.sides.isEmpty())
        printer.setDuplex(duplexOf(kept.sides));
    printer.setPageOrder(kept.reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    printer.setCollateCopies(kept.collate);
    QPrintDialog dlg(&printer, owner());
    dlg.setWindowTitle(QStringLiteral("Print Setup"));
    // Modal as every other box: neither minimised nor maximised.
    TitleBar::offerMinMax(&dlg, false);
    WorkAreaPlacement::keep(&dlg);
    // One range of pages is what a job keeps; the colours of a PDF file are the form's.
    for (const char* name : {"pagesRadioButton", "pagesLineEdit"})
        if (auto* w = dlg.findChild<QWidget*>(name))
            w->hide();
    if (auto* colours = dlg.findChild<QWidget*>("colorMode"))
        colours->setEnabled(false);
    auto* pageSet = dlg.findChild<QComboBox*>("pageSetCombo");
    if (pageSet)
        pageSet->setCurrentIndex(std::max<qsizetype>(0, pageSets().indexOf(kept.pageSet)));
    PropertiesPage properties(dlg, kept);
    {
        Application::ModalScope scope;
        if (dlg.exec() != QDialog::Accepted)
            return false;
    }
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    PrinterChoice chosen = properties.choice(toFile ? QString() : printer.printerName());
    chosen.title = kept.title;
    chosen.file.clear();
    chosen.printer.clear();
    if (toFile) {
        chosen.file = printer.outputFileName();
        if (chosen.file.isEmpty())
            chosen.file = QDir::home().filePath(kept.title + QStringLiteral(".pdf"));
    } else {
        chosen.printer = printer.printerName();
    }
    chosen.copies = std::max(1, printer.copyCount());
    chosen.fromPage = chosen.toPage = 0;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        chosen.fromPage = printer.fromPage();
        chosen.toPage = std::max(printer.fromPage(), printer.toPage());
    }
    chosen.reverse = printer.pageOrder() == QPrinter::LastPageFirst;
    chosen.collate = printer.collateCopies();
    if (toFile) {
        // A file holds the pages as they are: no sheets, sides or driver.
        chosen.sides.clear();
        chosen.pageSet.clear();
        chosen.pagesPerSheet = 0;
        chosen.sheetLayout.clear();
        chosen.driverOptions.clear();
    } else {
        chosen.sides = QLatin1String(
            sidesOf(printer.duplex(), chosen.landscape ? QPageLayout::Landscape : QPageLayout::Portrait));
        chosen.pageSet =
            pageSet && pageSet->isEnabled() ? pageSets().value(pageSet->currentIndex()) : QString();
    }
    PrinterSettings::setChoice(key, chosen);
    return true;
}

QSize QtDialogs::screenSize() {
    if (const QScreen* s = QGuiApplication::primaryScreen())
        return s->size();
    return QSize(640, 480);
}

QRect QtDialogs::workArea() {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s)
        return Dialogs::workArea();
    const QRect available = s->availableGeometry();
    // A Wayland compositor tells no program where its panels are, nor does an X server without a
    // window manager that says so (XWayland under most compositors): the panels a desktop
    // commonly has are assumed, so that none covers a window's buttons.
    const QString platform = QGuiApplication::platformName();
    const bool untold = available == s->geometry() &&
                        (platform == QLatin1String("wayland") ||
                         (platform == QLatin1String("xcb") && !NativeWindow::publishesWorkArea()));
    return untold ? assumedWorkArea(available) : available;
}

QRect assumedWorkArea(const QRect& screen) {
    // A top bar (GNOME, weston) and a bottom panel (KDE, Xfce, Cinnamon) at their usual heights.
    constexpr int TopBar = 32, BottomPanel = 44;
    return screen.adjusted(0, TopBar, 0, -BottomPanel);
}

QMargins QtDialogs::windowFrame() {
    // The native windows on the screen tell their frames; the list of all widgets (what
    // topLevelWidgets() walks) is long and would be read once per window while the program starts.
    for (const QWindow* n : QGuiApplication::topLevelWindows()) {
        if (!n->isVisible() || (n->flags() & Qt::FramelessWindowHint))
            continue;
        const QMargins m = n->frameMargins();
        if (!m.isNull())
            return m;
    }
    // None on the screen yet (the main window sizes itself before it is shown): the window manager's
    // answer once it has given one, else the usual frame.
    const QMargins asked = NativeWindow::frameOfNewWindows();
    return asked.isNull() ? Dialogs::windowFrame() : asked;
}
