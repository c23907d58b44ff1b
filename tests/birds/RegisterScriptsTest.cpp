#include "RegisterFixture.h"

#include "FirstInk.h"
#include "TypedText.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

namespace {

void paste(QLineEdit* field, const QString& text) {
    QApplication::clipboard()->setText(text);
    field->setFocus();
    field->end(false);
    field->paste();
}

// A bird typed and pasted in the scripts a club's members write in: every one-line value is stored
// with one blank for each run of breaks and tabs, composed, without the direction controls and
// invisible characters pasted with it, every letter, mark and emoji as typed; the notes (a memo) keep
// their line breaks.
TEST_F(RegisterTest, TypedAndPastedValuesAreStoredOnOneLine) {
    struct Value {
        const char* name;
        std::function<QLineEdit*(TEditPigeon&)> field;
        QString typed;
        QString pasted;
        QString column;
        QString stored;
    } values[] = {
        {"breeder, vietnamese with combining marks", [](TEditPigeon& f) { return f.breeder; },
         QString::fromUtf8("Pha\u0323m"), QString::fromUtf8("\nThu\u031B\u0300"), "breeder",
         QString::fromUtf8("Ph\u1EA1m Th\u1EEB")},
        {"name, chinese with a tab and direction controls", [](TEditPigeon& f) { return f.BirdName; },
         QString::fromUtf8("\u5F20\u4F1F"), QString::fromUtf8("\t\u202E\u98DE\u7FD4\u202C \u2067II\u2069"), "birdname",
         QString::fromUtf8("\u5F20\u4F1F \u98DE\u7FD4 II")},
        {"short notes, greek and an emoji with invisible characters", [](TEditPigeon& f) { return f.shortpednotes; },
         QString::fromUtf8("\u0391\u03B5\u03C4\u03CC\u03C2"), QString::fromUtf8("\r\n\r\n\uFEFF\U0001F426\u200B x2\u2060"),
         "shortpednotes", QString::fromUtf8("\u0391\u03B5\u03C4\u03CC\u03C2 \U0001F426 x2")},
        {"colour, upper-cased, cyrillic", [](TEditPigeon& f) { return f.Color->lineEdit(); },
         QString::fromUtf8("\u0441\u0438\u043D\u0438\u0439"), QStringLiteral("\nbar"), "color",
         QString::fromUtf8("\u0421\u0418\u041D\u0418\u0419 BAR")},
        {"strain, hebrew", [](TEditPigeon& f) { return f.Strain->lineEdit(); }, QString(),
         QString::fromUtf8("\u05D9\u05E0\u05E1\u05DF\t\tJANSSEN\u200F"), "strain",
         QString::fromUtf8("\u05D9\u05E0\u05E1\u05DF JANSSEN")},
        {"laid, arabic digits pasted", [](TEditPigeon& f) { return f.Layed; }, QString(),
         QString::fromUtf8("\u0661\u0662/\u0660\u0663\n"), "layed",
         QString::fromUtf8("\u0661\u0662/\u0660\u0663 ")},
    };
    const QString notes = QString::fromUtf8("\u0645\u0646 \u0633\u0644\u0627\u0644\u0629\nline two\tend");
    showRegister([&](TEditPigeon& f) {
        f.OutlookButton2Click();
        f.Prefix->setText("AU");
        f.RingYear->setText("24");
        f.RingNo->setText("8801");
        for (const Value& v : values) {
            QLineEdit* field = v.field(f);
            field->setFocus();
            typeText(field, v.typed);
            paste(field, v.pasted);
        }
        f.Notes->setPlainText(notes);
        dialogs->expectMessage("\r\nSave this entry? ", MsgType::Information, mbYesNo, mrYes);
        f.NotesExit();
    });
    for (const Value& v : values) {
        SCOPED_TRACE(v.name);
        EXPECT_EQ(
            loft.count("select count(*) from birds where " + v.column + " = ? collate binary", {v.stored}), 1)
            << loft.dump().toStdString();
    }
    EXPECT_EQ(loft.count("select count(*) from birds where notes = ? collate binary", {notes}), 1);
}

// A loft written by an older version or another program may hold breaks and tabs in one-line
// values: the register shows them with one blank, in the list and in the record, and leaves the
// notes as they are.
TEST_F(RegisterTest, StoredBreaksShowAsOneBlank) {
    loft.addBird("AU", "23", "417",
                 {{"color", "BLUE\r\nBAR"},
                  {"breeder", QString::fromUtf8("Thanh\nH\u01B0\u01A1ng")},
                  {"birdname", QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD\t\t2")},
                  {"strain", "JANSSEN\n"},
                  {"notes", "first\nsecond"},
                  {"status", "1"},
                  {"sex", "C"}});
    showRegister([&](TEditPigeon& f) {
        find(f, "AU", "23", "417");
        EXPECT_EQ(f.breeder->text(), QString::fromUtf8("Thanh H\u01B0\u01A1ng"));
        EXPECT_EQ(f.BirdName->text(), QString::fromUtf8("\u05E9\u05DC\u05D5\u05DD 2"));
        EXPECT_EQ(f.Color->currentText(), "BLUE BAR");
        EXPECT_EQ(f.Notes->toPlainText(), "first\nsecond");
        const QAbstractItemModel* list = f.dbGrid1->model();
        QStringList row;
        for (int c = 0; c < list->columnCount(); ++c)
            row << list->index(0, c).data().toString();
        EXPECT_TRUE(row.contains("BLUE BAR")) << row.join('|').toStdString();
        EXPECT_TRUE(row.contains("JANSSEN ")) << row.join('|').toStdString();
    });
}

// The register on a loft of many scripts, as the flyer sees it: every value loads whole, and an
// Arabic or Hebrew breeder or strain reads from the left of its field as every other value does.
// (With CORVANE_GRAB_TO naming a folder, each record is written there as a picture for a look.)
TEST_F(RegisterTest, ShowsEveryScriptFromTheFieldsLeft) {
    const QList<QStringList> birds{
        {"VN", QString::fromUtf8("Nguy\u1EC5n Th\u1ECB Ph\u01B0\u01A1ng Th\u1EA3o"), "BB"},
        {"CN", QString::fromUtf8("\u9648\u4F1F\u5F3A"), QString::fromUtf8("\u9ED1\u8272")},
        {"GR", QString::fromUtf8("\u03A0\u03B1\u03C0\u03B1\u03B4\u03CC\u03C0\u03BF\u03C5\u03BB\u03BF\u03C2"),
         "CHEQ"},
        {"LB", QString::fromUtf8("\u0645\u062D\u0645\u062F \u0627\u0644\u062E\u0648\u0631\u064A"), "RED"},
        {"IL", QString::fromUtf8("\u05E9\u05DC\u05DE\u05D4 \u05DB\u05D4\u05DF"), "MEALY"},
        {"RS", QString::fromUtf8("\u0408\u043E\u0432\u0430\u043D\u043E\u0432\u0438\u045B"), "BLUE\nBAR"},
        {"AU", QString::fromUtf8("\U0001F54A Dove Lofts"), "GRIZZLE"}};
    int n = 0;
    for (const QStringList& b : birds)
        loft.addBird(b[0], "24", QString::number(++n),
                     {{"breeder", b[1]}, {"strain", b[1]}, {"color", b[2]}, {"status", "1"}, {"sex", "H"}});
    showRegister([&](TEditPigeon& f) {
        f.show();
        for (int i = 0; i < birds.size(); ++i) {
            SCOPED_TRACE(birds[i][0].toStdString());
            find(f, birds[i][0], "24", QString::number(i + 1));
            QApplication::processEvents();
            EXPECT_EQ(f.breeder->text(), birds[i][1]);
            EXPECT_EQ(f.Strain->currentText(), birds[i][1].toUpper());
            EXPECT_LT(firstInkX(f.breeder), f.breeder->width() / 4);
            EXPECT_LT(firstInkX(f.Strain->lineEdit()), f.Strain->width() / 4);
            if (const QByteArray to = qgetenv("CORVANE_GRAB_TO"); !to.isEmpty())
                f.grab().save(QDir(QString::fromLocal8Bit(to)).filePath("register-" + birds[i][0] + ".png"));
        }
        f.hide();
    });
}

} // namespace
