#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "backend/limit_report.h"
#include "backend/local_server.h"

namespace keeneye::backend {

struct Mail;              // backend/storage/store.h
struct NewAccountBucket;  // backend/storage/store.h
class Store;

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

/// Keeps any one caller from filling the disk. A request past a limit is an `HttpError` that changes nothing.
/// What it counts is kept in the store, so that a restart forgets none of it. For one thread at a time.
class Limits {
public:
    using Log = std::function<void(const std::string& line)>;

    Limits(const ServerLimits& settings, Log log);

    /// Counts a new account for the caller at `address`, in the store's transaction.
    void AdmitNewAccount(const std::string& address, std::int64_t now, Store& store);

    /// `sentLastDay` is how many mails the player has sent in the 24 hours before `now`.
    void AdmitMail(int account, const Mail& mail, int sentLastDay, std::int64_t now);

private:
    /// Each network may make accounts as fast as a bucket of `new_accounts_per_hour` fills in an hour.
    double Refilled(const NewAccountBucket& bucket, std::int64_t now) const;

    const ServerLimits _settings;
    const Log _log;
    LimitReport _accountsReport, _mailCountReport, _mailSizeReport;
};

/// What the limits count a caller by: its IPv4 address, or its IPv6 address's /64 network, which is what one
/// household or machine is given. Anything else stays as it is.
std::string NetworkOf(const std::string& address);

}  // namespace keeneye::backend
