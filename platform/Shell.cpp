#include "Shell.h"
#include "Dialogs.h"
#include <QProcess>

namespace {

class DesktopShell : public Shell {
protected:
    bool openDocument(const QString& path) override {
        // xdg-open ends at once when it has handed the file over or found no program for it; where
        // it runs the program itself it stays until the program ends. Still running after a moment
        // thus counts as taken: it is left to run and freed when it ends.
        static constexpr int AnswerMs = 1500;
        auto* opener = new QProcess;
        opener->setProgram(QStringLiteral("xdg-open"));
        opener->setArguments({path});
        opener->setStandardOutputFile(QProcess::nullDevice());
        opener->setStandardErrorFile(QProcess::nullDevice());
        opener->start();
        if (!opener->waitForStarted()) {
            delete opener;
            return false;
        }
        if (!opener->waitForFinished(AnswerMs)) {
            QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
            return true;
        }
        const bool taken = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
        delete opener;
        return taken;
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

bool Shell::HandOver(const QString& what, const QString& path) {
    if (OpenDocument(path))
        return true;
    Dialogs::instance().messageDlg(QStringLiteral("%1 was saved as %2. No program is set up to open it.")
                                       .arg(what, path),
                                   MsgType::Information, mbOK);
    return false;
}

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
