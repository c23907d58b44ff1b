#include "QtDialogs.h"
#include "Application.h"
#include "PrinterSettings.h"
#include "TitleBar.h"
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <cmath>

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
    QColor chosen;
    {
        Application::ModalScope scope;
        chosen = QColorDialog::getColor(color.toQColor(), owner());
    }
    if (!chosen.isValid())
        return false;
    color = TColor::fromQColor(chosen);
    return true;
}

bool QtDialogs::printerSetup(const QString& key) {
    // The dialog shows the choice kept for the report (its own paper the first time) and keeps what
    // the flyer confirms: printer or file, paper, orientation, copies and pages.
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
    const QPageSize shown = printer.pageLayout().pageSize();
    QPrintDialog dlg(&printer, owner());
    dlg.setWindowTitle(QStringLiteral("Print Setup"));
    {
        Application::ModalScope scope;
        if (dlg.exec() != QDialog::Accepted)
            return false;
    }
    // The dialog hands back the printer's default paper (a driver's Letter) unless its page set-up
    // chose another: the paper it showed stays then, so a form is not printed on the driver's paper.
    if (printer.outputFormat() == QPrinter::NativeFormat &&
        printer.pageLayout().pageSize().isEquivalentTo(QPrinterInfo(printer).defaultPageSize()) &&
        !shown.isEquivalentTo(printer.pageLayout().pageSize()))
        printer.setPageSize(shown);
    PrinterChoice chosen;
    chosen.title = kept.title;
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        chosen.file = printer.outputFileName();
        if (chosen.file.isEmpty())
            chosen.file = QDir::home().filePath(kept.title + QStringLiteral(".pdf"));
    } else {
        chosen.printer = printer.printerName();
    }
    const QPageLayout layout = printer.pageLayout();
    chosen.paperMm = layout.pageSize().size(QPageSize::Millimeter);
    chosen.landscape = layout.orientation() == QPageLayout::Landscape;
    chosen.copies = std::max(1, printer.copyCount());
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        chosen.fromPage = printer.fromPage();
        chosen.toPage = std::max(printer.fromPage(), printer.toPage());
    }
    PrinterSettings::setChoice(key, chosen);
    return true;
}

QSize QtDialogs::screenSize() {
    if (const QScreen* s = QGuiApplication::primaryScreen())
        return s->size();
    return QSize(640, 480);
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
    return Dialogs::windowFrame();
}
