/*
 * Checks the club forms in process, without the program or a PDF: a layout table is built into a
 * report, the report is recorded, and the recorded texts, lines, boxes and art are compared with
 * places in millimetres from the detail band's corner. Some tests set captions on the report by
 * hand; others go through printed(), which fills the header and one page of entries by member
 * code. Either way captions have to be set before the report is recorded. The table from cases()
 * drives the tests that walk every layout, while the later ones look at single forms and at what
 * sets them apart.
 */
#include "ClubSheet.h"
#include "EntrySheetFill.h"
#include "EntrySheetLayoutTables.h"
#include "EntrySheetLayouts.h"
#include "EntrySheetMembers.h"
#include "Report.h"
#include "ReportFormBuilder.h"
#include "ReportLabel.h"
#include "ReportRecorder.h"
#include "ReportUnits.h"
#include <cmath>
#include <gtest/gtest.h>

using ReportUnits::mm;
using ReportUnits::toMm;
using Entry = ReportRecorder::Entry;

namespace {

constexpr double margin = 12.7; // the detail band starts at the top margin, the page's left at the left one

// Rules across the whole grid: count of them from first, pitch apart.
struct Series {
    // Millimetres from the band's top. A single rule is written with pitch 0 and count 1, as
    // {40.2, 0, 1}.
    double first, pitch;
    int count;
};

// What one layout must show. It is keyed by layout and not by member code, since several codes can
// share a layout.
struct ClubCase {
    QString layout;
    int rows;
    // Three tops are listed instead of one pitch because the steps are not all equal: the DAZ form
    // goes from 60.1 to 65.6, a step of 5.5, while most rows lie about 6.09 apart.
    std::vector<double> rowTops; // rows 1, 2 and R
    bool rowNumbers;
    // The series run from top to bottom, so the expanded list is already ascending. For 30 rows,
    // 32 rules from 46.6 make 31 bands: the heading from 46.6 to 52.69, then the rows down to
    // 235.39. The 26-row form has 28 rules for the same reason.
    std::vector<Series> across; // full-width rules of the grid
    QStringList stakes;         // the pool columns that carry marks, left to right
};

// Built on the first call and handed out by reference, so the loops in the tests read one table.
// In forms with a rule at 40.2 the row rules start at 52.9, and 31 of them enclose 30 rows. The
// DAZ grid changes its pitch: six rules from 52.4 end at 83.3, the next series starts at 89.4, and
// 6 + 26 again makes 32.
const std::vector<ClubCase>& cases() {
    static const std::vector<ClubCase> c{
        {"TESheetBRPF", 30, {54.2, 60.29, 230.7}, false, {{46.6, 6.09, 32}}, {}},
        {"TeSheetVoviz", 30, {54.2, 60.29, 230.7}, false, {{46.6, 6.09, 32}}, {}},
        {"TESheetGPF", 30, {54.2, 60.29, 230.7}, false, {{46.6, 6.09, 32}}, {}},
        {"TeSheetCASINO", 30, {54.2, 60.29, 230.7}, true, {{46.6, 6.09, 32}}, {}},
        {"TeSheetZuzivid", 30, {54.2, 60.29, 230.7}, true, {{46.6, 6.09, 32}}, {}},
        {"TesheetWbol", 26, {54.2, 60.29, 206.4}, false, {{46.6, 6.09, 28}}, {}},
        {"TESheetCHPC",
         30,
         {54.2, 60.29, 230.7},
         false,
         {{40.2, 0, 1}, {52.9, 6.09, 31}},
         {"10", "20", "50"}},
        {"TESheetZOD",
         30,
         {54.2, 60.29, 230.7},
         false,
         {{40.2, 0, 1}, {52.9, 6.09, 31}},
         {"20", "50", "100", "200"}},
        {"TEsheetGMPF",
         30,
         {54.2, 60.29, 230.7},
         true,
         {{40.2, 0, 1}, {52.9, 6.09, 31}},
         {"50", "100", "200", "500"}},
        {"TeSheetRAZUZ", 30, {54.2, 60.29, 230.7}, true, {{40.2, 0, 1}, {52.9, 6.09, 31}}, {"100", "200"}},
        {"TESheetDAZ",
         30,
         {60.1, 65.6, 236.8},
         false,
         {{52.4, 6.18, 6}, {89.4, 6.08, 26}},
         {"50", "100", "200"}},
    };
    return c;
}

// Returns a layout of the caller's own, which it may change before building, as the declaration
// test does. A name without a table throws with that name, which fails the test with a readable
// reason instead of calling an empty maker.
EntrySheetLayout make(const QString& layout) {
    const auto maker = EntrySheetLayouts::find(layout);
    if (!maker)
        throw std::runtime_error(("no table for " + layout).toStdString());
    return maker();
}

// The cell that stands for a row when its place is measured. The DAZ form has no colour cell by
// itself: colour and sex share one, so the key differs for that layout alone.
RowCellKey nameCell(const QString& layout) {
    return {layout == "TESheetDAZ" ? SheetRowCell::ColourAndSex : SheetRowCell::Colour, {}};
}

// Picks the recorded items of one control and one kind, in recorded order. A wrapped text gives
// several items under the same control, so a list is returned. The name is compared without regard
// to case.
std::vector<Entry> byControl(const ReportRecorder& rec, const QString& control, ReportItem::Kind kind) {
    std::vector<Entry> out;
    for (const Entry& e : rec.entries())
        if (e.item.control.compare(control, Qt::CaseInsensitive) == 0 && e.item.kind == kind)
            out.push_back(e);
    return out;
}

// Recorded rectangles are in report units from the page's corner; taking the margin off gives the
// band-relative millimetres used in the tables.
double mmLeft(const Entry& e) {
    return toMm(e.item.rect.left()) - margin;
}
double mmTop(const Entry& e) {
    return toMm(e.item.rect.top()) - margin;
}

// What the header shows matters here only for DAZ's counts.
SheetHeaderValues sampleHeader() {
    SheetHeaderValues v;
    v.racePoint = "Penrith";
    // Three different counts, none of which the test entries would add up to, so a value in the
    // wrong column or one counted from the rows shows at once.
    v.poolCounts = {{"50", 7}, {"100", 11}, {"200", 13}};
    return v;
}

// An entry as it comes from the database, with lower-case column names. By default it holds no
// stake at all; pools adds stakes by field name.
EntryRow bird(const QString& sex = "C", std::map<QString, QString> pools = {}) {
    EntryRow e{
        {"color", "BLUE BAR"}, {"sex", sex}, {"prefix", "NSW"}, {"ringyear", "2006"}, {"ringno", "123"}};
    // The tests write field names in capitals, but the row's keys are lower-case: POOL1 is stored
    // under "pool1".
    for (const auto& [field, text] : pools)
        e[field.toLower()] = text;
    return e;
}

// The code's form with the header and one page of entries written as the family writes them.
ReportRecorder printed(const QString& code, const std::vector<EntryRow>& entries) {
    // The lookup result is used without a test, so the code passed in must be one of the known
    // members.
    const EntrySheetMember& m = *EntrySheetMembers::find(code);
    const EntrySheetLayout l = make(m.layout);
    auto report = ReportFormBuilder::build(l.form);
    const SheetHeaderValues values = sampleHeader();
    // The fill functions return control names with their texts, and each name must belong to a
    // label of the built report. The header goes in first, the rows of the page after it.
    for (const auto& [name, text] : EntrySheetFill::header(m, l.cells, values))
        report->control<ReportLabel>(name).caption = text;
    for (const auto& [name, text] : EntrySheetFill::page(m, l.cells, values, entries))
        report->control<ReportLabel>(name).caption = text;
    // The record holds the report as it stands at this moment, so this has to come after all
    // captions.
    return ReportRecorder::record(*report);
}

// Compares the whole text, so "X" finds pool marks and not words that contain the letter.
std::vector<Entry> textsOf(const ReportRecorder& rec, const QString& text) {
    std::vector<Entry> out;
    for (const Entry& e : rec.texts())
        if (e.item.text == text)
            out.push_back(e);
    return out;
}

} // namespace

// Measures the first, second and last row of each layout, then looks for printed row numbers. The
// numbers are static texts without a control name, so they are recognised by place and value.
TEST(ClubSheets, RowsStandAtTheirTopsAndOnlyFourFormsNumberThem) {
    for (const ClubCase& c : cases()) {
        SCOPED_TRACE(c.layout.toStdString());
        const EntrySheetLayout l = make(c.layout);
        auto report = ReportFormBuilder::build(l.form);
        const int rows[] = {1, 2, c.rows};
        // The three rows get a caption here so that there is a text to measure; no entries are
        // filled in for this test.
        for (int k : rows)
            report->control<ReportLabel>(l.cells.name(k, nameCell(c.layout))).caption = "Blue Bar";
        const ReportRecorder rec = ReportRecorder::record(*report);
        for (size_t i = 0; i < 3; ++i) {
            const Entry* t = rec.text(l.cells.name(rows[i], nameCell(c.layout)));
            ASSERT_TRUE(t) << "row " << rows[i];
            // The tolerance is wider than for the rules because rows do not keep an exact pitch:
            // 54.2 + 29 × 6.09 is 230.81, while row 30 is listed at 230.7.
            EXPECT_NEAR(toMm(t->item.rect.top()) - margin, c.rowTops[i], 0.35) << "row " << rows[i];
        }
        int numbers = 0;
        // Only texts starting in the first 6.3 mm count as row numbers. Each is checked at the
        // place its own value calls for, so number 30 must stand near 230.81 where row 1 is at
        // 54.2.
        for (const Entry& e : rec.texts())
            if (e.item.control.isEmpty() && toMm(e.item.rect.left()) - margin < 6.3) {
                bool isNumber = false;
                const int n = e.item.text.toInt(&isNumber);
                if (isNumber && n >= 1 && n <= c.rows) {
                    ++numbers;
                    EXPECT_NEAR(toMm(e.item.rect.top()) - margin, c.rowTops[0] + 6.09 * (n - 1), 0.35) << n;
                }
            }
        // On forms without numbers the count must be 0, so a stray number in the left column fails
        // as well.
        EXPECT_EQ(numbers, c.rowNumbers ? c.rows : 0);
    }
}

// Collects the rules that cross the whole grid and compares them, sorted, with the expanded
// series. Shorter rules and vertical ones are left out.
TEST(ClubSheets, GridRulesComeInTheirSeries) {
    for (const ClubCase& c : cases()) {
        SCOPED_TRACE(c.layout.toStdString());
        const ReportRecorder rec = ReportRecorder::record(*ReportFormBuilder::build(make(c.layout).form));
        std::vector<double> across;
        // A rule counts if it is level, starts at the band's left edge and ends 184.4 mm to the
        // right. The start is taken from p1, so a rule drawn from right to left would not be
        // collected.
        for (const Entry& e : rec.entries())
            if (e.item.kind == ReportItem::Kind::Line && e.item.p1.y() == e.item.p2.y() &&
                std::abs(toMm(e.item.p1.x()) - margin) < 0.05 &&
                std::abs(toMm(e.item.p2.x()) - margin - 184.4) < 0.05)
                across.push_back(toMm(e.item.p1.y()) - margin);
        std::vector<double> want;
        for (const Series& s : c.across)
            for (int k = 0; k < s.count; ++k)
                want.push_back(s.first + s.pitch * k);
        // Recorded order follows the form's items, not the height on the page, so the tops are
        // sorted before they are paired with the series.
        std::sort(across.begin(), across.end());
        // The sizes must agree before the loop, which indexes both lists by the same i.
        ASSERT_EQ(across.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_NEAR(across[i], want[i], 0.01) << i;
    }
}

// Proves that wrapping a declaration into its box loses no word: the recorded lines are joined
// again and compared with the text in the layout. Two layouts have no wrapped block and are
// handled by themselves.
TEST(ClubSheets, DeclarationsPrintEveryWord) {
    for (const ClubCase& c : cases()) {
        SCOPED_TRACE(c.layout.toStdString());
        EntrySheetLayout l = make(c.layout);
        QStringList blocks;
        for (FormItem& i : l.form.items)
            if (i.kind == FormKind::Lines) {
                // The block gets a name of the test's own, and this before the report is built,
                // because its printed lines are later found by control name.
                i.name = QStringLiteral("Declaration%1").arg(blocks.size());
                blocks << i.text;
            }
        const ReportRecorder rec = ReportRecorder::record(*ReportFormBuilder::build(l.form));
        if (c.layout == "TESheetDAZ") {
            // Its box holds one line, too short for the sentence: it prints whole on that line.
            EXPECT_TRUE(blocks.isEmpty());
            int lines = 0;
            for (const Entry& e : rec.texts())
                if (e.item.text.startsWith("All disputes")) {
                    ++lines;
                    EXPECT_EQ(e.item.text,
                              "All disputes of whatever kind arising shall be decided by the Board, "
                              "whose decision shall be final.");
                    EXPECT_TRUE(e.item.font.bold && e.item.font.italic);
                    EXPECT_NEAR(toMm(e.item.rect.left()) - margin, 12.7, 0.01);
                    // The single line has to end above 271.2 mm.
                    EXPECT_LE(toMm(e.item.rect.bottom()) - margin, 271.2) << "inside the band";
                    EXPECT_TRUE(e.item.clip.isNull()) << "not cut";
                }
            EXPECT_EQ(lines, 1);
            continue;
        }
        if (c.layout == "TeSheetRAZUZ") {
            EXPECT_TRUE(blocks.isEmpty()) << "a form without a declaration";
            continue;
        }
        ASSERT_EQ(blocks.size(), 1);
        QStringList printed;
        // Each printed line is trimmed and the lines are joined by one blank; simplified() then
        // evens out the spacing on both sides, so only the words and their order are compared.
        for (const Entry& e : byControl(rec, "Declaration0", ReportItem::Kind::Text))
            printed << e.item.text.trimmed();
        EXPECT_EQ(printed.join(' ').simplified(), blocks[0].simplified());
        // At least two lines, so the block really was wrapped and the comparison above covers a
        // line break.
        EXPECT_GE(printed.size(), 2);
    }
}

// Year and ring number are right-aligned: a short and a long text in the same column must end at
// the same edge. Rows 1 and 2 carry the short and the long one.
TEST(ClubSheets, YearAndNumberEndAtFixedRightEdges) {
    struct Edge {
        QString layout;
        double year, number;
    };
    const Edge edges[] = {
        {"TESheetBRPF", 25.4, 48.2}, {"TeSheetVoviz", 25.4, 48.2}, {"TesheetWbol", 31.8, 54.5}};
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.layout.toStdString());
        const EntrySheetLayout l = make(edge.layout);
        auto report = ReportFormBuilder::build(l.form);
        const QString year1 = l.cells.name(1, {SheetRowCell::Year, {}}),
                      year2 = l.cells.name(2, {SheetRowCell::Year, {}});
        const QString no1 = l.cells.name(1, {SheetRowCell::Number, {}}),
                      no2 = l.cells.name(2, {SheetRowCell::Number, {}});
        report->control<ReportLabel>(year1).caption = "07";
        report->control<ReportLabel>(year2).caption = "2007";
        report->control<ReportLabel>(no1).caption = "5";
        // Twelve characters, far wider than "5", must neither push the right edge outwards nor
        // shrink the font, which stays at 8 for all four cells.
        report->control<ReportLabel>(no2).caption = "123456789012";
        const ReportRecorder rec = ReportRecorder::record(*report);
        for (const auto& [name, right] :
             {std::pair{year1, edge.year}, {year2, edge.year}, {no1, edge.number}, {no2, edge.number}}) {
            const Entry* t = rec.text(name);
            ASSERT_TRUE(t) << name.toStdString();
            EXPECT_NEAR(toMm(t->item.rect.right()) - margin, right, 0.01) << t->item.text.toStdString();
            EXPECT_DOUBLE_EQ(t->item.font.size, 8);
        }
        EXPECT_LT(rec.text(no2)->item.rect.left(), rec.text(no1)->item.rect.left())
            << "a longer ring grows left";
    }
}

// Describes both layouts item by item as text, takes the title line out of each, and requires the
// rest to be equal in content and order. A change to one of the two tables therefore has to be
// made in the other as well.
TEST(ClubSheets, VovizIsBrpfUnderATitleCellOfItsOwn) {
    const EntrySheetLayout brpf = make("TESheetBRPF"), voviz = make("TeSheetVoviz");
    // One string per item: name, kind, left, top, width, text and font size. Other properties of
    // an item are not compared here.
    const auto describe = [](const EntrySheetLayout& l) {
        QStringList out;
        for (const FormItem& i : l.form.items)
            out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                       .arg(i.name)
                       .arg(int(i.kind))
                       .arg(i.left, 0, 'f', 2)
                       .arg(i.top, 0, 'f', 2)
                       .arg(i.width, 0, 'f', 2)
                       .arg(i.text)
                       .arg(i.font ? i.font->size : 0);
        return out;
    };
    QStringList a = describe(brpf), b = describe(voviz);
    // Begins with a blank because this title has no control name, so the first field is empty. The
    // numbers are kind 0, left 34.90, top 6.30 and width 0.00, with font size 14 at the end.
    const QString brpfTitle = " 0 34.90 6.30 0.00 DIZARIR RACING PIGEON FEDERATION INC. 14";
    const QString vovizTitle = "QRLabel1 0 54.00 6.30 0.00 VOVIZ RACING PIGEON CLUB 14";
    // removeOne takes out an exact match and returns false without one, so this also checks the
    // title's place, text and font size. The filter prints the near misses.
    ASSERT_TRUE(a.removeOne(brpfTitle)) << a.filter("DIZARIR").join('\n').toStdString();
    ASSERT_TRUE(b.removeOne(vovizTitle)) << b.filter("VOVIZ").join('\n').toStdString();
    EXPECT_EQ(a, b) << "the same form otherwise";
    // The title cell is what lets a member code write a title of its own. The BRPF layout must not
    // have one, as its title is fixed text.
    EXPECT_EQ(voviz.cells.header.at(SheetHeader::Title), "QRLabel1");
    EXPECT_FALSE(brpf.cells.header.contains(SheetHeader::Title));
}

// Finds the emblem and the box around it in the record and compares their places, sizes and
// drawing order. The box is recognised by its corner at 8.5, 4.2, since a form may hold other
// rectangles.
TEST(ClubSheets, RazuzEmblemStandsInItsBox) {
    const ReportRecorder rec = ReportRecorder::record(*ReportFormBuilder::build(make("TeSheetRAZUZ").form));
    int art = -1, box = -1;
    for (size_t i = 0; i < rec.entries().size(); ++i) {
        const ReportItem& it = rec.entries()[i].item;
        if (it.kind == ReportItem::Kind::Art) {
            EXPECT_EQ(art, -1) << "one emblem";
            art = int(i);
            // The emblem stands 2.1 mm inside the box: 10.6 against 8.5 on the left, and 42.6
            // against 44.7 on the right.
            EXPECT_NEAR(toMm(it.rect.left()) - margin, 10.6, 0.01);
            EXPECT_NEAR(toMm(it.rect.top()) - margin, 6.3, 0.01);
            EXPECT_NEAR(toMm(it.rect.width()), 32.0, 0.01);
            EXPECT_NEAR(toMm(it.rect.height()), 21.4, 0.01);
            ASSERT_TRUE(it.art);
            // The picture's own proportion is 1.5, checked apart from the 32.0 by 21.4 mm it is
            // drawn into.
            EXPECT_NEAR(it.art->size().width() / it.art->size().height(), 117.0 / 78.0, 1e-9);
        }
        if (it.kind == ReportItem::Kind::Rect && std::abs(toMm(it.rect.left()) - margin - 8.5) < 0.01 &&
            std::abs(toMm(it.rect.top()) - margin - 4.2) < 0.01) {
            box = int(i);
            EXPECT_NEAR(toMm(it.rect.width()), 36.2, 0.01);
            EXPECT_NEAR(toMm(it.rect.height()), 25.7, 0.01);
        }
    }
    // Both must have been found before the order is compared: a box left at -1 would count as
    // drawn before the emblem.
    ASSERT_GE(art, 0);
    ASSERT_GE(box, 0);
    EXPECT_LT(box, art) << "the box's white inside would hide the emblem";
}

// For each form with pool columns, prints one entry per column with only that column's stake. The
// marks then run diagonally, entry 1 in the first column, entry 2 in the second, so a mark in the
// wrong row or column is caught.
TEST(ClubSheets, EachPoolMarkStandsUnderItsOwnHeading) {
    struct Column {
        QString field, stake, heading;
        // Millimetres from the band's left. The mark must lie wholly between the edges, while of
        // the heading only the left end is checked.
        double from, to; // the column's edges
    };
    struct PoolCase {
        QString code;
        std::vector<Column> columns;
    };
    const PoolCase cases[] = {
        {"CHPC",
         {{"POOL5", "10", "10c", 133.3, 146.1},
          {"POOL6", "20", "20c", 146.1, 158.8},
          {"POOL1", "50", "50c", 158.8, 171.4}}},
        {"ZOD",
         {{"POOL6", "20", "20c", 133.3, 146.1},
          {"POOL1", "50", "50c", 146.1, 158.8},
          {"POOL2", "100", "$1", 158.8, 171.4},
          {"POOL3", "200", "$2", 171.4, 184.7}}},
        // Under Federation: the Club columns carry no marks.
        {"GMPF",
         {{"POOL1", "50", "50c", 152.4, 158.8},
          {"POOL2", "100", "$1", 158.8, 165.1},
          {"POOL3", "200", "$2", 165.1, 171.4},
          {"POOL8", "500", "$5", 171.4, 177.8}}},
        {"RAZUZ", {{"POOL2", "100", "$1", 152.4, 163.0}, {"POOL3", "200", "$2", 163.0, 173.6}}},
        {"DAZ",
         {{"POOL1", "50", "50c", 152.4, 163.0},
          {"POOL2", "100", "$1.00", 163.0, 173.6},
          {"POOL3", "200", "$2.00", 173.6, 184.7}}},
    };
    for (const PoolCase& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        const EntrySheetLayout l = make(EntrySheetMembers::find(c.code)->layout);
        std::vector<EntryRow> entries;
        for (const Column& col : c.columns)
            entries.push_back(bird("H", {{col.field, col.stake}}));
        const ReportRecorder rec = printed(c.code, entries);
        const auto marks = textsOf(rec, "X");
        // Exactly as many marks as entries: a stake that marked two columns, or none, would change
        // the number.
        ASSERT_EQ(marks.size(), c.columns.size()) << "one mark per entry";
        for (size_t i = 0; i < c.columns.size(); ++i) {
            const Column& col = c.columns[i];
            SCOPED_TRACE(col.stake.toStdString());
            const int row = int(i) + 1;
            const Entry* mark = rec.text(l.cells.name(row, poolCell(col.stake)));
            ASSERT_TRUE(mark);
            EXPECT_EQ(mark->item.text, "X");
            EXPECT_GT(mmLeft(*mark), col.from);
            EXPECT_LT(toMm(mark->item.rect.right()) - margin, col.to);
            // The mark's height is compared with the name cell of the same row, so this holds for
            // each form whatever its row tops are.
            const double rowTop =
                toMm(rec.text(l.cells.name(row, nameCell(l.form.name)))->item.rect.top()) - margin;
            EXPECT_NEAR(mmTop(*mark), rowTop, 0.01) << "in the entry's own row";
            EXPECT_DOUBLE_EQ(mark->item.font.size, 10);
            bool headed = false;
            // The same heading text may stand more than once on a form, so one is enough if it is
            // static text, lies above 58 mm and starts between the column's edges.
            for (const Entry& h : textsOf(rec, col.heading))
                headed |=
                    h.item.control.isEmpty() && mmTop(h) < 58 && mmLeft(h) > col.from && mmLeft(h) < col.to;
            EXPECT_TRUE(headed) << "its heading " << col.heading.toStdString() << " stands above it";
        }
    }

    // Whatever pools the entries hold, these forms mark none.
    std::map<QString, QString> everyPool;
    const std::pair<const char*, const char*> stakes[] = {
        {"POOL1", "50"}, {"POOL2", "100"}, {"POOL3", "200"},  {"POOL5", "10"},    {"POOL6", "20"},
        {"POOL7", "30"}, {"POOL8", "500"}, {"POOL9", "1000"}, {"POOL10", "2000"}, {"POOL11", "150"}};
    for (const auto& [field, stake] : stakes)
        everyPool[field] = stake;
    // The codes whose forms have no marking columns. Both entries hold every stake, so any mark
    // that could be made would appear.
    for (const QString code : {"BRPF", "COL", "CIPC", "GPF", "CAS", "HSHAM", "WBOL"}) {
        SCOPED_TRACE(code.toStdString());
        const ReportRecorder rec = printed(code, {bird("C", everyPool), bird("H", everyPool)});
        EXPECT_TRUE(textsOf(rec, "X").empty());
        // Without this an empty page would pass too, as it has no marks either.
        EXPECT_EQ(textsOf(rec, "BLUE BAR").size(), 2u) << "the entries are printed";
    }
}

// Two forms that write the sex differently: ZOD as a word in a cell of its own, DAZ as the letter
// behind the colour. The second half also checks that DAZ's pool counts come from the header
// values and not from the rows on the page.
TEST(ClubSheets, ZodSexWordsAndDazJoinedCellsAndCounts) {
    const EntrySheetLayout zod = TESheetZOD();
    const ReportRecorder z = printed("ZOD", {bird("C"), bird("H"), bird("U"), bird("")});
    // Only "C" becomes Cock; "H", "U" and an empty sex all print as Hen.
    const char* words[] = {"Cock", "Hen", "Hen", "Hen"};
    for (int k = 1; k <= 4; ++k) {
        const Entry* sex = z.text(zod.cells.name(k, {SheetRowCell::Sex, {}}));
        ASSERT_TRUE(sex) << k;
        EXPECT_EQ(sex->item.text, words[k - 1]) << k;
        EXPECT_NEAR(mmLeft(*sex), 100.3, 0.01);
    }

    const EntrySheetLayout daz = TESheetDAZ();
    // None of these entries holds a stake, yet 7, 11 and 13 must be printed, the same for 31
    // entries as for one.
    std::vector<EntryRow> many(31, bird("H"));
    many[0] = bird("C");
    const ReportRecorder first = printed("DAZ", many);
    const ReportRecorder second = printed("DAZ", {bird("C")});
    const Entry* joined = first.text(daz.cells.name(1, {SheetRowCell::ColourAndSex, {}}));
    ASSERT_TRUE(joined);
    EXPECT_EQ(joined->item.text, "BLUE BAR C");
    EXPECT_EQ(joined->item.control, "QRLabel231");
    EXPECT_NEAR(mmLeft(*joined), 79.4, 0.01);
    EXPECT_NEAR(mmTop(*joined), 60.1, 0.35);
    const std::tuple<const char*, const char*, double> counts[] = {
        {"QRLabel206", "7", 154.5}, {"QRLabel207", "11", 165.1}, {"QRLabel208", "13", 175.7}};
    for (const auto& [name, value, left] : counts)
        for (const ReportRecorder* rec : {&first, &second}) {
            const Entry* count = rec->text(name);
            ASSERT_TRUE(count) << name;
            EXPECT_EQ(count->item.text, value) << name;
            EXPECT_NEAR(mmLeft(*count), left, 0.01);
            EXPECT_NEAR(mmTop(*count), 242.9, 0.01);
        }
}

// Prints the three codes with the same two entries, checks the title line of each and compares
// everything else. BRPF's title is fixed text without a control name; the other two are written
// into QRLabel1.
TEST(ClubSheets, BrpfColAndCipcDifferOnlyInTheirTitleLine) {
    struct Title {
        QString code, control, text;
        double left;
    };
    const Title titles[] = {{"BRPF", "", "DIZARIR RACING PIGEON FEDERATION INC.", 34.9},
                            {"COL", "QRLabel1", "VOVIZ RACING PIGEON CLUB", 54.0},
                            {"CIPC", "QRLabel1", "VOVIZ INVITATION HOMING CLUB", 54.0}};
    QStringList others[3];
    for (int i = 0; i < 3; ++i) {
        const Title& t = titles[i];
        SCOPED_TRACE(t.code.toStdString());
        const ReportRecorder rec = printed(t.code, {bird("C"), bird("H")});
        int found = 0;
        for (const Entry& e : rec.texts()) {
            // Every text at 6.3 mm is taken for the title, so a second text at that height fails
            // both on its wording and on the count.
            if (std::abs(mmTop(e) - 6.3) < 0.01) {
                ++found;
                EXPECT_EQ(e.item.text, t.text);
                EXPECT_EQ(e.item.control, t.control);
                EXPECT_NEAR(mmLeft(e), t.left, 0.01);
                EXPECT_DOUBLE_EQ(e.item.font.size, 14);
                continue;
            }
            // The control name is left out, so only what can be seen on paper is compared: text,
            // place and size. The order of the texts counts as well.
            others[i] << QStringLiteral("%1 %2 %3 %4")
                             .arg(e.item.text)
                             .arg(e.item.rect.left())
                             .arg(e.item.rect.top())
                             .arg(e.item.font.size);
        }
        EXPECT_EQ(found, 1);
    }
    EXPECT_EQ(others[0], others[1]);
    EXPECT_EQ(others[0], others[2]);
}
