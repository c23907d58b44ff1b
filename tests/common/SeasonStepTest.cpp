/*
 * Steps the season year held in an edit field and checks the new text and the reload callback,
 * including text that is no number.
 */
#include "SeasonStep.h"
#include "Guarded.h"
#include "UiSession.h"
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

struct StepCase {
    const char* before;
    int step;
    const char* after;
};

TEST(SeasonStep, StepsTheYearWithoutBoundAndReloads) {
    // Surrounding blanks are dropped, and 2147483647 + 1 gives 2147483648, so the year must not
    // wrap at 32 bits.
    const StepCase cases[] = {{"2005", 1, "2006"}, {"2005", -1, "2004"},  {"9999", 1, "10000"},
                              {"0", -1, "-1"},     {" 2005 ", 1, "2006"}, {"2147483647", 1, "2147483648"}};
    for (const auto& c : cases) {
        QLineEdit season(c.before);
        QStringList reloaded;
        // Reads the field inside the callback, so the new year must be in place before the reload.
        SeasonStep(&season, c.step, [&] { reloaded << season.text(); });
        EXPECT_EQ(season.text(), c.after) << c.before << " " << c.step;
        EXPECT_EQ(reloaded, QStringList{c.after}) << "one reload, for the new season";
    }
}

class SeasonStepErrors : public UiTest {};

TEST_F(SeasonStepErrors, NotANumberReportsTheConversionErrorAndChangesNothing) {
    QLineEdit season("abc");
    int reloads = 0;
    dialogs->expectMessage("'abc' is not a valid integer value", MsgType::Error, mbOK, mrOk);
    EXPECT_FALSE(guarded([&] { SeasonStep(&season, 1, [&] { ++reloads; }); }));
    EXPECT_EQ(season.text(), "abc");
    EXPECT_EQ(reloads, 0);
}

} // namespace
