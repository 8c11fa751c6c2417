#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>

#include "backend/player.h"
#include "backend/storage/database.h"

namespace keeneye::backend {

struct Mail {
    std::string subject;
    std::string body;
};

/// What one network may still make of new accounts, as last counted.
struct NewAccountBucket {
    double accounts = 0;
    std::int64_t counted_at = 0;  ///< Unix seconds.
};

/// Accounts, their sessions and the mail outbox, in "server.db". Tokens are stored only as hashes.
/// For one thread at a time; other processes may use the same folder.
class Store {
public:
    /// Throws `std::runtime_error`, and leaves the file as it is, when it is damaged or from a newer version.
    Store(const std::string& folder, bool syncToDisk);

    /// Whether "server.db" was there but held not a byte, which is taken for a new database.
    bool FoundEmptyFile() const { return _foundEmptyFile; }

    [[nodiscard]] Database::Transaction Begin() { return Database::Transaction{_database}; }
    bool InTransaction() const { return _database.InTransaction(); }

    std::optional<int> FindAccount(const std::string& idToken);
    std::optional<int> NewestAccount();
    /// Returns the id under which its player must then be saved.
    int AddAccount(const std::string& idToken);

    /// Returns a new access token. Only an account's latest few stay valid.
    std::string OpenSession(int account);
    std::optional<int> FindSession(const std::string& accessToken);

    /// Decodes the stored record, unless it is the very text that this store last read or wrote for the account.
    Player Load(int account);
    /// Does not touch the disk when nothing has changed.
    void Save(const Player& player);

    void PostMail(int account, std::int64_t time, const Mail& mail);
    /// How many mails the account has posted after `since`.
    int CountMail(int account, std::int64_t since);

    std::optional<NewAccountBucket> FindNewAccountBucket(const std::string& network);
    /// Keeps the bucket, and forgets those counted before `forgetBefore`.
    void KeepNewAccountBucket(const std::string& network, const NewAccountBucket& bucket, std::int64_t forgetBefore);

private:
    /// A record as stored, and the player that it holds.
    struct Decoded {
        std::string record;
        Player player;
        std::list<int>::iterator recent;
    };

    void Keep(std::string record, const Player& player);

    bool _foundEmptyFile = false;  // Before the database, which sets it.
    Database _database;
    /// Of the accounts used last. An entry is only ever trusted for the same text as is stored, so neither a write
    /// that was undone nor one by another process makes it wrong.
    std::unordered_map<int, Decoded> _decoded;
    std::list<int> _recent;         ///< The accounts in `_decoded`, the latest used first.
    std::size_t _decodedBytes = 0;  ///< Of their records.
};

}  // namespace keeneye::backend
