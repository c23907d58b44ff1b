#pragma once
#include <QImage>
#include <QLabel>

// A bird picture on the register's Pictures page. Larger pictures are shrunk to fit (keeping
// their proportions) or shown at their own size, as the page places them.
class BirdPicture : public QLabel {
    Q_OBJECT
public:
    enum class Fit { ShrinkToFit, ShrinkCentred, OwnSize };
    explicit BirdPicture(Fit fit, QWidget* parent = nullptr);

    // Loads the picture file at path (a Windows or host path); false, leaving the picture as it
    // was, when the file cannot be read as a picture.
    bool LoadFromFile(const QString& path);
    void setPicture(const QImage& image);
    void Clear();
    bool IsEmpty() const { return m_image.isNull(); }
    const QImage& picture() const { return m_image; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void render();
    Fit m_fit;
    QImage m_image;
};
