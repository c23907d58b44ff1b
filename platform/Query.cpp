/*
 * Runs one SQL statement and holds its whole result in memory as a dataset with a cursor, which
 * can be searched and, when the statement allows it, edited. Open() fills m_rows, whose slots
 * carry a rowid and point to cells in m_store, and the moves then only change m_cur and the two
 * end flags. Edits collect in m_editRow with a flag per column in m_modified until Post() writes
 * them to the table or Cancel() drops them. Code that changes m_rows must also update the sorted
 * index behind Locate() or mark it as not built.
 */
#include "Query.h"
#include "Connection.h"
#include "Connection_p.h"
#include "CorvaneError.h"
#include "DbDateText.h"
#include "OneLine.h"
#include "SqlText.h"
#include "Utf8Text.h"
#include <climits>
#include <optional>
#include <algorithm>

namespace {

// Whether a text may hold a letter and its combining mark: below U+0300 every text is composed.
bool decomposable(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x300; });
}

// Makes a name usable as an SQL identifier: a quote inside it is doubled, so a"b becomes "a""b".
QString quoted(const QString& name) {
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QVariant readColumn(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        // The qint64 gives the variant the type LongLong, one of the two types storedOrder ranks
        // as numbers.
        return QVariant(qint64(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT:
        return QVariant(Utf8Text::decode(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)),
                                          sqlite3_column_bytes(stmt, i)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, i)),
                                   sqlite3_column_bytes(stmt, i)));
    default:
        return {};
    }
}

// Releases a statement back to the connection's cache however the scope ends.
struct StatementLease {
    ConnectionPrivate& d;
    CachedStatement* s;
    ~StatementLease() { d.release(s); }
};

} // namespace

// The connection's list holds a plain pointer to this query, so the destructor has to take it out
// again.
Query::Query(Connection& connection, QObject* parent) : QObject(parent), m_conn(connection) {
    m_conn.d().queries.push_back(this);
}

Query::~Query() {
    // A detached query has outlived its connection, so m_conn must not be touched; runOpen() and
    // ExecSQL() refuse to work in that state.
    if (!m_detached) {
        auto& list = m_conn.d().queries;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

// Closing drops the rows and any edit not yet posted. The parameters go too, since they were given
// for the old text.
void Query::setSQL(const QString& text) {
    Close();
    m_sql = text;
    m_positional.clear();
    m_named.clear();
}

void Query::setParams(const QVariantList& values) {
    m_positional = values;
}

// ":Name", "@name" and "NAME" all lead to the entry "name". An entry not there yet is created with
// a null value. The reference points into a hash, so assign through it at once: asking for another
// parameter may move it.
QVariant& Query::ParamByName(const QString& name) {
    QString key = name;
    if (!key.isEmpty() && (key[0] == QLatin1Char(':') || key[0] == QLatin1Char('@') || key[0] == QLatin1Char('$')))
        key.remove(0, 1);
    return m_named[key.toLower()];
}

QString Query::statementDetail() const {
    return m_sql;
}

void Query::requireActive() const {
    if (m_state == State::Inactive)
        throw CorvaneError(QStringLiteral("Cannot perform this operation on a closed dataset"), m_sql);
}

// Does nothing on an open dataset. The state changes only after runOpen() has returned, so a
// statement that fails leaves the dataset closed; the signals come last, when cursor and flags
// already fit the new rows.
void Query::Open() {
    if (Active())
        return;
    runOpen();
    m_state = State::Browse;
    m_cur = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    emit opened();
    emit currentChanged(m_cur);
}

void Query::runOpen() {
    if (m_detached)
        throw CorvaneError(QStringLiteral("The database connection no longer exists."), m_sql);
    ConnectionPrivate& d = m_conn.d();
    CachedStatement* s = d.acquire(m_sql, true);
    StatementLease lease{d, s};
    // Checked before the first step, so a statement without result columns, such as a plain
    // UPDATE, is refused without having changed anything.
    if (sqlite3_column_count(s->stmt) == 0)
        throw CorvaneError(QStringLiteral("The statement returns no rows to open; run it with ExecSQL."), m_sql);
    ConnectionPrivate::bind(s->stmt, m_sql, m_positional, m_named);
    std::vector<Slot> rows;
    RowStore store;
    int rc = sqlite3_step(s->stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        d.fail(rc, m_sql);
    // The first step may prepare the statement anew after a change of the schema, so the columns
    // are looked up only after it.
    std::shared_ptr<const ResultMeta> meta = d.metaOf(s);
    store.clear(int(meta->columns.size()));
    // Where the result has a rowid, it is the last column. Rows without one get 0, which the rest
    // of the class takes as "no rowid".
    const int rowidColumn = sqlite3_column_count(s->stmt) - 1;
    while (rc == SQLITE_ROW) {
        rows.push_back({meta->hasRowid ? sqlite3_column_int64(s->stmt, rowidColumn) : 0, store.append(s->stmt)});
        rc = sqlite3_step(s->stmt);
    }
    if (rc != SQLITE_DONE)
        d.fail(rc, m_sql);
    // The members are replaced only once every row has been read, so an error halfway leaves no
    // partial result in them.
    m_meta = std::move(meta);
    m_rows = std::move(rows);
    m_store = std::move(store);
    m_locate.built = false;
    m_locate.columns.clear();
}

// Closes the dataset first, which discards an edit not yet posted, then runs the statement to its
// end.
int Query::ExecSQL() {
    if (m_detached)
        throw CorvaneError(QStringLiteral("The database connection no longer exists."), m_sql);
    Close();
    ConnectionPrivate& d = m_conn.d();
    CachedStatement* s = d.acquire(m_sql, false);
    StatementLease lease{d, s};
    ConnectionPrivate::bind(s->stmt, m_sql, m_positional, m_named);
    int rc;
    // A statement does its work as it is stepped, so rows it returns are passed over until it is
    // done.
    while ((rc = sqlite3_step(s->stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        d.fail(rc, m_sql);
    // After a read-only statement sqlite3_changes would still give the count of an earlier INSERT,
    // UPDATE or DELETE, hence the 0.
    return sqlite3_stmt_readonly(s->stmt) ? 0 : sqlite3_changes(d.db);
}

// Runs the same text with the parameters as they now stand. The cursor starts at the first row
// again, and an edit not yet posted is lost.
void Query::Requery() {
    Close();
    Open();
}

// Drops an open edit without posting it. The SQL text, the parameters and the field names given to
// setLocateIndex() stay, so Open() can follow directly. The early return keeps closed() from being
// emitted for a dataset that was not open.
void Query::Close() {
    if (m_state == State::Inactive)
        return;
    m_state = State::Inactive;
    m_rows = {};
    m_store.clear(0);
    m_locate.built = false;
    m_editRow = Row();
    m_modified.clear();
    m_cur = -1;
    m_bof = m_eof = true;
    emit closed();
}

// Called before the cursor moves or a new row begins: a pending edit is posted first. If Post()
// throws, the caller's move does not take place and the edit stays open.
void Query::checkBrowseMode() {
    requireActive();
    if (m_state == State::Edit || m_state == State::Insert)
        Post();
}

// Emits only when the row number really changes. The end flags are left to the callers, because
// each kind of move sets them differently.
void Query::moveTo(int row) {
    if (row != m_cur) {
        m_cur = row;
        emit currentChanged(m_cur);
    }
}

void Query::First() {
    checkBrowseMode();
    moveTo(m_rows.empty() ? -1 : 0);
    m_bof = true;
    m_eof = m_rows.empty();
}

// Stepping beyond the last row keeps the cursor there and only sets m_eof. With 3 rows the third
// Next() leaves m_cur at 2, so a loop that runs until Eof() still handles the last row.
void Query::Next() {
    checkBrowseMode();
    if (m_cur + 1 < int(m_rows.size())) {
        moveTo(m_cur + 1);
        m_bof = m_eof = false;
    } else {
        m_eof = true;
    }
}

void Query::Prior() {
    checkBrowseMode();
    if (m_cur > 0) {
        moveTo(m_cur - 1);
        m_bof = m_eof = false;
    } else {
        m_bof = true;
    }
}

// Sets m_eof at once, unlike a Next() that arrives at the last row. With no rows, size - 1 gives
// the -1 that stands for no current row.
void Query::Last() {
    checkBrowseMode();
    moveTo(int(m_rows.size()) - 1);
    m_eof = true;
    m_bof = m_rows.empty();
}

// A closed dataset is at both ends, so a loop over it stops without an exception.
bool Query::Eof() const {
    return m_state == State::Inactive || m_eof;
}

bool Query::Bof() const {
    return m_state == State::Inactive || m_bof;
}

int Query::RecordCount() const {
    requireActive();
    return int(m_rows.size());
}

// Counts from 1; an empty dataset gives 0, as m_cur is -1.
int Query::RecNo() const {
    requireActive();
    return m_cur + 1;
}

// A number out of range leaves the cursor where it is, but a pending edit has been posted by then.
void Query::setRecNo(int recNo) {
    checkBrowseMode();
    if (recNo < 1 || recNo > int(m_rows.size()))
        return;
    moveTo(recNo - 1);
    m_bof = m_eof = false;
}

int Query::FieldCount() const {
    requireActive();
    return int(m_meta->columns.size());
}

QStringList Query::FieldNames() const {
    requireActive();
    QStringList names;
    for (const ColumnInfo& c : m_meta->columns)
        names << c.name;
    return names;
}

// An unknown name gives an invalid Field here, while FieldByName() throws for it.
Field Query::FindField(const QString& name) {
    requireActive();
    const int i = m_meta->indexOf(name);
    return i < 0 ? Field() : Field(this, i);
}

Field Query::FieldByName(const QString& name) {
    Field f = FindField(name);
    if (!f.isValid())
        throw CorvaneError(QStringLiteral("Field '%1' not found").arg(name), m_sql);
    return f;
}

Field Query::Fields(int index) {
    requireActive();
    if (index < 0 || index >= int(m_meta->columns.size()))
        throw CorvaneError(QStringLiteral("List index out of bounds (%1)").arg(index), m_sql);
    return Field(this, index);
}

// Turns "Name; City" into column numbers in the order written. Empty parts are skipped and blanks
// around a name are ignored; an unknown name throws.
QVector<int> Query::columnsOf(const QString& keyFields) const {
    QVector<int> columns;
    for (const QString& name : keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int i = m_meta->indexOf(name.trimmed());
        if (i < 0)
            throw CorvaneError(QStringLiteral("Field '%1' not found").arg(name.trimmed()), m_sql);
        columns << i;
    }
    return columns;
}

// Moves to the topmost row whose shown texts match all the values, without regard to case; with
// partialKey a text need only begin with its value. The index is used when it fits, else the rows
// are scanned, and both ways must find the same row. Without a match the cursor stays, though a
// pending edit has been posted.
bool Query::Locate(const QString& keyFields, const QVariantList& values, bool partialKey) {
    checkBrowseMode();
    const QVector<int> columns = columnsOf(keyFields);
    if (columns.size() != values.size())
        throw CorvaneError(QStringLiteral("Locate needs one value for each of '%1'.").arg(keyFields), m_sql);
    QStringList wanted;
    for (const QVariant& v : values) {
        // The comparison is between texts, so a date is written in the short form before it is
        // looked for.
        if (v.typeId() == QMetaType::QDate)
            wanted << DbDateText::toShort(QDateTime(v.toDate(), QTime()));
        else if (v.typeId() == QMetaType::QDateTime)
            wanted << DbDateText::toShort(v.toDateTime());
        else
            wanted << OneLine::composed(v.toString());
    }
    if (!m_locate.fields.isEmpty() && columns.size() <= m_locate.fields.size()) {
        if (m_locate.columns.isEmpty())
            m_locate.columns = columnsOf(m_locate.fields.join(QLatin1Char(';')));
        // The index serves only the leading fields of its own list, in the same order: one on
        // "A;B" can answer "A" and "A;B", but not "B" or "B;A".
        if (m_locate.columns.mid(0, columns.size()) == columns)
            return locateByIndex(int(columns.size()), wanted, partialKey);
    }
    for (int r = 0; r < int(m_rows.size()); ++r) {
        bool match = true;
        for (int k = 0; k < columns.size() && match; ++k) {
            const int c = columns[k];
            // A plain text is compared where it lies; other values as they are shown.
            QStringView plain;
            if (m_meta->columns[c].kind != ColumnKind::Date)
                plain = m_store.text(m_rows[r].cells, c);
            // An "e" followed by U+0301 equals the single letter U+00E9 only once composed. Since
            // U+0301 is not below 0x300, such a text takes the slower way below, as does an empty
            // view.
            if (!plain.isEmpty() && !decomposable(plain)) {
                match = partialKey ? plain.startsWith(wanted[k], Qt::CaseInsensitive)
                                   : plain.compare(wanted[k], Qt::CaseInsensitive) == 0;
                continue;
            }
            // A text stored with combining marks compares in its composed form, as the wanted text does.
            const QString text = OneLine::composed(Field::displayText(cell(r, c), m_meta->columns[c].kind));
            match = partialKey ? text.startsWith(wanted[k], Qt::CaseInsensitive)
                               : text.compare(wanted[k], Qt::CaseInsensitive) == 0;
        }
        if (match) {
            moveTo(r);
            m_bof = m_eof = false;
            return true;
        }
    }
    return false;
}

// Only notes the names, so it may be called on a closed dataset. Columns are resolved and the
// index built by the first Locate() that can use them, and an unknown name throws there.
void Query::setLocateIndex(const QString& keyFields) {
    m_locate = LocateIndex();
    for (const QString& name : keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        m_locate.fields << name.trimmed();
}

namespace {

// Texts in order, a NULL value's text before the empty text, as the scan tells them apart.
int keyCompare(const QString& a, const QString& b) {
    // NULL against a text gives 0 - 1 = -1, a text against NULL gives 1, and two NULLs give 0.
    if (a.isNull() || b.isNull())
        return int(b.isNull()) - int(a.isNull());
    return a.compare(b);
}

QString folded(const QString& text) {
    if (text.isNull())
        return {};
    const QString f = OneLine::composed(text.toCaseFolded());
    // An empty text must come back as not null, or it would sort among the NULLs.
    return f.isNull() ? QStringLiteral("") : f;
}

// Equal keys are ordered by row number. So no two rows compare as equal, and a binary search for a
// row's key and number finds exactly that row.
bool keyLess(const QVector<QString>& a, int ra, const QVector<QString>& b, int rb) {
    for (int k = 0; k < a.size(); ++k) {
        const int c = keyCompare(a[k], b[k]);
        if (c != 0)
            return c < 0;
    }
    return ra < rb;
}

} // namespace

// Folded texts compare as the scan's case-insensitive comparison does, one character at a time.
QVector<QString> Query::locateKeys(int row) const {
    QVector<QString> keys;
    keys.reserve(m_locate.columns.size());
    for (const int c : m_locate.columns)
        keys << folded(Field::displayText(cell(row, c), m_meta->columns[c].kind));
    return keys;
}

// Fills keys, with the folded texts of each row by row number, and order, with the row numbers
// sorted by those keys. Rows "b", "a", "B" give the keys b, a, b and the order 1, 0, 2.
void Query::buildLocateIndex() {
    const int n = int(m_rows.size());
    m_locate.keys.clear();
    m_locate.keys.reserve(n);
    for (int r = 0; r < n; ++r) {
        if (r == 0) {
            m_locate.keys.push_back(locateKeys(r));
            continue;
        }
        // A key whose cell is the row above's (a repeated text is kept once) shares its folded text.
        QVector<QString> keys = m_locate.keys.back();
        for (int k = 0; k < m_locate.columns.size(); ++k) {
            const int c = m_locate.columns[k];
            if (!m_store.sameCell(m_rows[r - 1].cells, m_rows[r].cells, c))
                keys[k] = folded(Field::displayText(cell(r, c), m_meta->columns[c].kind));
        }
        m_locate.keys.push_back(std::move(keys));
    }
    m_locate.order.resize(n);
    for (int r = 0; r < n; ++r)
        m_locate.order[r] = r;
    const auto& keys = m_locate.keys;
    std::sort(m_locate.order.begin(), m_locate.order.end(),
              [&](int a, int b) { return keyLess(keys[a], a, keys[b], b); });
    m_locate.built = true;
}

// The rows matching the first fieldCount keys form, level by level, runs of the sorted order: at
// each level the keys that begin with (or equal) the wanted text lie together, and within a run of
// one exact key the next level is sorted again. The scan's row is the lowest row among them.
bool Query::locateByIndex(int fieldCount, const QStringList& wanted, bool partialKey) {
    if (!m_locate.built)
        buildLocateIndex();
    QStringList want;
    for (const QString& w : wanted)
        // An exact empty key equals NULL and empty texts alike, and NULL sorts first.
        want << (!partialKey && w.isEmpty() ? QString() : folded(w));
    const auto& keys = m_locate.keys;
    const auto& order = m_locate.order;
    int best = INT_MAX;
    // Searches the part of order from lo up to, but not including, hi. On deeper levels the rows
    // in that part share one key on each level above, and only therefore are they sorted by the
    // key of this level.
    auto search = [&](auto& self, int lo, int hi, int level) -> void {
        const QString& w = want[level];
        auto key = [&](int i) -> const QString& { return keys[order[i]][level]; };
        const auto begin = order.begin();
        const int l = int(std::partition_point(begin + lo, begin + hi, [&](int r) { return keyCompare(keys[r][level], w) < 0; }) - begin);
        // With the keys "an", "anna", "bo" and the wanted text "an", l is 0; h is 2 for a partial
        // key and 1 for an exact one.
        const int h = int(std::partition_point(begin + l, begin + hi, [&](int r) {
                              return partialKey ? keys[r][level].startsWith(w) : keys[r][level] == w;
                          }) - begin);
        if (level + 1 == fieldCount) {
            // A partial key can cover several different keys, so the first entry need not be the
            // topmost row: with "an" in row 7 and "anna" in row 2, the answer is 2.
            for (int i = l; i < h; ++i)
                best = std::min(best, order[i]);
            return;
        }
        // A run may hold several keys, such as "an" and "anna", and the next level starts its
        // order anew within each. So every group of equal keys is searched by itself.
        for (int i = l; i < h;) {
            const QString& group = key(i);
            const int j = int(std::partition_point(begin + i, begin + h, [&](int r) { return keyCompare(keys[r][level], group) == 0; }) - begin);
            self(self, i, j, level + 1);
            i = j;
        }
    };
    search(search, 0, int(order.size()), 0);
    if (best == INT_MAX)
        return false;
    moveTo(best);
    m_bof = m_eof = false;
    return true;
}

// Keeps a built index in step with the removal of one row, without sorting again. The entry is
// looked up first, while the keys still have their old numbers. Removing row 0 from the order 1,
// 0, 2 leaves 1, 2, which is renumbered to 0, 1.
void Query::indexRowRemoved(int row) {
    if (!m_locate.built)
        return;
    auto& order = m_locate.order;
    const auto& keys = m_locate.keys;
    const auto at = std::lower_bound(order.begin(), order.end(), row,
                                     [&](int a, int r) { return keyLess(keys[a], a, keys[r], r); });
    order.erase(at);
    for (int& r : order)
        if (r > row)
            --r;
    m_locate.keys.erase(m_locate.keys.begin() + row);
}

// The row must already be in m_rows, because its keys are read from there. The later rows are
// renumbered before the new keys go in, so that each entry of order still points at its own keys
// during the search that follows.
void Query::indexRowInserted(int row) {
    if (!m_locate.built)
        return;
    auto& order = m_locate.order;
    for (int& r : order)
        if (r >= row)
            ++r;
    m_locate.keys.insert(m_locate.keys.begin() + row, locateKeys(row));
    const auto& keys = m_locate.keys;
    const auto at = std::lower_bound(order.begin(), order.end(), row,
                                     [&](int a, int r) { return keyLess(keys[a], a, keys[r], r); });
    order.insert(at, row);
}

namespace {

// SQLite's NOCASE order of two stored values: NULL, then numbers, then texts (ASCII letters
// without regard to case, otherwise by their UTF-8 bytes), then blobs.
int storedOrder(const QVariant& a, const QVariant& b) {
    // The types decide before the values do, so the number 10 comes before the text "1". The ranks
    // follow the types readColumn() produces.
    auto rank = [](const QVariant& v) {
        if (v.isNull())
            return 0;
        switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Double:
            return 1;
        case QMetaType::QByteArray:
            return 3;
        default:
            return 2;
        }
    };
    const int ra = rank(a), rb = rank(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    if (ra == 1) {
        // Whole and fractional numbers share a rank, so they are compared in one type: 2 comes
        // before 2.5.
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    if (ra == 3) {
        const QByteArray x = a.toByteArray(), y = b.toByteArray();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    const QByteArray x = a.toString().toUtf8(), y = b.toString().toUtf8();
    const int n = std::min(x.size(), y.size());
    for (int i = 0; i < n; ++i) {
        // The bytes are compared unsigned, or those of letters outside ASCII would count as
        // negative and come before "a". "Zoe" and "zoë" agree up to the third letter, where 0x65
        // is less than 0xC3.
        unsigned char p = uchar(x[i]), q = uchar(y[i]);
        if (p >= 'A' && p <= 'Z')
            p += 'a' - 'A';
        if (q >= 'A' && q <= 'Z')
            q += 'a' - 'A';
        if (p != q)
            return p < q ? -1 : 1;
    }
    // When one text begins with the other, the shorter comes first: "an" before "anna".
    return x.size() == y.size() ? 0 : x.size() < y.size() ? -1 : 1;
}

} // namespace

// Brings one row up to date without running the whole statement into memory again: the old copy is
// taken out, and the row as it reads now is put in at its sorted place. It also serves for rows
// that are new to the result or have left it. The rows must already be in ascending order of
// orderFields, as storedOrder() compares them, and then of rowid, since the place is found by
// binary search.
void Query::refreshRow(qint64 rowid, const QString& orderFields) {
    checkBrowseMode();
    if (!m_meta->hasRowid)
        throw CorvaneError(QStringLiteral("The rows of this statement cannot be read one by one."), m_sql);
    const QVector<int> orderColumns = columnsOf(orderFields);
    // The cursor is found again by rowid, because positions shift when the row is moved.
    const qint64 current = RowId();

    // The row as the statement gives it now, if it still does.
    ConnectionPrivate& d = m_conn.d();
    // The statement goes inside parentheses below, where a closing semicolon would be a syntax
    // error; the loop also removes several, with blanks between them.
    QString inner = SqlText::appendRowidToSelect(m_sql).trimmed();
    while (inner.endsWith(QLatin1Char(';')))
        inner = inner.chopped(1).trimmed();
    const QString sql =
        QStringLiteral("SELECT * FROM (%1) WHERE \"__rowid__\" = :corvane_refreshed").arg(inner);
    // Stays empty when the statement no longer returns the row; then the old copy is removed and
    // nothing takes its place.
    std::optional<Row> fresh;
    {
        CachedStatement* s = d.acquire(sql, false);
        StatementLease lease{d, s};
        // A copy takes the extra parameter, so that it does not remain among the query's own.
        QHash<QString, QVariant> named = m_named;
        named.insert(QStringLiteral("corvane_refreshed"), rowid);
        ConnectionPrivate::bind(s->stmt, sql, m_positional, named);
        const int rc = sqlite3_step(s->stmt);
        if (rc == SQLITE_ROW) {
            Row r;
            r.rowid = rowid;
            r.values.resize(m_meta->columns.size());
            for (int i = 0; i < r.values.size(); ++i)
                r.values[i] = readColumn(s->stmt, i);
            fresh = std::move(r);
        } else if (rc != SQLITE_DONE) {
            d.fail(rc, sql);
        }
    }

    int removed = -1;
    for (int r = 0; r < int(m_rows.size()); ++r) {
        if (m_rows[r].rowid == rowid) {
            removed = r;
            break;
        }
    }
    if (removed >= 0) {
        // The index gives up the row under its old number before a new copy can shift the
        // numbering.
        indexRowRemoved(removed);
        m_rows.erase(m_rows.begin() + removed);
        emit rowRemoved(removed);
    }
    if (fresh) {
        const auto before = [&](const Slot& a, const Row& b) {
            for (const int c : orderColumns) {
                const int o = storedOrder(m_store.value(a.cells, c), b.values[c]);
                if (o != 0)
                    return o < 0;
            }
            return a.rowid < b.rowid;
        };
        const int at = int(std::lower_bound(m_rows.begin(), m_rows.end(), *fresh, before) - m_rows.begin());
        // The row goes into m_rows before the index is told, as indexRowInserted() reads its
        // cells.
        m_rows.insert(m_rows.begin() + at, Slot{rowid, m_store.append(fresh->values)});
        indexRowInserted(at);
        emit rowInserted(at);
    }

    int cur = -1;
    // A rowid of 0 identifies no row, so it is not looked for.
    for (int r = 0; r < int(m_rows.size()) && current != 0; ++r) {
        if (m_rows[r].rowid == current) {
            cur = r;
            break;
        }
    }
    // When the current row has gone, the cursor stays at the position it left, or moves to the
    // last row if that position is now past the end.
    if (cur < 0 && !m_rows.empty())
        cur = std::clamp(removed >= 0 ? removed : m_cur, 0, int(m_rows.size()) - 1);
    // Set directly and not through moveTo(): the signal has to go out even if the number is the
    // same, since the row under it may hold other values now.
    m_cur = cur;
    m_bof = m_eof = m_rows.empty();
    emit currentChanged(m_cur);
}

// Gives 0 when there is no current row, and also for an inserted row not yet posted.
qint64 Query::RowId() const {
    return m_cur >= 0 && m_cur < int(m_rows.size()) ? m_rows[m_cur].rowid : 0;
}

bool Query::CanModify() const {
    return m_state != State::Inactive && m_meta && m_meta->editable();
}

// On an empty dataset this begins a new row instead. Calling it again during an edit or insert
// changes nothing, so values already entered are kept.
void Query::Edit() {
    requireActive();
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    if (m_rows.empty()) {
        Insert();
        return;
    }
    if (!CanModify())
        throw CorvaneError(QStringLiteral("Cannot modify a read-only dataset"), m_sql);
    // The edit works on a copy. The stored row stays as it was until Post(), so Cancel() has
    // nothing to restore.
    m_editRow = Row{m_rows[m_cur].rowid, m_store.values(m_rows[m_cur].cells)};
    m_modified = QVector<bool>(m_meta->columns.size(), false);
    m_state = State::Edit;
}

void Query::beginInsert(int at) {
    if (!CanModify())
        throw CorvaneError(QStringLiteral("Cannot modify a read-only dataset"), m_sql);
    // Remembered so that Cancel() can put the cursor back where it was.
    m_insertReturnTo = m_cur;
    Row r;
    r.values.resize(m_meta->columns.size());
    // An empty row with rowid 0 holds the place in the list while the values gather in m_editRow.
    m_rows.insert(m_rows.begin() + at, Slot{0, m_store.append(r.values)});
    // The new row has no final keys before Post(), so the index is built anew when next needed.
    m_locate.built = false;
    m_editRow = r;
    m_modified = QVector<bool>(m_meta->columns.size(), false);
    m_state = State::Insert;
    m_cur = at;
    m_bof = m_eof = false;
    emit rowInserted(at);
    emit currentChanged(at);
}

void Query::Insert() {
    checkBrowseMode();
    // The new row goes in before the current one, or at 0 when there is none.
    beginInsert(m_cur < 0 ? 0 : m_cur);
}

void Query::Append() {
    checkBrowseMode();
    beginInsert(int(m_rows.size()));
}

// Writes only the columns that were set: an UPDATE leaves the others as the table has them, and an
// INSERT gives them their defaults. If the database refuses, the exception leaves the edit open
// with its values.
void Query::Post() {
    requireActive();
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    const ResultMeta& meta = *m_meta;
    QStringList names;
    QVariantList values;
    for (int i = 0; i < m_modified.size(); ++i) {
        if (m_modified[i]) {
            // The table's own column name is used, since the result may show the column under
            // another one. Names and values grow together, so each mark in the SQL meets its
            // value.
            names << quoted(meta.columns[i].origin);
            values << m_editRow.values[i];
        }
    }
    if (m_state == State::Edit) {
        // An edit in which nothing was set ends without touching the database.
        if (!names.isEmpty()) {
            QStringList sets;
            for (const QString& n : names)
                sets << n + QStringLiteral("=?");
            // The rowid belongs to the last mark, the one in the WHERE clause, so it is added
            // after the column values.
            values << m_editRow.rowid;
            const int changed = m_conn.ExecSQL(
                QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?").arg(quoted(meta.table), sets.join(", ")), values);
            if (changed == 0)
                throw CorvaneError(QStringLiteral("The record could not be saved: it no longer exists in the "
                                                  "database (another program may have deleted it)."),
                                   m_sql);
            reloadRow(m_editRow);
        }
    } else {
        if (names.isEmpty()) {
            // SQLite does not accept an empty column list, so a row with nothing set needs this
            // form.
            m_conn.ExecSQL(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(meta.table)));
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks << QStringLiteral("?");
            // For two columns a and b of table t this reads INSERT INTO "t" ("a", "b") VALUES (?,
            // ?).
            m_conn.ExecSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(quoted(meta.table), names.join(", "), marks.join(", ")),
                           values);
        }
        // The new rowid has to be known before reloadRow(), which finds the row by it.
        m_editRow.rowid = m_conn.lastInsertRowid();
        reloadRow(m_editRow);
    }
    // The row keeps its position even if its new values would sort it elsewhere.
    m_rows[m_cur] = Slot{m_editRow.rowid, m_store.append(m_editRow.values)};
    m_locate.built = false;
    m_state = State::Browse;
    m_modified.clear();
    emit rowChanged(m_cur);
}

// Reads the row back, so the buffer holds what the table stores (keys the database assigned,
// values converted by the column types).
void Query::reloadRow(Row& row) {
    const ResultMeta& meta = *m_meta;
    QStringList cols;
    QVector<int> target;
    for (int i = 0; i < meta.columns.size(); ++i) {
        // Columns without an origin do not come from the table and keep the value already in the
        // row. With such a column between a and b, target is 0, 2, so the second value read goes
        // to values[2].
        if (!meta.columns[i].origin.isEmpty()) {
            cols << quoted(meta.columns[i].origin);
            target << i;
        }
    }
    if (cols.isEmpty())
        return;
    const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?").arg(cols.join(", "), quoted(meta.table));
    ConnectionPrivate& d = m_conn.d();
    CachedStatement* s = d.acquire(sql, false);
    StatementLease lease{d, s};
    ConnectionPrivate::bindValue(s->stmt, 1, row.rowid, sql);
    const int rc = sqlite3_step(s->stmt);
    // If the row is not found, the buffer simply stays as it is.
    if (rc == SQLITE_ROW) {
        for (int k = 0; k < target.size(); ++k)
            row.values[target[k]] = readColumn(s->stmt, k);
    } else if (rc != SQLITE_DONE) {
        d.fail(rc, sql);
    }
}

// Ends an edit or insert without writing to the database; in browse state it does nothing.
void Query::Cancel() {
    requireActive();
    if (m_state == State::Edit) {
        m_state = State::Browse;
        m_modified.clear();
        emit rowChanged(m_cur);
    } else if (m_state == State::Insert) {
        const int removed = m_cur;
        m_rows.erase(m_rows.begin() + removed);
        m_locate.built = false;
        m_state = State::Browse;
        m_modified.clear();
        emit rowRemoved(removed);
        // With 3 rows and the cursor at 1, an appended row sits at 3; once it is removed, min(1,
        // 2) leads back to 1. If there was no row before, the result is -1.
        const int back = std::min(m_insertReturnTo, int(m_rows.size()) - 1);
        m_cur = back;
        m_bof = m_eof = m_rows.empty();
        emit currentChanged(m_cur);
    }
}

void Query::Delete() {
    requireActive();
    // A row not yet posted exists only here, so cancelling the insert is all the deletion it
    // needs.
    if (m_state == State::Insert) {
        Cancel();
        return;
    }
    if (m_state == State::Edit)
        Cancel();
    if (m_rows.empty())
        throw CorvaneError(QStringLiteral("Cannot perform this operation on an empty dataset"), m_sql);
    if (!CanModify())
        throw CorvaneError(QStringLiteral("Cannot modify a read-only dataset"), m_sql);
    // The database comes first: if it refuses, the row stays in the list.
    m_conn.ExecSQL(QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(quoted(m_meta->table)),
                   {m_rows[m_cur].rowid});
    const int removed = m_cur;
    m_rows.erase(m_rows.begin() + removed);
    m_locate.built = false;
    emit rowRemoved(removed);
    // The row that followed moves up under the cursor. After the last of 3 rows is deleted, min(2,
    // 1) gives the new last row, and an emptied dataset gives -1.
    m_cur = std::min(removed, int(m_rows.size()) - 1);
    m_bof = m_eof = m_rows.empty();
    emit currentChanged(m_cur);
}

// While a row is being edited its values come from the buffer; with no current row the result is a
// null value.
QVariant Query::currentValue(int column) const {
    requireActive();
    if (m_state == State::Edit || m_state == State::Insert)
        return m_editRow.values[column];
    if (m_cur < 0)
        return {};
    return cell(m_cur, column);
}

// Changes only the buffer. The column counts as modified even if the value is the same as before,
// so Post() will write it. A column without an origin has no place in the table to be saved to and
// is refused.
void Query::setCurrentValue(int column, const QVariant& v) {
    requireActive();
    const ColumnInfo& c = m_meta->columns[column];
    if (m_state != State::Edit && m_state != State::Insert)
        throw CorvaneError(QStringLiteral("Dataset not in edit or insert mode"), m_sql);
    if (c.origin.isEmpty())
        throw CorvaneError(QStringLiteral("Field '%1' cannot be modified").arg(c.name), m_sql);
    m_editRow.values[column] = v;
    m_modified[column] = true;
}

// The row being edited shows its unsaved values, the others what is stored. A row number outside
// the list throws std::out_of_range.
QVariant Query::valueAt(int row, int column) const {
    requireActive();
    if (row == m_cur && (m_state == State::Edit || m_state == State::Insert))
        return m_editRow.values[column];
    return m_store.value(m_rows.at(size_t(row)).cells, column);
}

QString Query::displayTextAt(int row, int column) const {
    return Field::displayText(valueAt(row, column), m_meta->columns.at(column).kind);
}
