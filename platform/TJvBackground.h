#pragma once
#include <QImage>
#include <QWidget>
#include <functional>

// A picture tiled over its parent's client area, behind every other control: each tile is the
// picture fitted to the tile size, and every other row is shifted by half a tile (zig-zag). The
// picture is asked for only at the first paint, so a window that is never shown loads nothing.
class TJvBackground : public QWidget {
    Q_OBJECT
public:
    explicit TJvBackground(QWidget* parent);

    void setPictureSource(std::function<QImage()> source);
    void setTileSize(QSize size);
    QSize tileSize() const { return m_tile; }
    // True once the picture has been asked for.
    bool pictureLoaded() const { return m_loaded; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    std::function<QImage()> m_source;
    QImage m_scaled;
    QSize m_tile{300, 138};
    bool m_loaded = false;
};
