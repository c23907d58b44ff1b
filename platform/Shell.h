#pragma once
#include <QString>
#include <QStringList>
#include <memory>

// The desktop's shell: open a document with its default program, start a program. Both
// take host paths (map a Windows path with Paths::host first). Opening tells whether a program
// took the document; starting tells whether the program started. Tests install a recorder.
class Shell {
public:
    virtual ~Shell() = default;

    // Opens path with the desktop's default action for its type (xdg-open); false when no program
    // took it (none set up for its type, or the file is missing).
    static bool OpenDocument(const QString& path) { return instance().openDocument(path); }
    // Opens a document the program has just saved; when no program takes it, tells the flyer where
    // it is: "<what> was saved as <path>. No program is set up to open it." Returns whether a
    // program took it.
    static bool HandOver(const QString& what, const QString& path);
    // Starts program as a detached process, each argument as a separate word; false when it could
    // not be started.
    static bool StartProgram(const QString& program, const QStringList& arguments) {
        return instance().startProgram(program, arguments);
    }

    // The shell in force; never null.
    static Shell& instance();
    // Installs s (nullptr restores the desktop's shell); returns the one it replaced.
    static std::shared_ptr<Shell> install(std::shared_ptr<Shell> s);

protected:
    virtual bool openDocument(const QString& path) = 0;
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
};
