#pragma once
#include "DialogKeyRouter.h"
#include "OwnFonts.h"
#include "OffBtnTypes.h"
#include "TColor.h"
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>

#include <QMenu>

// The flat, owner-drawn push button of the menu panels, the racing spreadsheet, the matings filters
// and the about box. It paints its whole face itself (background, focus mark, caption, glyph,
// outline) in one off-screen image, hovers (up, hot, pressed, pressed with the pointer outside),
// clicks on the mouse, on Enter while focused or Default, on Esc while Cancel, and on its accelerator,
// resets the other flat buttons of its window on every click and hands its ModalResult to the window.
//
// Properties keep their stored names: Office2000Look() / setOffice2000Look(), and so on.
// Font is the widget's font(); its colour is FontColor. Events are std::function members, each
// followed by the matching signal.
class TOffice97Button : public QWidget, public DialogKeyTarget, public OwnFonts {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(QObject* Sender)>;

    // A 70 x 23 button with tab stop, Color $CCFFFF, the 2000 look and the push-button glyph set.
    explicit TOffice97Button(QWidget* parent = nullptr);

    bool Office2000Look() const { return m_office2000Look; }
    // Turning the look resets the outline colours, Color and ShowGlyph (without a height adjustment).
    void setOffice2000Look(bool on);
    TOffBtnAbout About() const { return abNone; }
    void setAbout(TOffBtnAbout value);
    TColor ActiveColor() const { return m_activeColor; }
    void setActiveColor(TColor c);
    TColor ActiveOutlineColor() const { return m_activeOutlineColor; }
    void setActiveOutlineColor(TColor c);
    TColor ActiveOutlineColor2() const { return m_activeOutlineColor2; }
    void setActiveOutlineColor2(TColor c);
    TColor InactiveColor() const { return m_inactiveColor; }
    void setInactiveColor(TColor c);
    bool AutoHeight() const { return m_autoHeight; }
    void setAutoHeight(bool on);
    bool AutoTransparency() const { return m_autoTransparency; }
    void setAutoTransparency(bool on);
    bool Cancel() const { return m_cancel; }
    void setCancel(bool on) { m_cancel = on; }
    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    TColor Color() const { return m_color; }
    void setColor(TColor c);
    TOffBtnType ControlType() const { return m_controlType; }
    void setControlType(TOffBtnType type);
    bool Default() const { return m_default; }
    // Repaints the window's flat buttons; EnterActive follows it only when the window is next created.
    void setDefault(bool on);
    TColor FontColor() const { return m_fontColor; }
    void setFontColor(TColor c);
    QFont HoverFont() const { return m_hoverFont; }
    void setHoverFont(const QFont& font);
    TColor HoverFontColor() const { return m_hoverFontColor; }
    void setHoverFontColor(TColor c);
    int ModalResult() const { return m_modalResult; }
    void setModalResult(int value) { m_modalResult = value; }
    TGlyphPosition Position() const { return m_position; }
    // bsLeft and bsRight become bsTop unless the type is bsButton.
    void setPosition(TGlyphPosition position);
    bool ShowGlyph() const { return m_showGlyph; }
    void setShowGlyph(bool on);
    bool TabStop() const { return m_tabStop; }
    void setTabStop(bool on);
    bool Transparent() const { return m_transparent; }
    void setTransparent(bool on);
    TColor TransparentColor() const { return m_transparentColor; }
    void setTransparentColor(TColor c);
    bool UseCustomGlyphs() const { return m_useCustomGlyphs; }
    void setUseCustomGlyphs(bool on);
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    QMenu* PopupMenu() const { return m_popupMenu; }
    void setPopupMenu(QMenu* menu) { m_popupMenu = menu; }

    // Custom glyphs: the button keeps its own copy; setting one always adjusts the height (while
    // AutoHeight is on) and repaints.
    QImage ActiveGlyph() const { return m_activeGlyph; }
    void setActiveGlyph(const QImage& glyph);
    QImage DisabledGlyph() const { return m_disabledGlyph; }
    void setDisabledGlyph(const QImage& glyph);
    QImage DownActiveGlyph() const { return m_downActiveGlyph; }
    void setDownActiveGlyph(const QImage& glyph);
    QImage InactiveGlyph() const { return m_inactiveGlyph; }
    void setInactiveGlyph(const QImage& glyph);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseExit;

    // State, for the window and for tests.
    int ButtonState() const { return m_buttonState; }
    bool EnterActive() const { return m_enterActive; }
    bool HideFocusMark() const { return m_hideFocusMark; }
    // Whether the button holds the pointer (hot or pressed); the pointer's leaving ends it.
    bool MouseCapture() const { return m_mouseCapture; }
    QStringList CaptionLines() const { return m_captionLines; }
    int CaptionLineCount() const { return int(m_captionLines.size()); }
    int CaptionWidth() const { return m_captionWidth; }
    // Numbers of the built-in glyphs loaded now, in the order hot, disabled, pressed, up.
    std::array<int, 4> ResourceGlyphNumbers() const { return m_resourceGlyphs; }

    // The glyph of the present state; a disabled button with custom glyphs and no DisabledGlyph
    // gets a fresh embossed copy of InactiveGlyph.
    QImage CurrentGlyph() const;
    // Sets the height from the caption lines and the glyph, measured in Font.
    void AdjustHeight();
    // The whole face as the next paint draws it; refreshes CaptionLines as a paint does.
    QImage PaintFace();
    // The click: shows the pressed face first when it comes from the keyboard, returns the window's
    // other flat buttons to up, writes the window's modal result, then OnClick.
    void Click();

    // The hover font grows with the window's scale as Font does.
    void scaleOwnFonts(const std::function<QFont(const QFont&)>& scale) override;

    bool DialogKey(int key, Qt::KeyboardModifiers modifiers) override;
    bool DialogChar(QChar ch, Qt::KeyboardModifiers modifiers) override;

signals:
    void clicked();
    void doubleClicked();
    void mouseEntered();
    void mouseExited();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void changeEvent(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void CreateWnd();
    void loadGlyphSet();
    void heightChanged();
    void repaintNow();
    void setCapture(bool on) { m_mouseCapture = on; }
    QWidget* parentForm() const;
    bool canFocus() const;
    bool isOver(const QPoint& local) const;
    // One pointer position: the hover and pressed-outside transitions.
    void pointerMoved(bool over);
    bool focusOnMouse();
    void keyboardClick();
    void paintParentBackground(QImage& buffer);
    void setGlyph(QImage& field, const QImage& glyph);

    bool m_autoHeight = false;
    bool m_autoTransparency = true;
    bool m_keyboardClick = false;
    bool m_cancel = false;
    bool m_default = false;
    bool m_enterActive = false;
    bool m_hideFocusMark = false;
    bool m_office2000Look = true;
    bool m_showGlyph = false;
    bool m_useCustomGlyphs = false;
    bool m_wordWrap = true;
    bool m_transparent = false;
    bool m_tabStop = true;
    bool m_windowCreated = false;
    bool m_mouseCapture = false;
    bool m_pressMarked = false;
    int m_shortcutId = 0;
    QString m_caption;
    std::array<int, 4> m_resourceGlyphs{1, 2, 3, 4};
    QImage m_hotResourceGlyph, m_disabledResourceGlyph, m_downResourceGlyph, m_upResourceGlyph;
    QImage m_activeGlyph, m_disabledGlyph, m_downActiveGlyph, m_inactiveGlyph;
    TOffBtnType m_controlType = bsButton;
    QFont m_hoverFont;
    TColor m_hoverFontColor = clWindowText;
    TColor m_fontColor = clWindowText;
    TColor m_activeColor = clGray;
    TColor m_activeOutlineColor = clWhite;
    TColor m_activeOutlineColor2 = TColor(0xD6E7E7);
    TColor m_inactiveColor = clSilver;
    TColor m_transparentColor = clBlack;
    TColor m_color = TColor(0xCCFFFF);
    TGlyphPosition m_position = bsLeft;
    int m_modalResult = 0;
    QStringList m_captionLines;
    int m_captionWidth = 0;
    unsigned char m_buttonState = bsStateUp;
    QPointer<QMenu> m_popupMenu;
};
