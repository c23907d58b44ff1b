#pragma once
#include "Field.h"
#include "ResultMeta.h"
#include "RowStore.h"
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class Connection;

// A statement on a Connection with a client-side buffered result (every query of the windows).
//
// Statement text with parameters: "?" by position (setParams) or ":name" by name (ParamByName), both
// bound, never pasted in. setSQL clears the parameter values and closes the query.
//
// Open() runs the statement and reads all rows; the cursor moves with First/Next/Prior/Last and Eof/Bof
// behave as the windows' loops expect ("while (!q.Eof()) { ...; q.Next(); }"). FieldByName finds a
// column without regard to case. A result whose columns all come from one table can be changed with
// Edit/Insert/Append, field setters, Post and Delete; the rows are found by their rowid. Moving the
// cursor posts a pending edit; Close() and Cancel() drop it.
//
// Signals let a grid follow the result (QueryModel).
class Query : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    explicit Query(Connection& connection, QObject* parent = nullptr);
    ~Query() override;

    Connection& connection() const { return m_conn; }

    void setSQL(const QString& text);
    QString SQL() const { return m_sql; }
    // Values for the parameters in order ("?", or every parameter by its position).
    void setParams(const QVariantList& values);
    // The value of ":name" (written with or without the colon; case-insensitive). Assign to it.
    QVariant& ParamByName(const QString& name);

    // Runs the statement and buffers its rows; does nothing when already open. The cursor is on the
    // first row.
    void Open();
    // Runs a statement that returns no rows; returns the rows it changed. The query stays closed.
    int ExecSQL();
    // Closes and opens again with the same statement and parameters.
    void Requery();
    void Close();
    bool Active() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const;
    bool Bof() const;
    int RecordCount() const;
    // 1-based number of the current row; 0 when the result is empty.
    int RecNo() const;
    // Makes row recNo (1-based) current, posting a pending edit first.
    void setRecNo(int recNo);
    bool IsEmpty() const { return RecordCount() == 0; }

    // Columns; the list exists even when there are no rows.
    int FieldCount() const;
    QStringList FieldNames() const;
    Field FieldByName(const QString& name);
    Field Fields(int index);
    // The field or an invalid Field (isValid() false) when there is no such column.
    Field FindField(const QString& name);

    // Makes current the first row, in result order, whose fields (names separated by ";") begin
    // with the given texts (partialKey) or equal them, comparing without regard to case.
    // Returns false and leaves the current row when there is none.
    bool Locate(const QString& keyFields, const QVariantList& values, bool partialKey = true);
    // Serves Locate on these fields, or on their first ones, from an index of the rows sorted by
    // their texts without regard to case (a binary search instead of a scan), landing on the row
    // the scan would. Built at the first such Locate after Open; it follows the rows refreshRow
    // changes, any other change of the buffer builds it afresh.
    void setLocateIndex(const QString& keyFields);
    // Reads the row with this rowid through the statement again after the table changed, instead
    // of reading every row: dropped when the statement no longer gives it, otherwise put where the
    // statement's order puts it. orderFields is that order ("a;b", texts compared as NOCASE
    // columns are, ties by rowid, as a scan of the table's index on them gives). The cursor stays
    // on its row, or on the row that took the place of a dropped one. Needs a result with rowids.
    void refreshRow(qint64 rowid, const QString& orderFields);

    void Edit();
    void Insert(); // new row before the current one
    void Append(); // new row at the end
    void Post();
    void Cancel();
    void Delete();
    // True when the result can be changed (a single table, rows found by rowid).
    bool CanModify() const;
    // The rowid of the current row; 0 when there is none. A window that writes the row it loaded
    // keeps this rather than trusting the cursor, which may have moved since.
    qint64 RowId() const;

    // A row's value without moving the cursor (for the grid). row is 0-based.
    QVariant valueAt(int row, int column) const;
    QString displayTextAt(int row, int column) const;

signals:
    void opened();
    void closed();
    void currentChanged(int row);  // 0-based, -1 when empty
    void rowChanged(int row);      // values of row changed (posted)
    void rowInserted(int row);     // a row was added at row (Insert/Append)
    void rowRemoved(int row);      // row was removed (Delete, or Cancel of an insert)

private:
    friend class Field;
    friend class Connection;
    // A row with its values made (the pending edit, a row read again).
    struct Row {
        qint64 rowid = 0;
        QVector<QVariant> values;
    };
    // A buffered row: its rowid and where its cells begin in m_store.
    struct Slot {
        qint64 rowid = 0;
        size_t cells = 0;
    };

    void requireActive() const;
    void checkBrowseMode(); // posts a pending edit, as every move does
    void moveTo(int row);
    void runOpen();
    QVariant currentValue(int column) const;
    QVariant cell(int row, int column) const { return m_store.value(m_rows[size_t(row)].cells, column); }
    void setCurrentValue(int column, const QVariant& v);
    QString statementDetail() const;
    void reloadRow(Row& row);
    void beginInsert(int at);
    void detach() { m_detached = true; }
    QVector<int> columnsOf(const QString& keyFields) const;
    QVector<QString> locateKeys(int row) const;
    void buildLocateIndex();
    bool locateByIndex(int fieldCount, const QStringList& wanted, bool partialKey);
    void indexRowRemoved(int row);
    void indexRowInserted(int row);

    Connection& m_conn;
    bool m_detached = false;
    QString m_sql;
    QVariantList m_positional;
    QHash<QString, QVariant> m_named;

    State m_state = State::Inactive;
    std::shared_ptr<const ResultMeta> m_meta;
    std::vector<Slot> m_rows;
    RowStore m_store;
    int m_cur = -1;
    bool m_bof = true;
    bool m_eof = true;

    // Pending edit of the current row.
    Row m_editRow;
    QVector<bool> m_modified;
    int m_insertReturnTo = -1; // current row before Insert/Append, for Cancel

    // The Locate index: each row's key texts (case-folded) and the rows in key order, ties in
    // row order.
    struct LocateIndex {
        QStringList fields;
        QVector<int> columns;
        bool built = false;
        std::vector<QVector<QString>> keys;
        std::vector<int> order;
    } m_locate;
};
