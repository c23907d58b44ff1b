/*
 * Builds a one-band, 30-row entry form and draws the picture that goes on it. The picture is a
 * paint routine wrapped in a shared object, made on first use and handed to the form together with
 * a frame. Around it the form places boxed title, race and name lines, then the grid with two
 * bound pool columns, and boxed bird counts and a signature below. The boxes come last and are
 * matched to their contents only by coordinates.
 */
#include "ClubSheet.h"
#include "EntrySheetLayoutTables.h"
#include <QPainter>
#include <QPainterPath>

using namespace ClubSheet;
using EntrySheetGrid::growing;

namespace {

// The club's emblem: a ring around a pigeon in flight, in the 117 x 78 proportion of the club's own
// picture.
ReportArtPtr emblem() {
    // The static pointer is set up once, on the first call, and later calls return the same
    // object. The painting routine captures nothing, so it depends only on the painter and the
    // size it is given.
    static const ReportArtPtr art = std::make_shared<ReportArt>(
        QStringLiteral("RAZUZ emblem"), QSizeF(117, 78), [](QPainter& p, const QSizeF& s) {
            p.setRenderHint(QPainter::Antialiasing);
            const QColor navy(20, 40, 110), sky(205, 222, 245);
            p.setPen(QPen(navy, 3));
            p.setBrush(sky);
            // The ring follows the given size, while the bird is drawn at fixed coordinates meant
            // for 117 x 78. There the ring runs from 4 to 113 across and from 3 to 75 down.
            p.drawEllipse(QRectF(4, 3, s.width() - 8, s.height() - 6));
            QPainterPath bird;
            bird.moveTo(22, 46);                  // tail
            bird.cubicTo(40, 40, 52, 40, 62, 44); // belly to the breast
            bird.cubicTo(72, 42, 82, 34, 92, 30); // neck to the head
            bird.cubicTo(86, 38, 80, 46, 70, 52); // throat
            // This curve returns to the starting point, so the outline is closed without
            // closeSubpath. The wing ends at 62, 44, away from its start, and does need it.
            bird.cubicTo(56, 58, 38, 56, 22, 46); // underside
            QPainterPath wing;
            wing.moveTo(46, 44);
            wing.cubicTo(50, 30, 62, 18, 80, 14); // leading edge
            wing.cubicTo(70, 26, 64, 36, 62, 44); // trailing edge
            wing.closeSubpath();
            p.setPen(QPen(navy, 1.5));
            p.setBrush(Qt::white);
            p.drawPath(bird);
            // The wing is painted after the body, so its white fill covers the part of the body's
            // outline that lies beneath it. The eye comes last to stay on top.
            p.drawPath(wing);
            p.setBrush(navy);
            p.drawEllipse(QPointF(86, 33), 1.6, 1.6); // eye
        });
    return art;
}

} // namespace

// The one form with a picture: the club's emblem in a box at the top left, the title, race and name
// lines in boxes beside it.
EntrySheetLayout TeSheetRAZUZ() {
    EntrySheetLayout l = page("TeSheetRAZUZ");
    ReportForm& f = l.form;
    const QString d = detail;
    f.text(d, 58.2, 5.3, "Dude Vaverazid Racing Pigeon Club Inc.").size(14);
    // The frame keeps the picture's proportion: 32.0 / 21.4 is about 1.5, as is 117 / 78. A frame
    // of another shape would not match it. The box drawn round it leaves a margin of about 2.1 on
    // each side.
    f.art("Logo", d, 10.6, 6.3, 32.0, 21.4, emblem());
    f.text(d, 59.3, 19.1, "Race From:").size(8).bold();
    l.header(SheetHeader::RacePoint, "QRLabel37", d, 76.2, 19.1).size(8);
    f.text(d, 147.1, 19.1, "Date:").size(8).bold();
    l.header(SheetHeader::RaceDate, "QRLabel9", d, 156.6, 19.1).size(8);
    f.text(d, 59.3, 32.3, "Name:").size(8).bold();
    l.header(SheetHeader::NameAndLoft, "QRLabel40", d, 69.8, 32.3).size(8);
    f.text(d, 23.3, 42.3, "Colour").size(8);
    f.text(d, 48.2, 42.3, "Sex").size(8);
    f.text(d, 60.3, 42.3, "Metal").size(8);
    f.text(d, 73.6, 42.3, "Year").size(8);
    f.text(d, 87.8, 42.3, "Ring").size(8);
    f.text(d, 106.4, 42.3, "Rubber Race").size(8);
    f.text(d, 130.2, 42.3, "Junior").size(8);
    f.text(d, 140.8, 42.3, "Feature").size(8);
    f.text(d, 155.6, 42.3, "$1").size(8);
    f.text(d, 166.2, 42.3, "$2").size(8);
    f.text(d, 176.2, 42.3, "J/P").size(8);
    f.text(d, 59.3, 47.1, "Letter").size(8);
    f.text(d, 85.7, 47.1, "Number").size(8);
    f.text(d, 106.9, 47.1, "Ring Number").size(8);
    f.text(d, 142.9, 47.1, "Race").size(8);
    f.text(d, 9.8, 247.1, "Hens:").size(8).bold();
    l.header(SheetHeader::Hens, "QRLabel43", d, 29.6, 247.1).size(8);
    f.text(d, 55.0, 247.1, "Cocks:").size(8).bold();
    l.header(SheetHeader::Cocks, "QRLabel42", d, 74.1, 247.1).size(8);
    f.text(d, 135.5, 255.6, "Signature").size(8).bold();

    // Junior, Feature Race and J/P are filled in by hand.
    const FormRows gridRows = rows(30);
    EntrySheetGrid::rowNumbers(f, gridRows, 2.1, 2.1);
    // The prefix goes under the two-line heading Metal Letter. The pool stakes are in cents, so
    // "100" and "200" are the $1 and $2 columns.
    grid(l, gridRows,
         {
             column(SheetRowCell::Colour, growing(7.4, 8)),
             column(SheetRowCell::Sex, growing(48.9, 8)),
             column(SheetRowCell::Prefix, growing(57.1, 8)),
             column(SheetRowCell::Year, growing(72.5, 8)),
             column(SheetRowCell::Number, growing(84.7, 8)),
             pool("100", 153.5, 245, 235),
             pool("200", 164.6, 246, 236),
         });

    f.rule(d, 0.0, 40.2, 184.4, 40.2);
    // The verticals start at 40.2 to divide the two-line headings; the 31 horizontal rules start
    // below these, at 52.9, and enclose the thirty rows.
    ruleGrid(f, 52.9, 31, 40.2, 235.2,
             {6.3, 46.6, 55.0, 72.0, 82.6, 99.5, 129.1, 139.7, 152.4, 163.0, 173.6});
    f.box(d, 8.5, 4.2, 36.2, 25.7);
    f.box(d, 52.9, 4.2, 99.7, 8.7);
    f.box(d, 52.9, 16.9, 125.1, 8.7);
    f.box(d, 52.9, 29.6, 110.3, 8.7);
    // These three boxes hold the hens, the cocks and the signature; the last is taller, to leave
    // room for writing.
    f.box(d, 8.5, 243.4, 34.1, 10.8);
    f.box(d, 52.9, 243.4, 34.1, 10.8);
    f.box(d, 101.6, 243.4, 76.5, 17.2);
    return l;
}
