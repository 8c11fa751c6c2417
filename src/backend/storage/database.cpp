/*
 * Wraps one SQLite connection, turning failed calls into exceptions and keeping prepared
 * statements for reuse. A statement's text is looked up or prepared, its arguments are bound, it
 * is stepped to its end, and it is then reset for the next run. Transactions go through the same
 * path, and become savepoints when one is already open. Rolling back avoids that path, because it
 * also happens in a destructor.
 */
#include "backend/storage/database.h"

#include <utility>

#include <sqlite3.h>

namespace keeneye::backend {
namespace {

constexpr int kLockWaitMilliseconds = 5000;

/// Makes a kept statement ready for its next run, with nothing bound that points at this run's arguments.
int Reset(sqlite3_stmt* statement) {
    sqlite3_reset(statement);
    return sqlite3_clear_bindings(statement);
}

}  // namespace

Database::Database(const std::string& path) : _connection{nullptr, sqlite3_close} {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(path.c_str(), &connection);
    // Owned before the result is checked, since SQLite can hand out a connection even when opening
    // fails; Check reads the message from it, and it must still be closed.
    _connection.reset(connection);
    Check(result);
    Check(sqlite3_busy_timeout(connection, kLockWaitMilliseconds));
    Check(sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

sqlite3_stmt* Database::Prepared(const char* sql) {
    auto found = _statements.find(sql);
    if (found == _statements.end()) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v3(_connection.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
        found = _statements.emplace(sql, Statement{statement, sqlite3_finalize}).first;
    }
    return found->second.get();
}

std::optional<std::string> Database::Run(const char* sql, std::initializer_list<Argument> arguments) {
    sqlite3_stmt* statement = Prepared(sql);
    // The deleter resets and does not finalise, so the statement stays in the map and is ready
    // again even when a bind or step throws.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner{statement, Reset};

    int index = 0;
    for (const Argument& argument : arguments) {
        if (const auto* text = std::get_if<std::string_view>(&argument)) {
            // SQLITE_STATIC makes no copy, so the caller's text must outlive the run; Reset drops
            // the pointer afterwards.
            Check(sqlite3_bind_text64(statement, ++index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8));
        } else {
            Check(sqlite3_bind_int64(statement, ++index, std::get<std::int64_t>(argument)));
        }
    }

    std::optional<std::string> first;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // A NULL leaves the result empty, as with max(id) over a table without rows.
        if (text && !first) first.emplace(text, sqlite3_column_bytes(statement, 0));
    }
    Check(result);
    return first;
}

void Database::RequireWritable() {
    if (sqlite3_db_readonly(_connection.get(), "main") == 1)
        throw DatabaseError{sqlite3_errstr(SQLITE_READONLY), false};
}

void Database::MarkSound() {
    Check(sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    throw DatabaseError{sqlite3_errmsg(_connection.get()), result == SQLITE_BUSY};
}

bool Database::InTransaction() const {
    return sqlite3_get_autocommit(_connection.get()) == 0;
}

Database::Transaction::Transaction(Database& database) : _database{database}, _inner{database.InTransaction()} {
    _database.Run(_inner ? "SAVEPOINT part" : "BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    RollBack();
}

void Database::Transaction::RollBack() {
    // Does nothing after a commit, an earlier rollback, or one that SQLite made by itself.
    if (std::exchange(_done, true) || !_database.InTransaction()) return;
    sqlite3* connection = _database._connection.get();
    // ROLLBACK TO undoes the changes but leaves the savepoint open, hence the RELEASE.
    sqlite3_exec(connection, _inner ? "ROLLBACK TO part; RELEASE part" : "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
    _database.Run(_inner ? "RELEASE part" : "COMMIT");
    // Set only once the statement has succeeded, so that a failed commit is still rolled back by
    // the destructor.
    _done = true;
}

}  // namespace keeneye::backend
