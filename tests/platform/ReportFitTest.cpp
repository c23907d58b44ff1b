// The fitting rule of positioned texts, as the recorder sees a form print: a text that fits is left as it
// was; one that passes its room is stretched, then made smaller, then cut, never past its room.
#include "ReportFit.h"
#include "FittedTexts.h"
#include "FormTableCheck.h"
#include "Report.h"
#include "ReportArt.h"
#include "ReportForm.h"
#include "ReportFormBuilder.h"
#include "ReportLabel.h"
#include "ReportRecorder.h"
#include "ReportTextMetrics.h"
#include "ReportUnits.h"
#include <QRegularExpression>
#include <gtest/gtest.h>

using ReportUnits::mm;
using ReportUnits::toMm;

namespace {

const QString D = QStringLiteral("detail");
const QString Long = QStringLiteral("BLACK WHITE FLIGHTS");

ReportForm form() {
    return FittedTexts::detailForm(QStringLiteral("TFitFixture"));
}

// The natural width of a text in mm at a size.
double widthMm(const QString& text, double points = 10) {
    return toMm(ReportTextMetrics::width(ReportFont::arial(points), text));
}

enum class Outcome { Unchanged, Stretched, Smaller, Cut, Gone };

// Places are given in n, the natural width in mm of the long text at 10 pt (known once fonts are).
struct FitCase {
    const char* what;
    std::function<void(ReportForm&, double n)> table; // adds the cell "C" and what bounds it
    QString text;
    Outcome outcome;
    std::function<double(double n)> boundMm; // page x the drawn box may not pass (left one for Right)
    ReportAlignment align = ReportAlignment::Left;
    std::function<double(double n)> leftBoundMm = {}; // centred: the left bound too
};

std::function<double(double)> at(double mm) {
    return [mm](double) { return mm; };
}

// A left-aligned cell at 20 mm (page 30 mm) before a rule at 20 + share of its natural width.
std::function<void(ReportForm&, double)> cellBeforeRule(double share) {
    return [share](ReportForm& f, double n) {
        f.cell("C", D, 20, 10);
        f.rule(D, 20 + n * share, 5, 20 + n * share, 20);
    };
}
std::function<double(double)> past(double base, double share) {
    return [base, share](double n) { return base + n * share; };
}

std::vector<FitCase> cases() {
    return {
        {"fits before its neighbour: unchanged",
         [](ReportForm& f, double) {
             f.cell("C", D, 20, 10);
             f.text(D, 80, 10, "SEX");
         },
         Long, Outcome::Unchanged, at(90)},
        {"a neighbour on the next line does not bound it",
         [](ReportForm& f, double) {
             f.cell("C", D, 20, 10);
             f.text(D, 30, 15, "SEX");
         },
         Long, Outcome::Unchanged, at(200)},
        {"a rule it would cross: stretched",
         cellBeforeRule(0.8), Long, Outcome::Stretched, past(30, 0.8)},
        {"a rule far closer: smaller",
         cellBeforeRule(0.45), Long, Outcome::Smaller, past(30, 0.45)},
        {"a rule closer than the floor: cut",
         cellBeforeRule(0.2), Long, Outcome::Cut, past(30, 0.2)},
        {"a neighbouring text on its line: stretched",
         [](ReportForm& f, double n) {
             f.cell("C", D, 20, 10);
             f.text(D, 20 + n * 0.85, 10.5, "SEX");
         },
         Long, Outcome::Stretched, past(30, 0.85)},
        {"inside a framed box: its right side",
         [](ReportForm& f, double n) {
             f.box(D, 15, 5, 5 + n * 0.7, 15);
             f.cell("C", D, 20, 10);
         },
         Long, Outcome::Stretched, past(30, 0.7)},
        {"the printable edge",
         [](ReportForm& f, double n) { f.cell("C", D, 190 - n * 0.75, 10); },
         Long, Outcome::Stretched, at(200)},
        {"right-aligned: a rule on its left",
         [](ReportForm& f, double n) {
             f.cell("C", D, 0, 10).rightTo(100);
             f.rule(D, 100 - n * 0.7, 5, 100 - n * 0.7, 20);
         },
         Long, Outcome::Stretched, past(110, -0.7), ReportAlignment::Right},
        {"centred between two rules",
         [](ReportForm& f, double n) {
             f.cell("C", D, 50, 10).centreIn(60); // centre at 80
             f.rule(D, 80 - n * 0.35, 5, 80 - n * 0.35, 20);
             f.rule(D, 80 + n * 0.4, 5, 80 + n * 0.4, 20);
         },
         Long, Outcome::Stretched, past(90, 0.4), ReportAlignment::Center, past(90, -0.35)},
        {"a first-line cell in its own width: narrower, not broken",
         [](ReportForm& f, double n) { f.firstLine("C", D, 20, 10, n * 0.75); },
         Long, Outcome::Stretched, past(30, 0.75)},
        {"a first-line cell far too narrow: cut at a blank",
         [](ReportForm& f, double) { f.firstLine("C", D, 20, 10, 12); },
         Long, Outcome::Cut, at(42)},
        {"a rule on its anchor: no room at all",
         [](ReportForm& f, double) {
             f.cell("C", D, 20, 10);
             f.rule(D, 20.5, 5, 20.5, 20);
         },
         Long, Outcome::Gone, at(30.5)},
        {"an empty text prints nothing",
         [](ReportForm& f, double) {
             f.cell("C", D, 20, 10);
             f.rule(D, 25, 5, 25, 20);
         },
         QString(), Outcome::Gone, at(35)},
    };
}

class FitRule : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitRule, PrintsWithinItsRoom) {
    const FitCase& c = GetParam();
    const double n = widthMm(Long);
    ReportForm f = form();
    c.table(f, n);
    ReportForm unfitted = f;
    unfitted.fitted.clear();
    auto fitted = ReportFormBuilder::build(f), plain = ReportFormBuilder::build(unfitted);
    fitted->control<ReportLabel>("C").caption = c.text;
    plain->control<ReportLabel>("C").caption = c.text;
    const ReportRecorder rec = ReportRecorder::record(*fitted), was = ReportRecorder::record(*plain);
    const auto* t = rec.text("C");
    if (c.outcome == Outcome::Gone) {
        EXPECT_FALSE(t) << rec.dump().toStdString();
        return;
    }
    ASSERT_TRUE(t) << rec.dump().toStdString();
    const ReportItem& it = t->item;
    const auto* before = was.text("C");
    ASSERT_TRUE(before);
    switch (c.outcome) {
    case Outcome::Unchanged:
        EXPECT_EQ(it.text, before->item.text);
        EXPECT_EQ(it.rect, before->item.rect);
        EXPECT_EQ(it.font, before->item.font);
        EXPECT_EQ(it.stretch, 1);
        return;
    case Outcome::Stretched:
        EXPECT_EQ(it.text, c.text);
        EXPECT_EQ(it.font, before->item.font);
        EXPECT_LT(it.stretch, 1);
        EXPECT_GE(it.stretch, ReportFit::MinStretch);
        break;
    case Outcome::Smaller:
        EXPECT_EQ(it.text, c.text);
        EXPECT_LT(it.font.size, 10);
        EXPECT_GE(it.font.size, ReportFit::MinPoints);
        EXPECT_NEAR(it.stretch, ReportFit::MinStretch, 0.05);
        EXPECT_NEAR(it.rect.top(), before->item.rect.top(), 0.01) << "keeps its top";
        break;
    case Outcome::Cut: {
        EXPECT_DOUBLE_EQ(it.font.size, ReportFit::MinPoints);
        ASSERT_TRUE(it.text.endsWith(ReportFit::Mark)) << "a cut value says so: " << it.text.toStdString();
        const QString head = it.text.chopped(ReportFit::Mark.size());
        EXPECT_FALSE(head.isEmpty());
        EXPECT_TRUE(c.text.startsWith(head + " ")) << "cut at a blank: " << it.text.toStdString();
        break;
    }
    default: break;
    }
    EXPECT_NEAR(it.rect.width(), ReportTextMetrics::width(it.font, it.text) * it.stretch, 0.01);
    // The anchor stays; the drawn box keeps within its room.
    switch (c.align) {
    case ReportAlignment::Left:
        EXPECT_NEAR(it.rect.left(), before->item.rect.left(), 0.01);
        EXPECT_LE(toMm(it.rect.right()), c.boundMm(n));
        break;
    case ReportAlignment::Right:
        EXPECT_NEAR(it.rect.right(), before->item.rect.right(), 0.01);
        EXPECT_GE(toMm(it.rect.left()), c.boundMm(n));
        break;
    case ReportAlignment::Center:
        EXPECT_NEAR(it.rect.center().x(), before->item.rect.center().x(), 0.01);
        EXPECT_LE(toMm(it.rect.right()), c.boundMm(n));
        EXPECT_GE(toMm(it.rect.left()), c.leftBoundMm(n));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FitRule, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<FitCase>& i) {
                             QString n = QString::fromLatin1(i.param.what);
                             n.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
                             return n.toStdString();
                         });

// Two long texts growing into each other share the space between their anchors and never meet; a
// short one beside a long one keeps its width.
TEST(FitRule, TextsGrowingIntoEachOtherShareTheirSpace) {
    for (const QString& right : {Long, QStringLiteral("CH")}) {
        SCOPED_TRACE(right.toStdString());
        ReportForm f = form();
        f.cell("A", D, 20, 10, Long);
        f.cell("B", D, 0, 10, right).rightTo(20 + widthMm(Long) * 0.9);
        const ReportRecorder rec = ReportRecorder::record(*ReportFormBuilder::build(f));
        const auto *a = rec.text("A"), *b = rec.text("B");
        ASSERT_TRUE(a && b);
        EXPECT_LT(a->item.rect.right(), b->item.rect.left());
        EXPECT_EQ(a->item.text, Long);
        EXPECT_EQ(b->item.text, right);
        if (right != Long)
            EXPECT_EQ(b->item.stretch, 1) << "the short one keeps its width";
    }
}

// A wrapped box is fitted as a whole: every line it needs prints, narrower and then smaller, before its
// last line is cut, and then with the mark. No line leaves the box.
struct BoxCase {
    const char* what;
    QString text;
    double widthShare; // of the text's natural width at 10 pt
    int lines;         // the box's height in lines of 10 pt
    Outcome outcome;
};

TEST(FitRule, AWrappedBoxPrintsAsAWhole) {
    const QString name = QStringLiteral("BARTHOLOMEW FITZGERALD-MORRISON WAWRZYNCOW LOFTS");
    const QString ring = QStringLiteral("MWMWMW-2014-6018888");
    const BoxCase cases[] = {
        {"fits as wrapped", name, 0.75, 2, Outcome::Unchanged},
        {"two lines that fit by stretch", name, 0.45, 2, Outcome::Stretched},
        {"a ring a hair too wide for its cell", ring, 0.997, 1, Outcome::Stretched},
        {"a ring in a two-line cell keeps its digits together", ring, 0.9, 2, Outcome::Stretched},
        {"one line that needs a smaller size", name, 0.45, 1, Outcome::Smaller},
        {"far too small: cut with the mark", name, 0.12, 1, Outcome::Cut},
    };
    const double line = toMm(ReportTextMetrics::lineSpacing(ReportFont()));
    const double height = toMm(ReportTextMetrics::height(ReportFont()));
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.what);
        ReportForm f = form();
        const double w = widthMm(c.text) * c.widthShare, h = height + (c.lines - 1) * line;
        f.lines(D, 20, 10, w, h, {}).named("B");
        auto r = ReportFormBuilder::build(f);
        r->control<ReportLabel>("B").caption = c.text;
        const ReportRecorder rec = ReportRecorder::record(*r);
        QStringList printed;
        for (const auto& e : rec.texts()) {
            if (e.item.control != "B")
                continue;
            printed << e.item.text;
            EXPECT_GE(toMm(e.item.rect.left()), 30 - 0.01);
            EXPECT_LE(toMm(e.item.rect.right()), 30 + w + 0.01);
            EXPECT_LE(toMm(e.item.rect.bottom()), 20 + h + 0.01);
            EXPECT_GE(e.item.stretch, ReportFit::MinStretch);
            EXPECT_GE(e.item.font.size, ReportFit::MinPoints);
            switch (c.outcome) {
            case Outcome::Unchanged:
                EXPECT_EQ(e.item.stretch, 1);
                [[fallthrough]];
            case Outcome::Stretched:
                EXPECT_EQ(e.item.font.size, 10);
                break;
            case Outcome::Smaller:
            case Outcome::Cut:
                EXPECT_LT(e.item.font.size, 10);
                break;
            default:
                break;
            }
        }
        ASSERT_FALSE(printed.isEmpty());
        EXPECT_LE(printed.size(), c.lines);
        const QString all = printed.join(' ');
        if (c.outcome == Outcome::Cut) {
            ASSERT_TRUE(all.endsWith(ReportFit::Mark)) << all.toStdString();
            EXPECT_TRUE(c.text.startsWith(all.chopped(1).trimmed())) << all.toStdString();
        } else {
            EXPECT_EQ(all, c.text) << "every word whole";
        }
    }
}

// A form's own text is never cut or removed: placed against a rule it reaches the rule's stroke at full
// width; with less room than its narrowest it prints whole at that stretch across the rule. A value
// in the same place is cut with the mark.
TEST(FitRule, AFormsOwnTextIsOnlyNarrowed) {
    const QString heading = QStringLiteral("$100"), blanks = heading + QStringLiteral("    ");
    const double n = widthMm(heading, 8), pen = toMm(1.0) / 2;
    struct Case {
        const char* what;
        QString text;
        double ruleAt; // from the text's left end
        bool value;
        double stretch;
    };
    const Case cases[] = {
        {"its end on the rule's stroke: whole", heading, n + pen, false, 1},
        {"blanks after it past the rule: whole", blanks, n + pen, false, 1},
        {"the rule just inside its end: a little narrower", heading, n * 0.9 + pen, false, 0.9},
        {"the rule near its start: narrowest, whole", heading, n * 0.2, false, ReportFit::MinStretch},
        {"a value there is cut and marked", heading, n * 0.2, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReportForm f = form();
        if (c.value)
            f.cell("T", D, 20, 10, c.text).size(8);
        else
            f.text(D, 20, 10, c.text).size(8);
        f.rule(D, 20 + c.ruleAt, 5, 20 + c.ruleAt, 20);
        const ReportRecorder rec = ReportRecorder::record(*ReportFormBuilder::build(f));
        const ReportRecorder::Entry* t = nullptr;
        for (const auto& e : rec.texts())
            if (e.item.text.contains('$') || e.item.text.contains(ReportFit::Mark))
                t = &e;
        if (c.value) {
            if (t)
                EXPECT_TRUE(t->item.text.endsWith(ReportFit::Mark)) << t->item.text.toStdString();
            continue;
        }
        ASSERT_TRUE(t) << rec.dump().toStdString();
        EXPECT_EQ(t->item.text.trimmed(), heading);
        EXPECT_EQ(t->item.font.size, 8);
        EXPECT_NEAR(t->item.stretch, c.stretch, 0.01);
        EXPECT_NEAR(toMm(t->item.rect.left()), 30, 0.01);
    }
}

// A picture that frames texts bounds them: a centred line stops at the picture's walls, not at the edge
// of the page.
TEST(FitRule, APictureFramingTextsBoundsThem) {
    auto art = std::make_shared<ReportArt>(QStringLiteral("frame"), QSizeF(100, 50), ReportArt::Painter(),
                                           std::vector<QRectF>{{10, 0, 2, 50}, {88, 0, 2, 50}});
    ReportForm f = form();
    f.art("A", D, 0, 0, 190, 50, art); // walls at 19-22.8 mm and 167.2-171 mm of the band
    f.cell("C", D, 90, 20).centreIn(10);
    auto r = ReportFormBuilder::build(f);
    r->control<ReportLabel>("C").caption = Long + " " + Long + " " + Long + " " + Long + " " + Long;
    const ReportRecorder rec = ReportRecorder::record(*r);
    const auto* t = rec.text("C");
    ASSERT_TRUE(t);
    EXPECT_GE(toMm(t->item.rect.left()), 10 + 22.8);
    EXPECT_LE(toMm(t->item.rect.right()), 10 + 167.2);
    EXPECT_NEAR(toMm(t->item.rect.center().x()), 105, 0.01);
}

// The kinds that fit are the table's to choose: a kind left out runs on as before.
TEST(FitRule, ATableChoosesTheKindsThatFit) {
    ReportForm f = form();
    f.cell("C", D, 20, 10, Long);
    f.rule(D, 30, 5, 30, 20);
    f.fitted = {FormKind::FirstLine};
    const ReportRecorder rec = ReportRecorder::record(*ReportFormBuilder::build(f));
    ASSERT_TRUE(rec.text("C"));
    EXPECT_EQ(rec.text("C")->item.stretch, 1);
    EXPECT_NEAR(rec.text("C")->item.rect.width(), mm(widthMm(Long)), 0.01);
}

// A fitting memo prints only its whole lines, never half a line under its box's edge, the last ending
// with the mark; its lines fit its width as any text does.
TEST(FitRule, AMemoPrintsWholeLinesWithinItsBox) {
    const double line = toMm(ReportTextMetrics::height(ReportFont()));
    for (bool fitted : {false, true}) {
        ReportForm f = form();
        if (!fitted)
            f.fitted.clear();
        f.memo("M", D, 20, 10, 30, line * 1.5).noWrap().text = Long + "\nsecond line";
        const ReportRecorder rec = ReportRecorder::record(*ReportFormBuilder::build(f));
        int lines = 0;
        for (const auto& e : rec.texts()) {
            lines += e.item.control == "M";
            if (fitted && e.item.control == "M") {
                EXPECT_LE(toMm(e.item.rect.right()), 60.0 + 0.01);
                EXPECT_TRUE(e.item.text.endsWith(ReportFit::Mark)) << e.item.text.toStdString();
            }
        }
        EXPECT_EQ(lines, fitted ? 1 : 2);
    }
}

// An oversize band prints scaled to the height the other bands leave: every place, size and font by one
// factor, its last item and its frame's bottom on the page. A band that fits is untouched.
TEST(FitRule, AnOversizeBandIsScaledToItsPage) {
    ReportForm f = form();
    f.bands.clear();
    f.band("title", ReportBandType::Title, 20);
    f.band(D, ReportBandType::Detail, 290).mayOverflow().framed(ReportFrame::all());
    f.cell("Top", D, 100, 0, "at the top").size(12);
    f.cell("Late", D, 5, 280, "SIGNATURE");
    f.rule(D, 50, 10, 50, 290);
    ASSERT_TRUE(FormTableCheck::problems(f).isEmpty()) << FormTableCheck::problems(f).join('\n').toStdString();
    const double k = (297 - 20 - 20) / 290.0;
    EXPECT_NEAR(f.scaleOf(*f.findBand(D)), k, 1e-9);

    const ReportRecorder rec = ReportRecorder::record(*ReportFormBuilder::build(f));
    EXPECT_EQ(rec.pageCount(), 1);
    const auto *top = rec.text("Top"), *late = rec.text("Late");
    ASSERT_TRUE(top && late);
    EXPECT_NEAR(toMm(top->item.rect.left()), 10 + 100 * k, 0.01);
    EXPECT_NEAR(top->item.font.size, 12 * k, 0.001);
    EXPECT_NEAR(toMm(late->item.rect.top()), 30 + 280 * k, 0.01);
    EXPECT_LE(toMm(late->item.rect.bottom()), 287);
    double frameBottom = 0, ruleBottom = 0;
    for (const auto& e : rec.entries()) {
        if (e.item.kind != ReportItem::Kind::Line)
            continue;
        if (e.item.control == D)
            frameBottom = std::max(frameBottom, toMm(std::max(e.item.p1.y(), e.item.p2.y())));
        else
            ruleBottom = std::max(ruleBottom, toMm(std::max(e.item.p1.y(), e.item.p2.y())));
    }
    EXPECT_NEAR(frameBottom, 287, 0.2) << "the frame closes on the bottom margin";
    EXPECT_NEAR(ruleBottom, 30 + 290 * k, 0.01);

    f.bands[1].height = 250; // fits: no scale
    EXPECT_EQ(f.scaleOf(f.bands[1]), 1);
}

// The table checker rejects a band that would lose items: taller than the page and not oversize, or
// holding an item that reaches below its bottom.
TEST(FitRule, TheCheckerRejectsABandThatWouldLoseItems) {
    ReportForm tall = form();
    tall.bands[0].height = 290;
    EXPECT_EQ(FormTableCheck::problems(tall).size(), 1);
    ReportForm low = form();
    low.rule(D, 10, 50, 10, 101);
    low.text(D, 10, 98, "FOOT");
    low.box(D, 20, 90, 10, 5);
    EXPECT_EQ(FormTableCheck::problems(low).size(), 2) << FormTableCheck::problems(low).join('\n').toStdString();
}

} // namespace
