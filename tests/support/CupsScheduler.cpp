/*
 * Runs a private cupsd in a temporary folder for a test and talks to it through the CUPS command
 * line tools and IPP requests. The constructor writes the configuration, starts the daemon and
 * points CUPS_SERVER at its socket; the start counts as done only once a connection is accepted.
 * Queues are then made from PPDs composed here, and a job can be followed to its end and its
 * spooled document. CUPS_SERVER belongs to the whole process, so objects that change it must end
 * in the reverse order of their making.
 */
#include "CupsScheduler.h"
#include <QDeadlineTimer>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <cups/cups.h>

namespace {

bool writeFile(const QString& path, const QString& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) == text.toUtf8().size();
}

} // namespace

void CupsScheduler::pointAt(const QString& socket) {
    // The variable reaches processes started later, as startCorvanes copies the environment.
    // cupsSetServer is needed besides, because libcups keeps a server name of its own for each
    // thread and could go on using an older one.
    qputenv("CUPS_SERVER", socket.toLocal8Bit());
    cupsSetServer(socket.toLocal8Bit().constData());
}

// Whether the variable was set is kept apart from its value, since qgetenv gives an empty array
// both for an unset variable and for an empty one.
CupsServerScope::CupsServerScope(const QString& socket)
    : m_old(qgetenv("CUPS_SERVER")), m_had(qEnvironmentVariableIsSet("CUPS_SERVER")) {
    CupsScheduler::pointAt(socket);
}

CupsServerScope::~CupsServerScope() {
    if (m_had)
        qputenv("CUPS_SERVER", m_old);
    else
        qunsetenv("CUPS_SERVER");
    // Null drops the name set by pointAt, so that libcups works out its server afresh from the
    // environment, which is why the variable is put back first.
    cupsSetServer(nullptr);
}

CupsScheduler::CupsScheduler() {
    // Saved before the first early return, because the destructor restores the variable whether or
    // not the start succeeded.
    m_hadServer = qEnvironmentVariableIsSet("CUPS_SERVER");
    m_oldServer = qgetenv("CUPS_SERVER");
    const QString cupsd = QFileInfo::exists("/usr/sbin/cupsd") ? QStringLiteral("/usr/sbin/cupsd")
                                                              : QStandardPaths::findExecutable("cupsd");
    if (cupsd.isEmpty() || QStandardPaths::findExecutable("lpadmin").isEmpty()) {
        m_why = "cupsd or lpadmin is not installed (packages cups, cups-client)";
        return;
    }
    if (!m_dir.isValid()) {
        m_why = "no temporary folder";
        return;
    }
    QDir d(m_dir.path());
    for (const char* sub : {"etc/ppd", "spool/tmp", "cache", "state", "log", "out"})
        d.mkpath(sub);
    // The filters run as the scheduler's user: they must reach the folders.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                            QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                            QFileDevice::ExeGroup);
    // Each hex digit is one of Qt's four classes (owner, user, group, other), and 7 grants
    // reading, writing and entering, so that output files can be created here under another
    // account too.
    QFile::setPermissions(d.filePath("out"), QFileDevice::Permissions(0x7777));
    const QString p = m_dir.path();
    // Without FileDevice Yes cupsd refuses the file: addresses that addQueue gives its queues.
    writeFile(d.filePath("etc/cups-files.conf"),
              QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                             "StateDir %1/state\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                             "PageLog %1/log/page_log\n"
                             "FileDevice Yes\nSystemGroup root\nSandboxing Relaxed\n")
                  .arg(p));
    // The Listen path must stay the one socket() returns. The two Preserve settings keep finished
    // jobs and their documents for jobs() and waitDone() to look at, and MaxJobs 0 sets no limit
    // at which old ones would be dropped.
    writeFile(d.filePath("etc/cupsd.conf"),
              QStringLiteral("Listen %1/cups.sock\nBrowsing No\nBrowseLocalProtocols none\nWebInterface No\n"
                             "Printcap %1/printcap\nLogLevel warn\nPreserveJobFiles Yes\nPreserveJobHistory Yes\nMaxJobs 0\n"
                             "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                             "<Policy default>\n<Limit All>\nOrder deny,allow\nAllow all\n</Limit>\n</Policy>\n")
                  .arg(p));
    m_cupsd.setWorkingDirectory(p);
    m_cupsd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -f keeps cupsd in the foreground: as a daemon it would detach, and m_cupsd could neither
    // notice its end nor stop it.
    m_cupsd.start(cupsd, {"-f", "-c", d.filePath("etc/cupsd.conf"), "-s", d.filePath("etc/cups-files.conf")});
    if (!m_cupsd.waitForStarted(10000)) {
        m_why = "cupsd could not be started: " + m_cupsd.errorString();
        return;
    }
    pointAt(socket());
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        // The socket file can be there before cupsd answers on it, so only a connection counts as
        // ready.
        if (QFileInfo::exists(socket())) {
            http_t* h = httpConnect2(socket().toLocal8Bit().constData(), 0, nullptr, AF_UNSPEC,
                                     HTTP_ENCRYPTION_NEVER, 1, 1000, nullptr);
            if (h) {
                httpClose(h);
                m_ok = true;
                return;
            }
        }
        // waitForFinished is both the 20 ms pause between tries and the check that cupsd ended
        // during it. For a process that ended earlier it returns false, hence the state test
        // before it.
        if (m_cupsd.state() == QProcess::NotRunning || m_cupsd.waitForFinished(20))
            break;
    }
    QFile log(d.filePath("log/error_log"));
    log.open(QIODevice::ReadOnly);
    m_why = "cupsd did not start listening: " + QString::fromUtf8(log.readAll().right(600));
}

CupsScheduler::~CupsScheduler() {
    // cupsd must be gone before the members are destroyed, because m_dir then removes the folder
    // with its spool and socket. It gets 10 seconds to end by itself before it is killed.
    if (m_cupsd.state() != QProcess::NotRunning) {
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000))
            m_cupsd.kill();
        m_cupsd.waitForFinished(5000);
    }
    if (m_hadServer)
        qputenv("CUPS_SERVER", m_oldServer);
    else
        qunsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
}

bool CupsScheduler::run(const QString& program, const QStringList& args) {
    QProcess p;
    // -h names the socket outright, so the command reaches this scheduler even while a
    // CupsServerScope points the process elsewhere.
    p.start(program, QStringList{"-h", socket()} + args);
    // Running over 30 seconds, a crash and a non-zero exit code all count as failure; why() then
    // tells of this command, while ok() stays as it was.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_why = program + " " + args.join(' ') + ": " + QString::fromUtf8(p.readAllStandardError());
        return false;
    }
    return true;
}

bool CupsScheduler::addQueue(const QString& name, const QString& ppdPath) {
    // After -p, -E enables the queue and makes it accept jobs; before -p it would ask for
    // encryption instead.
    return run("lpadmin", {"-p", name, "-E", "-v", "file://" + outputOf(name), "-P", ppdPath});
}

bool CupsScheduler::setDefault(const QString& name) { return run("lpadmin", {"-d", name}); }

bool CupsScheduler::reject(const QString& name) { return run("cupsreject", {name}); }

bool CupsScheduler::removeQueue(const QString& name) {
    return run("lpadmin", {"-x", name});
}

bool CupsScheduler::setOptions(const QString& name, const QStringList& options) {
    QStringList args{"-p", name};
    for (const QString& o : options)
        args << "-o" << o;
    return run("lpadmin", args);
}

// Each chosen paper has to appear in four lists, PageSize, PageRegion, ImageableArea and
// PaperDimension, so the same sizes are walked four times. defaultPaper is written unchecked and
// must be one of the papers.
QString CupsScheduler::writePpd(const QString& name, double left, double bottom, double right, double top,
                                const QString& defaultPaper, const QStringList& papers, bool customSizes) {
    // The papers given with the margins given; the job passes as PDF.
    struct Size {
        const char* name;
        double w, h;
    };
    // Sizes are in points, 72 to the inch: 4x6 is 4 * 72 = 288 by 6 * 72 = 432. A name in papers
    // that is not in this table is left out, and the table's order is kept, not the caller's.
    const Size all[] = {{"A4", 595.28, 841.89}, {"A5", 419.53, 595.28}, {"Letter", 612, 792}, {"Legal", 612, 1008},
                         {"A6", 297.64, 419.53}, {"4x6", 288, 432}};
    std::vector<Size> sizes;
    for (const Size& s : all)
        if (papers.contains(QLatin1String(s.name)))
            sizes.push_back(s);
    QString ppd = QStringLiteral(
                      "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
                      "*LanguageEncoding: ISOLatin1\n*PCFileName: \"TEST.PPD\"\n*Manufacturer: \"Test\"\n"
                      "*Product: \"(Test)\"\n*ModelName: \"Test %1\"\n*ShortNickName: \"Test %1\"\n"
                      "*NickName: \"Test %1\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
                      "*ColorDevice: True\n*DefaultColorSpace: RGB\n*FileSystem: False\n*Throughput: \"1\"\n"
                      "*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
                      "*cupsFilter: \"application/vnd.cups-pdf 0 -\"\n"
                      "*HWMargins: %2 %3 %4 %5\n")
                      .arg(name)
                      .arg(left)
                      .arg(bottom)
                      .arg(right)
                      .arg(top);
    if (customSizes)
        ppd += "*ParamCustomPageSize Width: 1 points 36 1000\n"
               "*ParamCustomPageSize Height: 2 points 36 1000\n*ParamCustomPageSize WidthOffset: 3 points 0 0\n"
               "*ParamCustomPageSize HeightOffset: 4 points 0 0\n*ParamCustomPageSize Orientation: 5 int 0 0\n"
               "*CustomPageSize True: \"pop pop pop <</PageSize [ 5 -2 roll ] /ImagingBBox null>>setpagedevice\"\n"
               "*MaxMediaWidth: \"1000\"\n*MaxMediaHeight: \"1000\"\n";
    ppd +=
        "*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n*DefaultPageSize: " +
        defaultPaper + "\n";
    for (const Size& s : sizes)
        ppd += QStringLiteral("*PageSize %1/%1: \"<</PageSize[%2 %3]/ImagingBBox null>>setpagedevice\"\n")
                   .arg(s.name)
                   .arg(s.w)
                   .arg(s.h);
    ppd += "*CloseUI: *PageSize\n*OpenUI *PageRegion: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n"
           "*DefaultPageRegion: " +
           defaultPaper + "\n";
    for (const Size& s : sizes)
        ppd += QStringLiteral("*PageRegion %1/%1: \"<</PageSize[%2 %3]/ImagingBBox null>>setpagedevice\"\n")
                   .arg(s.name)
                   .arg(s.w)
                   .arg(s.h);
    ppd += "*CloseUI: *PageRegion\n*DefaultImageableArea: " + defaultPaper + "\n";
    // ImageableArea takes the corners of the printable area, not margins: A4 with 18 at the right
    // and 36 at the top ends at 595.28 - 18 = 577.28 and 841.89 - 36 = 805.89.
    for (const Size& s : sizes)
        ppd += QStringLiteral("*ImageableArea %1/%1: \"%2 %3 %4 %5\"\n")
                   .arg(s.name)
                   .arg(left)
                   .arg(bottom)
                   .arg(s.w - right)
                   .arg(s.h - top);
    ppd += "*DefaultPaperDimension: " + defaultPaper + "\n";
    for (const Size& s : sizes)
        ppd += QStringLiteral("*PaperDimension %1/%1: \"%2 %3\"\n").arg(s.name).arg(s.w).arg(s.h);
    ppd += "*OpenUI *Duplex/Two-Sided: PickOne\n*OrderDependency: 20 AnySetup *Duplex\n*DefaultDuplex: None\n"
           "*Duplex None/Off: \"\"\n*Duplex DuplexNoTumble/Long Edge: \"\"\n*Duplex DuplexTumble/Short Edge: "
           "\"\"\n"
           "*CloseUI: *Duplex\n"
           "*OpenUI *InputSlot/Tray: PickOne\n*OrderDependency: 20 AnySetup *InputSlot\n*DefaultInputSlot: "
           "Upper\n"
           "*InputSlot Upper/Upper Tray: \"\"\n*InputSlot Lower/Lower Tray: \"\"\n*CloseUI: *InputSlot\n";
    ppd += "*DefaultFont: Courier\n*Font Courier: Standard \"(002.004S)\" Standard ROM\n";
    const QString path = m_dir.filePath(name + ".ppd");
    writeFile(path, ppd);
    return path;
}

namespace {

// The attributes of the jobs in a response, one job a group.
std::vector<CupsScheduler::Job> jobsIn(ipp_t* response) {
    std::vector<CupsScheduler::Job> out;
    CupsScheduler::Job j;
    // Closes the job collected so far. Id 0 means there is none, so a border before the first job
    // adds nothing.
    auto flush = [&] {
        if (j.id)
            out.push_back(j);
        j = CupsScheduler::Job();
    };
    for (ipp_attribute_t* a = response ? ippFirstAttribute(response) : nullptr; a; a = ippNextAttribute(response)) {
        const char* n = ippGetName(a);
        // libcups marks the border between two groups with an attribute that has no name.
        if (!n) {
            flush();
            continue;
        }
        if (ippGetGroupTag(a) != IPP_TAG_JOB)
            continue;
        const QString name = QString::fromUtf8(n);
        char text[1024];
        ippAttributeString(a, text, sizeof text);
        j.attributes[name] = QString::fromUtf8(text);
        if (name == "job-id")
            j.id = ippGetInteger(a, 0);
        else if (name == "job-name")
            j.name = QString::fromUtf8(ippGetString(a, 0, nullptr));
        else if (name == "job-state")
            j.state = ippGetInteger(a, 0);
        else if (name == "media")
            j.media = QString::fromUtf8(ippGetString(a, 0, nullptr));
        else if (name == "orientation-requested")
            j.orientation = ippGetInteger(a, 0);
        else if (name == "copies")
            j.copies = ippGetInteger(a, 0);
        else if (name == "page-ranges") {
            // Just the first range is taken, pages 2 to 5 giving "2-5"; further ones appear in
            // attributes alone.
            int upper = 0;
            const int lower = ippGetRange(a, 0, &upper);
            j.pageRanges = QStringLiteral("%1-%2").arg(lower).arg(upper);
        }
    }
    // No border follows the last job, so it is closed here.
    flush();
    return out;
}

} // namespace

// Each job's attributes are asked for by its id: a busy scheduler leaves a completed job's attributes
// out of a job list, but loads them for a question about that job.
std::vector<CupsScheduler::Job> CupsScheduler::jobs(const QString& queue) const {
    std::vector<Job> out;
    http_t* h = httpConnect2(socket().toLocal8Bit().constData(), 0, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_NEVER, 1,
                             5000, nullptr);
    if (!h)
        return out;
    char uri[256];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     queue.toUtf8().constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    // Without which-jobs the scheduler lists only the jobs that are not finished.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-id");
    // cupsDoRequest frees the request it is given, so only the responses are deleted here. It
    // returns null on failure, which jobsIn turns into an empty list.
    ipp_t* response = cupsDoRequest(h, request, "/");
    for (const Job& listed : jobsIn(response)) {
        ipp_t* ask = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        ippAddString(ask, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        ippAddInteger(ask, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", listed.id);
        ippAddString(ask, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        ippAddString(ask, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
        ipp_t* answer = cupsDoRequest(h, ask, "/");
        const std::vector<Job> full = jobsIn(answer);
        // A job whose own question brings no answer is kept with what the list gave, its id.
        out.push_back(full.empty() ? listed : full.front());
        ippDelete(answer);
    }
    ippDelete(response);
    httpClose(h);
    // cupsd names a spooled file by the job id in at least five digits and the document's number,
    // so the first document of job 42 is spool/d00042-001.
    for (Job& job : out)
        job.document = m_dir.filePath(QStringLiteral("spool/d%1-001").arg(job.id, 5, 10, QChar('0')));
    std::sort(out.begin(), out.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return out;
}

bool CupsScheduler::waitDone(const QString& queue, int job) const {
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        // IPP job states run from pending 3 over stopped 6 to canceled 7, aborted 8 and completed
        // 9, so those above stopped are final: 9 gives true, 7 and 8 give false at once. A job
        // that is not listed is looked for again until the 60 seconds are over.
        for (const Job& j : jobs(queue))
            if (j.id == job && j.state > IPP_JSTATE_STOPPED)
                return j.state == IPP_JSTATE_COMPLETED;
        QThread::msleep(20);
    }
    return false;
}
