/*
 * Paints the pedigree backgrounds as plain vector shapes and hands each out as one shared
 * ReportArt. A getter passes its static slot, a size and a paint function to once; the paint
 * function composes the page from small shape helpers. Order is depth: sky first, then clouds,
 * land, buildings, near ground and birds, each opaque shape covering what lies behind it. One
 * Scatter is passed by reference through the helpers of a scene, so adding, dropping or moving a
 * draw changes the numbers for whatever is painted after it.
 */
#include "PedigreePaintings.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace PedigreePaintings {

namespace {

// Every colour is mixed with white before it is used, so black print stays readable over the whole
// page: the paintings are washes, not photographs.
constexpr double Wash = 0.58;

// Moves each channel towards white: a wash of 0 keeps the colour and 1 gives white. With the
// default 0.58, a channel of 150 becomes 150 + 105 * 0.58 = 210.9, rounded to 211, and even 0
// comes out at 148. Keep wash within 0 to 1, or a channel can leave the range QColor accepts.
QColor pale(int r, int g, int b, double wash = Wash) {
    const auto mix = [wash](int c) { return int(std::lround(c + (255 - c) * wash)); };
    return QColor(mix(r), mix(g), mix(b));
}

// slot is the getter's own static pointer, taken by reference so that the art made on the first
// call stays there. Later calls return that object and ignore name, size and paint, so two
// paintings must not share a slot.
ReportArtPtr once(ReportArtPtr& slot, const char* name, QSizeF size, ReportArt::Painter paint) {
    if (!slot)
        slot = std::make_shared<ReportArt>(QString::fromLatin1(name), size, std::move(paint));
    return slot;
}

// A small, repeatable spread of numbers, so a painting comes out the same every time.
class Scatter {
public:
    explicit Scatter(quint32 seed) : m_state(seed) {}
    double next() { // 0 .. 1
        // Unsigned arithmetic wraps at 32 bits, so a seed leads to the same sequence on each run.
        // The low eight bits repeat soonest in this kind of generator and are dropped; the 24
        // left, divided by 2^24, give 0 up to just below 1.
        m_state = m_state * 1664525u + 1013904223u;
        return double(m_state >> 8) / double(1u << 24);
    }
    double between(double a, double b) { return a + (b - a) * next(); }

private:
    quint32 m_state;
};

// A t of 0 gives a and 1 gives b; values outside that range could push a channel out of bounds.
// Alpha is not carried over, so the result is opaque.
QColor between(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// A wash from top to bottom in soft steps. Plain fills only: gradients and transparency do not come
// through every PDF reader alike.
void sky(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    constexpr int Steps = 24;
    const double h = r.height() / Steps;
    // Each band is one unit taller than its share, so rounding leaves no seam; the next band
    // covers the excess, and the last runs one unit below r. Dividing by 23 rather than 24 makes
    // the first band exactly top and the last exactly bottom.
    for (int i = 0; i < Steps; ++i)
        p.fillRect(QRectF(r.left(), r.top() + i * h, r.width(), h + 1), between(top, bottom, i / double(Steps - 1)));
}

// A soft cumulus: a flat base and rounded heaps, lit from above.
void cloud(QPainter& p, QPointF centre, double width, double height, Scatter& s) {
    p.save();
    p.setPen(Qt::NoPen);
    const int heaps = 6;
    struct Heap {
        QPointF c;
        double rx, ry;
    };
    // The heaps are kept because two passes need the same random shapes: the whole underside must
    // be down before the first lit heap, or the shade of one heap would lie over the light of its
    // neighbour.
    std::vector<Heap> heapsOf;
    for (int i = 0; i < heaps; ++i) {
        // Centres sit in the middle of six equal slots. The sine below makes the inner heaps
        // tallest: before the random factor the first has 0.55 + 0.45 * 0.26 = 0.67 of height, the
        // third 0.98.
        const double t = (i + 0.5) / heaps;
        const double x = centre.x() - width / 2 + t * width;
        const double h = height * (0.55 + 0.45 * std::sin(t * M_PI)) * s.between(0.8, 1.1);
        // With the 0.6 below, the horizontal radius is 0.84 to 1.14 slots while neighbouring
        // centres are one slot apart, so the heaps overlap and leave no gaps.
        const double w = width / heaps * s.between(1.4, 1.9);
        heapsOf.push_back({QPointF(x, centre.y() - h * 0.3), w * 0.6, h * 0.6});
    }
    // The shaded underside, then the lit heaps a little higher, then a flat base.
    p.setBrush(QColor(236, 240, 247));
    for (const Heap& h : heapsOf)
        p.drawEllipse(h.c + QPointF(0, h.ry * 0.18), h.rx, h.ry);
    p.setBrush(QColor(252, 253, 255));
    for (const Heap& h : heapsOf)
        p.drawEllipse(h.c - QPointF(h.rx * 0.06, h.ry * 0.05), h.rx * 0.9, h.ry * 0.88);
    p.setBrush(QColor(240, 244, 250));
    p.drawRoundedRect(QRectF(centre.x() - width * 0.45, centre.y() - height * 0.05, width * 0.9, height * 0.16),
                      height * 0.08, height * 0.08);
    p.restore();
}

// A broad-leaved tree: trunk and a canopy of overlapping rounds, light from the upper left.
void tree(QPainter& p, QPointF foot, double height, Scatter& s, const QColor& leaf, const QColor& shade) {
    p.save();
    p.setPen(Qt::NoPen);
    // This is half the trunk's width at the foot. The trunk narrows to 0.45 of it at the top,
    // which ends at 0.55 of height, a little under the canopy's centre at 0.66.
    const double trunkW = height * 0.07;
    QPainterPath trunk;
    trunk.moveTo(foot.x() - trunkW, foot.y());
    trunk.lineTo(foot.x() - trunkW * 0.45, foot.y() - height * 0.55);
    trunk.lineTo(foot.x() + trunkW * 0.45, foot.y() - height * 0.55);
    trunk.lineTo(foot.x() + trunkW, foot.y());
    trunk.closeSubpath();
    p.setBrush(pale(120, 96, 70));
    p.drawPath(trunk);
    const QPointF crown(foot.x(), foot.y() - height * 0.66);
    const double r = height * 0.3;
    // Round centres stray at most 0.18 of height up or down, and a round adds at most 0.165 above
    // its centre. The tree therefore tops out at about height above foot: 0.66 + 0.18 + 0.165 =
    // 1.005.
    for (int i = 0; i < 9; ++i) {
        const double a = s.between(0, 2 * M_PI);
        const double d = s.between(0, r * 0.75);
        const QPointF c(crown.x() + std::cos(a) * d, crown.y() + std::sin(a) * d * 0.8);
        // y grows downwards, so both tests together pick the lower right, the side away from the
        // light. Later rounds cover earlier ones, which mixes the two colours.
        p.setBrush(c.x() > crown.x() && c.y() > crown.y() ? shade : leaf);
        p.drawEllipse(c, r * s.between(0.45, 0.62), r * s.between(0.42, 0.55));
    }
    p.restore();
}

// A house seen from the front: walls, a pitched roof, a chimney, a door and windows.
void house(QPainter& p, double left, double ground, double width, double height, const QColor& wall,
           const QColor& roof) {
    p.save();
    p.setPen(QPen(pale(140, 120, 100, 0.7), width * 0.008));
    // height is that of the walls alone; the roof adds 0.62 of it, so the whole house stands 1.62
    // times height above ground.
    const double eaves = ground - height;
    p.setBrush(wall);
    p.drawRect(QRectF(left, eaves, width, height));
    QPainterPath r;
    r.moveTo(left - width * 0.06, eaves);
    r.lineTo(left + width * 0.5, eaves - height * 0.62);
    r.lineTo(left + width * 1.06, eaves);
    r.closeSubpath();
    // The chimney goes in before the roof, which then hides its foot. It ends 0.25 of height above
    // the eaves, while the roof slope there is still at 0.31 to 0.42, so no gap shows beneath it.
    p.setBrush(pale(170, 160, 150));
    p.drawRect(QRectF(left + width * 0.68, eaves - height * 0.6, width * 0.1, height * 0.35));
    p.setBrush(roof);
    p.drawPath(r);
    p.setBrush(pale(150, 110, 80));
    p.drawRect(QRectF(left + width * 0.42, ground - height * 0.48, width * 0.16, height * 0.48));
    p.setBrush(pale(170, 200, 225));
    // The window columns span 0.12 to 0.30 and 0.70 to 0.88 of the width, clear of the door at
    // 0.42 to 0.58.
    for (double x : {0.12, 0.7})
        for (double y : {0.18, 0.58})
            if (!(y > 0.5 && x > 0.3 && x < 0.6))
                p.drawRect(QRectF(left + width * x, eaves + height * y, width * 0.18, height * 0.22));
    p.restore();
}

// The line of fields and hedges from the horizon down to the near ground.
void fields(QPainter& p, const QSizeF& s, double horizon, double near, Scatter& sc) {
    p.save();
    p.setPen(Qt::NoPen);
    const QColor tones[] = {pale(150, 190, 110), pale(190, 200, 120), pale(130, 175, 105), pale(205, 190, 130),
                            pale(160, 195, 120)};
    // A base coat under the bands: their edges are curved and tilted, and would otherwise let the
    // sky through between them. It runs 3% of the page past near, so the wavy top of the ground
    // painted next meets colour.
    p.fillRect(QRectF(0, horizon, s.width(), near - horizon + s.height() * 0.03), tones[0]);
    double y = horizon;
    int k = 0;
    // h is positive in each round, so y reaches near. If near is not below horizon the loop is not
    // entered, and the division for depth never meets a zero.
    while (y < near) {
        const double depth = (y - horizon) / (near - horizon);
        // Squaring depth gives the perspective: before the random factor a field is 1.2% of the
        // page height at the horizon, 0.012 + 0.05 * 0.25 = 2.45% halfway and close to 6.2% at the
        // front.
        const double h = s.height() * (0.012 + 0.05 * depth * depth) * sc.between(0.8, 1.3);
        QPainterPath band;
        const double tilt = sc.between(-0.015, 0.015) * s.height();
        band.moveTo(0, y);
        band.cubicTo(s.width() * 0.35, y - tilt, s.width() * 0.65, y + tilt, s.width(), y);
        band.lineTo(s.width(), y + h + tilt);
        band.cubicTo(s.width() * 0.65, y + h + tilt * 2, s.width() * 0.35, y + h, 0, y + h);
        band.closeSubpath();
        p.setBrush(tones[k++ % 5]);
        p.drawPath(band);
        // A hedge along the far edge of the field.
        p.setPen(QPen(pale(95, 140, 85, 0.62), s.height() * 0.003 * (0.5 + depth), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        QPainterPath hedge;
        hedge.moveTo(0, y);
        // The same curve as the band's upper edge; change both together or the hedge leaves its
        // field. Its pen grows from 0.15% to 0.45% of the page height towards the front.
        hedge.cubicTo(s.width() * 0.35, y - tilt, s.width() * 0.65, y + tilt, s.width(), y);
        p.drawPath(hedge);
        // Without this the next band would be outlined all round in the hedge's colour.
        p.setPen(Qt::NoPen);
        y += h;
    }
    p.restore();
}

// Near ground: a grassy bank with tufts.
void ground(QPainter& p, const QSizeF& s, double top, Scatter& sc) {
    p.save();
    QPainterPath bank;
    bank.moveTo(0, top + s.height() * 0.01);
    bank.cubicTo(s.width() * 0.3, top - s.height() * 0.012, s.width() * 0.7, top + s.height() * 0.012, s.width(), top);
    bank.lineTo(s.width(), s.height());
    bank.lineTo(0, s.height());
    bank.closeSubpath();
    p.fillPath(bank, pale(150, 185, 110));
    // Drier, warmer ground towards the front.
    p.setPen(Qt::NoPen);
    // The upper fifth keeps the bank's own green. Each strip starts a fifth lower and reaches past
    // the foot of the page, so the next one covers all but its first fifth.
    for (int i = 1; i <= 4; ++i)
        p.fillRect(QRectF(0, top + (s.height() - top) * i / 5.0, s.width(), s.height()),
                   between(pale(150, 185, 110), pale(180, 172, 120), i / 4.0));
    p.setPen(QPen(pale(110, 150, 85, 0.62), s.width() * 0.0025, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 140; ++i) {
        const double x = sc.between(0, s.width());
        // A tuft is rooted at least 2% of the page height below top and is at most 1.4% tall, so
        // its tip stays below the level of top.
        const double y = sc.between(top + s.height() * 0.02, s.height());
        const double h = s.height() * sc.between(0.006, 0.014);
        p.drawLine(QPointF(x, y), QPointF(x + sc.between(-0.3, 0.3) * h, y - h));
    }
    p.restore();
}

} // namespace

// A pigeon standing in profile, facing right, drawn in a 100 x 100 box (feet at y 92) and placed by
// the painter's transform; its wing barred or chequered.
void standingPigeon(QPainter& p, bool chequered) {
    // Pen widths are in box units too, so outlines grow with the bird. placeStanding relies on the
    // feet being at y 92 and on the box's middle at x 50; move the feet and its offset must
    // follow.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPen outline(pale(90, 95, 110, 0.62), 0.5);

    // Legs and feet first: the body covers their tops.
    p.setPen(QPen(pale(200, 110, 120), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(58, 70), QPointF(56, 90));
    p.drawLine(QPointF(64, 70), QPointF(65, 90));
    p.setPen(QPen(pale(200, 110, 120), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (double x : {56.0, 65.0}) {
        p.drawLine(QPointF(x, 90), QPointF(x + 6, 92));
        p.drawLine(QPointF(x, 90), QPointF(x + 3, 92.5));
        p.drawLine(QPointF(x, 90), QPointF(x - 3.5, 91.5));
    }

    QPainterPath body;
    body.moveTo(2, 58);            // tail tip, upper
    body.cubicTo(15, 52, 28, 46, 40, 42);
    body.cubicTo(52, 38, 60, 34, 66, 28); // back to the nape
    body.cubicTo(68, 22, 69, 15, 73, 11);
    body.cubicTo(77, 7, 84, 7, 87, 11); // crown
    body.lineTo(95, 14);                // beak
    body.lineTo(88, 15.5);
    body.cubicTo(86, 19, 85, 24, 84, 30); // throat
    body.cubicTo(86, 40, 84, 54, 74, 64); // breast
    body.cubicTo(66, 71, 52, 72, 42, 67); // belly
    body.cubicTo(30, 64, 16, 64, 3, 64);  // under the tail
    body.closeSubpath();
    p.setPen(outline);
    p.setBrush(pale(150, 158, 182));
    p.drawPath(body);

    // The sheen of the neck.
    QPainterPath neck;
    neck.moveTo(68, 22);
    neck.cubicTo(70, 16, 78, 16, 84, 22);
    neck.cubicTo(86, 30, 85, 38, 82, 42);
    neck.cubicTo(76, 40, 68, 36, 64, 31);
    neck.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(pale(115, 170, 135));
    p.drawPath(neck);
    p.setBrush(pale(160, 125, 175));
    p.drawEllipse(QPointF(79, 34), 5, 6);

    // The folded wing with its two bars, and the tail's dark band.
    QPainterPath wing;
    wing.moveTo(64, 36);
    wing.cubicTo(56, 36, 34, 46, 10, 58);
    wing.cubicTo(28, 60, 46, 60, 58, 56);
    wing.cubicTo(66, 52, 68, 42, 64, 36);
    p.setPen(outline);
    p.setBrush(pale(125, 135, 160));
    p.drawPath(wing);
    if (chequered) {
        // Small dark checks over the wing, kept inside it.
        p.save();
        // Checks near the edge would otherwise spill over the back and belly. The restore after
        // the loops lifts the clip, which would cut off the tail band and eye.
        p.setClipPath(wing);
        p.setPen(Qt::NoPen);
        p.setBrush(pale(70, 75, 95, 0.6));
        // Rows are 4 apart and alternate by half a step: y 36 starts at x 14, y 40 at x 10, y 44
        // at x 14 again. With diamonds 4 wide and 4 high this gives a chequerboard.
        for (double y = 36; y < 60; y += 4)
            for (double x = 10 + std::fmod(y, 8.0); x < 66; x += 8) {
                QPainterPath check;
                check.moveTo(x, y);
                check.lineTo(x + 2, y + 2);
                check.lineTo(x, y + 4);
                check.lineTo(x - 2, y + 2);
                check.closeSubpath();
                p.drawPath(check);
            }
        p.restore();
    } else {
        p.setPen(QPen(pale(70, 75, 95, 0.6), 2.2, Qt::SolidLine, Qt::RoundCap));
        // Both bars are open curves in one path; the empty brush below keeps them as strokes
        // instead of filled slivers.
        QPainterPath bars;
        bars.moveTo(52, 43);
        bars.cubicTo(46, 47, 40, 51, 35, 53);
        bars.moveTo(56, 48);
        bars.cubicTo(50, 52, 44, 55, 38, 57);
        p.setBrush(Qt::NoBrush);
        p.drawPath(bars);
    }
    // The flat cap matters: a round one would add 1.5 units and carry the band's lower end from
    // 63.5 to about 65, past the tail's edge at 64.
    p.setPen(QPen(pale(80, 85, 105, 0.6), 3, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(8, 58.5), QPointF(9, 63.5));

    // Eye and cere.
    p.setPen(Qt::NoPen);
    p.setBrush(pale(230, 140, 60));
    p.drawEllipse(QPointF(80, 13), 2.2, 2.2);
    p.setBrush(pale(60, 50, 50, 0.55));
    p.drawEllipse(QPointF(80.3, 13), 1.0, 1.0);
    p.setBrush(pale(250, 250, 245, 0.3));
    p.drawEllipse(QPointF(88.5, 12.6), 2.0, 1.3);
    p.restore();
}

namespace {

// A pigeon in flight seen from above, heading right, in a 100 x 100 box: wings spread, tail fanned.
// sweep from 0 (wings straight out) to 1 (swept back in the downstroke).
void flyingPigeon(QPainter& p, double sweep, const QColor& body, const QColor& wing) {
    p.save();
    p.setPen(QPen(body.darker(112), 0.6));
    // Only the outer points move back in full, by up to 14 units; the wing's roots stay put, so it
    // keeps joining the body at any sweep.
    const double back = 14 * sweep;
    for (int side : {-1, 1}) {
        // Leading edge bowed forward, the primaries fingered at the tip, the trailing edge back to the body.
        const auto pt = [side](double x, double y) { return QPointF(x, 50 + side * (y - 50) * -1); };
        QPainterPath w;
        w.moveTo(pt(60, 46));
        w.cubicTo(pt(64, 32), pt(60 - back * 0.3, 16), pt(52 - back, 4));
        w.lineTo(pt(47 - back, 6));
        w.lineTo(pt(48 - back, 9));
        w.lineTo(pt(43 - back, 10));
        w.lineTo(pt(44 - back, 13));
        w.lineTo(pt(40 - back, 15));
        w.cubicTo(pt(42 - back * 0.5, 26), pt(40, 38), pt(42, 46));
        w.closeSubpath();
        p.setBrush(wing);
        p.drawPath(w);
        // A darker bar across the inner wing.
        QPainterPath bar;
        bar.moveTo(pt(57, 40));
        bar.cubicTo(pt(54, 38), pt(48, 38), pt(44, 40));
        p.setPen(QPen(wing.darker(118), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(bar);
        // Puts the thin outline back after the bar's thick pen, for the second wing and for the
        // tail and body after the loop.
        p.setPen(QPen(body.darker(112), 0.6));
    }
    QPainterPath tail;
    tail.moveTo(32, 47);
    tail.lineTo(14, 41);
    tail.cubicTo(11, 46, 11, 54, 14, 59);
    tail.lineTo(32, 53);
    tail.closeSubpath();
    p.setBrush(body);
    p.drawPath(tail);
    // Drawn after wings and tail so that it covers their roots: it reaches from y 43.5 to 56.5,
    // and the wings end at 46 and 54.
    p.drawEllipse(QPointF(55, 50), 25, 6.5);
    p.drawEllipse(QPointF(81, 50), 5, 4.2);
    p.setBrush(pale(230, 215, 200));
    QPainterPath beak;
    beak.moveTo(85.5, 48.8);
    beak.lineTo(90, 50);
    beak.lineTo(85.5, 51.2);
    p.drawPath(beak);
    p.restore();
}

void placeStanding(QPainter& p, const QSizeF& s, double centreX, double feetY, double width, bool facingLeft,
                   bool chequered = false) {
    p.save();
    // Transforms act on the drawing in reverse order: the box point (50, 92) is first moved to the
    // origin, then scaled, then carried to (centreX, feetY).
    p.translate(centreX, feetY);
    // width is the size of the whole 100-unit box, not of the bird alone. A negative x scale turns
    // the bird to face left, and as x 50 is already at the origin it mirrors about centreX without
    // shifting.
    p.scale(facingLeft ? -width / 100 : width / 100, width / 100);
    p.translate(-50, -92);
    standingPigeon(p, chequered);
    p.restore();
    (void)s;
}

void paintStandingInFields(QPainter& p, const QSizeF& s) {
    Scatter sc(11);
    p.setRenderHint(QPainter::Antialiasing);
    const double horizon = s.height() * 0.5;
    // The sky runs two units past the horizon so that no blank line shows where the land begins;
    // the fields then paint over the excess.
    sky(p, QRectF(0, 0, s.width(), horizon + 2), pale(150, 190, 230), pale(235, 240, 245, 0.5));
    for (int i = 0; i < 5; ++i)
        cloud(p, QPointF(s.width() * sc.between(0.05, 0.95), s.height() * sc.between(0.06, 0.3)),
              s.width() * sc.between(0.2, 0.38), s.height() * sc.between(0.04, 0.07), sc);
    // Far hills.
    QPainterPath hills;
    hills.moveTo(0, horizon);
    hills.cubicTo(s.width() * 0.2, horizon - s.height() * 0.07, s.width() * 0.4, horizon - s.height() * 0.02,
                  s.width() * 0.6, horizon - s.height() * 0.05);
    hills.cubicTo(s.width() * 0.75, horizon - s.height() * 0.08, s.width() * 0.9, horizon - s.height() * 0.03,
                  s.width(), horizon - s.height() * 0.04);
    hills.lineTo(s.width(), horizon + 2);
    hills.lineTo(0, horizon + 2);
    p.fillPath(hills, pale(140, 170, 175));
    fields(p, s, horizon, s.height() * 0.74, sc);
    // A line of trees along the far hedge, one large tree at the left.
    for (int i = 0; i < 9; ++i) {
        const double x = s.width() * (0.06 + i * 0.11 + sc.between(-0.02, 0.02));
        tree(p, QPointF(x, horizon + s.height() * 0.015), s.height() * sc.between(0.07, 0.11), sc,
             pale(110, 160, 100), pale(90, 135, 90));
    }
    // The big tree stands at 0.7 of the height, just above the ground's edge at 0.74, so the
    // ground painted next leaves its foot uncovered.
    tree(p, QPointF(s.width() * 0.14, s.height() * 0.7), s.height() * 0.32, sc, pale(105, 160, 95),
         pale(85, 130, 85));
    ground(p, s, s.height() * 0.74, sc);
    placeStanding(p, s, s.width() * 0.56, s.height() * 0.9, s.width() * 0.62, false);
}

void paintStandingByHouses(QPainter& p, const QSizeF& s) {
    Scatter sc(23);
    p.setRenderHint(QPainter::Antialiasing);
    const double street = s.height() * 0.6;
    sky(p, QRectF(0, 0, s.width(), street), pale(160, 195, 230), pale(240, 240, 235, 0.5));
    for (int i = 0; i < 4; ++i)
        cloud(p, QPointF(s.width() * sc.between(0.05, 0.95), s.height() * sc.between(0.05, 0.25)),
              s.width() * sc.between(0.22, 0.36), s.height() * sc.between(0.04, 0.06), sc);
    // Trees behind the houses, then the row of houses.
    for (int i = 0; i < 7; ++i)
        tree(p, QPointF(s.width() * (0.05 + i * 0.15 + sc.between(-0.03, 0.03)), street - s.height() * 0.03),
             s.height() * sc.between(0.16, 0.22), sc, pale(115, 165, 105), pale(95, 140, 95));
    const QColor walls[] = {pale(235, 215, 180), pale(220, 200, 190), pale(240, 230, 200), pale(215, 190, 160)};
    const QColor roofs[] = {pale(190, 110, 90), pale(150, 120, 120), pale(180, 100, 80), pale(140, 130, 150)};
    // The row starts a little off the page and goes on until a house would begin beyond the right
    // edge, so no end gap shows. With these widths that takes four to six houses, hence the wrap
    // of the colour index.
    double x = -s.width() * 0.02;
    for (int i = 0; x < s.width(); ++i) {
        const double w = s.width() * sc.between(0.17, 0.24);
        house(p, x, street, w, s.height() * sc.between(0.08, 0.11), walls[i % 4], roofs[i % 4]);
        // The roof overhangs 6% on each side, so a step of 1.12 widths makes the eaves of two
        // equal houses just touch.
        x += w * 1.12;
    }
    // A lane of paving, then grass in front.
    p.fillRect(QRectF(0, street - 2, s.width(), s.height() * 0.08), pale(200, 195, 185));
    ground(p, s, street + s.height() * 0.05, sc);
    // Its foot at 0.78 lies within the grass, which starts near 0.65, so this tree has to come
    // after the ground or it would be painted over.
    tree(p, QPointF(s.width() * 0.88, s.height() * 0.78), s.height() * 0.3, sc, pale(105, 160, 95),
         pale(85, 130, 85));
    placeStanding(p, s, s.width() * 0.45, s.height() * 0.9, s.width() * 0.6, true);
}

// A flat landscape on A4 landscape: fields to the horizon, houses and trees along it, a chequered
// pigeon standing in front.
void paintChequeredInLandscape(QPainter& p, const QSizeF& s) {
    Scatter sc(61);
    p.setRenderHint(QPainter::Antialiasing);
    const double horizon = s.height() * 0.55;
    sky(p, QRectF(0, 0, s.width(), horizon + 2), pale(150, 190, 230), pale(235, 240, 245, 0.5));
    for (int i = 0; i < 4; ++i)
        cloud(p, QPointF(s.width() * sc.between(0.1, 0.9), s.height() * sc.between(0.06, 0.22)),
              s.width() * sc.between(0.14, 0.24), s.height() * sc.between(0.05, 0.08), sc);
    fields(p, s, horizon, s.height() * 0.72, sc);
    const QColor walls[] = {pale(235, 215, 180), pale(220, 200, 190), pale(240, 230, 200)};
    const QColor roofs[] = {pale(190, 110, 90), pale(150, 120, 120), pale(180, 100, 80)};
    for (int i = 0; i < 3; ++i)
        house(p, s.width() * (0.56 + i * 0.13), horizon + s.height() * 0.02, s.width() * 0.07,
              s.height() * 0.07, walls[i], roofs[i]);
    // These come after the houses, so the tree at 0.8, between the second and third house, can
    // stand partly in front of them.
    for (double x : {0.05, 0.12, 0.48, 0.8, 0.95})
        tree(p, QPointF(s.width() * x, horizon + s.height() * 0.02), s.height() * sc.between(0.14, 0.2), sc,
             pale(110, 160, 100), pale(90, 135, 90));
    ground(p, s, s.height() * 0.72, sc);
    // The bird is sized by the page's height here, since the page is wider than high: 0.62 * 2480
    // gives the same 1537.6 units as 0.62 of the width in paintStandingInFields.
    placeStanding(p, s, s.width() * 0.33, s.height() * 0.93, s.height() * 0.62, false, true);
}

// The seed alone decides the cloud pattern, so two paintings can share this code and still have
// different skies.
void paintSky(QPainter& p, const QSizeF& s, quint32 seed) {
    Scatter sc(seed);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, QRectF(QPointF(0, 0), s), pale(110, 165, 225), pale(220, 235, 248, 0.5));
    // Clouds go down the page in nine rows 10.5% apart, so chance cannot leave a large part of the
    // sky bare. Centres may lie up to 5% outside the sides, which lets the edge cut through a
    // cloud.
    for (int i = 0; i < 9; ++i)
        cloud(p, QPointF(s.width() * sc.between(-0.05, 1.05), s.height() * (0.05 + i * 0.105 + sc.between(-0.02, 0.02))),
              s.width() * sc.between(0.3, 0.55), s.height() * sc.between(0.035, 0.065), sc);
}

void paintFlyingBirds(QPainter& p, const QSizeF& s) {
    paintSky(p, s, 37);
    // A separate Scatter keeps the birds' small turns independent of how many numbers the sky has
    // used.
    Scatter sc(41);
    struct Flight {
        // x and y place the bird's centre as fractions of the page, size is its box as a fraction
        // of the page width, angle is in degrees, and wing is the sweep given to flyingPigeon.
        double x, y, size, angle, wing;
    };
    const Flight flock[] = {{0.6, 0.22, 0.36, -14, 0.8}, {0.28, 0.36, 0.26, -8, 0.2},  {0.78, 0.47, 0.22, -20, 0.5},
                            {0.42, 0.6, 0.32, -10, 1.0}, {0.17, 0.75, 0.2, -16, 0.4}, {0.72, 0.82, 0.26, -6, 0.7},
                            {0.88, 0.1, 0.14, -18, 0.3}, {0.12, 0.13, 0.16, -12, 0.6}};
    for (const Flight& f : flock) {
        p.save();
        p.translate(s.width() * f.x, s.height() * f.y);
        // With y downwards a negative angle turns the right-facing bird upwards. The chance turn
        // stays within 2 degrees, so even the flattest, at -6, still climbs.
        p.rotate(f.angle + sc.between(-2, 2));
        const double w = s.width() * f.size;
        p.scale(w / 100, w / 100);
        p.translate(-50, -50);
        flyingPigeon(p, f.wing, pale(150, 158, 182), pale(135, 142, 168));
        p.restore();
    }
}

} // namespace

ReportArtPtr standingInFields() {
    static ReportArtPtr art;
    return once(art, "standingInFields", {2480, 3508}, paintStandingInFields);
}

ReportArtPtr standingByHouses() {
    static ReportArtPtr art;
    return once(art, "standingByHouses", {2480, 3508}, paintStandingByHouses);
}

ReportArtPtr flyingBirds() {
    static ReportArtPtr art;
    return once(art, "flyingBirds", {1818, 2550}, paintFlyingBirds);
}

ReportArtPtr chequeredInLandscape() {
    static ReportArtPtr art;
    return once(art, "chequeredInLandscape", {3508, 2480}, paintChequeredInLandscape);
}

// Shares its name with the wash helper above; the empty argument list tells the two apart. The
// lambda fixes the seed, because a Painter takes only the painter and the size, and 53 instead of
// 37 gives other clouds than flyingBirds.
ReportArtPtr sky() {
    static ReportArtPtr art;
    return once(art, "sky", {1818, 2550}, [](QPainter& p, const QSizeF& s) { paintSky(p, s, 53); });
}

} // namespace PedigreePaintings
