#pragma once
#include <QImage>

// The program's own pictures, drawn on demand: the tiled background of the main window and the about
// box, and the pictures of the main window's group panels. Nothing is read from disk.
namespace Artwork {

// One tile of the background (300 x 138).
QImage backgroundTile();

enum class Panel { Birds, Breeding, Racing };
// The picture of a group panel, at the given size.
QImage panelPicture(Panel which, QSize size);

} // namespace Artwork
