#include "NoteWrap.h"
#include "QtGtestPrinters.h"

#include <gtest/gtest.h>

namespace {

struct WrapCase {
    const char* name;
    QString text;
    double width; // characters: every character measures 1
    QStringList lines;
};

class NoteWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(NoteWrap, BreaksAsTheEditDoes) {
    const auto perChar = [](QChar) { return 1.0; };
    EXPECT_EQ(WrapNoteLines(GetParam().text, GetParam().width, perChar), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoteWrap,
    ::testing::Values(
        WrapCase{"fits", "Won the Fed", 11, {"Won the Fed"}},
        WrapCase{"empty_note", "", 10, {}},
        WrapCase{"break_at_blank", "Won the Fed twice", 11, {"Won the Fed", "twice"}},
        // The blank at the break goes with it; a run of blanks as well.
        WrapCase{"blanks_at_break_dropped", "Won the   Fed", 7, {"Won the", "Fed"}},
        WrapCase{"word_ends_at_edge", "abc def", 3, {"abc", "def"}},
        WrapCase{"long_word_cut", "Grandsire1234567 x", 5, {"Grand", "sire1", "23456", "7 x"}},
        // Line breaks of the note stay; an empty line stays one empty line (the caller leaves it out).
        WrapCase{"line_breaks", "one\r\n\r\ntwo\nthree", 10, {"one", "", "two", "three"}},
        WrapCase{"leading_blanks_kept", "  indented words", 11, {"  indented", "words"}},
        WrapCase{"narrower_than_a_character", "ab", 0.5, {"a", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
