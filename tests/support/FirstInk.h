#pragma once
#include <QImage>
#include <QWidget>

// The leftmost column inside w's frame where something is drawn (a pixel darker than light grey),
// -1 for none: where a field or label starts its text.
inline int firstInkX(QWidget* w) {
    const QImage im = w->grab().toImage();
    for (int x = 3; x < im.width() - 3; ++x)
        for (int y = 4; y < im.height() - 4; ++y)
            if (qGray(im.pixel(x, y)) < 200)
                return x;
    return -1;
}
