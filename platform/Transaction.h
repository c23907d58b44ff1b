#pragma once

class Connection;

// A change of several statements as one: all or nothing. Rolls back unless Commit() was called.
// Guards nest (the inner ones are savepoints), so a helper that guards itself can run inside a
// caller's guard. The outermost guard takes the write lock at once (BEGIN IMMEDIATE), waiting up to
// the busy timeout for the other program.
//
//     Transaction t(conn);
//     ... statements ...
//     t.Commit();
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    // Undoes the changes now; the guard is then finished.
    void Rollback();

private:
    Connection& m_conn;
    int m_depth = 0;              // 1 for the outermost guard
    unsigned long long m_generation = 0; // the connection's generation when begun
    bool m_savepoint = false;     // a savepoint inside an open transaction
    bool m_done = false;
};
