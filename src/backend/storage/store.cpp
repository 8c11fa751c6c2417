/*
 * Keeps accounts, sessions, outgoing mail and the counts of new accounts in one SQLite file.
 * Opening checks the file and creates or extends its tables under one write lock before anything
 * else may use it. Tokens are looked up by their hashes, which lead to an account's id, and the id
 * to its player record. Decoded players are cached beside the exact text they came from, in a map
 * and a list ordered by latest use that must change together.
 */
#include "backend/storage/store.h"

#include <array>
#include <exception>
#include <filesystem>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <sodium.h>

#include "backend/storage/player_record.h"

namespace keeneye::backend {
namespace {

constexpr const char* kSchemaVersion = "1";
constexpr const char* kSchema[] = {
    "CREATE TABLE accounts (id INTEGER PRIMARY KEY, id_token_hash TEXT NOT NULL UNIQUE, player TEXT NOT NULL)",
    "CREATE TABLE sessions (id INTEGER PRIMARY KEY, token_hash TEXT NOT NULL UNIQUE, account INTEGER NOT NULL)",
    "CREATE TABLE outbox (id INTEGER PRIMARY KEY, account INTEGER NOT NULL, time INTEGER, subject TEXT, body TEXT)",
};
/// Tables that came after files of this version were first written: made on opening, and passed by in older servers.
constexpr const char* kLaterSchema[] = {
    "CREATE TABLE IF NOT EXISTS new_account_buckets (network TEXT PRIMARY KEY, accounts REAL NOT NULL, counted_at "
    "INTEGER NOT NULL)",
    "CREATE INDEX IF NOT EXISTS new_account_buckets_by_time ON new_account_buckets (counted_at)",
};
// Opening one more session than this drops the account's oldest.
constexpr std::int64_t kSessionsPerAccount = 32;
/// How much text of records the decoded ones may stand for; as decoded they take a few times that.
constexpr std::size_t kMostDecodedBytes = 8 << 20;

using Bytes = std::array<unsigned char, 32>;

std::string Hex(const Bytes& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

/// Tokens are long and random, so a plain hash is enough: there is nothing to guess.
std::string Hash(const std::string& token) {
    Bytes hash;
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()), token.size(),
                       nullptr, 0);
    return Hex(hash);
}

std::optional<int> AsId(const std::optional<std::string>& cell) {
    return cell ? std::optional{std::stoi(*cell)} : std::nullopt;
}

/// Throws unless the file is sound and either of this version or empty; returns whether it is empty.
bool CheckFile(Database& database) {
    if (database.Run("PRAGMA quick_check") != "ok") throw std::runtime_error{"it is damaged"};
    // SQLite gives a new file the version 0, so an empty one passes on to the next check, where
    // any table or index marks it as foreign.
    if (database.Run("PRAGMA user_version") == kSchemaVersion) return false;
    if (database.Run("SELECT name FROM sqlite_schema")) throw std::runtime_error{"it is from another version"};
    return true;
}

/// SQLite does not wait for the lock that this switch needs, and two games may well start at the same moment.
void UseWriteAheadLog(Database& database) {
    constexpr int kAttempts = 200;
    constexpr std::chrono::milliseconds kPause{10};
    for (int attempt = 1;; ++attempt) {
        try {
            database.Run("PRAGMA journal_mode = WAL");
            return;
        } catch (const DatabaseError& error) {
            // Errors other than a held lock are passed on at once. With 200 attempts there are at
            // most 199 pauses of 10 ms, about two seconds of sleep.
            if (!error.is_busy || attempt == kAttempts) throw;
            std::this_thread::sleep_for(kPause);
        }
    }
}

bool IsEmptyFile(const std::string& path) {
    std::error_code error;
    // A missing file is not an empty one. The error code keeps both calls from throwing.
    return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) == 0;
}

/// `foundEmptyFile` tells whether the file was there but held nothing, not even in a log beside it.
Database Open(const std::string& folder, bool syncToDisk, bool& foundEmptyFile) {
    const std::string path = folder + "/server.db";
    try {
        // Measured before the database is opened, since opening can itself create an empty file.
        const bool wasEmpty = IsEmptyFile(path);
        std::filesystem::create_directories(folder);
        Database database{path};
        database.RequireWritable();
        // Comes before the transaction, because SQLite refuses to change this setting inside one.
        database.Run(syncToDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
        // Takes the write lock before the check, so that of two processes starting together the
        // second waits and then finds the tables made.
        Database::Transaction transaction{database};
        if (CheckFile(database)) {
            foundEmptyFile = wasEmpty;
            for (const char* table : kSchema) database.Run(table);
            database.Run(fmt::format("PRAGMA user_version = {}", kSchemaVersion).c_str());
        }
        for (const char* table : kLaterSchema) database.Run(table);
        transaction.Commit();
        // Only a file that passed the check and took the commit may have its log folded in on
        // closing.
        database.MarkSound();
        // The journal mode cannot be switched to WAL inside a transaction, so this follows the
        // commit.
        UseWriteAheadLog(database);
        return database;
    } catch (const std::exception& error) {
        throw std::runtime_error{fmt::format(
            "The saved progress in {} cannot be opened ({}). It has been left as it is.", path, error.what())};
    }
}

}  // namespace

// Open writes _foundEmptyFile while _database is being initialised, so that member must be
// declared before _database; a default value applied later would overwrite the answer.
Store::Store(const std::string& folder, bool syncToDisk) : _database{Open(folder, syncToDisk, _foundEmptyFile)} {
    // Must succeed before OpenSession draws random bytes. A positive result means that the library
    // was already initialised, which is fine.
    if (sodium_init() < 0) throw std::runtime_error{"There is no source of random numbers for access tokens."};
}

std::optional<int> Store::FindAccount(const std::string& idToken) {
    return AsId(_database.Run("SELECT id FROM accounts WHERE id_token_hash = ?", {Hash(idToken)}));
}

std::optional<int> Store::NewestAccount() {
    return AsId(_database.Run("SELECT max(id) FROM accounts"));
}

// The record starts as empty text, which Load refuses, so a Save with this id must come first. A
// token that already has an account breaks the UNIQUE rule and throws.
int Store::AddAccount(const std::string& idToken) {
    return AsId(_database.Run("INSERT INTO accounts (id_token_hash, player) VALUES (?, '') RETURNING id",
                              {Hash(idToken)}))
        .value();
}

std::string Store::OpenSession(int account) {
    Bytes secret;
    randombytes_buf(secret.data(), secret.size());
    // 32 random bytes become 64 hexadecimal digits. Only their hash is stored, so the token cannot
    // be read back later.
    const std::string token = Hex(secret);
    _database.Run("INSERT INTO sessions (token_hash, account) VALUES (?, ?)", {Hash(token), account});
    // Skips the account's 32 newest sessions and deletes the rest; LIMIT -1 means no limit. With
    // 33 sessions, the one with the lowest id goes.
    _database.Run(
        "DELETE FROM sessions WHERE id IN (SELECT id FROM sessions WHERE account = ? ORDER BY id DESC LIMIT -1 OFFSET "
        "?)",
        {account, kSessionsPerAccount});
    return token;
}

std::optional<int> Store::FindSession(const std::string& accessToken) {
    return AsId(_database.Run("SELECT account FROM sessions WHERE token_hash = ?", {Hash(accessToken)}));
}

Player Store::Load(int account) {
    auto record = _database.Run("SELECT player FROM accounts WHERE id = ?", {account});
    // The stored text is read each time and compared, so a cached player is not used after another
    // process changed the record, or after a rollback undid a Save.
    if (const auto found = _decoded.find(account); found != _decoded.end() && record == found->second.record) {
        // Splicing moves the entry to the front without invalidating the iterator that the map
        // holds.
        _recent.splice(_recent.begin(), _recent, found->second.recent);
        return found->second.player;
    }
    Player player;
    try {
        // An account that does not exist ends in the same error, since value() throws on an empty
        // optional.
        player = DecodePlayer(record.value());
    } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error{fmt::format("The record of account {} is damaged", account)});
    }
    Keep(std::move(*record), player);
    return player;
}

void Store::Save(const Player& player) {
    std::string record = EncodePlayer(player);
    // An unchanged record is not written again. An id without a row changes nothing and raises no
    // error.
    _database.Run("UPDATE accounts SET player = ?1 WHERE id = ?2 AND player != ?1", {record, player.id});
    Keep(std::move(record), player);
}

/// The player as encoded is as good as the record decoded, since the record holds every field.
void Store::Keep(std::string record, const Player& player) {
    // An older entry for the same player goes first, so that its bytes are not counted twice.
    if (const auto found = _decoded.find(player.id); found != _decoded.end()) {
        _decodedBytes -= found->second.record.size();
        _recent.erase(found->second.recent);
        _decoded.erase(found);
    }
    // Drops the least recently used until the new record fits: with 8,000,000 bytes held, one of
    // 500,000 would pass the limit of 8,388,608, so the oldest goes.
    while (!_recent.empty() && _decodedBytes + record.size() > kMostDecodedBytes) {
        const auto oldest = _decoded.find(_recent.back());
        _decodedBytes -= oldest->second.record.size();
        _decoded.erase(oldest);
        _recent.pop_back();
    }
    // A record larger than the whole limit is not cached, and Load decodes it each time.
    if (record.size() > kMostDecodedBytes) return;
    _recent.push_front(player.id);
    // The size is added before the next line moves the text away.
    _decodedBytes += record.size();
    _decoded.emplace(player.id, Decoded{std::move(record), player, _recent.begin()});
}

void Store::PostMail(int account, std::int64_t time, const Mail& mail) {
    _database.Run("INSERT INTO outbox (account, time, subject, body) VALUES (?, ?, ?, ?)",
                  {account, time, mail.subject, mail.body});
}

int Store::CountMail(int account, std::int64_t since) {
    // Mail sent exactly at `since` is not counted.
    return std::stoi(
        _database.Run("SELECT count(*) FROM outbox WHERE account = ? AND time > ?", {account, since}).value());
}

std::optional<NewAccountBucket> Store::FindNewAccountBucket(const std::string& network) {
    // Run returns a single column, so both values are joined into one text, such as "2.5 1000",
    // and split again below.
    const auto row =
        _database.Run("SELECT accounts || ' ' || counted_at FROM new_account_buckets WHERE network = ?", {network});
    if (!row) return std::nullopt;
    NewAccountBucket bucket;
    std::istringstream{*row} >> bucket.accounts >> bucket.counted_at;
    return bucket;
}

void Store::KeepNewAccountBucket(const std::string& network, const NewAccountBucket& bucket,
                                 std::int64_t forgetBefore) {
    // The accounts go as text, which the column makes a number again.
    _database.Run(
        "INSERT INTO new_account_buckets (network, accounts, counted_at) VALUES (?1, ?2, ?3) ON CONFLICT (network) DO "
        "UPDATE SET accounts = ?2, counted_at = ?3",
        {network, fmt::format("{}", bucket.accounts), bucket.counted_at});
    // This also clears buckets of other networks that have not been counted since `forgetBefore`,
    // so the table does not keep them for good.
    _database.Run("DELETE FROM new_account_buckets WHERE counted_at < ?", {forgetBefore});
}

}  // namespace keeneye::backend
