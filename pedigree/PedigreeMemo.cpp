/*
 * Holds a pedigree cell's lines as blocks of a text document, with the stored ring kept beside
 * them. AddLines fills the cell from the end and takes the ring from the first line, BoldFirstLine
 * styles that line, and Clear drops text and ring together before a new fill.
 */
#include "PedigreeMemo.h"

#include "OneLine.h"

#include <QFocusEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

PedigreeMemo::PedigreeMemo(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setColor(clWindow);
}

QString PedigreeMemo::Text() const {
    QString text = toPlainText();
    // The document separates its lines with LF alone, while PedigreeCell::Lines splits at CR LF.
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

bool PedigreeMemo::LineBold(int n) const {
    const QTextBlock block = document()->findBlockByNumber(n - 1);
    if (!block.isValid())
        return false;
    // The first character's style stands for the line; an empty line has only its block's.
    QTextCursor c(block);
    // A block's length counts its separator, so 1 means no text. The cursor reports the style of
    // the character before it, hence the step past the first one.
    if (block.length() > 1)
        c.movePosition(QTextCursor::NextCharacter);
    return c.charFormat().fontWeight() >= QFont::Bold;
}

QString PedigreeMemo::Ring() const {
    const QString shown = Line(1);
    // The stored ring counts only while it still matches the line on show; otherwise the shown
    // text is the ring.
    return OneLine::flatten(m_ring) == shown ? m_ring : shown;
}

void PedigreeMemo::AddLines(const QStringList& lines) {
    QTextCursor c(document());
    c.movePosition(QTextCursor::End);
    const QTextCharFormat plain;
    c.setCharFormat(plain);
    // Taken before the loop, so lines added to a filled cell leave its ring alone.
    bool first = document()->isEmpty();
    for (const QString& line : lines) {
        if (first)
            m_ring = line;
        c.insertText(first ? OneLine::flatten(line) : line, plain);
        // The new block leaves an empty one at the end, where the next call goes on writing.
        c.insertBlock(QTextBlockFormat(), plain);
        first = false;
    }
}

void PedigreeMemo::BoldFirstLine() {
    QTextCursor c(document());
    c.movePosition(QTextCursor::StartOfBlock);
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.mergeCharFormat(bold);
    c.clearSelection();
    c.movePosition(QTextCursor::Start);
    // Setting the cursor at the start also keeps later typing position and view at the top line.
    setTextCursor(c);
}

void PedigreeMemo::Clear() {
    clear();
    m_ring.clear();
    setCurrentCharFormat(QTextCharFormat());
}

void PedigreeMemo::ScrollToTop() {
    QTextCursor c(document());
    c.movePosition(QTextCursor::Start);
    setTextCursor(c);
    verticalScrollBar()->setValue(0);
}

void PedigreeMemo::focusInEvent(QFocusEvent* e) {
    QTextEdit::focusInEvent(e);
    // Returning from another window or closing a menu gives the focus back without the flyer
    // having chosen the cell.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
        emit entered();
}
