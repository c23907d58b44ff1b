/*
 * Runs Query against the fixture's database and checks cursor, field, edit, parameter and
 * buffering behaviour. The usual path is setSQL, parameters if the statement has them, Open, then
 * cursor moves and field reads. Changes go through Edit, Insert or Append, then field setters,
 * then Post or Cancel. Where it matters what was really stored, a second Query or a direct
 * db.ExecSQL looks, because the first Query could answer from its own buffer. Tests on QueryTest
 * start with four known birds, while those on TemplateLoftTest directly make or add the rows they
 * need.
 */
#include "CorvaneError.h"
#include "TemplateLoftTest.h"
#include "JetSchema.h"
#include "Query.h"
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Binds all four values as text and names no other column, so fields such as strain and color stay
// NULL. Several tests rely on that, for example by counting the rows where strain is not null.
void addBird(Connection& db, const QString& prefix, const QString& year, const QString& number,
             const QString& status = QStringLiteral("1")) {
    db.ExecSQL(QStringLiteral("insert into birds (prefix, ringyear, number, status) values (?, ?, ?, ?)"),
               {prefix, year, number, status});
}

// Walks the whole result from the first row, whatever the current one was, and leaves the cursor
// on the last row with Eof true. An empty result gives an empty list. Because it moves the cursor,
// callers must not expect their position to survive it.
QStringList column(Query& q, const QString& field) {
    QStringList out;
    for (q.First(); !q.Eof(); q.Next())
        out << q.FieldByName(field).AsString();
    return out;
}

} // namespace

class QueryTest : public TemplateLoftTest {
protected:
    // The base SetUp comes first because the inserts need its db. The four rows are chosen
    // together: three belong to 2005, and one prefix is in lower case so that comparisons ignoring
    // case have something to find. Changing a row shifts the counts and record numbers expected
    // below.
    void SetUp() override {
        TemplateLoftTest::SetUp();
        addBird(db, "GB", "2005", "123");
        addBird(db, "GB", "2006", "77");
        addBird(db, "ABC", "2005", "9");
        addBird(db, "gb", "2005", "124");
    }
};

TEST_F(QueryTest, CursorWalksTheRowsWithEofAndBof) {
    Query q(db);
    q.setSQL(QStringLiteral("select * from birds order by number"));
    q.Open();
    EXPECT_TRUE(q.Bof());
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_EQ(q.RecNo(), 1);
    // The numbers are text, so they sort by character: "124" comes before "77", and "9" is last.
    EXPECT_EQ(column(q, "number"), QStringList({"123", "124", "77", "9"}));
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.RecNo(), 4); // Next at the last row stays there
    // Eof is a flag set on the last row, not a place beyond it. One Prior therefore goes from
    // record 4 to 3 rather than back to 4.
    q.Prior();
    EXPECT_FALSE(q.Eof());
    EXPECT_EQ(q.RecNo(), 3);
    q.First();
    // Prior on the first row does not move, but it sets Bof, mirroring Next on the last row.
    q.Prior();
    EXPECT_TRUE(q.Bof());
    EXPECT_EQ(q.RecNo(), 1);
    // Last sets Eof at once, without a further Next, so a loop that runs until Eof must begin with
    // First.
    q.Last();
    EXPECT_TRUE(q.Eof());
    EXPECT_EQ(q.FieldByName("number").AsString(), QStringLiteral("9"));
}

// With no rows, Bof and Eof are both true and RecNo is 0, one below the first valid record number.
// The fields still exist and read as an empty string or 0 instead of throwing, so callers can read
// them without testing IsEmpty first.
TEST_F(QueryTest, EmptyResultStillHasItsColumns) {
    Query q(db);
    q.setSQL(QStringLiteral("select * from birds where number = 'none'"));
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_TRUE(q.Eof());
    EXPECT_TRUE(q.Bof());
    EXPECT_EQ(q.RecNo(), 0);
    EXPECT_TRUE(q.FieldNames().contains(QStringLiteral("ringyear")));
    EXPECT_EQ(q.FieldByName("prefix").AsString(), QString());
    EXPECT_EQ(q.FieldByName("prefix").AsInteger(), 0);
}

TEST_F(QueryTest, FieldByNameIgnoresCaseAndNamesAMissingField) {
    Query q(db);
    q.setSQL(QStringLiteral("select * from BIRDS"));
    q.Open();
    EXPECT_EQ(q.FieldByName("RINGYEAR").AsString(), q.FieldByName("ringyear").AsString());
    try {
        q.FieldByName("ringnoNum");
        // FAIL() records the failure and returns from the test, so it is reached only when the
        // call above did not throw. Checking the message as well proves that the error names the
        // field as the caller spelled it.
        FAIL();
    } catch (const CorvaneError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Field 'ringnoNum' not found"));
    }
}

TEST_F(QueryTest, NullReadsAsEmptyOrZeroAndTextMustBeANumber) {
    Query q(db);
    q.setSQL(QStringLiteral("select * from birds where number = '123'"));
    q.Open();
    EXPECT_TRUE(q.FieldByName("strain").IsNull());
    EXPECT_EQ(q.FieldByName("strain").AsString(), QString());
    EXPECT_EQ(q.FieldByName("strain").AsInteger(), 0);
    // The column holds text, and the conversion happens on reading: "123" gives 123. A NULL counts
    // as 0, but text that is no number, such as "GB", throws instead of quietly becoming 0.
    EXPECT_EQ(q.FieldByName("number").AsInteger(), 123);
    EXPECT_DOUBLE_EQ(q.FieldByName("number").AsFloat(), 123.0);
    EXPECT_EQ(q.FieldByName("prefix").AsString(), QStringLiteral("GB"));
    try {
        q.FieldByName("prefix").AsInteger();
        FAIL();
    } catch (const CorvaneError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("'GB' is not a valid integer value"));
    }
    EXPECT_THROW(q.FieldByName("prefix").AsFloat(), CorvaneError);
}

TEST_F(QueryTest, TextComparesAndSortsWithoutRegardToCase) {
    Query q(db);
    q.setSQL(QStringLiteral("select * from birds where prefix = 'gb' and ringyear = '2005' order by number"));
    q.Open();
    // The year shuts out 77, which is from 2006. Row 124 is stored with "gb" and row 123 with
    // "GB", so both appearing shows that equality ignores case.
    EXPECT_EQ(column(q, "number"), QStringList({"123", "124"}));
    q.setSQL(QStringLiteral("select * from birds order by prefix, number"));
    q.Open();
    // "ABC" before both spellings of "GB"; the two GB rows by number, whatever their case.
    EXPECT_EQ(column(q, "number"), QStringList({"9", "123", "124", "77"}));
    q.setSQL(QStringLiteral("select * from birds where prefix like 'g%'"));
    q.Open();
    EXPECT_EQ(q.RecordCount(), 3);
}

TEST_F(QueryTest, LocatePartialKeyTakesTheFirstRowInListOrder) {
    Query q(db);
    q.setSQL(QStringLiteral("select * from birds order by prefix desc, ringyear desc, number"));
    q.Open(); // GB-2006-77, GB-2005-123, gb-2005-124, ABC-2005-9
    // In a partial search each key needs to match only the start of its field, in either case.
    // "12" fits both 123 and 124, and the earlier row in the list wins.
    EXPECT_TRUE(q.Locate("prefix;ringyear;number", {"gb", "2005", "12"}));
    EXPECT_EQ(q.FieldByName("number").AsString(), QStringLiteral("123"));
    // An empty key matches any value here. The cursor stood on record 2 and the match is record 1,
    // so the search starts at the top and not at the current row.
    EXPECT_TRUE(q.Locate("prefix;ringyear;number", {"G", "", ""}));
    EXPECT_EQ(q.FieldByName("number").AsString(), QStringLiteral("77"));
    q.Last();
    EXPECT_FALSE(q.Locate("prefix;ringyear;number", {"GB", "2007", ""}));
    EXPECT_EQ(q.FieldByName("number").AsString(), QStringLiteral("9")); // unchanged
    // With partial off, the whole value must match, so "12" no longer finds 123.
    EXPECT_FALSE(q.Locate("prefix;ringyear;number", {"GB", "2005", "12"}, false));
    EXPECT_TRUE(q.Locate("prefix;ringyear;number", {"gb", "2005", "124"}, false));
    EXPECT_EQ(q.RecNo(), 3);
}

TEST_F(QueryTest, EditPostAndDeleteReachTheRowByRowid) {
    Query q(db);
    // The select list carries no key column, yet the row can be edited and deleted, so Query must
    // identify it by something other than the selected fields.
    q.setSQL(QStringLiteral("select prefix, number, strain from birds order by number"));
    q.Open();
    ASSERT_TRUE(q.CanModify());
    q.Locate("number", {"77"});
    q.Edit();
    // Holds both kinds of quote, which would break the statement if the value were pasted into its
    // SQL unescaped.
    q.FieldByName("strain").setAsString(QStringLiteral("O'Neill \"Janssen\""));
    EXPECT_EQ(q.FieldByName("strain").AsString(), QStringLiteral("O'Neill \"Janssen\"")); // edit buffer
    q.Post();

    Query check(db);
    check.setSQL(QStringLiteral("select strain from birds where number = '77'"));
    check.Open();
    EXPECT_EQ(check.FieldByName("strain").AsString(), QStringLiteral("O'Neill \"Janssen\""));
    // Exactly one row with a strain proves that the update did not touch the other birds.
    check.setSQL(QStringLiteral("select count(*) as n from birds where strain is not null"));
    check.Open();
    EXPECT_EQ(check.FieldByName("n").AsInteger(), 1);

    q.First(); // 123
    q.Delete();
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_EQ(q.FieldByName("number").AsString(), QStringLiteral("124")); // the next row is current
    check.setSQL(QStringLiteral("select * from birds where number = '123'"));
    check.Open();
    EXPECT_TRUE(check.IsEmpty());
}

TEST_F(QueryTest, MovingPostsAPendingEditAndCloseDropsIt) {
    Query q(db);
    q.setSQL(QStringLiteral("select * from birds order by number"));
    q.Open();
    q.Edit();
    q.FieldByName("color").setAsString(QStringLiteral("BB"));
    // The move posts the pending edit, so "BB" is stored for 123 and the cursor goes to 124. The
    // second edit, on 124, is then dropped by Close.
    q.Next();
    q.Edit();
    q.FieldByName("color").setAsString(QStringLiteral("RC"));
    q.Close();
    Query check(db);
    check.setSQL(QStringLiteral("select number from birds where color is not null"));
    check.Open();
    EXPECT_EQ(column(check, "number"), QStringList({"123"}));
}

TEST_F(QueryTest, InsertPostGetsTheKeyTheDatabaseAssigned) {
    Query q(db);
    q.setSQL(QStringLiteral("select * from medication"));
    q.Open();
    // Both rows get the same values, so only the key assigned by the database tells them apart.
    // Reading 2 back from the second shows that Post brings the new key into the current row.
    for (int i = 0; i < 2; ++i) {
        q.Append();
        q.FieldByName("season").setAsString(QStringLiteral("2024"));
        q.FieldByName("medication").setAsString(QStringLiteral("Canker tablets"));
        q.FieldByName("meddate").setAsDate(QDate(2024, 3, 7));
        q.Post();
    }
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.RecNo(), 2);
    EXPECT_EQ(q.FieldByName("xkey").AsInteger(), 2);
    EXPECT_EQ(q.FieldByName("meddate").AsString(), QStringLiteral("07/03/2024"));
}

TEST_F(QueryTest, CancelOfAnInsertRemovesTheRowAndStoresNothing) {
    Query q(db);
    q.setSQL(QStringLiteral("select * from birds order by number"));
    q.Open();
    q.Next();
    q.Insert();
    // The pending row counts in RecordCount before anything is stored: four rows become five.
    // Cancel takes it out again and returns to record 2, where Insert was called.
    EXPECT_EQ(q.RecordCount(), 5);
    q.FieldByName("prefix").setAsString(QStringLiteral("XX"));
    q.Cancel();
    EXPECT_EQ(q.RecordCount(), 4);
    EXPECT_EQ(q.RecNo(), 2);
    // The number of rows deleted serves as the check: 0 means that no 'XX' row reached the table.
    EXPECT_EQ(db.ExecSQL(QStringLiteral("delete from birds where prefix = 'XX'")), 0);
}

TEST_F(QueryTest, ReadOnlyResultsRefuseChanges) {
    Query q(db);
    for (const char* sql : {"select distinct prefix from birds", "select count(*) as n from birds",
                            "select b.prefix from birds b, pairs p"}) {
        q.setSQL(QString::fromUtf8(sql));
        q.Open();
        EXPECT_FALSE(q.CanModify()) << sql;
        // Edit needs a current row, and the join with pairs gives none when that table is empty.
        if (!q.IsEmpty())
            EXPECT_THROW(q.Edit(), CorvaneError) << sql;
    }
    // A result can be modifiable as a whole while one of its columns is not: ring is computed and
    // has no column to be written to, but prefix comes straight from the table.
    q.setSQL(QStringLiteral("select prefix || '-' || number as ring, prefix from birds"));
    q.Open();
    ASSERT_TRUE(q.CanModify());
    q.Edit();
    EXPECT_THROW(q.FieldByName("ring").setAsString("x"), CorvaneError);
    q.Cancel();
    EXPECT_THROW(q.FieldByName("prefix").setAsString("x"), CorvaneError); // not in edit mode
}

TEST_F(QueryTest, SaveOfARowAnotherProgramDeletedFails) {
    Query q(db);
    q.setSQL(QStringLiteral("select * from birds where number = '77'"));
    q.Open();
    // Deletes the row behind the Query, whose buffer still holds it. Edit therefore succeeds, and
    // the loss shows only when Post finds no row to update.
    db.ExecSQL(QStringLiteral("delete from birds where number = '77'"));
    q.Edit();
    q.FieldByName("strain").setAsString(QStringLiteral("lost"));
    EXPECT_THROW(q.Post(), CorvaneError);
    EXPECT_EQ(q.state(), Query::State::Edit); // still editable: nothing pretended to be saved
}

TEST_F(QueryTest, TooLongTextIsRefusedWithAClearMessage) {
    JetSchema::createTable(db, "short", "code text(3)");
    Query q(db);
    q.setSQL(QStringLiteral("select * from short"));
    q.Open();
    q.Append();
    // The length is checked at Post, not when the value is set, so these four characters are
    // accepted for the moment.
    q.FieldByName("code").setAsString(QStringLiteral("ABCD"));
    try {
        q.Post();
        FAIL();
    } catch (const CorvaneError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("The text is too long for the field 'code' (at most 3 characters)."));
    }
    // The refused Post leaves the new row open for editing, so the text can be corrected and
    // posted without another Append.
    q.FieldByName("code").setAsString(QStringLiteral("ABC"));
    EXPECT_NO_THROW(q.Post());
}

TEST_F(QueryTest, PositionalAndNamedParameters) {
    Query q(db);
    q.setSQL(QStringLiteral("select * from birds where prefix = ? and ringyear = ? order by number"));
    q.setParams({"GB", "2005"});
    q.Open();
    EXPECT_EQ(column(q, "number"), QStringList({"123", "124"}));
    q.setSQL(QStringLiteral("select * from birds where prefix = :Prefix and ringyear = :year"));
    // Parameter names ignore case and may carry their colon: ":prefix" fills :Prefix and "YEAR"
    // fills :year.
    q.ParamByName(":prefix") = "abc";
    q.ParamByName("YEAR") = 2005; // an integer compares with the text column's value
    q.Open();
    EXPECT_EQ(column(q, "number"), QStringList({"9"}));
    EXPECT_EQ(q.ExecSQL(), 0);
}

TEST_F(QueryTest, ExecSQLReturnsRowsChanged) {
    Query q(db);
    q.setSQL(QStringLiteral("update birds set status = ? where ringyear = ?"));
    q.setParams({"2", "2005"});
    // Three of the four birds are from 2005. ExecSQL returns their number and leaves no result
    // open, hence Active is false.
    EXPECT_EQ(q.ExecSQL(), 3);
    EXPECT_FALSE(q.Active());
    q.setSQL(QStringLiteral("delete from birds"));
    EXPECT_EQ(q.ExecSQL(), 4);
}

TEST_F(QueryTest, OpenOfAStatementWithoutRowsIsRefused) {
    Query q(db);
    q.setSQL(QStringLiteral("delete from birds"));
    // The statement must be refused before it runs, not after. The count of 4 below would
    // otherwise be 0.
    EXPECT_THROW(q.Open(), CorvaneError);
    q.setSQL(QStringLiteral("select count(*) as n from birds"));
    q.Open();
    EXPECT_EQ(q.FieldByName("n").AsInteger(), 4); // the delete never ran
}

TEST_F(QueryTest, SignalsFollowTheCursor) {
    Query q(db);
    // The spy is connected before Open so that it catches the signal Open itself sends for the
    // first row.
    QSignalSpy current(&q, &Query::currentChanged);
    q.setSQL(QStringLiteral("select * from birds"));
    q.Open();
    q.Next();
    q.Last();
    q.Next(); // already at the last row: no move
    ASSERT_EQ(current.size(), 3);
    // The signal carries a row counted from 0, while RecNo counts from 1. Open, Next and Last
    // report 0, 1 and 3, and the Next that cannot move reports nothing.
    EXPECT_EQ(current.at(0).at(0).toInt(), 0);
    EXPECT_EQ(current.at(1).at(0).toInt(), 1);
    EXPECT_EQ(current.at(2).at(0).toInt(), 3);
    EXPECT_TRUE(q.Locate("number", {"77"}));
    EXPECT_EQ(current.last().at(0).toInt(), 1);
}

// Date columns keep ISO text and show the short date.
TEST_F(TemplateLoftTest, DateFieldsShowTheShortDateAndStoreIso) {
    Query q(db);
    q.setSQL(QStringLiteral("select * from training"));
    q.Open();
    q.Append();
    // Text is read day first: this is 7 March, stored as 2005-03-07.
    q.FieldByName("TRAINDATE").setAsString(QStringLiteral("07/03/2005"));
    q.Post();
    q.Append();
    q.FieldByName("TRAINDATE").setAsDateTime(QDateTime(QDate(2005, 3, 8), QTime(13, 5, 9)));
    q.Post();
    q.Append();
    q.FieldByName("traindate").setAsString(QString()); // empty: NULL
    q.FieldByName("distance").setAsString(QString());
    q.Post();
    EXPECT_THROW(q.FieldByName("traindate").setAsString("31/02/2005"), CorvaneError);

    Query raw(db);
    // The cast returns the stored text as it is, without the short date form that a date column
    // would show.
    raw.setSQL(QStringLiteral("select cast(traindate as text) as t, distance from training order by ID"));
    raw.Open();
    EXPECT_EQ(column(raw, "t"), QStringList({"2005-03-07", "2005-03-08 13:05:09", ""}));
    raw.Last();
    EXPECT_TRUE(raw.FieldByName("distance").IsNull());

    q.First();
    EXPECT_EQ(q.FieldByName("traindate").AsString(), QStringLiteral("07/03/2005"));
    // A date stored without a time reads back as midnight of that day.
    EXPECT_EQ(q.FieldByName("traindate").AsDateTime(), QDateTime(QDate(2005, 3, 7), QTime(0, 0)));
    q.Next();
    EXPECT_EQ(q.FieldByName("traindate").AsString(), QStringLiteral("08/03/2005 1:05:09 PM"));
    q.Next();
    EXPECT_EQ(q.FieldByName("traindate").AsString(), QString());
    EXPECT_FALSE(q.FieldByName("traindate").AsDateTime().isValid());

    // A bound QDate is stored as ISO, so it compares with the stored dates.
    Query find(db);
    find.setSQL(QStringLiteral("select ID from training where traindate = ?"));
    find.setParams({QDate(2005, 3, 7)});
    find.Open();
    EXPECT_EQ(find.RecordCount(), 1);
}

TEST_F(TemplateLoftTest, NumericColumnsRefuseText) {
    Query q(db);
    q.setSQL(QStringLiteral("select * from params"));
    q.Open();
    q.Edit();
    // A wrong number is refused as soon as it is set, unlike text that is too long, and the edit
    // stays open for the next value.
    EXPECT_THROW(q.FieldByName("rbrdist").setAsString("ten"), CorvaneError);
    q.FieldByName("rbrdist").setAsString("12");
    // Emptying a numeric field stores NULL, not 0, although AsInteger then reads 0.
    q.FieldByName("rbrraces").setAsString("");
    q.Post();
    EXPECT_EQ(q.FieldByName("rbrdist").AsInteger(), 12);
    EXPECT_TRUE(q.FieldByName("rbrraces").IsNull());
    EXPECT_EQ(q.FieldByName("rbrraces").AsInteger(), 0);
}

// The buffer keeps each value as SQLite stored it: its type, NULL apart from an empty text or blob,
// and a text repeated in the rows below it (kept once) read back row by row.
TEST_F(TemplateLoftTest, BufferedValuesReadBackAsStored) {
    struct Case {
        // An SQL expression, put into the insert as it stands so that SQLite itself decides the
        // type of the value.
        const char* stored;
        QVariant expected;
    };
    // The order matters: the entry at index i becomes record i + 1, and the searches below name
    // those records. 'same' stands at 6, 7 and 9, with a NULL between, to test a repeated text
    // both directly below and after a gap.
    const Case cases[] = {
        {"NULL", QVariant()},
        {"0", QVariant(qint64(0))},
        {"9223372036854775807", QVariant(qint64(9223372036854775807LL))},
        {"-1.5", QVariant(-1.5)},
        {"''", QVariant(QStringLiteral(""))},
        {"'same'", QVariant(QStringLiteral("same"))},
        {"'same'", QVariant(QStringLiteral("same"))},
        {"NULL", QVariant()},
        {"'same'", QVariant(QStringLiteral("same"))},
        {"'samf'", QVariant(QStringLiteral("samf"))},
        {"'Grüße ✓'", QVariant(QStringLiteral("Grüße ✓"))},
        {"'a' || char(0) || 'b'", QVariant(QString::fromUtf8("a\0b", 3))},
        {"x'00ff'", QVariant(QByteArray("\0\xff", 2))},
        {"x''", QVariant(QByteArray())},
    };
    // Column v has no declared type, so SQLite stores each value in the type it was given instead
    // of converting it.
    db.ExecSQL(QStringLiteral("create table cells (k integer primary key, v, d date)"));
    int k = 0;
    for (const Case& c : cases)
        db.ExecSQL(QStringLiteral("insert into cells (k, v) values (%1, %2)").arg(++k).arg(c.stored));
    // Only record 9 gets a date, so the search for "07/03" has a single possible match.
    db.ExecSQL(QStringLiteral("update cells set d = '2005-03-07' where k = 9"));

    Query q(db);
    q.setSQL(QStringLiteral("select v, d from cells order by k"));
    q.Open();
    ASSERT_EQ(q.RecordCount(), int(std::size(cases)));
    for (int r = 0; r < q.RecordCount(); ++r) {
        SCOPED_TRACE(cases[r].stored);
        const QVariant& want = cases[r].expected;
        q.setRecNo(r + 1);
        // Reads each cell twice, from the buffer by row index and through the current record.
        // valueAt counts rows from 0 and setRecNo from 1.
        for (const QVariant& got : {q.valueAt(r, 0), q.FieldByName("v").AsVariant()}) {
            // The type is compared separately because QVariant's == can call numbers of different
            // types equal.
            EXPECT_EQ(got.typeId(), want.typeId());
            EXPECT_EQ(got.isNull(), want.isNull());
            EXPECT_EQ(got, want);
        }
        // A null QString equals an empty one under ==, so only isNull can show that a stored ''
        // did not come back as a null string.
        if (want.typeId() == QMetaType::QString)
            EXPECT_FALSE(q.FieldByName("v").AsString().isNull());
    }

    // Locate compares texts, numbers and dates as they are shown.
    const struct {
        const char* field;
        QString wanted;
        bool partial;
        int row;
    } finds[] = {
        {"v", "SAM", true, 6}, {"v", "samf", false, 10}, {"v", "grü", true, 11},
        {"v", "92233", true, 3}, {"v", "-1.5", false, 4}, {"v", "", false, 1}, {"d", "07/03", true, 9},
    };
    // For example, "SAM" stops at record 6, the first 'same', and "07/03" matches the shown
    // 07/03/2005, not the stored ISO text. An empty key with partial off finds record 1, whose
    // NULL is shown as empty, before the '' in record 5.
    for (const auto& f : finds) {
        SCOPED_TRACE(f.wanted.toStdString());
        // Starts each search from the last record, so a match cannot simply be the row where the
        // cursor already stood.
        q.Last();
        EXPECT_TRUE(q.Locate(f.field, {f.wanted}, f.partial));
        EXPECT_EQ(q.RecNo(), f.row);
    }

    // A posted row reads back from the buffer as stored once the cursor has left it.
    q.setRecNo(6);
    q.Edit();
    // Replaces a text with a blob, so the buffer has to take over a new type as well as a new
    // value.
    q.FieldByName("v").setAsVariant(QByteArray("\x01", 1));
    q.FieldByName("d").setAsString(QString());
    q.Post();
    q.Next();
    q.Prior();
    EXPECT_EQ(q.FieldByName("v").AsVariant(), QVariant(QByteArray("\x01", 1)));
    EXPECT_TRUE(q.FieldByName("d").IsNull());
    // Index 6 is record 7, which held the same text as the record just changed. Posting record 6
    // must not alter the rows that share its former text.
    EXPECT_EQ(q.valueAt(6, 0), QVariant(QStringLiteral("same")));
}

// A text that begins with U+FEFF (a byte order mark to some readers) is a text like any other.
TEST_F(TemplateLoftTest, TextsBeginningWithAByteOrderMarkReadBackExactly) {
    const QString bom(QChar(0xFEFF));
    // Covers the mark alone, before plain and accented letters, doubled, at the end, and before a
    // long text. A reader that drops a leading mark would return the first entry empty and the
    // others that begin with it one character short.
    const QStringList texts{bom, bom + "x", bom + bom + "Grüße", bom + "é", "a" + bom, bom + QString(300, u'é')};
    db.ExecSQL(QStringLiteral("create table cells (k integer primary key, v)"));
    for (int k = 0; k < texts.size(); ++k)
        db.ExecSQL(QStringLiteral("insert into cells (k, v) values (?, ?)"), {k, texts[k]});
    Query q(db);
    q.setSQL(QStringLiteral("select k, v from cells order by k"));
    q.Open();
    ASSERT_EQ(q.RecordCount(), texts.size());
    for (int k = 0; k < texts.size(); ++k) {
        SCOPED_TRACE(k);
        q.setRecNo(k + 1);
        EXPECT_EQ(q.FieldByName("v").AsString(), texts[k]);
    }
    // A posted row is read back from the database.
    q.First();
    q.Edit();
    q.FieldByName("v").setAsString(bom + "posted");
    q.Post();
    EXPECT_EQ(q.FieldByName("v").AsString(), bom + "posted");
    Query again(db);
    // Binds the mark as a parameter too, so it must survive on the way into the database as well
    // as on the way out.
    again.setSQL(QStringLiteral("select v from cells where k = 0 and v = ?"));
    again.setParams({bom + "posted"});
    again.Open();
    EXPECT_EQ(again.RecordCount(), 1);
    EXPECT_EQ(again.FieldByName("v").AsString(), bom + "posted");
}

// A long result is held in several blocks, the rows of three cells not filling them evenly.
TEST_F(TemplateLoftTest, LongResultReadsBackRowByRow) {
    Query q(db);
    // Makes 20000 rows without a table. The division i / 2 is between integers, so neighbouring
    // rows share a text, and every third h is NULL: i = 3 gives 3, r1, NULL, and i = 4 gives 4,
    // r2, 2.0.
    q.setSQL(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < 20000) "
                            "select i, 'r' || (i / 2), case when i % 3 = 0 then null else i * 0.5 end as h from n"));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 20000);
    // Counts the bad rows and checks once at the end, so that a fault in the buffer gives one
    // failure instead of thousands.
    int wrong = 0;
    for (int r = 0; r < q.RecordCount(); ++r) {
        const qint64 i = r + 1;
        const QVariant half = i % 3 == 0 ? QVariant() : QVariant(i * 0.5);
        if (q.valueAt(r, 0) != QVariant(i) || q.valueAt(r, 1) != QVariant(QStringLiteral("r%1").arg(i / 2)) ||
            q.valueAt(r, 2) != half || q.valueAt(r, 2).isNull() != (i % 3 == 0))
            ++wrong;
    }
    EXPECT_EQ(wrong, 0);
    q.Last();
    // Fields counts columns from 0, so this is the text column. The last i is 20000, and half of
    // it gives r10000.
    EXPECT_EQ(q.Fields(1).AsString(), QStringLiteral("r10000"));
}
