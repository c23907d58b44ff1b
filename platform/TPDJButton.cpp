#include "TPDJButton.h"
#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>

TPDJButton::TPDJButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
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

void TPDJButton::paintEvent(QPaintEvent* e) {
    if (m_margin == clNone) {
        QPushButton::paintEvent(e);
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
    const qreal band = qMax<qreal>(3.0, height() / 14.0);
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
    if (isDown())
        p.translate(1, 1);
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText)
                         : palette().color(QPalette::Disabled, QPalette::ButtonText));
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text());
    if (hasFocus()) {
        p.setPen(QPen(margin.darker(150), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(outer.adjusted(band + 2, band + 2, -band - 2, -band - 2), 2, 2);
    }
}
