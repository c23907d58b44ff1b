/*
 * Checks which upgrade steps a stored version leads to, without opening a loft. stepsRun() parses
 * the text, then asks SchemaVersion::runs() about each rung in turn, and the table compares the
 * versions collected with the expected list.
 */
#include "SchemaVersion.h"
#include "QtGtestPrinters.h"
#include <gtest/gtest.h>

namespace {

// The steps a loft stored at a version runs, in ladder order.
QStringList stepsRun(const QString& stored) {
    double value = 0;
    // Text that does not parse gets a list of its own, so it cannot be mistaken for a current
    // loft, which runs no steps.
    if (!SchemaVersion::parse(stored, value))
        return {"not a number"};
    QStringList steps;
    for (const auto& rung : SchemaVersion::Ladder)
        if (SchemaVersion::runs(value, rung))
            steps << rung.version;
    return steps;
}

struct LadderCase {
    const char* name;
    const char* stored;
    QStringList steps;
};

void PrintTo(const LadderCase& c, std::ostream* os) { *os << c.name; }

class SchemaLadderTest : public ::testing::TestWithParam<LadderCase> {};

TEST_P(SchemaLadderTest, RunsTheStepsAboveTheStoredVersion) {
    EXPECT_EQ(stepsRun(GetParam().stored), GetParam().steps);
}

const QStringList all{"3.00", "3.00011", "3.00012", "3.00013", "3.00020", "3.00021", "3.00027", "4.05"};

// 3.00 and 3.00011 expect the same list: a double holds 3 exactly, so step 3.00 is not repeated,
// while 3.00011 is.
INSTANTIATE_TEST_SUITE_P(
    Ladder, SchemaLadderTest,
    ::testing::Values(
        LadderCase{"Template", "2", all},
        LadderCase{"V300", "3.00", all.mid(1)},
        // The double of these versions lies below the extended constant: the step runs again.
        LadderCase{"V300011RunsItsStepAgain", "3.00011", all.mid(1)},
        LadderCase{"V300012RunsItsStepAgain", "3.00012", all.mid(2)},
        LadderCase{"V300013RunsItsStepAgain", "3.00013", all.mid(3)},
        LadderCase{"V300020RunsItsStepAgain", "3.00020", all.mid(4)},
        // ... and that of 3.00021 above its constant.
        LadderCase{"V300021", "3.00021", {"3.00027", "4.05"}},
        LadderCase{"V300027", "3.00027", {"4.05"}},
        LadderCase{"Current", "4.05", {}},
        LadderCase{"Empty", "", {"not a number"}},
        LadderCase{"Text", "abc", {"not a number"}},
        LadderCase{"DecimalComma", "3,00", {"not a number"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
