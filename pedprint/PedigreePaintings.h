#pragma once
#include "ReportArt.h"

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
} // namespace PedigreePaintings
