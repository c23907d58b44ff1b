#pragma once
#include "ResultMeta.h"
#include <QDateTime>
#include <QString>
#include <QVariant>

class Query;

// One column of a Query's current row (a light handle; keep the Query alive while using it).
//
// Reading: NULL reads as "" or 0. A date column reads AsString in the short date format "dd/MM/yyyy"
// (with " h:mm:ss AM/PM" when the time is not midnight). AsInteger/AsFloat of a text that is not a
// number throw CorvaneError "'x' is not a valid integer value" / "... floating point value".
//
// Writing (only between Edit/Insert/Append and Post): a date column stores ISO text and accepts the
// short date or ISO from setAsString; a numeric column refuses text that is not a number, and an
// empty text stores NULL.
class Field {
public:
    Field() = default;
    Field(Query* query, int index) : m_q(query), m_index(index) {}

    bool isValid() const { return m_q != nullptr && m_index >= 0; }
    QString FieldName() const;
    int index() const { return m_index; }
    QString declaredType() const;

    bool IsNull() const;
    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    // Invalid QDateTime when NULL; throws when the text is not a date.
    QDateTime AsDateTime() const;
    // The stored value as it is (qint64, double, QString, QByteArray; null QVariant for NULL).
    QVariant AsVariant() const;
    QVariant Value() const { return AsVariant(); }

    void setAsString(const QString& v);
    void setAsInteger(qint64 v);
    void setAsFloat(double v);
    void setAsDateTime(const QDateTime& v);
    void setAsDate(const QDate& v);
    // Stores v converted as its type asks (QDate/QDateTime as ISO text; null QVariant as NULL).
    void setAsVariant(const QVariant& v);
    void setValue(const QVariant& v) { setAsVariant(v); }
    void Clear(); // NULL

    // Text of a stored value as AsString shows it, for a column of kind.
    static QString displayText(const QVariant& v, ColumnKind kind);

private:
    Query* m_q = nullptr;
    int m_index = -1;
};
