/*
 * Shows a picture in a label, keeping the full-size image apart from the pixmap on display.
 * Loading, clearing and resizing all end in render, which derives the pixmap afresh.
 */
#include "BirdPicture.h"

#include "Paths.h"

#include <QImageReader>
#include <QPixmap>

BirdPicture::BirdPicture(Fit fit, QWidget* parent) : QLabel(parent), m_fit(fit) {
    setAlignment(fit == Fit::ShrinkCentred ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    setMinimumSize(1, 1);
    // Keeps the pixmap's size from driving the layout, so the label can shrink below its picture.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

bool BirdPicture::LoadFromFile(const QString& path) {
    QImageReader reader(Paths::host(path));
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    setPicture(image);
    return true;
}

void BirdPicture::setPicture(const QImage& image) {
    m_image = image;
    render();
}

void BirdPicture::Clear() {
    m_image = QImage();
    render();
}

void BirdPicture::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    render();
}

void BirdPicture::render() {
    if (m_image.isNull()) {
        setPixmap(QPixmap());
        return;
    }
    // Scaling starts from the original each time, so repeated resizing loses no detail: 800 x 600
    // in a 400 x 400 label shows as 400 x 300.
    QImage shown = m_image;
    const bool larger = m_image.width() > width() || m_image.height() > height();
    if (m_fit != Fit::OwnSize && larger && width() > 1 && height() > 1)
        shown = m_image.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    setPixmap(QPixmap::fromImage(shown));
}
