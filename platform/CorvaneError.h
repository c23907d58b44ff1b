#pragma once
#include <QString>
#include <stdexcept>

// The one exception type of the layers. what() is the text the user sees in the
// error box; detail() names the failing statement or file, for the log and tests.
// cause() tells the few failures a caller answers differently from the others.
class CorvaneError : public std::runtime_error {
public:
    enum class Cause {
        Other,
        ForeignCode, // a loft holding a trigger or view the program does not make
        Storage,     // the disk is full, read-only or failing: nothing was written
        Damaged,     // the loft's file no longer holds together: nothing was written
    };

    explicit CorvaneError(const QString& message, const QString& detail = {}, Cause cause = Cause::Other)
        : std::runtime_error(message.toStdString()), m_message(message), m_detail(detail), m_cause(cause) {}
    QString message() const { return m_message; }
    QString detail() const { return m_detail; }
    Cause cause() const { return m_cause; }

private:
    QString m_message;
    QString m_detail;
    Cause m_cause;
};
