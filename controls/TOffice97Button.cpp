/*
 * Draws and runs an owner-painted button that can also take other control types with a glyph
 * beside the caption. Input handlers move m_buttonState between up, hot, down and down-outside.
 * Painting turns that state, the focus flags and the properties into one image, which is then put
 * on the screen in a single step. Mouse release, Enter, Esc and accelerators all end in Click,
 * which resets the other buttons of the window and sets the form's modal result before it calls
 * the handler. User handlers may delete the button, so a QPointer is tested after a call to one
 * wherever the object is still needed.
 */
#include "TOffice97Button.h"
#include "WordFit.h"
#include "ColourSteps.h"
#include "FormModalResult.h"
#include "OffBtnGlyphs.h"
#include "OffBtnLayout.h"
#include "OffBtnOutline.h"
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>

namespace {

QRgb rgbOf(TColor c) { return ResolveColour(c).toQColor().rgb(); }

// The lambda holds its own copy of the metrics, so the measure stays usable after this function
// returns. The device is passed so that text is measured at the resolution of the surface it is
// drawn on.
TextMeasure measureFor(const QFont& font, const QPaintDevice* device) {
    const QFontMetrics fm(font, device);
    return TextMeasure{[fm](const QString& s) { return fm.horizontalAdvance(s); }, fm.height()};
}

bool isEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

// Mouse tracking is needed for the hover look: without it, moves would arrive only while a mouse
// button is held.
TOffice97Button::TOffice97Button(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent); // the face is drawn whole: nothing to erase first
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    loadGlyphSet();
    m_hoverFont = QApplication::font();
    resize(70, 23);
    setTabStop(true);
    DialogKeyRouter::Attach(this);
    // With this as the context object the connection ends when the button is destroyed. The window
    // is looked up on each focus change, so a button moved to another window follows the focus
    // there.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // The focus mark depends on which control of the window is active.
        QWidget* form = window();
        // Either side may be null, as when the focus leaves the application or comes back to it. A
        // change that touches this window on one side only still repaints.
        if ((old && old->window() == form) || (now && now->window() == form))
            update();
    });
}

// --- properties ---------------------------------------------------------------------------

void TOffice97Button::setOffice2000Look(bool on) {
    // Switching the look overwrites the colours below, so custom values for them have to be set
    // after the look. Setting the look it already has changes nothing and keeps them.
    if (on == m_office2000Look)
        return;
    m_office2000Look = on;
    m_activeColor = clGray;
    m_activeOutlineColor = clWhite;
    m_inactiveColor = clSilver;
    if (on) {
        m_activeOutlineColor2 = TColor(0xD6E7E7);
        m_color = TColor(0xCCFFFF);
        if (m_controlType == bsButton)
            m_showGlyph = false;
    } else {
        m_buttonState = bsStateUp;
        m_color = TColor(0xE1FFFF);
        m_showGlyph = true;
    }
    // Of the control types, only the radio button has its built-in glyphs loaded again when the
    // look changes.
    if (m_controlType == bsRadioButton)
        loadGlyphSet();
    update();
}

void TOffice97Button::setAbout(TOffBtnAbout value) {
    if (value != abNone)
        update(); // the property always reads abNone
}

// The setters made here skip an equal value and otherwise only repaint. They leave the height
// alone, because neither colours nor transparency enter into its calculation.
#define SIMPLE_SETTER(Name, field, Type)                                                                   \
    void TOffice97Button::set##Name(Type value) {                                                          \
        if (value == field)                                                                                \
            return;                                                                                        \
        field = value;                                                                                     \
        update();                                                                                          \
    }
SIMPLE_SETTER(ActiveColor, m_activeColor, TColor)
SIMPLE_SETTER(ActiveOutlineColor, m_activeOutlineColor, TColor)
SIMPLE_SETTER(ActiveOutlineColor2, m_activeOutlineColor2, TColor)
SIMPLE_SETTER(InactiveColor, m_inactiveColor, TColor)
SIMPLE_SETTER(AutoTransparency, m_autoTransparency, bool)
SIMPLE_SETTER(Transparent, m_transparent, bool)
SIMPLE_SETTER(TransparentColor, m_transparentColor, TColor)
SIMPLE_SETTER(Color, m_color, TColor)
SIMPLE_SETTER(FontColor, m_fontColor, TColor)
SIMPLE_SETTER(HoverFontColor, m_hoverFontColor, TColor)
#undef SIMPLE_SETTER

void TOffice97Button::heightChanged() {
    // The setters for caption, glyphs, wrapping, position and type come through here, so with
    // AutoHeight off the height stays as the owner set it.
    if (m_autoHeight)
        AdjustHeight();
}

void TOffice97Button::setAutoHeight(bool on) {
    if (on == m_autoHeight)
        return;
    m_autoHeight = on;
    heightChanged();
    update();
}

void TOffice97Button::setCaption(const QString& caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    // Alt with the accelerator clicks the button from anywhere in its window, an edit field included.
    if (m_shortcutId)
        releaseShortcut(m_shortcutId);
    // Zero stands for no shortcut. The old one has to be released first, or the previous caption's
    // Alt key would go on clicking the button. With s as the new accelerator the sequence grabbed
    // is Alt+S.
    m_shortcutId = 0;
    const QChar accel = AcceleratorOf(caption);
    if (!accel.isNull())
        m_shortcutId = grabShortcut(QKeySequence(QStringLiteral("Alt+") + accel.toUpper()));
    heightChanged();
    update();
}

void TOffice97Button::setShowGlyph(bool on) {
    if (on == m_showGlyph)
        return;
    m_showGlyph = on;
    heightChanged();
    update();
}

void TOffice97Button::setUseCustomGlyphs(bool on) {
    if (on == m_useCustomGlyphs)
        return;
    m_useCustomGlyphs = on;
    heightChanged();
    update();
}

void TOffice97Button::setWordWrap(bool on) {
    if (on == m_wordWrap)
        return;
    m_wordWrap = on;
    heightChanged();
    update();
}

void TOffice97Button::setPosition(TGlyphPosition position) {
    if (position == m_position)
        return;
    // Left and right are open to push buttons only. On another type a request for bsLeft is stored
    // as bsTop, and since the equality test ran on the requested value, this repaints even if the
    // position was bsTop already.
    if (m_controlType != bsButton && (position == bsLeft || position == bsRight))
        position = bsTop;
    m_position = position;
    heightChanged();
    update();
}

void TOffice97Button::setControlType(TOffBtnType type) {
    if (type == m_controlType)
        return;
    m_controlType = type;
    loadGlyphSet();
    // The same limit as in setPosition, applied here because a push button with its glyph at the
    // left may be turning into a type that does not allow it.
    if (type != bsButton && (m_position == bsLeft || m_position == bsRight))
        m_position = bsTop;
    // Measured with the glyph visibility of the old type. If the next call changes that
    // visibility, setShowGlyph measures again, so the final height fits the final state.
    heightChanged();
    // Every type but a 2000-look push button shows its glyph.
    setShowGlyph(!(type == bsButton && m_office2000Look));
    update();
}

void TOffice97Button::setDefault(bool on) {
    m_default = on;
    // The form tells its controls that the focus changed: every flat button repaints (bold caption,
    // focus marks). EnterActive follows Default only when the window is next created.
    if (QWidget* form = parentForm())
        for (TOffice97Button* b : form->findChildren<TOffice97Button*>())
            b->update();
}

void TOffice97Button::setHoverFont(const QFont& font) {
    // The height is not worked out again, because AdjustHeight measures with the normal font and
    // never with this one.
    m_hoverFont = font;
    update();
}

void TOffice97Button::scaleOwnFonts(const std::function<QFont(const QFont&)>& scale) {
    setHoverFont(scale(m_hoverFont));
}

void TOffice97Button::setTabStop(bool on) {
    m_tabStop = on;
    // A press gives the button the focus by itself, whatever the tab stop.
    setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

// The four glyph setters share this path. Any of them can change the height, since AdjustHeight
// measures whichever glyph the present state selects.
void TOffice97Button::setGlyph(QImage& field, const QImage& glyph) {
    field = glyph.copy(); // the caller's image stays the caller's
    heightChanged();
    update();
}

void TOffice97Button::setActiveGlyph(const QImage& glyph) { setGlyph(m_activeGlyph, glyph); }
void TOffice97Button::setDisabledGlyph(const QImage& glyph) { setGlyph(m_disabledGlyph, glyph); }
void TOffice97Button::setDownActiveGlyph(const QImage& glyph) { setGlyph(m_downActiveGlyph, glyph); }
void TOffice97Button::setInactiveGlyph(const QImage& glyph) { setGlyph(m_inactiveGlyph, glyph); }

// Fills the four built-in glyphs from the set for the present type and look, in the order hot,
// disabled, down, up. It has to run again after the type changes, or CurrentGlyph would go on
// returning the old type's pictures.
void TOffice97Button::loadGlyphSet() {
    m_resourceGlyphs = GlyphSetFor(m_controlType, m_office2000Look);
    m_hotResourceGlyph = ResourceGlyph(m_resourceGlyphs[0]);
    m_disabledResourceGlyph = ResourceGlyph(m_resourceGlyphs[1]);
    m_downResourceGlyph = ResourceGlyph(m_resourceGlyphs[2]);
    m_upResourceGlyph = ResourceGlyph(m_resourceGlyphs[3]);
}

// --- glyph and geometry -------------------------------------------------------------------

QImage TOffice97Button::CurrentGlyph() const {
    // Disabled comes before any mouse state, so a button disabled while hot or pressed shows its
    // disabled glyph at once.
    if (!isEnabled()) {
        if (!m_useCustomGlyphs)
            return m_disabledResourceGlyph;
        if (!m_disabledGlyph.isNull())
            return m_disabledGlyph;
        // With no disabled picture of its own, a custom set gets one derived from the inactive
        // glyph, made afresh on each call.
        return MakeDisabledGlyph(m_inactiveGlyph, clBlack);
    }
    switch (m_buttonState) {
    case bsStateHot:
        if (!m_useCustomGlyphs)
            return m_hotResourceGlyph;
        // The inactive glyph stands in for a missing custom one, so a button given only that
        // picture shows it in every enabled state. It may itself be null, and painting then leaves
        // the glyph out.
        return m_activeGlyph.isNull() ? m_inactiveGlyph : m_activeGlyph;
    case bsStateDown:
        if (!m_useCustomGlyphs)
            return m_downResourceGlyph;
        return m_downActiveGlyph.isNull() ? m_inactiveGlyph : m_downActiveGlyph;
    // Up lands here, and so does down-outside: a pressed button shows its up glyph while the
    // pointer is dragged off it.
    default:
        return m_useCustomGlyphs ? m_inactiveGlyph : m_upResourceGlyph;
    }
}

void TOffice97Button::AdjustHeight() {
    // Serves only as the device to measure for and is never drawn on. Each side is at least 1
    // because a QImage with a zero side is a null image.
    const QImage buffer(qMax(1, width()), qMax(1, height()), QImage::Format_RGB32);
    const QImage glyph = CurrentGlyph();
    HeightInput in{m_caption, m_controlType, m_position, m_showGlyph, m_wordWrap, width(), glyph.size()};
    CaptionMeasure wrap;
    const int h = AdjustedHeight(in, measureFor(font(), &buffer), &wrap);
    // The line breaks are kept only when wrapping. PaintFace works them out again with the font it
    // really draws with, which may be bold or the hover font.
    if (m_wordWrap) {
        m_captionLines = wrap.lines;
        m_captionWidth = wrap.captionWidth;
    }
    resize(width(), h);
}

// Null when the button is itself a top-level window. Callers then skip the work on the other
// buttons and the modal result, and canFocus answers false.
QWidget* TOffice97Button::parentForm() const {
    QWidget* form = window();
    return form == this ? nullptr : form;
}

// The condition for keyboard clicks: Enter and Esc through the dialog, accelerator characters and
// the Alt shortcut all test it first.
bool TOffice97Button::canFocus() const { return parentForm() && isVisible() && isEnabled(); }

// --- painting -----------------------------------------------------------------------------

void TOffice97Button::paintParentBackground(QImage& buffer) {
    // The region is in the parent's coordinates and its top left corner lands on the buffer's
    // origin. For a button at (30, 10), the parent's pixel (30, 10) becomes the face's pixel (0,
    // 0).
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    QPainter painter(&buffer);
    // The parent's background and its own face, without its children.
    parent->render(&painter, QPoint(0, 0), QRegion(geometry()), QWidget::DrawWindowBackground);
    // Then the controls that take no focus (labels, images, shapes) lying before the button.
    for (QObject* child : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (!sibling)
            continue;
        // Children are listed from the bottom of the stack upwards, so whatever follows this
        // button lies over it and must not be drawn into its background.
        if (sibling == this)
            break;
        if (sibling->isWindow() || !sibling->isVisible() || sibling->focusPolicy() != Qt::NoFocus ||
            !sibling->geometry().intersects(geometry()))
            continue;
        // The offset is the sibling's place as seen from the button. A label at (20, 5) behind a
        // button at (30, 10) is drawn at (-10, -5), and the buffer's edge cuts off the rest.
        sibling->render(&painter, sibling->pos() - pos(), QRegion(sibling->rect()),
                        QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
}

// Builds the face from back to front, each step drawing over the one before. It is not const
// because wrapping stores the caption lines and their width in members, which the focus frame and
// the caption step then read.
QImage TOffice97Button::PaintFace() {
    const int W = width(), H = height();
    QImage buffer(qMax(1, W), qMax(1, H), QImage::Format_RGB32);
    // 1-2. Background.
    if (m_transparent) {
        // The window colour goes in first so that every pixel has a value even where the parent
        // paints nothing, or where there is no parent.
        buffer.fill(palette().color(QPalette::Window));
        paintParentBackground(buffer);
    } else {
        buffer.fill(rgbOf(m_color));
    }
    // 3. Font, chosen before anything is measured.
    const CaptionFontChoice choice = ChooseCaptionFont(isEnabled(), m_buttonState, m_default);
    QFont captionFont = choice.hoverFont ? m_hoverFont : font();
    TColor captionColour = choice.hoverFont ? m_hoverFontColor : m_fontColor;
    if (choice.inactiveColour)
        captionColour = m_inactiveColor;
    if (choice.bold)
        captionFont.setBold(true);
    const QImage glyph = CurrentGlyph();
    // A word is split only where it cannot fit a line of its own (the design's face was narrower).
    if (m_wordWrap)
        captionFont = fontFittingWords(
            captionFont, m_caption,
            AvailableCaptionWidth(m_controlType, m_position, m_showGlyph, W, glyph.width()), &buffer);
    const TextMeasure measure = measureFor(captionFont, &buffer);
    // 4-5. Glyph and caption rectangles.
    TRect glyphRect{0, 0, glyph.width(), glyph.height()};
    TRect captionRect;
    if (m_wordWrap) {
        // Measured again at each paint, because a bold or hover font can break the caption at
        // other places than the normal font did in AdjustHeight.
        const CaptionMeasure m = MeasureCaption(m_caption, m_controlType, m_position, m_showGlyph, W,
                                                glyph.width(), measure);
        captionRect = m.rect;
        m_captionLines = m.lines;
        m_captionWidth = m.captionWidth;
    } else {
        captionRect = TRect{0, 0, measure.width(m_caption), measure.height};
    }
    // 6. Placement, focus mark, pressed offset.
    const FaceLayout face{m_controlType, m_position, m_showGlyph, isRightToLeft(), W, H, measure.height};
    PlaceGlyphAndCaption(face, captionRect, glyphRect);
    QWidget* active = QApplication::focusWidget();
    // The cast gives null when the focus is on another kind of control or nowhere, so the rule can
    // tell a flat button with the focus from anything else.
    if (FocusMarkDue(m_hideFocusMark, hasFocus(), m_enterActive, qobject_cast<TOffice97Button*>(active))) {
        if (m_controlType == bsButton) {
            // Flipping the colour bits keeps the dots visible on any but a middling background:
            // 0xFFC0C0C0 becomes 0xFF3F3F3F, with the alpha byte untouched. Points off the face
            // are skipped, since an image has no valid pixel there.
            for (const QPoint& p : FocusRectPixels(ButtonFocusRect(captionRect)))
                if (buffer.rect().contains(p))
                    buffer.setPixel(p, buffer.pixel(p) ^ 0x00FFFFFFu);
        } else {
            const QRgb pen = rgbOf(m_fontColor);
            const auto frame = CaptionFocusFramePolyline(captionRect, m_captionLines, m_wordWrap, isRightToLeft(),
                                                         measure);
            for (const QPoint& p : DottedPolylinePixels(frame))
                if (buffer.rect().contains(p))
                    buffer.setPixel(p, pen);
        }
    }
    // Comes after the focus mark on purpose: the mark is worked out from the unshifted caption
    // rectangle and stays put while caption and glyph take their pressed position.
    ApplyPressedOffset(face, m_buttonState, captionRect, glyphRect);
    // 7-8. Caption, without filling behind the characters.
    {
        QPainter p(&buffer);
        p.setFont(captionFont);
        p.setPen(ResolveColour(captionColour).toQColor());
        Qt::Alignment horizontal = Qt::AlignHCenter;
        // AlignAbsolute in the flags below stops Qt from mirroring this choice a second time in a
        // right-to-left layout.
        if (m_controlType != bsButton)
            horizontal = isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft;
        if (isRightToLeft())
            p.setLayoutDirection(Qt::RightToLeft);
        const int flagsBase = int(horizontal | Qt::AlignTop | Qt::AlignAbsolute) | Qt::TextShowMnemonic;
        // Each piece of text is clipped to its own rectangle. The save and restore pair keeps that
        // clip from cutting off the next line.
        auto drawIn = [&](const TRect& r, const QString& text, int extra) {
            const QRect rect(r.Left, r.Top, r.width(), r.height());
            p.save();
            p.setClipRect(rect);
            p.drawText(rect, flagsBase | extra, text);
            p.restore();
        };
        // Several lines are drawn one by one at a fixed step, so they break exactly where they
        // were measured. With the caption's top at 4 and a height of 13, the third line starts at
        // 4 + 2 * 13 = 30. A single line goes through the plain branch with the whole caption.
        if (m_wordWrap && m_captionLines.size() != 1) {
            for (int i = 0; i < m_captionLines.size(); ++i) {
                const int top = captionRect.Top + i * measure.height;
                drawIn(TRect{captionRect.Left, top, captionRect.Left + m_captionWidth, top + measure.height},
                       m_captionLines.at(i), 0);
            }
        } else {
            drawIn(captionRect, m_caption, m_controlType == bsButton ? 0 : int(Qt::TextWordWrap));
        }
    }
    // 9. Glyph, one colour left out.
    if (m_showGlyph && !glyph.isNull()) {
        // In automatic mode the glyph's bottom left pixel names the colour to leave out; for a
        // glyph 16 pixels high that is pixel (0, 15). A custom glyph therefore needs its
        // background colour in that corner.
        const QRgb key = m_autoTransparency ? glyph.pixel(0, glyph.height() - 1) : rgbOf(m_transparentColor);
        DrawGlyphTransparent(buffer, glyphRect.Left, glyphRect.Top, glyph, key);
    }
    // 10. Outline.
    if (m_controlType == bsButton)
        DrawOutline(buffer, m_office2000Look, m_buttonState,
                    OutlinePalette{rgbOf(m_inactiveColor), rgbOf(m_activeColor), rgbOf(m_activeOutlineColor),
                                   rgbOf(m_activeOutlineColor2)});
    return buffer;
}

void TOffice97Button::paintEvent(QPaintEvent*) {
    const QImage face = PaintFace();
    QPainter p(this);
    p.drawImage(0, 0, face); // one block: the screen never shows a half-drawn face
}

// repaint() runs paintEvent before it returns, while update() would only queue it. Click needs
// this to show the down face and then the restored one; two queued updates would merge into a
// single paint of the last state.
void TOffice97Button::repaintNow() {
    // Shown at once, without handling other events in the middle of a click.
    if (isVisible())
        repaint();
}

// --- mouse --------------------------------------------------------------------------------

bool TOffice97Button::isOver(const QPoint& local) const {
    if (!rect().contains(local))
        return false;
    QWidget* form = window();
    if (form == this)
        return true;
    // The control under the pointer must be this button (not a sibling lying over it).
    return form->childAt(mapTo(form, local)) == this;
}

// The result is read back from hasFocus because a focus handler may send the focus elsewhere.
// Callers drop the press when it is false.
bool TOffice97Button::focusOnMouse() {
    if (hasFocus())
        return true;
    setFocus(Qt::MouseFocusReason);
    return hasFocus();
}

// Takes the hover and drag steps of the state. A press dragged off goes from down to down-outside
// and returns to down when the pointer comes back, with no enter or exit notice; those belong to
// the changes between up and hot.
void TOffice97Button::pointerMoved(bool over) {
    const int before = m_buttonState;
    if (m_buttonState == bsStateDown && !over)
        m_buttonState = bsStateDownOutside;
    if (m_buttonState == bsStateDownOutside && over)
        m_buttonState = bsStateDown;
    if (m_buttonState == bsStateUp && over) {
        // The state is set before the notices go out, so a handler that causes another pointer
        // move over the button finds it hot already and the notice is not repeated.
        m_buttonState = bsStateHot;
        QPointer<TOffice97Button> self(this);
        if (OnMouseEnter)
            OnMouseEnter(this);
        if (!self)
            return;
        emit mouseEntered();
        if (!self)
            return;
        setCapture(true);
    } else if (m_buttonState == bsStateHot && !over) {
        m_buttonState = bsStateUp;
        QPointer<TOffice97Button> self(this);
        if (OnMouseExit)
            OnMouseExit(this);
        if (!self)
            return;
        emit mouseExited();
        if (!self)
            return;
        setCapture(false);
    }
    if (m_buttonState != before)
        update();
}

void TOffice97Button::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        // The focus has to come first: focusInEvent sets the state to up and would wipe out the
        // down state if that were set before it.
        if (!focusOnMouse()) {
            m_pressMarked = false; // the press is dropped whole: no pressed face, no click on release
            return;
        }
        m_pressMarked = true; // the release over the button clicks it
        const int before = m_buttonState;
        if (isOver(pos)) {
            setCapture(true);
            m_buttonState = bsStateDown;
        }
        if (m_buttonState != before)
            update();
    } else if (e->button() == Qt::RightButton) {
        const int before = m_buttonState;
        if (isOver(pos) && m_popupMenu) {
            // The button gives up its hot look and the capture before the menu comes up, so the
            // menu does not open over a button that still looks hot.
            m_buttonState = bsStateUp;
            setCapture(false);
        }
        if (m_buttonState != before)
            update();
    }
}

void TOffice97Button::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    QPointer<TOffice97Button> self(this);
    // Let go before the click, so that a window opened by OnClick does not start with the mouse
    // still held by this button.
    setCapture(false);
    if (m_pressMarked) {
        // Cleared before the call, so a release handled while OnClick is still running cannot
        // click a second time.
        m_pressMarked = false;
        if (rect().contains(e->position().toPoint()))
            Click();
        if (!self)
            return;
    }
    // Decided after the click: OnClick may have moved the pointer's target or shown a window.
    const int before = m_buttonState;
    // A button with a modal result goes to up even under the pointer, since its click has just set
    // the form's result. Others turn hot again without a new enter notice.
    if (isOver(e->position().toPoint()) && m_modalResult == 0) {
        m_buttonState = bsStateHot;
        setCapture(true);
    } else {
        m_buttonState = bsStateUp;
        setCapture(false);
    }
    if (m_buttonState != before)
        update();
}

void TOffice97Button::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    // A double-click thus gives one click, from the first release, and one double-click notice.
    // The mark was cleared at that first release and is not set again here.
    if (!focusOnMouse())
        return;
    // The second press of a double-click marks nothing, so its release clicks nothing.
    setCapture(true);
    QPointer<TOffice97Button> self(this);
    if (OnDblClick)
        OnDblClick(this);
    if (self)
        emit doubleClicked();
}

void TOffice97Button::mouseMoveEvent(QMouseEvent* e) { pointerMoved(isOver(e->position().toPoint())); }

void TOffice97Button::enterEvent(QEnterEvent* e) { pointerMoved(isOver(e->position().toPoint())); }

void TOffice97Button::leaveEvent(QEvent*) {
    // Disabling the button under the pointer reports a leave; the button keeps its state then.
    if (isEnabled())
        pointerMoved(false);
}

void TOffice97Button::contextMenuEvent(QContextMenuEvent* e) {
    if (m_popupMenu)
        m_popupMenu->popup(e->globalPos());
}

// --- click and keyboard -------------------------------------------------------------------

void TOffice97Button::Click() {
    // Kept so that the look can be put back afterwards. A mouse click arrives already down and
    // stays so, while a keyboard click presses the face for a moment and returns to this state.
    const int before = m_buttonState;
    if (m_keyboardClick) {
        m_buttonState = bsStateDown;
        if (before != bsStateDown)
            repaintNow();
    }
    QWidget* form = parentForm();
    if (form) {
        const QList<TOffice97Button*> group = form->findChildren<TOffice97Button*>();
        for (TOffice97Button* other : group) {
            if (other == this)
                continue;
            // Puts every other flat button of the window back to up, so that none stays hot or
            // pressed once this one is clicked. Their exit handlers are not called.
            other->m_buttonState = bsStateUp;
            other->update();
        }
        // Set before OnClick runs, so the handler finds the result in place and anything it
        // assigns itself comes later and stands.
        SetFormModalResult(form, m_modalResult);
    }
    if (m_keyboardClick || m_buttonState != before) {
        m_buttonState = before;
        repaintNow();
    }
    // Cleared before the handler, so that a Click() called from inside it does not count as a
    // keyboard click.
    m_keyboardClick = false;
    QPointer<TOffice97Button> self(this);
    if (OnClick)
        OnClick(this);
    if (self)
        emit clicked();
}

// Marks the click as coming from the keyboard, which makes Click show the pressed face. Click
// clears the mark itself; here only the capture is left to release, and only if the button still
// exists.
void TOffice97Button::keyboardClick() {
    QPointer<TOffice97Button> self(this);
    m_keyboardClick = true;
    Click();
    if (self && m_modalResult != 0)
        setCapture(false);
}

void TOffice97Button::keyPressEvent(QKeyEvent* e) {
    // Enter on the button it clicks is handled here alone: it is not offered to the window as well,
    // so one Enter never gives two clicks.
    if (isEnterKey(e->key()) && m_enterActive) {
        e->accept();
        keyboardClick();
        return;
    }
    e->ignore();
}

// True means the key was used up here. Enter needs the button to be the active one for Enter, and
// Esc needs Cancel. With Shift, Ctrl or Alt held neither clicks.
bool TOffice97Button::DialogKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool shiftOrCtrl = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    const bool alt = modifiers & Qt::AltModifier;
    const bool clicks = (isEnterKey(key) && m_enterActive) || (key == Qt::Key_Escape && m_cancel);
    if (clicks && !shiftOrCtrl && !alt && canFocus()) {
        keyboardClick();
        return true;
    }
    if (key == Qt::Key_F4 && alt && !shiftOrCtrl) {
        // Only the state is tidied up; the result stays false so that Alt+F4 goes on to whatever
        // closes the window.
        m_buttonState = bsStateUp; // the window is closing: no repaint
        setCapture(false);
    }
    return false;
}

bool TOffice97Button::DialogChar(QChar ch, Qt::KeyboardModifiers) {
    const QChar accel = AcceleratorOf(m_caption);
    // Letter case does not matter: s and S both match an accelerator S. A button that is hidden or
    // disabled returns false, which leaves the character to others.
    if (accel.isNull() || accel.toUpper() != ch.toUpper() || !canFocus())
        return false;
    keyboardClick();
    return true;
}

// --- focus and window events -----------------------------------------------------------------

void TOffice97Button::CreateWnd() {
    m_enterActive = m_default;
    m_hideFocusMark = !m_default;
}

bool TOffice97Button::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::Polish:
        // The window comes into being: Enter clicks a Default button until it first loses the focus.
        if (!m_windowCreated) {
            // Polish can arrive more than once. The flag makes sure that a later one does not
            // reset the Enter and focus mark flags that focus changes have set since.
            m_windowCreated = true;
            CreateWnd();
        }
        break;
    case QEvent::ParentChange:
    case QEvent::Show: // also when a container holding the control joined a window
        DialogKeyRouter::Attach(this);
        break;
    case QEvent::Shortcut:
        if (static_cast<QShortcutEvent*>(e)->shortcutId() == m_shortcutId && m_shortcutId != 0) {
            if (canFocus())
                keyboardClick();
            // The shortcut counts as handled even when the button cannot be clicked, so it goes no
            // further.
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void TOffice97Button::focusInEvent(QFocusEvent* e) {
    if (e->reason() == Qt::PopupFocusReason)
        return; // a popup menu over the window leaves the button as it is
    // Any pressed or hot look ends when the focus arrives or leaves. Enter follows the focus from
    // here on, whatever Default says.
    m_buttonState = bsStateUp;
    m_enterActive = true;
    m_hideFocusMark = false;
    update();
}

void TOffice97Button::focusOutEvent(QFocusEvent* e) {
    if (e->reason() == Qt::PopupFocusReason)
        return;
    m_buttonState = bsStateUp;
    // From now on Enter no longer clicks this button, not even a Default one, until it gets the
    // focus again.
    m_enterActive = false;
    m_hideFocusMark = true;
    update();
}

void TOffice97Button::changeEvent(QEvent* e) {
    // Enabling keeps the state; a new Font shows at once but does not change the height.
    if (e->type() == QEvent::EnabledChange || e->type() == QEvent::FontChange ||
        e->type() == QEvent::LayoutDirectionChange)
        update();
    QWidget::changeEvent(e);
}
