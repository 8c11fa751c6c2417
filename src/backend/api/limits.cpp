/*
 * Decides whether a caller may make another account or send another mail. Accounts are counted by
 * network in a bucket that drains by one for each account and refills with time, while mails are
 * held to a size and to a number a day that the caller of AdmitMail has counted. A refusal is
 * reported to the log through a LimitReport and then thrown as an HttpError, before anything is
 * stored.
 */
#include "backend/api/limits.h"

#include <algorithm>
#include <cstring>

#include <arpa/inet.h>
#include <fmt/format.h>

#include "backend/api/message.h"
#include "backend/storage/store.h"

namespace keeneye::backend {
namespace {

constexpr std::int64_t kSecondsPerHour = 60 * 60;
// The first 8 of an IPv6 address's 16 bytes, which are its 64 bits of network.
constexpr std::size_t kKeptBytesOfNetwork = 8;

}  // namespace

Limits::Limits(const ServerLimits& settings, Log log) : _settings{settings}, _log{std::move(log)} {}

void Limits::AdmitNewAccount(const std::string& address, std::int64_t now, Store& store) {
    const std::string network = NetworkOf(address);
    const auto found = store.FindNewAccountBucket(network);
    // A network with no bucket starts with a full one. A refusal below leaves the stored bucket as
    // it was, so refused tries neither cost anything nor put off the refill.
    const double accounts = found ? Refilled(*found, now) : _settings.new_accounts_per_hour;
    // A part of an account is not enough. A limit of 0 refuses everyone, since the bucket then
    // never reaches 1.
    if (accounts < 1) {
        _accountsReport.Reached(_log, LimitReport::Seconds(now),
                                fmt::format("Refused a new account from {}: one address may make {} an hour.", network,
                                            _settings.new_accounts_per_hour));
        throw HttpError{HttpStatus::TooManyRequests, "Too many new accounts from this address; try again later"};
    }
    // A bucket that was counted an hour ago is full again, the same as none.
    store.KeepNewAccountBucket(network, {accounts - 1, found ? std::max(found->counted_at, now) : now},
                               now - kSecondsPerHour);
}

void Limits::AdmitMail(int account, const Mail& mail, int sentLastDay, std::int64_t now) {
    // Bytes, not characters, so a letter outside ASCII counts for more than one. A mail of exactly
    // the limit passes.
    const std::size_t bytes = mail.subject.size() + mail.body.size();
    if (bytes > static_cast<std::size_t>(_settings.mail_bytes)) {
        _mailSizeReport.Reached(_log, LimitReport::Seconds(now),
                                fmt::format("Refused a mail of {} bytes from account {}: {} bytes is the most.", bytes,
                                            account, _settings.mail_bytes));
        throw HttpError{HttpStatus::TooLarge, fmt::format("A mail may hold at most {} bytes", _settings.mail_bytes)};
    }
    // The mail in hand is not in the count, hence >=: with a limit of 5, the sixth is refused.
    if (sentLastDay >= _settings.mails_per_day) {
        _mailCountReport.Reached(_log, LimitReport::Seconds(now),
                                 fmt::format("Refused a mail from account {}: one player may send {} a day.", account,
                                             _settings.mails_per_day));
        throw HttpError{HttpStatus::TooManyRequests,
                        fmt::format("A player may send {} mails a day; try again tomorrow", _settings.mails_per_day)};
    }
}

double Limits::Refilled(const NewAccountBucket& bucket, std::int64_t now) const {
    // A clock that was set back refills nothing.
    const auto elapsed = static_cast<double>(std::max<std::int64_t>(0, now - bucket.counted_at));
    const double perHour = _settings.new_accounts_per_hour;
    // With 10 an hour, a bucket at 0.5 that was counted 360 seconds ago holds 0.5 + 360 * 10 /
    // 3600 = 1.5. It never holds more than an hour's worth.
    return std::min(perHour, bucket.accounts + elapsed * perHour / kSecondsPerHour);
}

std::string NetworkOf(const std::string& address) {
    in6_addr bytes{};
    // An IPv4 address does not parse as IPv6 and is returned whole. IPv4 addresses in mapped form
    // all share the same first 64 bits, so cutting them would count all their callers as one.
    if (inet_pton(AF_INET6, address.c_str(), &bytes) != 1 || IN6_IS_ADDR_V4MAPPED(&bytes)) return address;
    std::memset(bytes.s6_addr + kKeptBytesOfNetwork, 0, sizeof bytes.s6_addr - kKeptBytesOfNetwork);
    char text[INET6_ADDRSTRLEN] = {};
    // Written anew from the bytes, so different spellings of one network give the same key.
    inet_ntop(AF_INET6, &bytes, text, sizeof text);
    return fmt::format("{}/64", text);
}

}  // namespace keeneye::backend
