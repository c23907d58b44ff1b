#pragma once
#include <array>

// The main window's group row and panels, placed from the window's centre. Pure arithmetic so the
// worked positions can be checked without a window.
namespace MainLayout {

// Half of a value, taken to the nearest integer with an exact half going to the even neighbour.
int halfRounded(int value);

// Left of a control of the given width centred in a window: each half rounded on its own.
int centredLeft(int windowWidth, int width);

// Lefts of the five group buttons (Birds, Breeding, Racing, Utilities, Exit) from their widths.
// Racing is centred; the two left of it keep a 10-pixel gap to their right neighbour; Utilities and
// Exit step by their own width, so their gap is 10 only while the widths agree.
std::array<int, 5> groupButtonLefts(int windowWidth, const std::array<int, 5>& widths);

} // namespace MainLayout
