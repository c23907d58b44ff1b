#pragma once
#include "CorvaneError.h"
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

// A job the queue did not take: message() names the job, reason() says why, naming the queue.
class Refused : public CorvaneError {
public:
    Refused(const QString& title, const QString& reason);
    QString reason() const { return m_reason; }

private:
    QString m_reason;
};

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

// The message that names the printer chosen as the user's default (PRINTER, LPDEST, lpoptions) when
// no such queue is set up; empty when the default is there, none is chosen, or the print system
// cannot be asked.
QString missingDefault();

// A paper a queue prints on: its size upright and the edges its driver cannot print on, in millimetres.
struct Paper {
    QSizeF sizeMm;
    QMarginsF marginsMm;
    QString media; // the print system's name of it where the driver lists it ("na_index-4x6_4x6in")
};

// One queue of the spooler, reached for one job. An empty name is the user's default printer: the one
// chosen with the user's own or the system-wide printer options, else the spooler's default, as every
// other program finds it.
class Printer {
public:
    // Throws NotRunning when the spooler cannot be reached, NoPrinter when it has no queue, a message
    // when no default is set, when the one chosen as the default is not set up (naming it) or the
    // printer named is not set up any more.
    explicit Printer(const QString& name);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    QString name() const;
    // The paper a job asking for paperMm (upright) goes out on: that one where the driver lists it or
    // takes it as a size of its own, else the queue's default paper: the user's saved choice first
    // (media or PageSize, by any name the print system knows it by), else the driver's.
    // The paper asked for, with no margins, where the driver tells nothing of its papers.
    Paper paperFor(QSizeF paperMm) const;
    // The user's saved option of that name for the queue ("number-up"), or empty.
    QString savedOption(const QString& name) const;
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
