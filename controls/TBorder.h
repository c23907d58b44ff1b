#pragma once
#include "BorderPaint.h"
#include "DialogKeyRouter.h"
#include "TColor.h"
#include <QPointer>
#include <QWidget>
#include <functional>

// A panel (a container for other controls) that draws its edges as a graded 3-D border worked out
// from its own colour, with optional outer, inner and focus frames. In Button mode it also acts as
// a large button: highlight colour while the pointer is over it, darkened and sunken while pressed.
// In every mode Enter clicks the focused panel and Esc the first visible one.
//
// Pointer enter and leave notices also come when the pointer crosses between the panel and one of
// its child controls, as the pointer's target changes.
class TBorder : public QWidget, public DialogKeyTarget {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* Sender)>;

    explicit TBorder(QWidget* parent = nullptr);

    // The standard panel's properties the border builds on.
    TColor Color() const { return m_color; }
    void setColor(TColor c);
    TColor FontColor() const { return m_fontColor; }
    void setFontColor(TColor c);
    TPanelBevel BevelOuter() const { return m_panel.bevelOuter; }
    void setBevelOuter(TPanelBevel b);
    TPanelBevel BevelInner() const { return m_panel.bevelInner; }
    void setBevelInner(TPanelBevel b);
    int BevelWidth() const { return m_panel.bevelWidth; }
    void setBevelWidth(int w);
    int BorderWidth() const { return m_panel.borderWidth; }

    // Own properties, in their stored order.
    TColor ColFontHighlight() const { return m_colFontHighlight; }
    void setColFontHighlight(TColor c) { m_colFontHighlight = c; }
    TColor ColBorderFrame() const { return m_colBorderFrame; }
    void setColBorderFrame(TColor c);
    int BorderWidthNew() const { return m_borderWidthNew; }
    // Also sets the panel's BorderWidth to the same value.
    void setBorderWidthNew(int n);
    bool BorderFrameShow() const { return m_borderFrameShow; }
    void setBorderFrameShow(bool on);
    bool BorderInnerFrameShow() const { return m_borderInnerFrameShow; }
    void setBorderInnerFrameShow(bool on);
    int BorderLight() const { return m_borderLight; }
    void setBorderLight(int step);
    int BorderDark() const { return m_borderDark; }
    void setBorderDark(int step);
    TBorderDirection BorderDirection() const { return m_borderDirection; }
    // Ignored while Button is on.
    void setBorderDirection(TBorderDirection d);
    bool Button() const { return m_button; }
    // On: the direction becomes bdUp. Off: a hover or press in progress keeps its look.
    void setButton(bool on);
    TColor ColInnerFrame() const { return m_colInnerFrame; }
    void setColInnerFrame(TColor c);
    TColor ColHighlight() const { return m_colHighlight; }
    void setColHighlight(TColor c) { m_colHighlight = c; }
    TColor ColFocusFrame() const { return m_colFocusFrame; }
    void setColFocusFrame(TColor c) { m_colFocusFrame = c; }
    bool ShowFocusFrame() const { return m_showFocusFrame; }
    void setShowFocusFrame(bool on) { m_showFocusFrame = on; }

    TNotifyEvent OnClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

    bool HasFocus() const { return m_hasFocus; }
    bool MouseInside() const { return m_mouseInside; }

    // The whole face as the next paint draws it.
    QImage PaintFace() const;
    void Click();

    bool DialogKey(int key, Qt::KeyboardModifiers modifiers) override;
    bool DialogChar(QChar, Qt::KeyboardModifiers) override { return false; }

signals:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void repaintNow();
    void watchChildren(QObject* object);
    void pointerTargetMoved(QWidget* target);
    void settlePointer();
    void mouseEnterNotice();
    void mouseLeaveNotice();
    void keyboardClick();
    bool canFocus() const;
    bool inSubtree(const QWidget* w) const;

    PanelLook m_panel;
    TColor m_color = clBtnFace;
    TColor m_fontColor = clWindowText;
    int m_borderWidthNew = 4;
    bool m_hasFocus = false;
    bool m_showFocusFrame = false;
    bool m_borderFrameShow = true;
    bool m_borderInnerFrameShow = false;
    int m_borderLight = 10;
    int m_borderDark = 10;
    TBorderDirection m_borderDirection = bdUp;
    TColor m_colBorderFrame = clBlack;
    TColor m_colInnerFrame = clBlack;
    TColor m_colBeforeDown = clBlack;
    TColor m_colFontHighlight = clBlack;
    TColor m_colFontBeforeHover = clWindowText;
    TColor m_colHighlight = clBtnFace;
    TColor m_colBeforeHover = clBlack;
    TColor m_colFocusFrame = clWhite;
    bool m_button = false;
    bool m_mouseInside = false;
    // The hover colours are in place; the colours to put back are in the BeforeHover fields.
    bool m_hoverApplied = false;
    bool m_pressMarked = false;
    // The control of the panel (itself or a child) that the pointer is over, and where it went last.
    QPointer<QWidget> m_pointerTarget;
    QPointer<QWidget> m_pendingTarget;
    bool m_pointerPending = false;
    bool m_settleQueued = false;
};
