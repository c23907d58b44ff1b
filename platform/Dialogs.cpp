/*
 * Keeps the one replaceable Dialogs object behind instance(), along with default answers an
 * implementation may override. The real dialogs are created on the first request that finds the
 * slot empty, which is why installing nullptr brings them back.
 */
#include "Dialogs.h"
#include "Application.h"
#include "QtDialogs.h"
#include "ReportPreview.h"

namespace {

std::shared_ptr<Dialogs>& current() {
    static std::shared_ptr<Dialogs> d;
    return d;
}

} // namespace

Dialogs& Dialogs::instance() {
    auto& d = current();
    if (!d)
        d = std::make_shared<QtDialogs>();
    return *d;
}

std::shared_ptr<Dialogs> Dialogs::install(std::shared_ptr<Dialogs> d) {
    // The result is null when no dialogs were installed or asked for before.
    auto previous = std::move(current());
    current() = std::move(d);
    return previous;
}

QRect Dialogs::workArea() {
    return QRect(QPoint(0, 0), screenSize());
}

QMargins Dialogs::windowFrame() {
    return QMargins(4, 30, 4, 4);
}

bool Dialogs::preview(const ReportDocument& doc) {
    ReportPreview window(doc);
    Application::ModalScope scope;
    window.exec();
    return window.printed();
}

QString Dialogs::inputBox(const QString& caption, const QString& prompt, const QString& defaultValue) {
    // inputQuery works on a copy, so whatever it leaves there on Cancel is dropped.
    QString value = defaultValue;
    return inputQuery(caption, prompt, value) ? value : defaultValue;
}

// For mbYesNo (1 | 2 = 3) the Cancel bit 8 is missing and the No bit 2 is set, which gives mrNo.
int messageEscapeResult(int buttons) {
    if (buttons & mbCancel)
        return mrCancel;
    if (buttons & mbNo)
        return mrNo;
    return mrOk;
}

int messageDefaultResult(int buttons) {
    if (buttons & mbOK)
        return mrOk;
    if (buttons & mbYes)
        return mrYes;
    return mrRetry;
}
