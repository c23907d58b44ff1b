/*
 * Damages a closed SQLite file in a chosen place by writing 64 bytes of 0xFF over it. The page is
 * found first, through dbstat or the file header, and the file is then reopened for the write;
 * pages count from 1, so page n starts at (n - 1) * 4096.
 */
#include "DamagedPage.h"
#include "Connection.h"
#include "Query.h"
#include <QFile>

namespace {

constexpr qint64 PageSize = 4096;

quint32 bigEndian(const QByteArray& b, int at) {
    return quint32(uchar(b[at])) << 24 | quint32(uchar(b[at + 1])) << 16 | quint32(uchar(b[at + 2])) << 8 |
           quint32(uchar(b[at + 3]));
}

bool overwrite(const QString& hostPath, qint64 at) {
    QFile f(hostPath);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(at))
        return false;
    return f.write(QByteArray(64, '\xFF')) == 64;
}

} // namespace

namespace DamagedPage {

int overwriteRecords(const QString& hostPath, const QString& name) {
    int page = 0;
    {
        Connection c;
        c.Open(hostPath);
        Query leaves(c);
        leaves.setSQL("SELECT pageno FROM dbstat WHERE lower(name) = lower(?) AND pagetype = 'leaf' ORDER BY pageno");
        leaves.setParams({name});
        leaves.Open();
        // Half the count, rounded down, leads to the middle: with 5 leaves, 2 steps reach the
        // third.
        for (int i = leaves.RecordCount() / 2; i > 0; --i)
            leaves.Next();
        page = leaves.Eof() ? 0 : leaves.Fields(0).AsInteger();
    }
    QFile f(hostPath);
    if (page < 2 || !f.open(QIODevice::ReadOnly) || !f.seek((page - 1) * PageSize))
        return 0;
    const QByteArray bytes = f.read(PageSize);
    f.close();
    // Where the page's records begin (its header), and halfway from there to the page's end.
    const int records = (uchar(bytes[5]) << 8) | uchar(bytes[6]);
    // With records starting at 1000, the middle is (1000 + 4096) / 2 = 2548, and the 64 bytes
    // cover 2516 to 2579.
    const qint64 at = (page - 1) * PageSize + (records + PageSize) / 2 - 32;
    return overwrite(hostPath, at) ? page : 0;
}

int overwriteFreeList(const QString& hostPath) {
    QFile f(hostPath);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const int trunk = int(bigEndian(f.read(100), 32));
    f.close();
    return trunk > 1 && overwrite(hostPath, (trunk - 1) * PageSize) ? trunk : 0;
}

} // namespace DamagedPage
