#pragma once
#include "OtherProgram.h"
#include <QString>

// Another program saving to a loft, as CORVANES does: a child process opens the loft, begins a
// save and writes enough that its changes reach the loft file itself (the journal beside it holds
// the old pages), then waits half-way. The test kills it there, as a power cut or a kill does, or
// lets it finish its save.
class LoftWriter {
public:
    // Returns once the child is half-way through its save; started() says whether it got there.
    explicit LoftWriter(const QString& loftPath);
    ~LoftWriter() { kill(); } // a child still running is killed half-way
    LoftWriter(const LoftWriter&) = delete;
    LoftWriter& operator=(const LoftWriter&) = delete;

    bool started() const { return m_child.report() == 'y'; }
    // Ends the child at once, half-way through its save.
    void kill() { m_child.kill(); }
    // Lets the child commit its save; true when the save succeeded.
    bool finish() { return m_child.end(); }

    // The name the save gives the loft (params.NAME).
    static QString savedName() { return QStringLiteral("Half-way save"); }

private:
    OtherProgram m_child;
};

// The NAME in a loft's params when the database engine finds the loft whole, else "damaged: " and
// what the engine says.
QString wholeLoftName(const QString& path);

// For its lifetime, a loft another program holds is not waited for (Connection::setBusyTimeout).
class NoBusyWait {
public:
    NoBusyWait();
    ~NoBusyWait();
    NoBusyWait(const NoBusyWait&) = delete;
    NoBusyWait& operator=(const NoBusyWait&) = delete;

private:
    int m_previous;
};
