#pragma once
#include <functional>

class TempRoot;

// Four upgraded lofts in root and the program's windows made over them as at start (seed runs on
// the lofts before the windows are made); the main window's first activation opens no loft
// selection.
void makeWindowsOverFourLofts(TempRoot& root, const std::function<void()>& seed = {});
