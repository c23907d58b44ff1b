#include "FileCheck.h"
#include "Connection.h"
#include <QFile>
#include <QStringList>
#include <sqlite3.h>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

bool isDamage(int rc) {
    return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
}

// Runs sql, handing the first column of each row to row; the result code at its end.
template <class Row> int eachRow(sqlite3* db, const QByteArray& sql, Row&& row) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
    if (rc == SQLITE_OK)
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            row(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

QString textOf(sqlite3_stmt* stmt) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
}

QByteArray quoted(QByteArray name) {
    name.replace('"', "\"\"");
    return '"' + name + '"';
}

} // namespace

struct FileCheck::State {
    QByteArray path;
    std::mutex mutex;
    std::vector<sqlite3*> handles; // open ones, interrupted when the check is stopped
    std::atomic<bool> stopping{false};
    QStringList found;
    std::vector<QByteArray> tables; // largest first
    std::atomic<size_t> next{0};
    std::thread coordinator;

    sqlite3* open() {
        std::lock_guard<std::mutex> lock(mutex);
        if (stopping)
            return nullptr;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(db);
            return nullptr;
        }
        sqlite3_extended_result_codes(db, 1);
        Connection::harden(db);
        sqlite3_busy_timeout(db, Connection::busyTimeout());
        FileCheck::tuneForChecking(db);
        handles.push_back(db);
        return db;
    }
    void close(sqlite3* db) {
        std::lock_guard<std::mutex> lock(mutex);
        handles.erase(std::remove(handles.begin(), handles.end(), db), handles.end());
        sqlite3_close_v2(db);
    }
    void add(const QString& problem) {
        std::lock_guard<std::mutex> lock(mutex);
        if (!stopping && found.size() < 5)
            found << problem;
    }
    // The engine's own words when rc says the file is damaged.
    void note(sqlite3* db, int rc) {
        if (isDamage(rc))
            add(QString::fromUtf8(sqlite3_errmsg(db)));
    }

    void run();
    // Lists the tables, largest first; the number of large ones.
    size_t listTables(sqlite3* db);
    void checkTables(sqlite3* db);
};

void FileCheck::State::run() {
    sqlite3* db = open();
    if (!db)
        return; // the file does not open: the open itself says so
    const size_t large = listTables(db);
    // Large tables side by side, the caller's own work on one more core; the small ones cost less
    // than another handle would.
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    const size_t helpers = std::min<size_t>(std::min(cores - 1, 4u) - 1, large > 1 ? large - 1 : 0);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < helpers; ++i)
        threads.emplace_back([this] {
            if (sqlite3* own = open()) {
                checkTables(own);
                close(own);
            }
        });
    checkTables(db);
    close(db);
    for (std::thread& t : threads)
        t.join();
}

size_t FileCheck::State::listTables(sqlite3* db) {
    std::vector<std::pair<sqlite3_int64, QByteArray>> sized;
    const int rc = eachRow(db, "SELECT name FROM main.sqlite_schema WHERE type = 'table' AND rootpage > 0",
                           [&sized](sqlite3_stmt* stmt) {
                               sized.push_back({0, reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))});
                           });
    note(db, rc);
    // The largest tables first (by their last row's number: one read each), so that no long check
    // starts last.
    for (auto& [rows, name] : sized)
        eachRow(db, "SELECT max(rowid) FROM main." + quoted(name),
                [&rows = rows](sqlite3_stmt* stmt) { rows = sqlite3_column_int64(stmt, 0); });
    std::stable_sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // The schema's own check also walks the list of free pages, which a table's leaves out.
    tables.push_back("sqlite_schema");
    size_t large = 0;
    for (auto& [rows, name] : sized) {
        large += rows >= 10000;
        tables.push_back(std::move(name));
    }
    return large;
}

void FileCheck::State::checkTables(sqlite3* db) {
    for (size_t i; !stopping && (i = next++) < tables.size();) {
        const int rc = eachRow(db, "PRAGMA main.quick_check(" + quoted(tables[i]) + ')', [this](sqlite3_stmt* stmt) {
            // The findings, without the heading that names the schema ("*** in database main ***").
            QStringList lines = textOf(stmt).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            lines.removeIf([](const QString& l) { return l.startsWith(QLatin1String("*** in database")); });
            if (lines != QStringList{QStringLiteral("ok")} && !lines.isEmpty())
                add(lines.join(QStringLiteral("; ")));
        });
        note(db, rc);
    }
}

FileCheck::FileCheck(const QString& hostPath) : m_state(std::make_shared<State>()) {
    m_state->path = QFile::encodeName(hostPath);
    m_state->coordinator = std::thread([state = m_state] { state->run(); });
}

FileCheck::~FileCheck() {
    {
        std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->stopping = true;
        for (sqlite3* db : m_state->handles)
            sqlite3_interrupt(db);
    }
    if (m_state->coordinator.joinable())
        m_state->coordinator.join();
}

QString FileCheck::problems() {
    if (m_state->coordinator.joinable())
        m_state->coordinator.join();
    return m_state->found.join(QStringLiteral("; "));
}

void FileCheck::tuneForChecking(sqlite3* db) {
    sqlite3_exec(db, "PRAGMA mmap_size=1073741824; PRAGMA cache_size=-65536; PRAGMA ignore_check_constraints=1",
                 nullptr, nullptr, nullptr);
}
