#include "AccessFunctions.h"
#include "TemplateLoftTest.h"
#include "Query.h"
#include <gtest/gtest.h>

struct ValCase {
    const char* name;
    const char* text;
    QVariant expected;
};
void PrintTo(const ValCase& c, std::ostream* os) { *os << c.name; }


class AccessVal : public ::testing::TestWithParam<ValCase> {};

TEST_P(AccessVal, ReadsTheLeadingNumber) {
    const QVariant v = AccessFunctions::val(QString::fromUtf8(GetParam().text));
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
    EXPECT_EQ(AccessFunctions::intOf(QVariant(-8.4)), QVariant(qint64(-9)));
    EXPECT_EQ(AccessFunctions::intOf(QVariant(8.7)), QVariant(qint64(8)));
    EXPECT_EQ(AccessFunctions::intOf(QVariant(QStringLiteral("3"))), QVariant(qint64(3)));
    EXPECT_TRUE(AccessFunctions::intOf(QVariant(QStringLiteral("x"))).isNull());
    EXPECT_TRUE(AccessFunctions::intOf(QVariant()).isNull());
}

TEST_F(TemplateLoftTest, StatementsCallValAndInt) {
    for (const char* n : {"10", "9", "100", "7a"})
        db.ExecSQL("insert into birds (number, status) values (?, '3')", {n});
    Query q(db);
    q.setSQL("select number, Int(status) + 1 as k from birds order by val(number)");
    q.Open();
    QStringList order;
    for (; !q.Eof(); q.Next())
        order << q.FieldByName("number").AsString();
    EXPECT_EQ(order, QStringList({"7a", "9", "10", "100"}));
    EXPECT_EQ(q.FieldByName("k").AsInteger(), 4);
}
