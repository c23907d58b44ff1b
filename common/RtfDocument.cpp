#include "RtfDocument.h"

#include "CorvaneError.h"
#include "ReplacingFile.h"

RtfDocument::RtfDocument(const QString& fontFamily, int pointSize) : m_family(fontFamily), m_pointSize(pointSize) {}

void RtfDocument::add(const QString& text, bool bold) {
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        m_paragraphs.push_back({text, bold});
        return;
    }
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& line : t.split(QLatin1Char('\n')))
        m_paragraphs.push_back({line, bold});
}

QByteArray RtfDocument::escape(const QString& text) {
    QByteArray out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u >= 0x20 && u < 0x7f) {
            out += char(u);
        } else if (u < 0x20 || u == 0x7f) {
            // Other control characters have no place in a paragraph.
            continue;
        } else {
            // \uN takes a signed 16-bit number; "?" is what a reader without Unicode shows.
            // Characters beyond the first plane arrive as two surrogates, each escaped.
            out += "\\u" + QByteArray::number(int(qint16(u))) + '?';
        }
    }
    return out;
}

QByteArray RtfDocument::toRtf() const {
    QByteArray out;
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 " + escape(m_family) +
           ";}}\r\n";
    out += "\\viewkind4\\pard\\plain\\f0\\fs" + QByteArray::number(m_pointSize * 2) + "\r\n";
    for (const Paragraph& p : m_paragraphs) {
        if (p.bold)
            out += "{\\b " + escape(p.text) + "}\\par\r\n";
        else
            out += escape(p.text) + "\\par\r\n";
    }
    out += "}\r\n";
    return out;
}

void RtfDocument::save(const QString& path) const {
    ReplacingFile file(path);
    const QByteArray data = toRtf();
    // The system's reason where there is one ("No space left on device").
    const auto fail = [&] {
        const QString reason = file.errorString().isEmpty()
                                   ? QStringLiteral("The file or its folder cannot be written")
                                   : file.errorString();
        return CorvaneError(QStringLiteral("Cannot create file \"%1\". %2.").arg(path, reason), file.target());
    };
    if (!file.open())
        throw fail();
    file.file().write(data); // a failed write fails the commit, which gives the reason
    if (!file.commit())
        throw fail();
}
