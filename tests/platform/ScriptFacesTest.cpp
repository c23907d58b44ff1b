/*
 * Checks how ScriptFaces cuts a text into runs for drawing, and that its yes-or-no question agrees
 * with the cut. One parameterised test turns the runs of each text into readable strings, and the
 * table at the end feeds it, from the empty text to mixed scripts.
 */
#include "ScriptFaces.h"

#include "QtGtestPrinters.h"
#include <gtest/gtest.h>

namespace {

// How a text is cut for drawing: each run as "face:text", the form's own faces as "-".
struct RunCase {
    // Becomes the last part of the gtest name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    const char* text;
    QStringList runs;
};

class ShapingRuns : public ::testing::TestWithParam<RunCase> {};

TEST_P(ShapingRuns, CutWhereAScriptOfItsOwnFaceBeginsOrEnds) {
    const RunCase& c = GetParam();
    const QString text = QString::fromUtf8(c.text);
    QStringList runs;
    bool anyFace = false;
    // start and length count QString's UTF-16 units, not the UTF-8 bytes of c.text, so mid() has
    // to work on the converted text.
    for (const ScriptFaces::Run& r : ScriptFaces::shapingRuns(text)) {
        runs << (r.face.isEmpty() ? QString("-") : r.face) + ":" + text.mid(r.start, r.length);
        anyFace = anyFace || !r.face.isEmpty();
    }
    EXPECT_EQ(runs, c.runs);
    // Must be true exactly when some run names a face: the Latin and Thai case has a single "-"
    // run and so gives false.
    EXPECT_EQ(ScriptFaces::needsShapingFace(text), anyFace);
}

INSTANTIATE_TEST_SUITE_P(
    ScriptFaces, ShapingRuns,
    ::testing::Values(
        RunCase{"Empty", "", {}},
        RunCase{"LatinAndThaiKeepTheFormsFaces", "NSW-2014-602 ขาวแดง", {"-:NSW-2014-602 ขาวแดง"}},
        RunCase{"HindiWordsApartFromTheBlank", "सुरेश कुमार", {"Lohit Devanagari:सुरेश", "-: ", "Lohit Devanagari:कुमार"}},
        RunCase{"RingBesideHindi", "NSW-24-7 नीला 2", {"-:NSW-24-7 ", "Lohit Devanagari:नीला", "-: 2"}},
        RunCase{"BengaliThenTamil", "রহিম முருகன்", {"Lohit Bengali:রহিম", "-: ", "Lohit Tamil:முருகன்"}},
        RunCase{"GujaratiGurmukhiSinhalaKhmer", "રમેશ ਸਿੰਘ සුනිල් សុខ",
                {"Lohit Gujarati:રમેશ", "-: ", "Lohit Gurmukhi:ਸਿੰਘ", "-: ", "LKLUG:සුනිල්", "-: ", "Khmer OS:សុខ"}},
        RunCase{"MarkAndJoinerStayWithTheirLetter", "क\u0301\u200Dx", {"Lohit Devanagari:क\u0301\u200D", "-:x"}},
        RunCase{"MarkOnALatinLetterStaysLatin", "e\u0301क", {"-:e\u0301", "Lohit Devanagari:क"}},
        RunCase{"RightToLeftBesideHindiIsOneRun", "דוד सुरेश", {"Lohit Devanagari:דוד सुरेश"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
