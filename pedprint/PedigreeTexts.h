#pragma once
#include "TColor.h"
#include <QString>
#include <QStringList>
#include <vector>

class Report;

// What a fill writes into one layout, by control name: computed in full before anything is written,
// then applied at once, so a fill that fails part-way leaves the layout as it was.
class PedigreeTexts {
public:
    // A label's caption.
    void caption(const QString& label, const QString& text);
    // A memo's lines (a line holder, a block of notes).
    void lines(const QString& memo, const QStringList& lines);
    // A label's or memo's background (opaque in c), or a shape's brush.
    void colour(const QString& control, TColor c);
    // What a picture file that cannot be read does: fail the whole apply, or leave its image empty.
    enum class Unreadable { Fails, LeaveEmpty };
    // An image's picture file (Windows or host path; empty: no picture).
    void picture(const QString& image, const QString& hostPath, Unreadable unreadable = Unreadable::Fails);
    // Whether a control prints (a stored picture that a fill takes away).
    void show(const QString& control, bool shown);

    // Writes everything into report; throws CorvaneError, before writing anything, when a control of
    // the name and kind is missing. Returns the errors of the pictures left empty.
    QStringList applyTo(Report& report) const;

    // Tests: the caption or lines written for a control (empty when none).
    QString captionOf(const QString& label) const;
    QStringList linesOf(const QString& memo) const;
    bool has(const QString& control) const;

private:
    enum class Kind { Caption, Lines, Colour, Picture, Shown };
    struct Write {
        Kind kind;
        QString control;
        QString text;
        QStringList lines;
        TColor color = clNone;
        Unreadable unreadable = Unreadable::Fails;
    };
    std::vector<Write> m_writes;
    const Write* last(Kind kind, const QString& control) const;
};
