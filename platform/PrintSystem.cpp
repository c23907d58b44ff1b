#include "PrintSystem.h"
#include "CorvaneError.h"
#include <QFile>
#include <QHash>
#include <cmath>
#include <cstring>
#include <strings.h>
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
    throw PrintSystem::Refused(title, QStringLiteral("the printer %1 did not take the job (%2).").arg(queue, reason));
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

// The first "Default" line's printer of an lpoptions file, or empty.
QString defaultIn(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(QLatin1String("Default "), Qt::CaseInsensitive))
            return line.mid(8).trimmed().section(QLatin1Char(' '), 0, 0).section(QLatin1Char('/'), 0, 0);
    }
    return {};
}

// The printer the user chose as the default, where the spooler's own is not theirs: as every program
// reads it, the environment first, then the user's printer options, then the system-wide ones.
QString chosenDefault() {
    for (const char* variable : {"LPDEST", "PRINTER"}) {
        const QString v = qEnvironmentVariable(variable).section(QLatin1Char('/'), 0, 0);
        // PRINTER "lp" is the old system default, not a choice.
        if (!v.isEmpty() && !(v == QLatin1String("lp") && std::strcmp(variable, "PRINTER") == 0))
            return v;
    }
    if (const QString home = qEnvironmentVariable("HOME"); !home.isEmpty())
        if (const QString d = defaultIn(home + QStringLiteral("/.cups/lpoptions")); !d.isEmpty())
            return d;
    const QString root = qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups"));
    return defaultIn(root + QStringLiteral("/lpoptions"));
}

QString notSetUp(const QString& chosen) {
    return QStringLiteral("The printer %1, chosen as the default, is not set up. Choose another printer.").arg(chosen);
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
    if (const QString chosen = chosenDefault(); !chosen.isEmpty())
        throw CorvaneError(notSetUp(chosen));
    throw CorvaneError(QStringLiteral("No printer is chosen as the default. Choose one in the system's printer settings."));
}

// The options that name the job's paper: the job names it once, as media, so a saved one of them is
// read into that and never sent beside it.
bool namesPaper(const char* name) {
    for (const char* n : {"media", "PageSize", "PageRegion", "page-size"})
        if (strcasecmp(name, n) == 0)
            return true;
    return false;
}

// A size of the print system's table by any of its names: its standard name (na_legal_8.5x14in), a
// driver's (Legal, A6, w288h432, 4x6) or an older one, in any case.
const pwg_media_t* mediaNamed(const QByteArray& name) {
    if (const pwg_media_t* m = pwgMediaForPWG(name.constData()))
        return m;
    if (const pwg_media_t* m = pwgMediaForLegacy(name.constData()))
        return m;
    return pwgMediaForPPD(name.constData());
}

// The queue's paper whose standard, driver's or older name is name, in any case ("legal", "a6").
bool listedAs(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, const QByteArray& name, cups_size_t& size) {
    const int n = cupsGetDestMediaCount(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT);
    for (int i = 0; i < n; ++i) {
        cups_size_t s{};
        if (!cupsGetDestMediaByIndex(http, dest, info, i, CUPS_MEDIA_FLAGS_DEFAULT, &s))
            continue;
        const pwg_media_t* m = pwgMediaForSize(s.width, s.length);
        for (const char* known : {static_cast<const char*>(s.media), m ? m->pwg : nullptr, m ? m->legacy : nullptr,
                                  m ? m->ppd : nullptr})
            if (known && strcasecmp(known, name.constData()) == 0) {
                size = s;
                return true;
            }
    }
    return false;
}

// The paper saved for the queue (media, else PageSize: what lpoptions -o keeps), as the queue lists
// it; false where none is saved or the queue does not list it.
bool savedPaper(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, cups_size_t& size) {
    for (const char* option : {"media", "PageSize", "PageRegion", "page-size"}) {
        const char* value = cupsGetOption(option, dest->num_options, dest->options);
        if (!value)
            continue;
        // media may also name a tray or a kind of paper: "Legal,Upper".
        for (const QByteArray& part : QByteArray(value).split(',')) {
            const QByteArray name = part.trimmed();
            if (name.isEmpty())
                continue;
            if (cupsGetDestMediaByName(http, dest, info, name.constData(), CUPS_MEDIA_FLAGS_DEFAULT, &size))
                return true;
            if (const pwg_media_t* m = mediaNamed(name);
                m && cupsGetDestMediaBySize(http, dest, info, m->width, m->length, CUPS_MEDIA_FLAGS_DEFAULT, &size))
                return true;
            if (listedAs(http, dest, info, name, size))
                return true;
        }
    }
    return false;
}

// Whether the driver takes a paper of width x length (hundredths of a millimetre) as a size of its own.
bool takesCustom(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, int width, int length) {
    ipp_attribute_t* media = cupsFindDestSupported(http, dest, info, "media");
    int minWidth = -1, minLength = -1, maxWidth = -1, maxLength = -1;
    for (int i = 0; media && i < ippGetCount(media); ++i) {
        const char* name = ippGetString(media, i, nullptr);
        const bool min = name && std::strncmp(name, "custom_min_", 11) == 0,
                   max = name && std::strncmp(name, "custom_max_", 11) == 0;
        if (!min && !max)
            continue;
        if (const pwg_media_t* size = pwgMediaForPWG(name)) {
            (min ? minWidth : maxWidth) = size->width;
            (min ? minLength : maxLength) = size->length;
        }
    }
    return minWidth >= 0 && maxWidth >= 0 && width >= minWidth && width <= maxWidth && length >= minLength &&
           length <= maxLength;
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

Refused::Refused(const QString& title, const QString& reason)
    : CorvaneError(QStringLiteral("\"%1\" was not printed: %2").arg(title, reason), title), m_reason(reason) {}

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

QString missingDefault() {
    try {
        const Spooler c;
        cups_dest_t* d = cupsGetNamedDest(c.get(), nullptr, nullptr);
        if (d) {
            cupsFreeDests(1, d);
            return {};
        }
        if (cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || !anyQueue(c))
            return {};
        const QString chosen = chosenDefault();
        return chosen.isEmpty() ? QString() : notSetUp(chosen);
    } catch (const CorvaneError&) {
        return {};
    }
}

Paper Printer::paperFor(QSizeF paperMm) const {
    // Reading the driver's papers is the slow part of a job: a run asks once per queue and paper.
    static QHash<QString, Paper> known;
    const int width = int(std::lround(paperMm.width() * 100)),
              length = int(std::lround(paperMm.height() * 100));
    QString key = QStringLiteral("%1 %2x%3").arg(d->name).arg(width).arg(length);
    for (int i = 0; i < d->dest->num_options; ++i)
        if (namesPaper(d->dest->options[i].name))
            key += QStringLiteral(" %1=%2").arg(QString::fromUtf8(d->dest->options[i].name),
                                               QString::fromUtf8(d->dest->options[i].value));
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    cups_dinfo_t* info = cupsCopyDestInfo(d->spooler.get(), d->dest);
    if (!info)
        return {paperMm, {}, {}};
    http_t* http = d->spooler.get();
    cups_size_t size{};
    Paper paper{paperMm, {}, {}};
    auto margins = [&size] {
        return QMarginsF(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
    };
    if (cupsGetDestMediaBySize(http, d->dest, info, width, length, CUPS_MEDIA_FLAGS_DEFAULT, &size)) {
        paper.marginsMm = margins();
        paper.media = QString::fromUtf8(size.media);
    } else if (takesCustom(http, d->dest, info, width, length)) {
        // A size of its own has the margins the driver keeps on every paper: its default paper's.
        if (cupsGetDestMediaDefault(http, d->dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size))
            paper.marginsMm = margins();
    } else {
        // The paper saved for the queue, else the queue's own default.
        const char* media = nullptr;
        if (ipp_attribute_t* a = cupsFindDestDefault(http, d->dest, info, "media"))
            media = ippGetString(a, 0, nullptr);
        if (savedPaper(http, d->dest, info, size) ||
            (media && cupsGetDestMediaByName(http, d->dest, info, media, CUPS_MEDIA_FLAGS_DEFAULT, &size)) ||
            cupsGetDestMediaDefault(http, d->dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &size))
            paper = {QSizeF(size.width / 100.0, size.length / 100.0), margins(), QString::fromUtf8(size.media)};
    }
    cupsFreeDestInfo(info);
    known.insert(key, paper);
    return paper;
}

QString Printer::savedOption(const QString& name) const {
    return QString::fromUtf8(cupsGetOption(name.toUtf8().constData(), d->dest->num_options, d->dest->options));
}

int Printer::send(const QString& title, const QByteArray& pdf, const JobOptions& options) {
    const Spooler& c = d->spooler;
    const QString& queue = d->name;
    Options o;
    // As the system's own print command: the user's saved options of the queue first, then the choices.
    for (int i = 0; i < d->dest->num_options; ++i)
        if (!describesPrinter(d->dest->options[i].name) && !namesPaper(d->dest->options[i].name))
            o.add(d->dest->options[i].name, QString::fromUtf8(d->dest->options[i].value));
    for (const auto& [name, value] : options.more)
        if (!namesPaper(name.toUtf8().constData()))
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
