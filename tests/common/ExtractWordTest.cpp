/*
 * Asks for words by number, counted from 1, and compares them with a table of texts and delimiter
 * sets. Each table row is read one word past its end and at word 0, and a separate test tries
 * numbers far outside the range; all of these must give an empty string.
 */
#include "ExtractWord.h"
#include "QtGtestPrinters.h"
#include <gtest/gtest.h>

namespace {

struct Case {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    const char* text;
    CharSet delims;
    std::vector<const char*> words; // words 1.. expected, then one more that must be empty
};

class ExtractWordTest : public ::testing::TestWithParam<Case> {};

TEST_P(ExtractWordTest, GivesEachWordThenEmpty) {
    const Case& c = GetParam();
    int n = 1;
    for (const char* w : c.words) {
        EXPECT_EQ(ExtractWord(n, c.text, c.delims), QString::fromUtf8(w)) << "word " << n;
        ++n;
    }
    // Here n is one more than the number of expected words: 4 for "NSW-2005-123", and 1 for a row
    // without words, whose very first word must then be empty. QString compares null and empty as
    // equal, so either passes.
    EXPECT_EQ(ExtractWord(n, c.text, c.delims), QString()) << "word " << n;
    EXPECT_EQ(ExtractWord(0, c.text, c.delims), QString()) << "word 0";
}

// A run of delimiters separates like one, so an empty ring part is skipped and the later
// parts move up: the callers rely on exactly this.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtractWordTest,
    ::testing::Values(Case{"ring", "NSW-2005-123", RingDelims, {"NSW", "2005", "123"}},
                      Case{"unknown_parent", "--", RingDelims, {}},
                      Case{"empty_prefix", "-2005-123", RingDelims, {"2005", "123"}},
                      Case{"empty_year", "NSW--123", RingDelims, {"NSW", "123"}},
                      Case{"leading_and_trailing_runs", "--NSW---2005--", RingDelims, {"NSW", "2005"}},
                      Case{"empty_text", "", RingDelims, {}},
                      Case{
                          "entry_five_parts", "BB-C-GB-05-1234", RingDelims, {"BB", "C", "GB", "05", "1234"}},
                      Case{"blank_set", "A B  C", CharSet{' '}, {"A", "B", "C"}},
                      Case{"blank_set_keeps_dashes", "NSW-2005 X", CharSet{' '}, {"NSW-2005", "X"}},
                      Case{"no_delimiter_in_text", "GB\"24", RingDelims, {"GB\"24"}},
                      Case{"non_latin1_never_delimits", "Ä\u2013B-C", RingDelims, {"Ä\u2013B", "C"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExtractWord, NegativeOrHugeWordNumbersGiveEmpty) {
    EXPECT_EQ(ExtractWord(-1, "NSW-2005-123", RingDelims), QString());
    // Far past the third and last word, so the search must end with the text.
    EXPECT_EQ(ExtractWord(1000, "NSW-2005-123", RingDelims), QString());
}

} // namespace
