#pragma once

class QWidget;

// What a window's title bar offers besides its caption. Window managers read it when the window
// is mapped, so it is set while the window is hidden (before it is shown).
namespace TitleBar {

// Whether the window offers minimise and maximise. Qt's dialogs already tell the window manager
// through the Motif hints that they have neither; openbox goes by the window's type alone, so a
// window that must not be minimised or maximised is also typed as one openbox never minimises or
// maximises (a toolbar: framed and titled like a dialog, and still a dialog to Qt).
void offerMinMax(QWidget* window, bool offer);

} // namespace TitleBar
