#pragma once
#include <QString>

// Rules the training and medication windows share.
namespace DiaryRules {

inline constexpr int FirstSeason = 1900, LastSeason = 2100;

// The season a window starts on: "20" and the last two characters of today's short date.
QString CurrentSeason();

// Save's check: a year from 1900 to 2100 written as four digits. A season written otherwise would be
// saved where no list or planner finds it (they look a season up by its text).
bool SeasonAcceptable(const QString& season);

// The check on clicking into the season field: false for an empty season or one outside 1900 to
// 2100; a season that is not a whole number throws the conversion error
// "'%s' is not a valid integer value".
bool SeasonInRange(const QString& season);

} // namespace DiaryRules
