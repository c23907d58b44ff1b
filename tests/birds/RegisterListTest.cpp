// The register's list kept without reading it again: Locate through the sorted index lands where
// the scan lands, and the rows a save or delete refreshes leave the list as a requery would.
#include "RegisterFixture.h"

#include "Query.h"
#include "TEditAlign.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

const char* const ListOrder = "select * from birds order by prefix, ringyear, number";

// Rings whose order and case the index must get right: case twins ("nl" stored before "NL"),
// letters beyond ASCII, a NULL year, numbers that begin with one another.
void addRings(BirdLoft& loft) {
    loft.addBird("nl", "20", "5");
    loft.addBird("GB", "20", "10");
    loft.addBird("GB", "20", "1");
    loft.addBird("gb", "20", "2");
    loft.addBird("GB", "21", "1");
    loft.addBird("GB", "2", "9");
    loft.addBird("NL", "20", "5");
    loft.addBird("GÖ", "20", "4");
    loft.addBird("gö", "20", "3");
    loft.addBird(QString::fromUtf8("THA\u0301P"), "20", "6"); // pasted from a source that sends the accent apart
    loft.db.ExecSQL("insert into birds (prefix, number) values ('BE', '7')");
}

struct LocateCase {
    const char* name;
    const char* fields;
    QVariantList values;
    bool partial;
    bool found;
};

class LocateIndexCases : public ::testing::TestWithParam<LocateCase> {};

TEST_P(LocateIndexCases, LandOnTheRowTheScanLandsOn) {
    BirdLoft loft;
    addRings(loft);
    Query scan(loft.db), indexed(loft.db);
    scan.setSQL(ListOrder);
    indexed.setSQL(ListOrder);
    indexed.setLocateIndex("prefix;ringyear;number");
    scan.Open();
    indexed.Open();
    const LocateCase& c = GetParam();
    // Twice: the second search runs on the index the first one built.
    for (int start : {4, 8}) {
        scan.setRecNo(start);
        indexed.setRecNo(start);
        const bool byScan = scan.Locate(c.fields, c.values, c.partial);
        EXPECT_EQ(byScan, c.found);
        EXPECT_EQ(indexed.Locate(c.fields, c.values, c.partial), byScan);
        EXPECT_EQ(indexed.RecNo(), scan.RecNo()) << "from row " << start;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LocateIndexCases,
    ::testing::Values(LocateCase{"PrefixInOtherCase", "prefix", {"gb"}, true, true},
                      LocateCase{"PrefixBeginning", "prefix", {"G"}, true, true},
                      LocateCase{"EmptyPrefix", "prefix", {""}, true, true},
                      LocateCase{"MissingPrefix", "prefix", {"X"}, true, false},
                      LocateCase{"YearBeginning", "prefix;ringyear", {"GB", "2"}, true, true},
                      LocateCase{"NullYearBeginsWithNothing", "prefix;ringyear", {"BE", ""}, true, false},
                      LocateCase{"NullYearEqualsEmpty", "prefix;ringyear", {"BE", ""}, false, true},
                      LocateCase{"EmptyYearOfEveryRing", "prefix;ringyear;number", {"", "", "9"}, true, true},
                      LocateCase{"MissingYear", "prefix;ringyear", {"BE", "1"}, true, false},
                      LocateCase{"NumberBeginning", "prefix;ringyear;number", {"gb", "20", "1"}, true, true},
                      LocateCase{"EveryPartBeginning", "prefix;ringyear;number", {"G", "2", "1"}, true, true},
                      LocateCase{"SecondOfTheGroups", "prefix;ringyear;number", {"g", "2", "2"}, true, true},
                      LocateCase{"CaseTwinsByListOrder", "prefix;ringyear;number", {"NL", "20", "5"}, true, true},
                      LocateCase{"BeyondAscii", "prefix;ringyear;number", {"gÖ", "20", ""}, true, true},
                      LocateCase{"MissingNumber", "prefix;ringyear;number", {"GB", "20", "3"}, true, false},
                      LocateCase{"ExactRing", "prefix;ringyear;number", {"gb", "20", "1"}, false, true},
                      LocateCase{"ExactIsNotABeginning", "prefix", {"G"}, false, false},
                      LocateCase{"ExactCaseTwins", "prefix;ringyear;number", {"nl", "20", "5"}, false, true},
                      LocateCase{"NotLeadingFields", "ringyear;number", {"21", "1"}, true, true},
                      LocateCase{"DecomposedByComposedBeginning", "prefix", {QString::fromUtf8("th\u00E1")}, true, true},
                      LocateCase{"DecomposedByComposedRing", "prefix;ringyear;number",
                                 {QString::fromUtf8("TH\u00C1P"), "20", "6"}, false, true},
                      LocateCase{"ComposedIsNotTheBareLetter", "prefix", {"THAP"}, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Every row's values and the current row, to compare with the list read afresh.
struct ListState {
    QStringList rows;
    int recNo = 0;
    bool operator==(const ListState&) const = default;
};

ListState stateOf(Query& q) {
    ListState s;
    for (int r = 0; r < q.RecordCount(); ++r) {
        QStringList values;
        for (int c = 0; c < q.FieldCount(); ++c)
            values << q.displayTextAt(r, c);
        s.rows << values.join("|");
    }
    s.recNo = q.RecNo();
    return s;
}

void PrintTo(const ListState& s, std::ostream* os) {
    *os << "row " << s.recNo << " of\n" << s.rows.join("\n").toStdString();
}

class RegisterRefresh : public RegisterTest {
protected:
    // The list as the window left it, and as a requery with the same search gives it.
    void expectAsRequeried(TEditPigeon& f, const char* step, bool searchGoto) {
        const ListState kept = stateOf(*f.Query1);
        f.Query1->Requery();
        if (searchGoto)
            f.Query1->Locate("prefix;ringyear;number", {f.GotoPrefix, f.GotoRingYear, f.GotoNumber});
        else
            f.Query1->setRecNo(kept.recNo);
        EXPECT_EQ(kept, stateOf(*f.Query1)) << step;
    }

    void save(TEditPigeon& f) {
        dialogs->expectMessage("Save this entry?", mrYes);
        f.NotesExit();
    }
};

TEST_F(RegisterRefresh, SaveAndDeleteLeaveTheListAsARequery) {
    addRings(loft);
    loft.db.ExecSQL("update birds set status = '2'");
    showRegister([&](TEditPigeon& f) {
        find(f, "GB", "20", "1");
        f.BirdName->setText("Named");
        save(f);
        expectAsRequeried(f, "edited bird", true);

        find(f, "GB", "21", "1");
        f.Prefix->setText("AA");
        save(f);
        expectAsRequeried(f, "changed ring moves to the top", true);

        f.OutlookButton2Click();
        f.Prefix->setText("GB");
        f.RingYear->setText("20");
        f.RingNo->setText("3");
        f.Status->setCurrentIndex(2);
        save(f);
        expectAsRequeried(f, "new bird", true);

        f.ComboBox1->setCurrentIndex(3); // STOCK
        f.PDJButton8Click();
        find(f, "GB", "20", "10");
        f.Status->setCurrentIndex(0); // LOST: the filter hides it now
        save(f);
        expectAsRequeried(f, "saved bird hidden by the filter", true);
        EXPECT_EQ(f.Edit1->text().toInt(), f.Query1->RecordCount());

        find(f, "GB", "2", "9");
        dialogs->expectMessage("Are you sure you want to delete GB-2-9", mrYes);
        f.Button33Click();
        expectAsRequeried(f, "deleted bird", false);
        EXPECT_EQ(f.Edit1->text().toInt(), f.Query1->RecordCount());

        find(f, "gö", "20", "3");
        f.Status->setCurrentIndex(2);
        f.Prefix->setText("ZZ");
        save(f);
        expectAsRequeried(f, "changed ring moves to the end", true);
        find(f, "ZZ", "20", "3");
        EXPECT_EQ(f.Prefix->text(), "ZZ") << "the index follows the refreshed rows";

        // Typed composed, the ring stored with its accent apart is found and shown composed; saved
        // with its ring left as it was, it keeps the stored form other tables know it by.
        find(f, QString::fromUtf8("th\u00E1p"), "20", "6");
        EXPECT_EQ(f.RingNo->text(), "6");
        EXPECT_EQ(f.Prefix->text(), QString::fromUtf8("TH\u00C1P"));
        save(f);
        expectAsRequeried(f, "saved with its ring as stored", true);
        EXPECT_EQ(loft.count("select count(*) from birds where prefix = ? collate binary",
                             {QString::fromUtf8("THA\u0301P")}), 1);
    });
}

} // namespace
