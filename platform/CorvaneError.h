#pragma once
#include <QString>
#include <stdexcept>

// The one exception type of the layers. what() is the text the user sees in the
// error box; detail() names the failing statement or file, for the log and tests.
class CorvaneError : public std::runtime_error {
public:
    explicit CorvaneError(const QString& message, const QString& detail = {})
        : std::runtime_error(message.toStdString()), m_message(message), m_detail(detail) {}
    QString message() const { return m_message; }
    QString detail() const { return m_detail; }

private:
    QString m_message;
    QString m_detail;
};
