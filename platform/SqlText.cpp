/*
 * Finds its way through SQL text just far enough to add a rowid column to a plain select.
 * appendRowidToSelect checks the opening words, then walks the statement once, passing over quoted
 * parts with skipQuoted and comments with skipBlanks so that keywords inside them do not count. An
 * empty result tells the caller that no rowid was added.
 */
#include "SqlText.h"
#include <QStringList>

namespace SqlText {

namespace {

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Index just past the quoted name or text starting at i.
int skipQuoted(const QString& s, int i) {
    const QChar open = s[i];
    const QChar close = open == QLatin1Char('[') ? QLatin1Char(']') : open;
    ++i;
    while (i < s.size()) {
        if (s[i] == close) {
            // In 'it''s' the doubled quote is part of the text; names in brackets have no such
            // doubling and end at the first ].
            if (close != QLatin1Char(']') && i + 1 < s.size() && s[i + 1] == close) {
                i += 2; // doubled quote
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return i;
}

} // namespace

int skipBlanks(const QString& s, int i) {
    const int n = s.size();
    while (i < n) {
        // A semicolon counts as blank, so stray ones before a statement are passed over too.
        if (s[i].isSpace() || s[i] == QLatin1Char(';')) {
            ++i;
        } else if (s[i] == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
            while (i < n && s[i] != QLatin1Char('\n'))
                ++i;
        } else if (s[i] == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
            const int e = s.indexOf(QLatin1String("*/"), i + 2);
            // A comment left open runs to the end of the text.
            i = e < 0 ? n : e + 2;
        } else {
            break;
        }
    }
    return i;
}

QString appendRowidToSelect(const QString& sql) {
    auto word = [&](int& at) {
        const int start = at;
        while (at < sql.size() && isWordChar(sql[at]))
            ++at;
        return sql.mid(start, at - start).toLower();
    };
    int i = skipBlanks(sql, 0);
    if (word(i) != QLatin1String("select"))
        return {};
    i = skipBlanks(sql, i);
    // The test reads from a copy, so i still stands on the first column word, which the loop must
    // see in case it is an aggregate.
    int probe = i;
    if (word(probe) == QLatin1String("distinct"))
        return {};
    // Aggregates, groups and compounds give rows that are no table row: no rowid for them.
    static const QStringList aggregates{QStringLiteral("count"), QStringLiteral("sum"), QStringLiteral("min"),
                                        QStringLiteral("max"),   QStringLiteral("avg"), QStringLiteral("total"),
                                        QStringLiteral("group_concat")};
    static const QStringList refused{QStringLiteral("group"), QStringLiteral("union"), QStringLiteral("intersect"),
                                     QStringLiteral("except"), QStringLiteral("having")};
    int depth = 0;
    int fromAt = -1;
    const int n = sql.size();
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            i = skipQuoted(sql, i);
        } else if ((c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) ||
                   (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*'))) {
            i = skipBlanks(sql, i);
        } else if (c == QLatin1Char('(')) {
            ++depth;
            ++i;
        } else if (c == QLatin1Char(')')) {
            --depth;
            ++i;
        } else if (isWordChar(c)) {
            const int start = i;
            const QString w = word(i);
            // Only a FROM outside parentheses counts: in select (select x from u) from t, the
            // inner one is at depth 1.
            if (depth == 0 && fromAt < 0 && w == QLatin1String("from")) {
                fromAt = start;
            } else if (depth == 0 && fromAt >= 0 && refused.contains(w)) {
                return {};
            } else if (depth == 0 && fromAt < 0 && aggregates.contains(w)) {
                // The name alone may be a column called count; only an opening parenthesis after
                // it makes it a call.
                const int next = skipBlanks(sql, i);
                if (next < n && sql[next] == QLatin1Char('('))
                    return {};
            }
        } else {
            ++i;
        }
    }
    if (fromAt < 0)
        return {};
    // Added last, so the statement's own columns keep their positions.
    return sql.left(fromAt) + QStringLiteral(", rowid AS \"__rowid__\" ") + sql.mid(fromAt);
}

} // namespace SqlText
