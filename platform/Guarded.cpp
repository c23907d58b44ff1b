/*
 * Runs a callback and turns whatever it throws into an error box and a false result; the catch
 * order runs from the most specific type to the catch-all.
 */
#include "Guarded.h"
#include "CorvaneError.h"
#include "Dialogs.h"
#include <exception>

namespace {

void showError(const QString& text) {
    Dialogs::instance().messageDlg(text, MsgType::Error, mbOK);
}

} // namespace

bool guarded(const std::function<void()>& f) {
    try {
        f();
        return true;
    } catch (const CorvaneError& e) {
        showError(e.message());
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    } catch (...) {
        showError(QStringLiteral("Unknown error"));
    }
    return false;
}
