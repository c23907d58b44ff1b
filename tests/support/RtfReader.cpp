/*
 * Reads RTF into plain paragraphs, each marked bold or not, in one pass over the bytes. Groups
 * push and pop a state on a stack, text goes through put(), and a paragraph mark closes what has
 * been gathered. Control words not handled here are dropped, while their group's text is kept.
 */
#include "RtfReader.h"

#include <QStringList>
#include <cctype>

namespace {

struct State {
    bool bold = false;
    bool skip = false;
};

} // namespace

std::vector<RtfParagraph> readRtf(const QByteArray& rtf) {
    std::vector<RtfParagraph> out;
    std::vector<State> stack{State{}};
    QString text;
    // Compared with the text's length at the paragraph's end: one character that is not bold, even
    // a blank, makes the paragraph not bold.
    int boldChars = 0;
    int skipFallback = 0;
    auto put = [&](QChar c) {
        if (stack.back().skip)
            return;
        if (skipFallback > 0) {
            --skipFallback;
            return;
        }
        text += c;
        if (stack.back().bold)
            ++boldChars;
    };
    auto endParagraph = [&] {
        out.push_back({text, !text.isEmpty() && boldChars == text.size()});
        text.clear();
        boldChars = 0;
    };
    const qsizetype n = rtf.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = rtf[i];
        if (c == '{') {
            stack.push_back(stack.back());
        } else if (c == '}') {
            // The base state stays even after a surplus brace, as stack.back() needs one.
            if (stack.size() > 1)
                stack.pop_back();
        } else if (c == '\r' || c == '\n') {
            continue;
        } else if (c != '\\') {
            put(QChar::fromLatin1(c));
        } else if (i + 1 < n && (rtf[i + 1] == '\\' || rtf[i + 1] == '{' || rtf[i + 1] == '}')) {
            put(QChar::fromLatin1(rtf[++i]));
        } else if (i + 1 < n && rtf[i + 1] == '\'') {
            // For \'e9 the digits stand at i + 2 and i + 3; adding 3 leaves i on the last one, and
            // the loop steps past it.
            put(QChar(QByteArray(rtf.constData() + i + 2, 2).toInt(nullptr, 16)));
            i += 3;
        } else if (i + 1 < n && rtf[i + 1] == '*') {
            stack.back().skip = true;
            ++i;
        } else {
            qsizetype j = i + 1;
            QByteArray word;
            while (j < n && std::isalpha(static_cast<unsigned char>(rtf[j])))
                word += rtf[j++];
            QByteArray num;
            if (j < n && (rtf[j] == '-' || std::isdigit(static_cast<unsigned char>(rtf[j]))))
                num += rtf[j++];
            while (j < n && std::isdigit(static_cast<unsigned char>(rtf[j])))
                num += rtf[j++];
            if (j < n && rtf[j] == ' ')
                ++j; // the delimiting blank belongs to the control word
            // Back by one for the loop's own step: in "\b0 x" i ends on the blank and x comes
            // next.
            i = j - 1;
            if (word == "b")
                stack.back().bold = num.isEmpty() || num.toInt() != 0;
            else if (word == "plain")
                stack.back().bold = false;
            else if (word == "par")
                endParagraph();
            else if (word == "tab")
                put(u'\t');
            else if (word == "line")
                put(u'\n');
            else if (word == "u") {
                // RTF writes codes above 32767 as negative numbers; the cast brings -3913 back to
                // 61623.
                put(QChar(char16_t(num.toInt())));
                // Set after put(), which would otherwise swallow the character itself instead of
                // the substitute that follows.
                skipFallback = 1;
            } else if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info")
                stack.back().skip = true;
        }
    }
    // Text after the last \par still makes a paragraph.
    if (!text.isEmpty())
        endParagraph();
    return out;
}

QStringList rtfLines(const std::vector<RtfParagraph>& paragraphs) {
    QStringList lines;
    for (const RtfParagraph& p : paragraphs)
        lines << (p.bold ? "**" + p.text + "**" : p.text);
    return lines;
}
