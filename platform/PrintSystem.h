#pragma once
#include <QByteArray>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

// The system's print spooler as the printer path uses it: which queue a job goes to, what of the paper
// its driver can print on, sending a finished PDF document as one job, and whether the spooler took
// it. Every failure throws CorvaneError with a text for the flyer.
namespace PrintSystem {

// A job option as the print system names it ("number-up", "2").
using Option = std::pair<QString, QString>;

struct JobOptions {
    QString media;          // the paper's name ("A4", "A5", "Letter", "Custom.200x100mm")
    bool landscape = false;
    int copies = 1;
    int fromPage = 0;       // 1-based; 0: every page
    int toPage = 0;
    // The further choices of the set-up dialog (pages per sheet, two-sided, the driver's own options
    // ...), after the user's saved options of the queue and before the four above.
    std::vector<Option> more;
};

inline constexpr const char* NotRunning = "The print system is not running.";
inline constexpr const char* NoPrinter =
    "No printer is set up. Choose Print to File to make a PDF, or set one up in the system's printer settings.";

// One queue of the spooler, reached for one job. An empty name is the user's default printer: the one
// chosen with the user's own or the system-wide printer options, else the spooler's default, as every
// other program finds it.
class Printer {
public:
    // Throws NotRunning when the spooler cannot be reached, NoPrinter when it has no queue, a message
    // when no default is set or the printer named is not set up any more.
    explicit Printer(const QString& name);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    QString name() const;
    // The edges of the paper (upright, in millimetres) the driver cannot print on; none when the
    // driver tells none for that paper.
    QMarginsF marginsMm(QSizeF paperMm) const;
    // Sends the PDF document as one job named title, with the user's saved options of the queue and
    // then options; returns the job's id once the spooler holds the whole document and the job is
    // neither cancelled nor aborted. A job the queue refuses, or that fails to spool, throws with the
    // spooler's reason and leaves no job behind.
    int send(const QString& title, const QByteArray& pdf, const JobOptions& options);

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace PrintSystem
