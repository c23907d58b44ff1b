#pragma once
#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>
#include <zlib.h>

// An independent reading of the archive layout for the tests, so the writer is checked against
// the format and not against its own reader. Throws std::runtime_error on anything unexpected.
struct ParsedSection {
    std::vector<std::int32_t> counts; // the block counts n, in order
    QByteArray data;                  // the file bytes the blocks carry
};
struct ParsedEntry {
    QString name;
    std::int32_t date = 0;
    ParsedSection section;
    QString link; // "NEXT:DISK002" when the entry is a volume link (no date, no section)
};
struct ParsedVolume {
    bool header = false;
    QByteArray title;
    std::int32_t total = 0;
    std::int32_t fileCount = 0;
    ParsedSection continuation; // a continuation volume's leading section
    std::vector<ParsedEntry> entries;
    bool endMark = false;
};

class ArchiveParser {
public:
    explicit ArchiveParser(QByteArray bytes) : m_b(std::move(bytes)) {}

    ParsedVolume parse(bool firstVolume) {
        ParsedVolume v;
        if (firstVolume) {
            v.header = true;
            v.title = take(int32());
            v.total = int32();
            v.fileCount = int32();
        } else {
            v.continuation = section();
        }
        for (;;) {
            const std::int32_t n = int32();
            if (n == 0) {
                v.endMark = true;
                break;
            }
            ParsedEntry e;
            e.name = QString::fromLatin1(take(n));
            if (e.name.startsWith("NEXT:DISK")) {
                e.link = e.name;
                v.entries.push_back(e);
                break;
            }
            e.date = int32();
            e.section = section();
            v.entries.push_back(e);
        }
        if (m_pos != m_b.size())
            throw std::runtime_error("bytes after the volume's end");
        return v;
    }

    static QByteArray inflateBlock(const QByteArray& z) {
        QByteArray out(16384, '\0');
        z_stream s{};
        if (inflateInit(&s) != Z_OK)
            throw std::runtime_error("inflateInit");
        s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(z.constData()));
        s.avail_in = uInt(z.size());
        s.next_out = reinterpret_cast<Bytef*>(out.data());
        s.avail_out = uInt(out.size());
        const int rc = inflate(&s, Z_FINISH);
        const auto produced = s.total_out;
        inflateEnd(&s);
        if (rc != Z_STREAM_END || s.avail_in != 0)
            throw std::runtime_error("block is not one complete zlib stream");
        out.truncate(qsizetype(produced));
        return out;
    }

private:
    std::int32_t int32() {
        const QByteArray b = take(4);
        return qFromLittleEndian<std::int32_t>(b.constData());
    }
    QByteArray take(qsizetype n) {
        if (n < 0 || m_pos + n > m_b.size())
            throw std::runtime_error("truncated");
        QByteArray out = m_b.mid(m_pos, n);
        m_pos += n;
        return out;
    }
    ParsedSection section() {
        ParsedSection s;
        if (take(4) != QByteArray("EC2\0", 4))
            throw std::runtime_error("no magic");
        for (;;) {
            const std::int32_t n = int32();
            if (n == 0)
                break;
            if (n > 16384 || n < -16384)
                throw std::runtime_error("block count beyond 16384");
            s.counts.push_back(n);
            const QByteArray body = take(n < 0 ? -n : n);
            s.data += n < 0 ? body : inflateBlock(body);
        }
        return s;
    }

    QByteArray m_b;
    qsizetype m_pos = 0;
};

// Where the fields of a one-volume archive are, for tests that damage one of them: the header's
// file count, each entry's name length and the end mark.
struct ArchiveLayout {
    qsizetype countField = 0;
    std::vector<qsizetype> entries;
    qsizetype endMark = 0;

    static ArchiveLayout of(const QByteArray& a) {
        auto int32 = [&](qsizetype at) { return qFromLittleEndian<std::int32_t>(a.constData() + at); };
        ArchiveLayout l;
        qsizetype at = 4 + int32(0) + 4;
        l.countField = at;
        at += 4;
        for (std::int32_t n; (n = int32(at)) != 0;) {
            l.entries.push_back(at);
            at += 4 + n + 4 + 4; // name, date, magic
            for (std::int32_t b; (b = int32(at)) != 0;)
                at += 4 + std::abs(b);
            at += 4;
        }
        l.endMark = at;
        return l;
    }
};
