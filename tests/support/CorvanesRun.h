#pragma once
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// CORVANES started as a process on one sheet code and race of loft 0 under root (headless): every
// page it prints lands as a PDF in out, every prompt is logged to out + ".log" and answered.
inline QProcess* startCorvanes(const QString& root, const QString& code, int race, const QString& out) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CORVANE_ROOT", root);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("CORVANE_DIALOGS_LOG", out + ".log");
    env.insert("CORVANE_PRINT_TO", out);
    auto* p = new QProcess;
    p->setProcessEnvironment(env);
    p->start(QStringLiteral(CORVANE_BINARY_DIR "/esheet/CORVANES"), {code, QString::number(race), "0", "0"});
    return p;
}
