/*
 * Forks a child joined to the parent by two pipes. The constructor blocks until the child has
 * written its one-character report, and the child then blocks in read until the parent closes its
 * end of the other pipe.
 */
#include "OtherProgram.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <sys/wait.h>
#include <unistd.h>

OtherProgram::OtherProgram(const std::function<char(const Pause& pause)>& job) {
    int toChild[2], toParent[2];
    if (::pipe(toChild) != 0 || ::pipe(toParent) != 0)
        return;
    // Output still buffered at the fork would otherwise be written by both processes.
    std::fflush(nullptr);
    m_child = ::fork();
    if (m_child == 0) {
        ::close(toChild[1]);
        ::close(toParent[0]);
        bool paused = false;
        const Pause pause = [&](char c) {
            // After a job that paused half-way, the closing pause(result) returns here at once.
            if (paused)
                return;
            paused = true;
            (void)!::write(toParent[1], &c, 1);
            char go = 0;
            (void)!::read(toChild[0], &go, 1); // until the parent lets go
        };
        char result = 'x';
        try {
            result = job(pause);
        } catch (const std::exception&) {
        }
        pause(result);
        _exit(result == 'x' ? 1 : 0);
    }
    ::close(toChild[0]);
    ::close(toParent[1]);
    m_go = toChild[1];
    if (m_child < 0 || ::read(toParent[0], &m_report, 1) != 1)
        m_report = '\0';
    ::close(toParent[0]);
}

OtherProgram::~OtherProgram() {
    end();
}

bool OtherProgram::end() {
    if (m_child <= 0)
        return false;
    ::close(m_go);
    int status = 0;
    ::waitpid(m_child, &status, 0);
    // Marks the child as reaped, so a later end() or kill() does nothing.
    m_child = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void OtherProgram::kill() {
    if (m_child <= 0)
        return;
    ::kill(m_child, SIGKILL);
    ::waitpid(m_child, nullptr, 0);
    m_child = -1;
    ::close(m_go);
}
