#pragma once
#include <QByteArray>
#include <QString>

// The system's print spooler as the printer path uses it: which queue a job goes to, sending a
// finished PDF document as one job, and whether the spooler took it. Every failure throws
// CorvaneError with a text for the flyer.
namespace PrintSystem {

struct JobOptions {
    QString media;          // the paper's name ("A4", "A5", "Letter", "Custom.200x100mm")
    bool landscape = false;
    int copies = 1;
    int fromPage = 0;       // 1-based; 0: every page
    int toPage = 0;
};

inline constexpr const char* NotRunning = "The print system is not running.";
inline constexpr const char* NoPrinter =
    "No printer is set up. Choose Print to File to make a PDF, or set one up in the system's printer settings.";

// Throws NotRunning when the spooler cannot be reached, NoPrinter when it has no queue, a message
// when no default is set or the printer is gone.
// Sends the PDF document to the queue of printer (the system's default when empty) as one job
// named title; returns the job's id once the spooler holds the whole document and the job is neither
// cancelled nor aborted. A job the queue refuses, or that fails to spool, throws with the spooler's
// reason and leaves no job behind.
int send(const QString& printer, const QString& title, const QByteArray& pdf, const JobOptions& options);

} // namespace PrintSystem
