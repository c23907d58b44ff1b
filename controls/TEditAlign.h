#pragma once
#include <QLineEdit>
#include <functional>

// Window-style bits of the aligned edit field, as the field's window is created with them.
enum : int {
    ES_LEFT = 0x0000, ES_CENTER = 0x0001, ES_RIGHT = 0x0002, ES_MULTILINE = 0x0004,
    ES_AUTOVSCROLL = 0x0040, ES_AUTOHSCROLL = 0x0080
};

enum TAlignment : unsigned char { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

// The style word of the field's window: the edit's own bits (automatic scrolling both ways),
// ES_MULTILINE for MultiLine or OldOS, the alignment, and no horizontal scrolling with WordWrap.
int EditAlignStyle(TAlignment alignment, bool multiLine, bool oldOS, bool wordWrap);

// The text with its line breaks taken out and the lines joined with nothing between them. A line
// break is a CR LF pair or a CR alone; what follows a break is kept.
QString RemoveLineBreaks(const QString& text);

// The one-line text field of the number fields: aligned text, selects its whole text on entry
// (AutoSelect), and Enter either moves the focus on (ExitOnEnterKey; Shift+Enter moves back) or is
// swallowed, so that it never reaches a dialog's default button; MultiLine lets Enter through.
//
// MultiLine, OldOS and WordWrap set the window style (Style()); the field stays a one-line Qt edit,
// as every window uses it.
class TEditAlign : public QLineEdit {
    Q_OBJECT
public:
    using TKeyPressEvent = std::function<void(QObject* Sender, QChar& Key)>;

    explicit TEditAlign(QWidget* parent = nullptr);

    TAlignment Alignment() const { return m_alignment; }
    void setAlignment(TAlignment a);
    bool ExitOnEnterKey() const { return m_exitOnEnterKey; }
    // On also switches MultiLine off (and with it the line breaks of the text).
    void setExitOnEnterKey(bool on);
    bool MultiLine() const { return m_multiLine; }
    // On switches ExitOnEnterKey off; off removes the line breaks of the text.
    void setMultiLine(bool on);
    bool OldOS() const { return m_oldOS; }
    void setOldOS(bool on);
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);

    bool AutoSelect() const { return m_autoSelect; }
    void setAutoSelect(bool on) { m_autoSelect = on; }
    bool TabStop() const { return m_tabStop; }
    // Without a tab stop the field takes the focus only by a click.
    void setTabStop(bool on);
    QString Text() const { return text(); }
    void setText(const QString& text);

    // The style word the window was last created with, and how often it was created again.
    int Style() const { return m_style; }
    int Recreations() const { return m_recreations; }

    // Called for every typed character after the field's own step; a Key set to zero is not typed.
    // A swallowed Enter arrives as zero.
    TKeyPressEvent OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    bool event(QEvent* e) override;

private:
    void createWindow();
    void recreateWindow();
    void removeLineBreaks();

    TAlignment m_alignment = taLeftJustify;
    bool m_exitOnEnterKey = false;
    bool m_multiLine = false;
    bool m_wordWrap = false;
    bool m_oldOS = false;
    bool m_autoSelect = true;
    bool m_tabStop = true;
    bool m_windowCreated = false;
    int m_style = 0;
    int m_recreations = 0;
};
