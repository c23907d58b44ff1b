#include "PrintSystem.h"
#include "CorvaneError.h"
#include <cups/cups.h>

namespace {

// One connection to the spooler for one question or one job.
class Spooler {
public:
    Spooler()
        : m_http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 10000, nullptr)) {
        if (!m_http)
            throw CorvaneError(QString::fromLatin1(PrintSystem::NotRunning));
    }
    ~Spooler() { httpClose(m_http); }
    Spooler(const Spooler&) = delete;
    Spooler& operator=(const Spooler&) = delete;
    http_t* get() const { return m_http; }

private:
    http_t* m_http;
};

class Options {
public:
    ~Options() { cupsFreeOptions(m_n, m_o); }
    void add(const char* name, const QString& value) { m_n = cupsAddOption(name, value.toUtf8().constData(), m_n, &m_o); }
    int count() const { return m_n; }
    cups_option_t* list() const { return m_o; }

private:
    int m_n = 0;
    cups_option_t* m_o = nullptr;
};

QString lastError() { return QString::fromUtf8(cupsLastErrorString()); }

[[noreturn]] void refused(const QString& title, const QString& queue, const QString& reason) {
    throw CorvaneError(
        QStringLiteral("\"%1\" was not printed: the printer %2 did not take the job (%3).").arg(title, queue, reason),
        title);
}

void cancel(const Spooler& c, const QString& queue, int job) {
    cupsCancelJob2(c.get(), queue.toUtf8().constData(), job, 1);
}

// The job's state and why, as the spooler tells it right after the job was sent.
std::pair<int, QString> jobState(const Spooler& c, int job) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    char uri[256];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d", job);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    static const char* const wanted[] = {"job-state", "job-state-reasons", "job-printer-state-message"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    ipp_t* response = cupsDoRequest(c.get(), request, "/");
    if (!response)
        return {0, lastError()};
    int state = 0;
    QString why;
    if (ipp_attribute_t* a = ippFindAttribute(response, "job-state", IPP_TAG_ENUM))
        state = ippGetInteger(a, 0);
    if (ipp_attribute_t* a = ippFindAttribute(response, "job-printer-state-message", IPP_TAG_TEXT))
        why = QString::fromUtf8(ippGetString(a, 0, nullptr));
    if (why.isEmpty())
        if (ipp_attribute_t* a = ippFindAttribute(response, "job-state-reasons", IPP_TAG_KEYWORD))
            why = QString::fromUtf8(ippGetString(a, 0, nullptr));
    ippDelete(response);
    return {state, why};
}

// Whether the spooler has any queue at all (asked only once no default was found).
bool anyQueue(const Spooler& c) {
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "limit", 1);
    ipp_t* response = cupsDoRequest(c.get(), request, "/");
    const bool any = response && ippFindAttribute(response, "printer-name", IPP_TAG_NAME);
    ippDelete(response);
    return any;
}

// The queue of printer, or the default queue when printer is empty. A named queue is checked when the
// job is created (one request less per job).
QString queueOn(const Spooler& c, const QString& printer) {
    if (!printer.isEmpty())
        return printer;
    if (const char* d = cupsGetDefault2(c.get()))
        return QString::fromUtf8(d);
    if (cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        throw CorvaneError(QString::fromLatin1(PrintSystem::NotRunning));
    if (!anyQueue(c))
        throw CorvaneError(QString::fromLatin1(PrintSystem::NoPrinter));
    throw CorvaneError(QStringLiteral("No printer is chosen as the default. Choose one in the system's printer settings."));
}

} // namespace

namespace PrintSystem {

int send(const QString& printer, const QString& title, const QByteArray& pdf, const JobOptions& options) {
    Spooler c;
    const QString queue = queueOn(c, printer);
    Options o;
    if (!options.media.isEmpty())
        o.add("media", options.media);
    o.add("orientation-requested", QString::number(options.landscape ? IPP_ORIENT_LANDSCAPE : IPP_ORIENT_PORTRAIT));
    if (options.copies > 1)
        o.add("copies", QString::number(options.copies));
    if (options.fromPage > 0)
        o.add("page-ranges", QStringLiteral("%1-%2").arg(options.fromPage).arg(std::max(options.fromPage, options.toPage)));
    const QByteArray q = queue.toUtf8(), t = title.toUtf8();
    const int job = cupsCreateJob(c.get(), q.constData(), t.constData(), o.count(), o.list());
    if (job == 0 && cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        throw CorvaneError(QStringLiteral("The printer %1 is not set up any more. Choose another printer.").arg(queue));
    if (job == 0)
        refused(title, queue, lastError());
    if (cupsStartDocument(c.get(), q.constData(), job, t.constData(), CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE) {
        const QString why = lastError();
        cancel(c, queue, job);
        refused(title, queue, why);
    }
    const bool written = cupsWriteRequestData(c.get(), pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
    const bool finished = cupsFinishDocument(c.get(), q.constData()) == IPP_STATUS_OK;
    if (!written || !finished) {
        const QString why = lastError();
        cancel(c, queue, job);
        refused(title, queue, why);
    }
    const auto [state, why] = jobState(c, job);
    if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED)
        refused(title, queue, why.isEmpty() ? QStringLiteral("the job was stopped") : why);
    if (state == 0)
        refused(title, queue, why);
    return job;
}

} // namespace PrintSystem
