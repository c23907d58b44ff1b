#pragma once
#include "Shell.h"

// Opens nothing and starts nothing, and says the program started: a timed run leaves the desktop alone.
class NoShell : public Shell {
public:
    static void install() { Shell::install(std::make_shared<NoShell>()); }

protected:
    bool openDocument(const QString&) override { return true; }
    bool startProgram(const QString&, const QStringList&) override { return true; }
};
