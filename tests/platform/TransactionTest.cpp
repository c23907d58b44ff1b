#include "CorvaneError.h"
#include "TemplateLoftTest.h"
#include "Query.h"
#include "Transaction.h"
#include <functional>
#include <gtest/gtest.h>

namespace {
int birds(Connection& db) {
    Query q(db);
    q.setSQL("select count(*) as n from birds");
    q.Open();
    return q.FieldByName("n").AsInteger();
}
void addBird(Connection& db, const char* number) {
    db.ExecSQL("insert into birds (prefix, ringyear, number) values ('GB', '24', ?)", {number});
}
} // namespace

TEST_F(TemplateLoftTest, TransactionRollsBackUnlessCommitted) {
    {
        Transaction t(db);
        addBird(db, "1");
        addBird(db, "2");
        EXPECT_TRUE(db.inTransaction());
    }
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(birds(db), 0);
    {
        Transaction t(db);
        addBird(db, "1");
        t.Commit();
    }
    EXPECT_EQ(birds(db), 1);
}

TEST_F(TemplateLoftTest, FailureHalfwayLeavesNothingWritten) {
    auto save = [&] {
        Transaction t(db);
        addBird(db, "2");
        db.ExecSQL("insert into birds (sex) values ('TOO LONG')"); // refused by text(4)
        t.Commit();
    };
    EXPECT_THROW(save(), CorvaneError);
    EXPECT_EQ(birds(db), 0);
}

TEST_F(TemplateLoftTest, NestedTransactionsAreSavepoints) {
    Transaction outer(db);
    addBird(db, "1");
    {
        Transaction inner(db);
        addBird(db, "2");
    } // inner rolled back alone
    {
        Transaction inner(db);
        addBird(db, "3");
        inner.Commit();
    }
    EXPECT_EQ(birds(db), 2);
    outer.Commit();
    EXPECT_EQ(birds(db), 2);
    Query q(db);
    q.setSQL("select number from birds order by number");
    q.Open();
    EXPECT_EQ(q.FieldByName("number").AsString(), QStringLiteral("1"));
    q.Next();
    EXPECT_EQ(q.FieldByName("number").AsString(), QStringLiteral("3"));
}

TEST_F(TemplateLoftTest, OuterRollbackUndoesCommittedInnerWork) {
    {
        Transaction outer(db);
        Transaction inner(db);
        addBird(db, "1");
        inner.Commit();
    }
    EXPECT_EQ(birds(db), 0);
}

TEST_F(TemplateLoftTest, ClosingTheConnectionInsideAGuardIsSafe) {
    Transaction t(db);
    addBird(db, "1");
    db.Close();
    EXPECT_THROW(t.Commit(), CorvaneError);
}

TEST_F(TemplateLoftTest, OtherProgramReadsWhileAChangeIsUnderWay) {
    Connection other;
    other.Open(db.fileName());
    Transaction t(db);
    addBird(db, "1");
    EXPECT_EQ(birds(other), 0); // reads the last committed state, without waiting
    t.Commit();
    EXPECT_EQ(birds(other), 1);
}

// Both programs on one loft: when the other one holds it past the busy timeout, every kind of
// statement fails with the cause in the flyer's words, and nothing is written.
TEST_F(TemplateLoftTest, LoftHeldByTheOtherProgramFailsInTheFlyersWords) {
    const QString busy = "The loft is in use by another program. Try again when it has finished.";
    const int previous = Connection::busyTimeout();
    Connection::setBusyTimeout(0); // "past the timeout" at once, without waiting in the test
    Connection mine;
    mine.Open(db.fileName());
    Connection::setBusyTimeout(previous);

    auto message = [](const std::function<void()>& statement) {
        try {
            statement();
        } catch (const CorvaneError& e) {
            return e.message();
        }
        return QString("no error");
    };
    db.ExecScript("BEGIN IMMEDIATE"); // the other program is writing
    addBird(db, "1");
    EXPECT_EQ(message([&] { Transaction t(mine); }), busy);
    EXPECT_EQ(message([&] { addBird(mine, "2"); }), busy);
    EXPECT_EQ(birds(mine), 0); // reading still works meanwhile
    db.ExecScript("ROLLBACK");

    db.ExecScript("BEGIN EXCLUSIVE"); // the other program is committing: not even reads go through
    EXPECT_EQ(message([&] { birds(mine); }), busy);
    EXPECT_EQ(message([&] { mine.ExecScript("delete from birds"); }), busy);
    db.ExecScript("ROLLBACK");
    EXPECT_FALSE(mine.inTransaction());
    EXPECT_EQ(birds(mine), 0);
    EXPECT_EQ(birds(db), 0);
}
