#pragma once
#include "ReportDocument.h"
#include "ReportOutput.h"
#include "ReportRecorder.h"
#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <vector>

// Catches the print jobs and previews of the windows under test (nothing reaches a printer or a
// preview window) while it lives.
class PrintCapture {
public:
    PrintCapture() {
        m_hadPrintTo = qEnvironmentVariableIsSet("CORVANE_PRINT_TO");
        m_oldPrintTo = qgetenv("CORVANE_PRINT_TO");
        qunsetenv("CORVANE_PRINT_TO");
        ReportOutput::setPrintHook([this](const ReportDocument& d) { jobs.push_back(d); });
        ReportOutput::setPreviewHook([this](const ReportDocument& d) { previews.push_back(d); });
    }
    ~PrintCapture() {
        ReportOutput::setPrintHook(nullptr);
        ReportOutput::setPreviewHook(nullptr);
        if (m_hadPrintTo)
            qputenv("CORVANE_PRINT_TO", m_oldPrintTo);
        else
            qunsetenv("CORVANE_PRINT_TO");
    }
    PrintCapture(const PrintCapture&) = delete;
    PrintCapture& operator=(const PrintCapture&) = delete;

    // The last print job, recorded item by item.
    ReportRecorder lastJob() const { return ReportRecorder::record(jobs.back()); }
    ReportRecorder lastPreview() const { return ReportRecorder::record(previews.back()); }

    // From here on print jobs become PDF files in a temporary folder, as on a machine without a
    // printer; pdfText() gives the text of the newest one.
    void printToFolder() {
        ReportOutput::setPrintHook(nullptr);
        qputenv("CORVANE_PRINT_TO", m_dir.path().toLocal8Bit());
    }
    QStringList pdfFiles() const { return QDir(m_dir.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name); }
    QString pdfText(const QStringList& extraArgs = {"-layout"}) const {
        const QStringList files = pdfFiles();
        if (files.isEmpty())
            return {};
        QProcess p;
        p.start("pdftotext", extraArgs + QStringList{m_dir.filePath(files.last()), "-"});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    QString pdfPath() const { return pdfFiles().isEmpty() ? QString() : m_dir.filePath(pdfFiles().last()); }

    std::vector<ReportDocument> jobs;
    std::vector<ReportDocument> previews;

private:
    QTemporaryDir m_dir;
    bool m_hadPrintTo = false;
    QByteArray m_oldPrintTo;
};
