#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

// A document of plain paragraphs in one font, some of them bold, written as RTF: what the
// descendants tree and the sale catalogue hand to the flyer's word processor.
//
// Paragraph texts are kept as given; toRtf() escapes "\", "{" and "}" and writes every character
// outside printable ASCII as a Unicode escape, so any text reads back unchanged. Blanks are kept
// as they are (indents made of blanks survive).
class RtfDocument {
public:
    struct Paragraph {
        QString text;
        bool bold = false;
    };

    // The document's font: family and size in points (default Arial, 8 point).
    explicit RtfDocument(const QString& fontFamily = QStringLiteral("Arial"), int pointSize = 8);

    void clear() { m_paragraphs.clear(); }
    // Adds one paragraph; each line break in text (CR LF, LF or CR) starts a further paragraph,
    // as adding a line to a rich-text control does. An empty text adds one empty paragraph.
    void add(const QString& text, bool bold = false);
    const std::vector<Paragraph>& paragraphs() const { return m_paragraphs; }

    QString fontFamily() const { return m_family; }
    int pointSize() const { return m_pointSize; }

    QByteArray toRtf() const;
    // Writes the document to path (a Windows or host path), beside it first and then into its
    // place, so an existing file is replaced whole or not at all. Throws CorvaneError
    // ("Cannot create file ...") when the file cannot be written.
    void save(const QString& path) const;

    // The RTF text of one run of characters (escapes as toRtf writes them).
    static QByteArray escape(const QString& text);

private:
    QString m_family;
    int m_pointSize;
    std::vector<Paragraph> m_paragraphs;
};
