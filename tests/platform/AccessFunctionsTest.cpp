/*
 * Checks the Access-style functions Val and Int, first called directly and then from SQL
 * statements, and the shortening of text for narrow columns. The table of cases feeds one
 * parameterised test, while the later tests run against a loft database. Throughout, the type of a
 * result and its null state count as much as its value.
 */
#include "AccessFunctions.h"
#include "TemplateLoftTest.h"
#include "JetSchema.h"
#include "Query.h"
#include <gtest/gtest.h>

struct ValCase {
    const char* name;
    const char* text;
    QVariant expected;
};
// GoogleTest finds this function by its name and parameter and prints the case name in place of
// raw bytes.
void PrintTo(const ValCase& c, std::ostream* os) { *os << c.name; }


class AccessVal : public ::testing::TestWithParam<ValCase> {};

TEST_P(AccessVal, ReadsTheLeadingNumber) {
    const QVariant v = AccessFunctions::val(QString::fromUtf8(GetParam().text));
    // QVariant treats 150 and 150.0 as equal, so the type is compared separately: whole numbers
    // must come back as qint64, decimals and exponents as double.
    EXPECT_EQ(v.typeId(), GetParam().expected.typeId());
    EXPECT_EQ(v, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AccessVal,
    ::testing::Values(ValCase{"plain", "2457", QVariant(qint64(2457))},
                      ValCase{"blanks_inside", " 2 45 7", QVariant(qint64(2457))},
                      ValCase{"trailing_text", "24 and 57", QVariant(qint64(24))},
                      ValCase{"letters", "abc", QVariant(qint64(0))},
                      ValCase{"empty", "", QVariant(qint64(0))},
                      ValCase{"negative", "-12x", QVariant(qint64(-12))},
                      ValCase{"decimal", "1.5", QVariant(1.5)},
                      ValCase{"exponent", "1.5e2", QVariant(150.0)},
                      ValCase{"e_without_digits", "12e", QVariant(qint64(12))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AccessInt, RoundsDown) {
    // Rounding goes towards minus infinity; cutting off the fraction would give -8.
    EXPECT_EQ(AccessFunctions::intOf(QVariant(-8.4)), QVariant(qint64(-9)));
    EXPECT_EQ(AccessFunctions::intOf(QVariant(8.7)), QVariant(qint64(8)));
    EXPECT_EQ(AccessFunctions::intOf(QVariant(QStringLiteral("3"))), QVariant(qint64(3)));
    EXPECT_TRUE(AccessFunctions::intOf(QVariant(QStringLiteral("x"))).isNull());
    EXPECT_TRUE(AccessFunctions::intOf(QVariant()).isNull());
}

TEST_F(TemplateLoftTest, StatementsCallValAndInt) {
    // The numbers are text. Sorted as text they would run 10, 100, 7a, 9, so the expected order
    // proves that val is applied.
    for (const char* n : {"10", "9", "100", "7a"})
        db.ExecSQL("insert into birds (number, status) values (?, '3')", {n});
    Query q(db);
    q.setSQL("select number, Int(status) + 1 as k from birds order by val(number)");
    q.Open();
    QStringList order;
    for (; !q.Eof(); q.Next())
        order << q.FieldByName("number").AsString();
    EXPECT_EQ(order, QStringList({"7a", "9", "10", "100"}));
    // The loop has passed the last row, and the field is still expected to read 3 + 1.
    EXPECT_EQ(q.FieldByName("k").AsInteger(), 4);
}

// A value copied into a narrower column keeps the whole characters that fit: never a letter without
// the marks it was written with, never half a flag.
TEST_F(TemplateLoftTest, FittingCopiesKeepWholeCharacters) {
    // The CHECK refuses more than five characters, so an insert succeeds only if the value was
    // shortened first.
    db.ExecSQL("create table narrow (v TEXT COLLATE NOCASE CHECK(length(v)<=5))");
    const QString insert =
        "insert into narrow (v) values (" + JetSchema::fittingParameter(db, "narrow", "v") + ")";
    // An E with two marks takes three characters, so NGUYE and its marks need seven; the whole
    // letter goes and NGUY stays. A flag is a pair, and after BLUE only one half would fit.
    const struct {
        const char* name;
        QVariant value;
        QVariant stored;
    } cases[] = {
        {"plain", "CABRAMATTA", "CABRA"},
        {"marks past the limit", QString::fromUtf8("NGUYE\u0302\u0303N"), "NGUY"},
        {"flag past the limit", QString::fromUtf8("BLUE\U0001F1E6\U0001F1FA"), "BLUE"},
        {"chinese", QString::fromUtf8("\u9ED1\u8272\u9ED1\u8272\u9ED1\u8272"),
         QString::fromUtf8("\u9ED1\u8272\u9ED1\u8272\u9ED1")},
        {"fits", QString::fromUtf8("\u05D0\u05D1"), QString::fromUtf8("\u05D0\u05D1")},
        {"null", QVariant(), QVariant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves one row per case, so the select can read only the value just stored.
        db.ExecSQL("delete from narrow");
        db.ExecSQL(insert, {c.value});
        Query q(db);
        q.setSQL("select v from narrow");
        q.Open();
        EXPECT_EQ(q.Fields(0).AsVariant(), c.stored);
    }
}
