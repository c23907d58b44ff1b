#pragma once
#include <functional>

class TForm;
class UiSession;

// The program as the flyer has it on an X server (in a child test that XSession::runTest starts):
// four lofts, loft 0 with one bird (NSW-2024-123), its windows made, the main window shown and on
// the screen; real modal runs and boxes; the shell records (and takes every document handed to
// it). steps runs with the main window; the windows are freed afterwards.
void onXServer(const std::function<void(TForm& main, UiSession& ui)>& steps);

// As onXServer, with steps run inside the modal run of the window registered as window (its form
// variable), which then ends.
void inModalRun(const char* window, const std::function<void(TForm& main, TForm& modal, UiSession& ui)>& steps);
