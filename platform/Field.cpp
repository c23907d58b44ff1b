/*
 * Translates between the values in a Query's current row and the types callers ask for. Getters
 * choose by the type of the stored value, since a column may hold a value of another type than it
 * declares, while setAsString() chooses by the column's kind. Writes end in the Query's
 * setCurrentValue(), with Clear() passing the null value; the field itself holds no data, so every
 * call sees the row the Query is on at that moment.
 */
#include "Field.h"
#include "CorvaneError.h"
#include "DbDateText.h"
#include "Query.h"
#include "Regional.h"
#include "Utf8Text.h"
#include <cmath>

namespace {

qint64 textToInt(const QString& s) {
    return Regional::strToInt(s);
}

double textToFloat(const QString& s) {
    return Regional::strToFloat(s);
}

} // namespace

QString Field::displayText(const QVariant& v, ColumnKind kind) {
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::LongLong:
        return QString::number(v.toLongLong());
    case QMetaType::Double:
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 reads as 0.3.
        return QString::number(v.toDouble(), 'g', 15);
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return Utf8Text::decode(b.constData(), b.size());
    }
    case QMetaType::QString:
        if (kind == ColumnKind::Date) {
            // Text in a date column that is not an ISO date is shown as stored, so odd data stays
            // readable instead of raising an error.
            const QDateTime dt = DbDateText::fromIso(v.toString());
            if (dt.isValid())
                return DbDateText::toShort(dt);
        }
        return v.toString();
    default:
        return v.toString();
    }
}

QString Field::FieldName() const {
    m_q->requireActive();
    return m_q->m_meta->columns.at(m_index).name;
}

QString Field::declaredType() const {
    m_q->requireActive();
    return m_q->m_meta->columns.at(m_index).declType;
}

bool Field::IsNull() const {
    return m_q->currentValue(m_index).isNull();
}

QVariant Field::AsVariant() const {
    return m_q->currentValue(m_index);
}

QString Field::AsString() const {
    return displayText(m_q->currentValue(m_index), m_q->m_meta->columns.at(m_index).kind);
}

qint64 Field::AsLargeInt() const {
    const QVariant& v = m_q->currentValue(m_index);
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        return 0;
    case QMetaType::LongLong:
        return v.toLongLong();
    case QMetaType::Double:
        // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
        return qint64(std::llround(v.toDouble()));
    default:
        // Text and bytes are parsed from their display form, so text that is not a number throws
        // instead of reading as 0.
        return textToInt(AsString());
    }
}

int Field::AsInteger() const {
    return int(AsLargeInt());
}

double Field::AsFloat() const {
    const QVariant& v = m_q->currentValue(m_index);
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        return 0;
    case QMetaType::LongLong:
    case QMetaType::Double:
        return v.toDouble();
    default:
        return textToFloat(AsString());
    }
}

QDateTime Field::AsDateTime() const {
    const QVariant& v = m_q->currentValue(m_index);
    if (v.isNull())
        return {};
    // Parses the stored text, not the display text, so ISO is tried first and the short form is
    // accepted as well.
    return DbDateText::parse(v.toString());
}

void Field::setAsString(const QString& v) {
    // Text is parsed before anything is stored, so a refused entry leaves the current value alone.
    // In a date column "07/03/2005" is stored as "2005-03-07"; blanks alone count as empty.
    switch (m_q->m_meta->columns.at(m_index).kind) {
    case ColumnKind::Date:
        if (v.trimmed().isEmpty())
            Clear();
        else
            m_q->setCurrentValue(m_index, DbDateText::toIso(DbDateText::parse(v)));
        break;
    case ColumnKind::Integer:
        if (v.trimmed().isEmpty())
            Clear();
        else
            m_q->setCurrentValue(m_index, textToInt(v));
        break;
    case ColumnKind::Numeric: {
        if (v.trimmed().isEmpty()) {
            Clear();
            break;
        }
        // Whole numbers are tried first, so "12" is stored as the integer 12 and "12.5" as a
        // double. Large integers thus keep digits that a double would lose.
        bool whole = false;
        const qint64 i = v.trimmed().toLongLong(&whole);
        m_q->setCurrentValue(m_index, whole ? QVariant(i) : QVariant(textToFloat(v)));
        break;
    }
    default:
        // Other kinds keep the text exactly, blanks included; an empty text stays empty and does
        // not become NULL.
        m_q->setCurrentValue(m_index, v);
        break;
    }
}

// The number is stored without regard to the column's kind; the same holds for setAsFloat().
void Field::setAsInteger(qint64 v) {
    m_q->setCurrentValue(m_index, v);
}

void Field::setAsFloat(double v) {
    m_q->setCurrentValue(m_index, v);
}

void Field::setAsDateTime(const QDateTime& v) {
    if (!v.isValid())
        Clear();
    else
        m_q->setCurrentValue(m_index, DbDateText::toIso(v));
}

// Stores the date without a time part; an invalid date becomes NULL.
void Field::setAsDate(const QDate& v) {
    if (!v.isValid())
        Clear();
    else
        m_q->setCurrentValue(m_index, DbDateText::toIso(v));
}

void Field::setAsVariant(const QVariant& v) {
    // Strings go through setAsString() so that the column's kind still decides how they are read
    // and stored.
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        Clear();
        break;
    case QMetaType::QString:
        setAsString(v.toString());
        break;
    case QMetaType::QDate:
        setAsDate(v.toDate());
        break;
    case QMetaType::QDateTime:
        setAsDateTime(v.toDateTime());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        setAsFloat(v.toDouble());
        break;
    case QMetaType::QByteArray:
        // Bytes are passed on undecoded, since a trip through text could change them.
        m_q->setCurrentValue(m_index, v.toByteArray());
        break;
    default:
        // Takes the remaining types, such as int and bool: true is stored as 1. What cannot
        // convert to an integer is stored through its text.
        if (v.canConvert<qlonglong>())
            setAsInteger(v.toLongLong());
        else
            setAsString(v.toString());
        break;
    }
}

void Field::Clear() {
    m_q->setCurrentValue(m_index, QVariant());
}
