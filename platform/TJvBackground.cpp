/*
 * Tiles one cached image over the parent, scaled at the first paint after the source or the tile
 * size changes. An event filter on the parent keeps both sizes equal, so the constructor needs a
 * parent.
 */
#include "TJvBackground.h"
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

TJvBackground::TJvBackground(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(parent->rect());
    lower();
    parent->installEventFilter(this);
}

void TJvBackground::setPictureSource(std::function<QImage()> source) {
    m_source = std::move(source);
    m_loaded = false;
    m_scaled = {};
    update();
}

void TJvBackground::setTileSize(QSize size) {
    m_tile = size;
    m_scaled = {};
    m_loaded = false;
    update();
}

bool TJvBackground::eventFilter(QObject* watched, QEvent* e) {
    if (watched == parent() && e->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        lower();
    }
    return false;
}

void TJvBackground::paintEvent(QPaintEvent* e) {
    if (!m_loaded) {
        // Marked before the source is asked, so a source that gives no picture is not asked again
        // at every paint.
        m_loaded = true;
        if (m_source) {
            const QImage picture = m_source();
            if (!picture.isNull())
                m_scaled = picture.scaled(m_tile, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    if (m_scaled.isNull())
        return;
    QPainter p(this);
    const QRect dirty = e->rect();
    const int tw = m_tile.width(), th = m_tile.height();
    for (int row = dirty.top() / th; row * th <= dirty.bottom(); ++row) {
        // With 300 wide tiles, odd rows start at -150, so the left edge stays covered.
        const int shift = (row % 2) ? -tw / 2 : 0;
        for (int x = shift + ((dirty.left() - shift) / tw) * tw; x <= dirty.right(); x += tw)
            p.drawImage(x, row * th, m_scaled);
    }
}
