#pragma once
#include <QString>
#include <QStringList>

// The installation step (corvane-install, and "cmake --install"): lays out the install folder
// C:\Halvik\Corvane\ with the four loft files made from the template where they are absent (an
// existing loft is never touched), and puts the entry-sheet program where the two programs look
// for it: C:\Halvik\Corvane\CORVANES.exe and C:\program files\Halvik\Corvane\CORVANES.exe.
namespace LoftInstall {

struct Report {
    QStringList created; // loft files made from the template (Windows paths)
    QStringList kept;    // loft files that were there already
    QStringList copied;  // places the entry-sheet program was copied to
};

// corvanesExecutable: host path of the built entry-sheet program; empty to lay out the lofts only.
// Throws CorvaneError naming the file when a step fails.
Report run(const QString& corvanesExecutable);

} // namespace LoftInstall
