#pragma once
#include <functional>
#include <sys/types.h>

// Another program on the same installation: a child process that runs a job (opens a loft and
// stays idle on it, prints a sheet...) and reports how far it got in one character. It then stays
// as it is until end(): only then does it go on, exit and let go of what it held, as a program
// that ends does. A job reports either by returning (it then waits before exiting) or half-way,
// by calling pause(c) itself (inside a print, say): the child waits there and finishes its job
// after end(). A job that throws reports 'x'; one that returns 'x' exits with status 1.
class OtherProgram {
public:
    using Pause = std::function<void(char)>;
    explicit OtherProgram(const std::function<char(const Pause& pause)>& job);
    ~OtherProgram(); // ends the child
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // What the job reported; '\0' when the child ended without a word.
    char report() const { return m_report; }
    // Lets the child go on and waits until it has exited; true when its job finished well.
    bool end();
    // Ends the child at once where it stands, as a kill or a power cut does.
    void kill();

private:
    pid_t m_child = -1;
    int m_go = -1;
    char m_report = '\0';
};
