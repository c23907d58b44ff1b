// Restore of arbitrary bytes: must never crash, hang, leak past its run, write outside the
// restore folder or report success for an archive it could not read. The first byte picks the
// restore options; the rest is the archive.
#include "CorvaneError.h"
#include "Dialogs.h"
#include "FileOps.h"
#include "Paths.h"
#include "TBackupFile.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

// Every prompt is answered Cancel; nothing else is expected.
class CancelDialogs : public Dialogs {
public:
    int messageDlg(const QString&, MsgType, int) override { return mrCancel; }
    void showMessage(const QString&) override {}
    bool inputQuery(const QString&, const QString&, QString&) override { std::abort(); }
    bool openFileName(const QString&, const QString&, const QString&, QString&) override { std::abort(); }
    bool saveFileName(const QString&, const QString&, const QString&, QString&) override { std::abort(); }
    bool chooseColor(TColor&) override { std::abort(); }
    bool printerSetup(const QString&) override { std::abort(); }
    QSize screenSize() override { return {1024, 768}; }
};

QTemporaryDir* g_root = nullptr;

void setUp() {
    g_root = new QTemporaryDir;
    qputenv("CORVANE_ROOT", g_root->path().toLocal8Bit());
    QDir().mkpath(g_root->path() + "/c/out");
    QDir().mkpath(g_root->path() + "/e");
    FileOps::setSyncToDisk(false);
    Dialogs::install(std::make_shared<CancelDialogs>());
}

// Every file below the root must be a target the component announced (so no temporary is left),
// and with a restore folder every target lies in <root>/c/out.
void checkFiles(const QSet<QString>& targets) {
    QDirIterator it(g_root->path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        if (!targets.contains(p)) {
            std::fprintf(stderr, "unexpected file: %s\n", qPrintable(p));
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    if (!g_root)
        setUp();
    if (size == 0)
        return 0;
    const unsigned flags = data[0];
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);

    TBackupFile b;
    b.RestoreStream = &in;
    b.setRestoreFullPath(flags & 1);
    b.setRestoreMode(static_cast<TRestoreMode>((flags >> 1) % 5));
    const bool toFolder = !(flags & 0x10);
    QSet<QString> targets;
    b.OnRestoreFile = [&](TBackupFile&, QString& name, std::int32_t, bool&) {
        const QString host = QDir::cleanPath(Paths::host(name));
        if (toFolder && !host.startsWith(g_root->path() + "/c/out/")) {
            std::fprintf(stderr, "target outside the restore folder: %s\n", qPrintable(name));
            std::abort();
        }
        targets.insert(host);
    };
    int errors = 0;
    b.OnError = [&](TBackupFile&, std::int32_t code, const QString&) {
        if (code < 1 || code > 7)
            std::abort();
        ++errors;
    };
    bool ok = false;
    try {
        ok = b.Restore(":STREAM", toFolder ? QStringLiteral("c:\\out") : QString());
    } catch (const CorvaneError&) {
    }
    if (ok && errors)
        std::abort();
    checkFiles(targets);
    for (const QString& d : QDir(g_root->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        QDir(g_root->path() + "/" + d).removeRecursively();
    QDir().mkpath(g_root->path() + "/c/out");
    QDir().mkpath(g_root->path() + "/e");
    return 0;
}
