#pragma once
#include <QString>
#include <array>
#include <optional>

// The feed calculator's arithmetic: the protein, carbohydrate and fat of a mix of up to sixteen
// grains given in parts, and the amount of feed for a number of birds. Values are the cells'
// texts, read by the regional settings; "inf", "nan" and numbers out of range are not numbers.
namespace FeedMix {

inline constexpr int GrainRows = 16;
inline constexpr int Nutrients = 3; // protein, carbohydrate, fat

// One grain row as its cells hold it: percentages of protein, carbohydrate and fat, and parts.
struct Grain {
    QString caption;
    std::array<QString, Nutrients> percent;
    QString parts;
};

// The grain table every showing of the calculator starts from: thirteen named grains and three
// "Other" rows, 1 part of yellow maize and none of the others.
const std::array<Grain, GrainRows>& DefaultGrains();

// The mix in percent, protein, carbohydrate and fat: for each nutrient the sum over the rows of
// (percentage / 100) x (parts / total parts), times 100, to the nearest hundredth (a half to the
// even neighbour), as GeneralText. Every cell is read, also of rows with no parts. Nothing when a
// cell is not a number, the parts add up to 0 or a result is not finite.
std::optional<std::array<QString, Nutrients>> MixPercentages(const std::array<Grain, GrainRows>& rows);

// The feed total: birds is read as a whole number; 0 birds leaves the total as it was (Unchanged,
// and the amount is not read); otherwise birds x amount, as GeneralText. NotNumbers when either is
// not a number of its kind or the product is not finite.
struct Total {
    enum class Outcome { Unchanged, Total, NotNumbers };
    Outcome outcome = Outcome::Unchanged;
    QString text;
};
Total FeedTotal(const QString& birds, const QString& amountPerBird);

// x to the nearest hundredth, an exact half going to the even neighbour.
double RoundHundredths(double x);

// A number as general decimal text of at most 15 significant digits, without trailing zeros
// ("4", "69.13", "0.3"); exponent form ("1E20", "1.5E-7") only past 15 integer digits or below 1E-5.
QString GeneralText(double x);

} // namespace FeedMix
