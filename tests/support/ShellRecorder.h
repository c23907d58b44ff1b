#pragma once
#include "Shell.h"
#include <vector>

// A shell that only records, for tests: nothing is opened or started.
class ShellRecorder : public Shell {
public:
    struct Started {
        QString program;
        QStringList arguments;
    };
    QStringList documents;         // every OpenDocument, in order
    std::vector<Started> programs; // every StartProgram, in order
    bool programsStart = true;     // what StartProgram answers
    bool documentsOpen = true;     // what OpenDocument answers (false: no program is set up)

protected:
    bool openDocument(const QString& path) override {
        documents << path;
        return documentsOpen;
    }
    bool startProgram(const QString& program, const QStringList& arguments) override {
        programs.push_back({program, arguments});
        return programsStart;
    }
};
