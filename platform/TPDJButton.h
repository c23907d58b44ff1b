#pragma once
#include "TColor.h"
#include "WordFit.h"
#include <QPointer>
#include <QPushButton>

// Command button of the button pack the windows use. Besides the ordinary click it reports the
// pointer moving onto it (OnMouseOver), which the main window's group buttons use to show their
// panels. With a margin colour set it draws its own face: a coloured margin, and the hot-track
// colour while the pointer is over it, on a face of its own colour or white; without one it looks like an ordinary push button.
class TPDJButton : public QPushButton {
    Q_OBJECT
public:
    explicit TPDJButton(const QString& caption = {}, QWidget* parent = nullptr);

    void setMarginColor(TColor c);
    TColor marginColor() const { return m_margin; }
    // The face inside the margin (clNone: the pack's white face); the style marks paint it.
    void setFaceColor(TColor c);
    TColor faceColor() const { return m_face; }
    void setHotTrackColor(TColor c);
    TColor hotTrackColor() const { return m_hotTrack; }
    bool isHot() const { return m_hot; }
    // Where the caption is drawn, word-wrapped and centred, when the button draws its own face:
    // inside the coloured margin.
    QRect captionRoom() const;
    // Without a margin colour: the room the style gives the caption, and the caption as it is drawn
    // there, in the button's font when it fits, else narrowed and ended as fitLine makes it.
    QRect plainRoom() const;
    FittedLine plainCaption() const;

signals:
    // The pointer has moved onto the button.
    void mouseOver();

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // The hot look ends with the pointer's stay: also when the window hides, a modal window
    // takes the input, or the button is disabled, none of which tells the button that it left.
    void cool();

    QPointer<QObject> m_watchedWindow;
    TColor m_margin = clNone;
    TColor m_hotTrack = clNone;
    TColor m_face = clNone;
    bool m_hot = false;
};
