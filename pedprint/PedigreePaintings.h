#pragma once
#include "ReportArt.h"

class QPainter;

// The pale backgrounds of the five-generation painting layouts, drawn by our own code: no text, soft
// colours that black print stays readable over. Each is made at its first use and recorded once
// (ReportArt), never at start-up.
namespace PedigreePaintings {
// A pigeon standing on the ground facing right, trees and fields behind (2480 x 3508).
ReportArtPtr standingInFields();
// A pigeon standing on the ground facing left, houses and trees behind (2480 x 3508).
ReportArtPtr standingByHouses();
// Pigeons in flight across a blue sky with light clouds (1818 x 2550).
ReportArtPtr flyingBirds();
// A blue sky with soft white clouds (1818 x 2550).
ReportArtPtr sky();
// A chequered pigeon standing in a flat landscape with trees and houses (A4 landscape, 3508 x 2480).
ReportArtPtr chequeredInLandscape();

// A pigeon standing in profile, facing right, in a 100 x 100 box (feet at y 92), its wing barred or
// chequered; for art that places it with the painter's transform.
void standingPigeon(QPainter& p, bool chequered = false);
} // namespace PedigreePaintings
