#pragma once
#include <QString>
#include <array>

// The entry-sheet styles the flyer's details offer, in the order both directions test them.
namespace SheetCodes {

struct Choice {
    int radioButton; // N of RadioButtonN
    const char* caption;
    const char* code; // written to params.esheet
};

inline constexpr int count = 31;
extern const std::array<Choice, count> choices;

// Index into choices of the first code equal to code (exact, case counts); -1 when none is.
int indexOfCode(const QString& code);

} // namespace SheetCodes
