#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace keeneye::backend {

struct DatabaseError : std::runtime_error {
    DatabaseError(const std::string& message, bool busy) : std::runtime_error{message}, is_busy{busy} {}
    bool is_busy;  ///< Another process holds the file, so trying again may help.
};

/// A connection to an SQLite file. Every failure is a `DatabaseError`.
class Database {
public:
    using Argument = std::variant<std::int64_t, std::string_view>;

    explicit Database(const std::string& path);

    /// Runs one statement and returns the first column of its first row, if it has one. Each statement is prepared
    /// once, and kept.
    std::optional<std::string> Run(const char* sql, std::initializer_list<Argument> arguments = {});

    /// Throws when SQLite could open the file only for reading, as it can when a crash left its log beside it.
    void RequireWritable();

    /// Lets closing fold the write-ahead log into the file. Until then a damaged file is left byte for byte as it is.
    void MarkSound();

    /// Whether a transaction is open. SQLite may roll one back by itself, after a failed write.
    bool InTransaction() const;

    /// Holds the write lock, also against other processes, and rolls back unless it was committed. Inside another
    /// transaction it is a part of that one: committing it keeps its changes for the outer one to commit, and
    /// otherwise they alone are undone.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void Commit();
        /// What the destructor does, at once.
        void RollBack();

    private:
        Database& _database;
        const bool _inner;
        bool _done = false;
    };

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void Check(int result) const;
    sqlite3_stmt* Prepared(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    std::unordered_map<std::string, Statement> _statements;  ///< By their text. Finalised before the connection closes.
};

}  // namespace keeneye::backend
