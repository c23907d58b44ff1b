#include "OpenMark.h"
#include "Paths.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <array>
#include <chrono>
#include <thread>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OpenMark {

namespace {

int g_restoreWaitMs = 5000;

constexpr QLatin1StringView kPrefix(".~corvane-open.");
constexpr QLatin1StringView kSuffix(".lck");

// This program's marks on one side file. Record locks belong to the process, and closing any
// descriptor of the file drops them all, so the program keeps one descriptor per side file and
// counts its marks on it: the byte of a holder is locked while any mark of that holder is held,
// and both bytes exclusively while a restore holds the file.
struct Entry {
    int fd = -1;
    std::array<int, 2> shared{};
    int exclusive = 0;
    bool unused() const { return shared[0] == 0 && shared[1] == 0 && exclusive == 0; }
};

std::map<QByteArray, Entry>& entries() {
    static std::map<QByteArray, Entry> map;
    return map;
}

bool setLock(int fd, short type, off_t start, off_t length, bool wait) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = length;
    for (;;) {
        if (::fcntl(fd, wait ? F_SETLKW : F_SETLK, &fl) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

// Whether another program holds a mark of holder b (a process never sees its own locks here).
bool heldElsewhere(int fd, int b) {
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = b;
    fl.l_len = 1;
    return ::fcntl(fd, F_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
}

// A child made by fork has its parent's connections open but none of its record locks: it takes
// the marks of what it holds as its own; a restore of the parent's is not the child's.
void afterFork() {
    auto& map = entries();
    for (auto it = map.begin(); it != map.end();) {
        Entry& e = it->second;
        e.exclusive = 0;
        for (int b = 0; b < 2; ++b)
            if (e.shared[b] > 0)
                setLock(e.fd, F_RDLCK, b, 1, false);
        if (e.unused()) {
            ::close(e.fd);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

QByteArray sideKey(const QString& path) {
    const QString host = Paths::host(path);
    if (host.isEmpty())
        return {};
    const QFileInfo file(host);
    // One side file whatever spelling reached the folder (a second descriptor would drop the locks).
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    if (folder.isEmpty() || file.fileName().isEmpty())
        return {};
    return QFile::encodeName(folder + u'/' + sideName(file.fileName()));
}

// The program's entry for a side file, made (with the file when missing) on first use; null
// where no side file can be had.
Entry* entryFor(const QByteArray& key) {
    auto& map = entries();
    if (const auto it = map.find(key); it != map.end())
        return &it->second;
    int fd = ::open(key.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = ::open(key.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); // marks still read
    if (fd < 0)
        return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    static const bool forkHandled = ::pthread_atfork(nullptr, nullptr, afterFork) == 0;
    (void)forkHandled;
    Entry e;
    e.fd = fd;
    return &map.emplace(key, e).first->second;
}

void dropIfUnused(const QByteArray& key) {
    auto& map = entries();
    const auto it = map.find(key);
    if (it != map.end() && it->second.unused()) {
        ::close(it->second.fd);
        map.erase(it);
    }
}

} // namespace

void setRestoreWait(int ms) {
    g_restoreWaitMs = ms;
}

int restoreWait() {
    return g_restoreWaitMs;
}

bool waitForRestore(const std::function<bool()>& done) {
    if (done())
        return true;
    if (g_restoreWaitMs <= 0)
        return false;
    const bool cursor = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (cursor)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QElapsedTimer waited;
    waited.start();
    bool ok = false;
    while (!(ok = done()) && waited.elapsed() < g_restoreWaitMs)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (cursor)
        QGuiApplication::restoreOverrideCursor();
    return ok;
}

QString restoreRunningMessage() {
    return QStringLiteral("A restore is running; try again when it ends.");
}

QString sideName(const QString& fileName) {
    return kPrefix + fileName + kSuffix;
}

bool isSideName(const QString& fileName) {
    return fileName.size() > kPrefix.size() + kSuffix.size() && fileName.startsWith(kPrefix) &&
           fileName.endsWith(kSuffix);
}

Mark::Mark(const QString& path, Holder holder) : m_key(sideKey(path)), m_holder(holder) {
    Entry* e = m_key.isEmpty() ? nullptr : entryFor(m_key);
    if (!e) {
        m_key.clear();
        return;
    }
    const int b = int(holder);
    // Waits while another program restores over the file; under this program's own restore the
    // exclusive lock stands for the mark.
    if (e->exclusive == 0 && e->shared[b] == 0 &&
        !waitForRestore([&] { return setLock(e->fd, F_RDLCK, b, 1, false) || (errno != EAGAIN && errno != EACCES); })) {
        m_restoreRunning = true;
        dropIfUnused(m_key);
        m_key.clear();
        return;
    }
    ++e->shared[b];
}

Mark::~Mark() {
    if (m_key.isEmpty())
        return;
    const auto it = entries().find(m_key);
    if (it == entries().end())
        return;
    Entry& e = it->second;
    const int b = int(m_holder);
    if (e.shared[b] > 0 && --e.shared[b] == 0 && e.exclusive == 0)
        setLock(e.fd, F_UNLCK, b, 1, false);
    dropIfUnused(m_key);
}

Exclusive::Exclusive(const QString& path) : m_key(sideKey(path)) {}

Exclusive::~Exclusive() {
    release();
}

Exclusive::Outcome Exclusive::take() {
    if (m_held)
        return Outcome::Held;
    Entry* e = m_key.isEmpty() ? nullptr : entryFor(m_key);
    if (!e)
        return Outcome::Unmarkable;
    // This program's own marks convert into the exclusive lock; only another program's refuse it.
    if (e->exclusive > 0 || setLock(e->fd, F_WRLCK, 0, 2, false)) {
        ++e->exclusive;
        m_held = true;
        return Outcome::Held;
    }
    Outcome outcome = Outcome::Unmarkable;
    if (heldElsewhere(e->fd, int(Holder::Windows)))
        outcome = Outcome::OpenInWindow;
    else if (heldElsewhere(e->fd, int(Holder::Printing)))
        outcome = Outcome::OpenForPrinting;
    dropIfUnused(m_key);
    return outcome;
}

void Exclusive::release() {
    if (!m_held)
        return;
    m_held = false;
    const auto it = entries().find(m_key);
    if (it == entries().end())
        return;
    Entry& e = it->second;
    if (e.exclusive > 0 && --e.exclusive == 0)
        for (int b = 0; b < 2; ++b) // a lowered lock stays held throughout, never let go in between
            setLock(e.fd, e.shared[b] > 0 ? F_RDLCK : F_UNLCK, b, 1, false);
    dropIfUnused(m_key);
}

} // namespace OpenMark
