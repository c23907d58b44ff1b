/*
 * A push button with two ways of painting, chosen by the margin colour: without one the style
 * draws it, with the caption shortened if need be; with one, paintEvent draws margin, face,
 * caption and focus line itself. The hot flag is set when the pointer enters and cleared through
 * several events, since a leave event does not come in every case. For this the button filters the
 * events of the window it was last shown in.
 */
#include "TPDJButton.h"
#include "WordFit.h"
#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cmath>

TPDJButton::TPDJButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    // In a dialog a push button is otherwise auto-default and would become the default button on
    // taking the focus.
    setAutoDefault(false);
}

void TPDJButton::setMarginColor(TColor c) {
    m_margin = c;
    update();
}

void TPDJButton::setFaceColor(TColor c) {
    m_face = c;
    update();
}

void TPDJButton::setHotTrackColor(TColor c) {
    m_hotTrack = c;
    update();
}

namespace {

// The coloured margin's width on a button of height h.
qreal marginBand(int h) {
    // A height of 28 gives the floor of 3, a height of 70 gives 5.
    return qMax<qreal>(3.0, h / 14.0);
}

} // namespace

QRect TPDJButton::captionRoom() const {
    // One pixel for the gap outside the margin, then the band rounded up: at height 50 the band is
    // about 3.6, so the inset is 5.
    const int inset = 1 + int(std::ceil(marginBand(height())));
    return rect().adjusted(inset, inset, -inset, -inset);
}

QRect TPDJButton::plainRoom() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    // The style's contents rectangle holds icon and caption together, so the icon and a gap of 4
    // come off the width.
    if (!icon().isNull())
        room.setWidth(room.width() - iconSize().width() - 4);
    return room;
}

FittedLine TPDJButton::plainCaption() const {
    return fitLine(font(), text(), plainRoom().width(), this);
}

void TPDJButton::enterEvent(QEnterEvent* e) {
    QPushButton::enterEvent(e);
    m_hot = true;
    update();
    emit mouseOver();
}

void TPDJButton::leaveEvent(QEvent* e) {
    QPushButton::leaveEvent(e);
    m_hot = false;
    update();
}

void TPDJButton::cool() {
    if (!m_hot)
        return;
    m_hot = false;
    update();
}

void TPDJButton::hideEvent(QHideEvent* e) {
    QPushButton::hideEvent(e);
    cool();
}

void TPDJButton::showEvent(QShowEvent* e) {
    QPushButton::showEvent(e);
    QWidget* w = window();
    // The button may have been moved to another window since it was last shown; the filter must
    // sit on the present one, and only once.
    if (w != m_watchedWindow) {
        if (m_watchedWindow)
            m_watchedWindow->removeEventFilter(this);
        m_watchedWindow = w;
        w->installEventFilter(this);
    }
}

void TPDJButton::changeEvent(QEvent* e) {
    QPushButton::changeEvent(e);
    if (e->type() == QEvent::EnabledChange && !isEnabled())
        cool();
}

bool TPDJButton::eventFilter(QObject* watched, QEvent* e) {
    // A modal window opening over this one blocks it without a leave event. The event is only
    // observed, not consumed.
    if (watched == m_watchedWindow && (e->type() == QEvent::WindowBlocked || e->type() == QEvent::Hide))
        cool();
    return QPushButton::eventFilter(watched, e);
}

void TPDJButton::paintEvent(QPaintEvent* e) {
    if (m_margin == clNone) {
        // A caption too wide for the button (a flyer's name) is read from its start.
        const FittedLine caption = plainCaption();
        if (caption.text == text() && caption.font == font()) {
            QPushButton::paintEvent(e);
            return;
        }
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        opt.text = caption.text;
        p.setFont(caption.font);
        p.drawControl(QStyle::CE_PushButton, opt);
        return;
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal radius = qMin(outer.width(), outer.height()) / 6.0;
    const QColor margin = m_margin.toQColor();
    const bool hot = (m_hot || isDown()) && m_hotTrack != clNone;

    QPainterPath path;
    path.addRoundedRect(outer, radius, radius);
    p.fillPath(path, margin);
    const qreal band = marginBand(height());
    QPainterPath face;
    face.addRoundedRect(outer.adjusted(band, band, -band, -band), radius / 2, radius / 2);
    QLinearGradient g(0, 0, 0, height());
    if (hot) {
        g.setColorAt(0, m_hotTrack.toQColor().lighter(170));
        g.setColorAt(1, m_hotTrack.toQColor().lighter(130));
    } else if (m_face != clNone) {
        g.setColorAt(0, m_face.toQColor().lighter(115));
        g.setColorAt(1, m_face.toQColor());
    } else {
        g.setColorAt(0, QColor(Qt::white));
        g.setColorAt(1, QColor(0xE8, 0xEC, 0xF2));
    }
    p.fillPath(face, g);
    // Moved only after margin and face are filled, so a press shifts the caption and the focus
    // line while the button's outline stays put.
    if (isDown())
        p.translate(1, 1);
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText)
                         : palette().color(QPalette::Disabled, QPalette::ButtonText));
    const QRect room = captionRoom();
    p.setFont(fontFittingWords(font(), text(), room.width(), this));
    p.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, text());
    if (hasFocus()) {
        p.setPen(QPen(margin.darker(150), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(outer.adjusted(band + 2, band + 2, -band - 2, -band - 2), 2, 2);
    }
}
