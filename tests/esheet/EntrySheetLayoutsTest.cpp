// Every layout table in the program against the directory and the members that print on it. A new
// table is covered here as soon as its maker is registered in the directory.
#include "EntrySheetLayouts.h"
#include "EntrySheetMembers.h"
#include "FormTableCheck.h"
#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(EntrySheetLayouts, DirectoryAndMembersAgree) {
    const auto& dir = EntrySheetLayouts::all();
    EXPECT_EQ(dir.size(), 25u);
    QSet<QString> codes;
    for (const auto& e : dir)
        for (const QString& code : e.codes) {
            // A code may stand under one layout only, otherwise the lookup of its table would
            // depend on the order of the directory.
            EXPECT_FALSE(codes.contains(code)) << code.toStdString();
            codes.insert(code);
            const EntrySheetMember* m = EntrySheetMembers::find(code);
            // Stops before the member is read. The layout name and the row count are kept in both
            // lists, and the two checks below hold them together.
            ASSERT_TRUE(m) << code.toStdString();
            EXPECT_EQ(m->layout, e.layoutClass) << code.toStdString();
            EXPECT_EQ(m->rows, e.rows) << code.toStdString();
        }
    // No repeats, 31 codes found among the members and 31 members in all: neither list can hold a
    // code the other lacks. With 25 layouts, some serve several codes.
    EXPECT_EQ(codes.size(), 31);
    EXPECT_EQ(EntrySheetMembers::all().size(), 31u);
    EXPECT_EQ(EntrySheetLayouts::find("TNoSuchSheet"), nullptr);
    EXPECT_EQ(EntrySheetMembers::find("vha"), nullptr) << "codes compare with letter case";
}

// The shared checks, R, and every cell each member on the layout writes.
TEST(EntrySheetLayouts, EveryLandedTableHoldsWhatItsMembersWrite) {
    // Counts the tables actually checked, so an entry passed over for want of a maker fails the
    // comparison at the end.
    int landed = 0;
    for (const auto& e : EntrySheetLayouts::all()) {
        if (!e.make)
            continue;
        ++landed;
        SCOPED_TRACE(e.layoutClass.toStdString());
        const EntrySheetLayout l = e.make();
        EXPECT_EQ(l.form.name, e.layoutClass);
        EXPECT_EQ(l.cells.rows, e.rows);
        // The number of grid rows must be right before the loops below ask for a cell in each of
        // them.
        ASSERT_EQ(l.cells.grid.size(), size_t(e.rows));
        EXPECT_EQ(FormTableCheck::problems(l.form, l.cells.allNames()), QStringList());
        for (const QString& code : e.codes) {
            SCOPED_TRACE(code.toStdString());
            const EntrySheetMember& m = *EntrySheetMembers::find(code);
            for (SheetHeader h : m.header)
                EXPECT_TRUE(l.cells.header.count(h)) << "header cell " << int(h);
            // One direction only: a layout may have a title cell that a member leaves as it is.
            EXPECT_TRUE(l.cells.header.count(SheetHeader::Title) || !m.title) << "a title needs its cell";
            for (const PoolMark& p : m.poolCounts)
                EXPECT_TRUE(l.cells.poolCounts.count(p.stake)) << p.stake.toStdString();
            // Checked row by row, because a gap in a label list may affect a single row of a
            // column.
            for (int k = 1; k <= e.rows; ++k) {
                for (const RowCellFill& c : m.rowCells)
                    EXPECT_FALSE(l.cells.name(k, {c.cell, {}}).isEmpty()) << "row " << k << " cell " << int(c.cell);
                for (const PoolMark& p : m.pools)
                    EXPECT_FALSE(l.cells.name(k, poolCell(p.stake)).isEmpty())
                        << "row " << k << " pool " << p.stake.toStdString();
            }
        }
    }
    EXPECT_EQ(landed, 25) << "every layout of the directory has its table";
}

} // namespace
