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
    bool printerSetup() override { std::abort(); }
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

// Only <root>/c/out may hold files (with no restore folder, any drive below the root), and
// never a left-over temporary.
void checkNothingOutside(bool anyDrive) {
    QDirIterator it(g_root->path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = it.next().mid(g_root->path().size() + 1);
        const bool inside = anyDrive ? rel.size() > 2 && rel[1] == u'/' : rel.startsWith("c/out/");
        if (!inside || rel.section('/', -1).startsWith('.')) {
            std::fprintf(stderr, "file outside the restore folder: %s\n", qPrintable(rel));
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
    int errors = 0;
    b.OnError = [&](TBackupFile&, std::int32_t code, const QString&) {
        if (code < 1 || code > 7)
            std::abort();
        ++errors;
    };
    bool ok = false;
    try {
        ok = b.Restore(":STREAM", (flags & 0x10) ? QString() : QStringLiteral("c:\\out"));
    } catch (const CorvaneError&) {
    }
    if (ok && errors)
        std::abort();
    checkNothingOutside(flags & 0x10);
    for (const QString& d : QDir(g_root->path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        QDir(g_root->path() + "/" + d).removeRecursively();
    QDir().mkpath(g_root->path() + "/c/out");
    QDir().mkpath(g_root->path() + "/e");
    return 0;
}
