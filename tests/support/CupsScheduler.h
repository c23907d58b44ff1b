#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <map>

// A print system of the test's own: cupsd in a temporary folder with its own configuration,
// spool and logs, listening only on a socket there, so that several test runs on one machine never
// meet. While it lives, CUPS_SERVER (and the library's server) point at it; queues write their
// jobs into files through a file device. ok() is false, with why(), when it could not start.
class CupsScheduler {
public:
    CupsScheduler();
    ~CupsScheduler();
    CupsScheduler(const CupsScheduler&) = delete;
    CupsScheduler& operator=(const CupsScheduler&) = delete;

    bool ok() const { return m_ok; }
    QString why() const { return m_why; }
    QString socket() const { return m_dir.filePath("cups.sock"); }

    // A queue on the driver of ppdPath whose printed jobs land in its output file; false with why().
    bool addQueue(const QString& name, const QString& ppdPath);
    bool setDefault(const QString& name);
    bool reject(const QString& name);
    // Deletes the queue, as the system's printer settings do.
    bool removeQueue(const QString& name);
    QString outputOf(const QString& name) const { return m_dir.filePath("out/" + name); }
    // Sets the queue's own options as the system's printer settings do ("job-k-limit=1").
    bool setOptions(const QString& name, const QStringList& options);
    // A small PPD written here: a PDF printer with the margins given in points, its papers (of A4, A5,
    // Letter, Legal, A6 and 4x6) and the one it uses unless told, custom sizes unless not, two-sided printing
    // and two trays (InputSlot Upper, the default, and Lower).
    QString writePpd(const QString& name, double left, double bottom, double right, double top,
                     const QString& defaultPaper = QStringLiteral("A4"),
                     const QStringList& papers = {"A4", "A5", "Letter"}, bool customSizes = true);

    struct Job {
        int id = 0;
        QString name;
        int state = 0;
        QString media, pageRanges;
        int orientation = 0, copies = 0;
        QString document; // the spooled document, as the program sent it
        std::map<QString, QString> attributes; // every attribute of the job, as text
    };
    // The jobs of a queue, oldest first.
    std::vector<Job> jobs(const QString& queue) const;
    // Waits (bounded) until the job has left the queue; true when it completed.
    bool waitDone(const QString& queue, int job) const;

    // Points the program at a socket no scheduler listens on ("print system not running").
    static void pointAt(const QString& socket);

private:
    bool run(const QString& program, const QStringList& args);

    QTemporaryDir m_dir;
    QProcess m_cupsd;
    bool m_ok = false;
    QString m_why;
    QByteArray m_oldServer;
    bool m_hadServer = false;
};

// While it lives, the program's print system is the one listening on socket (none, for a socket no
// scheduler listens on); then the one before it.
class CupsServerScope {
public:
    explicit CupsServerScope(const QString& socket);
    ~CupsServerScope();
    CupsServerScope(const CupsServerScope&) = delete;
    CupsServerScope& operator=(const CupsServerScope&) = delete;

private:
    QByteArray m_old;
    bool m_had;
};
