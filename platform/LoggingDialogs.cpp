/*
 * Stands in for the real dialogs by writing each prompt to a log file and returning a fixed answer
 * at once, without waiting for anyone. Once installFromEnvironment() has installed an instance,
 * calls through Dialogs arrive here.
 */
#include "LoggingDialogs.h"
#include "ReportDocument.h"
#include <QFile>
#include <QTextStream>
#include <memory>

LoggingDialogs::LoggingDialogs(const QString& logPath) : m_path(logPath) {}

bool LoggingDialogs::installFromEnvironment() {
    const QString path = qEnvironmentVariable("CORVANE_DIALOGS_LOG");
    if (path.isEmpty())
        return false;
    Dialogs::install(std::make_shared<LoggingDialogs>(path));
    return true;
}

void LoggingDialogs::log(const QString& kind, const QString& text) {
    // The file is opened and closed for every entry, so each line is written out before the answer
    // is returned. If it cannot be opened, the entry is dropped.
    QFile f(m_path);
    if (!f.open(QIODevice::Append | QIODevice::Text))
        return;
    QString oneLine = text;
    // CR LF goes first: it becomes one mark instead of leaving a stray CR.
    oneLine.replace(QLatin1String("\r\n"), QLatin1String("\\n")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
    QTextStream(&f) << kind << ": " << oneLine << '\n';
}

int LoggingDialogs::messageDlg(const QString& text, MsgType type, int buttons) {
    // Indexed by the value of MsgType, so the order must follow that enum.
    static const char* names[] = {"Warning", "Error", "Information", "Confirmation", "Message"};
    log(QLatin1String(names[int(type)]), text);
    if (buttons & mbOK)
        return mrOk;
    if (buttons & mbYes)
        return mrYes;
    return mrCancel;
}

void LoggingDialogs::showMessage(const QString& text) { log(QStringLiteral("Message"), text); }

bool LoggingDialogs::inputQuery(const QString& caption, const QString& prompt, QString&) {
    // The value is left untouched, so the caller's default counts as the answer.
    log(QStringLiteral("Input"), caption + " / " + prompt);
    return true;
}

bool LoggingDialogs::openFileName(const QString& caption, const QString&, const QString&, QString&) {
    log(QStringLiteral("Open"), caption);
    return false;
}

bool LoggingDialogs::saveFileName(const QString& caption, const QString&, const QString&, QString&) {
    log(QStringLiteral("Save"), caption);
    return false;
}

bool LoggingDialogs::chooseColor(TColor&) {
    log(QStringLiteral("Colour"), QString());
    return false;
}

bool LoggingDialogs::printerSetup(const QString&) {
    log(QStringLiteral("Printer set-up"), QString());
    return true;
}

bool LoggingDialogs::preview(const ReportDocument& doc) {
    log(QStringLiteral("Preview"), doc.title);
    return false;
}
