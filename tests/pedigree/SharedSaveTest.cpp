// One bird save serves the register's Save and the pedigree dialog's Continue; the same table of
// cases runs through both windows, each with its own differences.
#include "PedEditFixture.h"

#include <QPlainTextEdit>
#include <algorithm>

namespace {

enum class Caller { Register, Dialog };

struct SheetRow {
    const char* table;
    const char* season;
    QVariant lost;
    const char* color;
    const char* sex;
};

// What one caller's save leaves.
struct Outcome {
    std::optional<QString> seasonOffered; // the season box's default; none: no box
    QStringList racessheet, rssheet2;     // the ring's rows, "season|Lost|color|sex|sire|dam"
    QString lostfrom;                     // the bird's note after the save
};

struct SaveCase {
    const char* name;
    QDate today;
    const char* prefix;
    const char* year;
    const char* number;
    QMap<QString, QVariant> stored; // the bird's columns before; empty: a new bird
    std::vector<SheetRow> sheets;
    int status;
    Outcome reg, dlg;
};

const QString Null = "<null>";

const SaveCase Cases[] = {
    // color and sex of racessheet follow the register's save; the dialog writes Lost only.
    {"InjuredInTwoSeasons",
     QDate(2024, 5, 1),
     "GB",
     "20",
     "7",
     {{"status", "1"}, {"color", "RC"}, {"sex", "H"}, {"lostfrom", "Flown 300"}},
     {{"racessheet", "2020", {}, "RC", "H"},
      {"racessheet", "2021", {}, "RC", "H"},
      {"rssheet2", "2020", {}, "", ""},
      {"rssheet2", "2021", {}, "", ""}},
     7,
     {std::nullopt,
      {"2020|I|BB|C|<null>|<null>", "2021|I|BB|C|<null>|<null>"},
      {"2020|I|<null>|<null>|<null>|<null>", "2021|I|<null>|<null>|<null>|<null>"},
      "Flown 300 Injured"},
     {std::nullopt,
      {"2020|I|RC|H|<null>|<null>", "2021|I|RC|H|<null>|<null>"},
      {"2020|I|<null>|<null>|<null>|<null>", "2021|I|<null>|<null>|<null>|<null>"},
      "Flown 300"}},
    // One box; the dialog's new rows hold bird and season only.
    {"NewRacingBird",
     QDate(2024, 5, 1),
     "GB",
     "24",
     "5",
     {},
     {},
     1,
     {"2024", {"2024|<null>|BB|C|--|--"}, {"2024|<null>|BB|C|--|--"}, ""},
     {"2024",
      {"2024|<null>|<null>|<null>|<null>|<null>"},
      {"2024|<null>|<null>|<null>|<null>|<null>"},
      Null}},
    // The register checks rssheet2 on its own; the dialog only after racessheet lacked a row.
    {"RacingSheetRowWithoutArrivalRow",
     QDate(2024, 5, 1),
     "GB",
     "20",
     "8",
     {{"status", "1"}},
     {{"racessheet", "2023", {}, "", ""}},
     1,
     {"2024", {"2023|<null>|BB|C|<null>|<null>"}, {"2024|<null>|BB|C|--|--"}, ""},
     {std::nullopt, {"2023|<null>|<null>|<null>|<null>|<null>"}, {}, Null}},
    // The offers differ outside 2000-2099: "20" + two digits against the short date's year.
    {"DefaultSeasonsIn1999",
     QDate(1999, 12, 31),
     "GB",
     "99",
     "1",
     {},
     {},
     1,
     {"2099", {"2099|<null>|BB|C|--|--"}, {"2099|<null>|BB|C|--|--"}, ""},
     {"1999",
      {"1999|<null>|<null>|<null>|<null>|<null>"},
      {"1999|<null>|<null>|<null>|<null>|<null>"},
      Null}},
};

class SharedSave : public PedEditTest, public ::testing::WithParamInterface<std::tuple<SaveCase, Caller>> {
protected:
    // Saves the case's bird through one window as BB, COCK and the case's status, the season box
    // (when shown) cancelled so that its offer is used.
    void save(const SaveCase& c, Caller caller, bool expectBox) {
        if (caller == Caller::Register) {
            reg->FormShow();
            if (!c.stored.isEmpty()) {
                reg->JumpToBird(QString("%1-%2-%3").arg(c.prefix, c.year, c.number));
            } else {
                reg->OutlookButton2Click();
                reg->Prefix->setText(c.prefix);
                reg->RingYear->setText(c.year);
                reg->RingNo->setText(c.number);
            }
            reg->Color->setEditText("BB");
            reg->Sex->setCurrentIndex(0);
            reg->Status->setCurrentIndex(c.status);
            dialogs->expectMessage("Save this entry?", mrYes);
            if (expectBox)
                dialogs->expectInputCancel("Enter a four digit season:");
            reg->NotesExit();
        } else {
            showDialog(c.prefix, c.year, c.number, [&](TPedAddBird& d) {
                d.Color->setEditText("BB");
                d.Sex->setCurrentIndex(0);
                d.Status->setCurrentIndex(c.status);
                if (expectBox)
                    dialogs->expectInputCancel("Enter a four digit season:");
                d.PDJButton6Click();
            });
        }
    }
};

TEST_P(SharedSave, OneSaveWithEachCallersDifferences) {
    const auto& [c, caller] = GetParam();
    const Outcome& want = caller == Caller::Register ? c.reg : c.dlg;
    Clock::setNow(QDateTime(c.today, QTime(12, 0)));
    if (!c.stored.isEmpty())
        loft.addBird(c.prefix, c.year, c.number, c.stored);
    const QString ring = QString("%1-%2-%3").arg(c.prefix, c.year, c.number);
    for (const SheetRow& r : c.sheets)
        addSheetRow(r.table, ring, r.season, r.lost, r.color, r.sex);

    save(c, caller, want.seasonOffered.has_value());

    if (want.seasonOffered) {
        const auto& shown = dialogs->shown();
        const auto box = std::find_if(shown.begin(), shown.end(),
                                      [](const auto& p) { return p.kind == ScriptedDialogs::Kind::Input; });
        ASSERT_NE(box, shown.end());
        EXPECT_EQ(box->caption, "Which season should this pigeon be added to.");
        EXPECT_EQ(box->detail, *want.seasonOffered);
    }
    EXPECT_EQ(sheetRows("racessheet", ring), want.racessheet);
    EXPECT_EQ(sheetRows("rssheet2", ring), want.rssheet2);
    EXPECT_EQ(count("select count(*) from birds"), 1);
    EXPECT_EQ(birdValue(ring, "status"), QString::number(c.status));
    EXPECT_EQ(birdValue(ring, "color"), "BB");
    EXPECT_EQ(birdValue(ring, "sex"), "C");
    EXPECT_EQ(birdValue(ring, "lostfrom"), want.lostfrom);
    // The dialog leaves the pictures alone: a bird it creates has none recorded.
    EXPECT_EQ(birdValue(ring, "picture1"), caller == Caller::Register ? "c:\\" : Null);
    const QString expectedNum = QString::number(QString(c.number).toInt());
    EXPECT_EQ(birdValue(ring, "ringnoNum"), expectedNum);
}

INSTANTIATE_TEST_SUITE_P(Table, SharedSave,
                         ::testing::Combine(::testing::ValuesIn(Cases),
                                            ::testing::Values(Caller::Register, Caller::Dialog)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Caller::Register ? "_Register" : "_Dialog");
                         });

// The dialog's save is all or nothing: a failure in its last statement leaves every table as it was.
TEST_F(PedEditTest, DialogSaveFailingInItsLastStatementWritesNothing) {
    loft.addBird("GB", "20", "7", {{"status", "2"}});
    addSheetRow("racessheet", "GB-20-7", "2020", "S");
    addSheetRow("rssheet2", "GB-20-7", "2020", "S");
    loft.db.ExecSQL(
        "create trigger fail_insert before insert on rssheet2 begin select raise(abort, 'injected'); end");
    loft.db.ExecSQL(
        "create trigger fail_update before update on rssheet2 begin select raise(abort, 'injected'); end");
    const QString before = dump();

    // A new racing bird: its rssheet2 row comes last.
    showDialog("NEW", "24", "1", [&](TPedAddBird& d) {
        d.Status->setCurrentIndex(1);
        dialogs->expectInput("Enter a four digit season:", "2024")
            .expectMessage("injected", MsgType::Error, mbOK, mrOk);
        d.PDJButton6->click();
        EXPECT_EQ(d.ModalResult(), mrNone); // the dialog stays open with what was typed
        EXPECT_EQ(d.Prefix->text(), "NEW");
    });
    EXPECT_EQ(dump(), before);
    // An existing bird: the rssheet2 flags come last.
    showDialog("GB", "20", "7", [&](TPedAddBird& d) {
        d.Status->setCurrentIndex(0);
        dialogs->expectMessage("injected", MsgType::Error, mbOK, mrOk);
        d.PDJButton6->click();
    });
    EXPECT_EQ(dump(), before);
    EXPECT_FALSE(loft.db.inTransaction());
}

} // namespace
