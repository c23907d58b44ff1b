#include "PrintSystem.h"
#include "CorvaneError.h"
#include <QHash>
#include <cmath>
#include <cstring>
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

[[noreturn]] void gone(const QString& queue) {
    throw CorvaneError(
        QStringLiteral("The printer %1 is not set up any more. Choose another printer.").arg(queue));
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

// The queue of name, or the user's default queue when name is empty, with the user's saved options.
cups_dest_t* destination(const Spooler& c, const QString& name) {
    const QByteArray n = name.toUtf8();
    if (cups_dest_t* d = cupsGetNamedDest(c.get(), name.isEmpty() ? nullptr : n.constData(), nullptr))
        return d;
    if (cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        throw CorvaneError(QString::fromLatin1(PrintSystem::NotRunning));
    if (!name.isEmpty())
        gone(name);
    if (!anyQueue(c))
        throw CorvaneError(QString::fromLatin1(PrintSystem::NoPrinter));
    throw CorvaneError(QStringLiteral("No printer is chosen as the default. Choose one in the system's printer settings."));
}

// The destination's options that describe the printer rather than a job (its state, supplies, make).
bool describesPrinter(const char* name) {
    static const char* const prefixes[] = {"printer-", "marker-", "device-uri", "auth-info-required",
                                           "media-supported"};
    for (const char* p : prefixes)
        if (std::strncmp(name, p, std::strlen(p)) == 0)
            return true;
    return false;
}

} // namespace

namespace PrintSystem {

struct Printer::Data {
    Spooler spooler;
    cups_dest_t* dest = nullptr;
    QString name;
    ~Data() { cupsFreeDests(dest ? 1 : 0, dest); }
};

Printer::Printer(const QString& name) : d(std::make_unique<Data>()) {
    d->dest = destination(d->spooler, name);
    d->name = QString::fromUtf8(d->dest->name);
}

Printer::~Printer() = default;

QString Printer::name() const {
    return d->name;
}

QMarginsF Printer::marginsMm(QSizeF paperMm) const {
    // Reading the driver's papers is the slow part of a job: a run asks once per queue and paper.
    static QHash<QString, QMarginsF> known;
    const int width = int(std::lround(paperMm.width() * 100)),
              length = int(std::lround(paperMm.height() * 100));
    const QString key = QStringLiteral("%1 %2x%3").arg(d->name).arg(width).arg(length);
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    cups_dinfo_t* info = cupsCopyDestInfo(d->spooler.get(), d->dest);
    if (!info)
        return {};
    cups_size_t size{};
    const bool found = cupsGetDestMediaBySize(d->spooler.get(), d->dest, info, width, length,
                                              CUPS_MEDIA_FLAGS_DEFAULT, &size);
    cupsFreeDestInfo(info);
    const QMarginsF margins =
        found ? QMarginsF(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0)
              : QMarginsF();
    known.insert(key, margins);
    return margins;
}

int Printer::send(const QString& title, const QByteArray& pdf, const JobOptions& options) {
    const Spooler& c = d->spooler;
    const QString& queue = d->name;
    Options o;
    // As the system's own print command: the user's saved options of the queue first, then the choices.
    for (int i = 0; i < d->dest->num_options; ++i)
        if (!describesPrinter(d->dest->options[i].name))
            o.add(d->dest->options[i].name, QString::fromUtf8(d->dest->options[i].value));
    for (const auto& [name, value] : options.more)
        o.add(name.toUtf8().constData(), value);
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
        gone(queue);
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
