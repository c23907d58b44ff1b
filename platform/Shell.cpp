#include "Shell.h"
#include <QProcess>

namespace {

class DesktopShell : public Shell {
protected:
    void openDocument(const QString& path) override {
        QProcess::startDetached(QStringLiteral("xdg-open"), {path});
    }
    bool startProgram(const QString& program, const QStringList& arguments) override {
        return QProcess::startDetached(program, arguments);
    }
};

std::shared_ptr<Shell>& current() {
    static std::shared_ptr<Shell> s;
    return s;
}

} // namespace

Shell& Shell::instance() {
    auto& s = current();
    if (!s)
        s = std::make_shared<DesktopShell>();
    return *s;
}

std::shared_ptr<Shell> Shell::install(std::shared_ptr<Shell> s) {
    auto previous = std::move(current());
    current() = std::move(s);
    return previous;
}
