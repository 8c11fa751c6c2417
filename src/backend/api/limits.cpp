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
constexpr std::size_t kBucketsBeforeForgetting = 1024;
constexpr std::size_t kKeptBytesOfNetwork = 8;

}  // namespace

Limits::Limits(const ServerLimits& settings, Log log)
    : _settings{settings}, _log{std::move(log)}, _forgetAt{kBucketsBeforeForgetting} {}

void Limits::AdmitNewAccount(const std::string& address, std::int64_t now) {
    const std::string network = NetworkOf(address);
    const auto found = _buckets.find(network);
    const bool isKnown = found != _buckets.end();
    const double accounts = isKnown ? Refilled(found->second, now) : _settings.new_accounts_per_hour;
    if (accounts < 1) {
        _accountsReport.Reached(_log, LimitReport::Seconds(now),
                                fmt::format("Refused a new account from {}: one address may make {} an hour.", network,
                                            _settings.new_accounts_per_hour));
        throw HttpError{HttpStatus::TooManyRequests, "Too many new accounts from this address; try again later"};
    }
    _buckets[network] = {accounts - 1, isKnown ? std::max(found->second.updated_at, now) : now};
    if (_buckets.size() >= _forgetAt) ForgetFullBuckets(now);
}

void Limits::AdmitMail(int account, const Mail& mail, int sentLastDay, std::int64_t now) {
    const std::size_t bytes = mail.subject.size() + mail.body.size();
    if (bytes > static_cast<std::size_t>(_settings.mail_bytes)) {
        _mailSizeReport.Reached(_log, LimitReport::Seconds(now),
                                fmt::format("Refused a mail of {} bytes from account {}: {} bytes is the most.", bytes,
                                            account, _settings.mail_bytes));
        throw HttpError{HttpStatus::TooLarge, fmt::format("A mail may hold at most {} bytes", _settings.mail_bytes)};
    }
    if (sentLastDay >= _settings.mails_per_day) {
        _mailCountReport.Reached(_log, LimitReport::Seconds(now),
                                 fmt::format("Refused a mail from account {}: one player may send {} a day.", account,
                                             _settings.mails_per_day));
        throw HttpError{HttpStatus::TooManyRequests,
                        fmt::format("A player may send {} mails a day; try again tomorrow", _settings.mails_per_day)};
    }
}

double Limits::Refilled(const Bucket& bucket, std::int64_t now) const {
    // A clock that was set back refills nothing.
    const auto elapsed = static_cast<double>(std::max<std::int64_t>(0, now - bucket.updated_at));
    const double perHour = _settings.new_accounts_per_hour;
    return std::min(perHour, bucket.accounts + elapsed * perHour / kSecondsPerHour);
}

/// A full bucket is the same as none, so the table holds only the addresses that made accounts in the last hour.
void Limits::ForgetFullBuckets(std::int64_t now) {
    std::erase_if(_buckets,
                  [&](const auto& entry) { return Refilled(entry.second, now) >= _settings.new_accounts_per_hour; });
    _forgetAt = std::max(kBucketsBeforeForgetting, 2 * _buckets.size());
}

std::string NetworkOf(const std::string& address) {
    in6_addr bytes{};
    if (inet_pton(AF_INET6, address.c_str(), &bytes) != 1 || IN6_IS_ADDR_V4MAPPED(&bytes)) return address;
    std::memset(bytes.s6_addr + kKeptBytesOfNetwork, 0, sizeof bytes.s6_addr - kKeptBytesOfNetwork);
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(AF_INET6, &bytes, text, sizeof text);
    return fmt::format("{}/64", text);
}

}  // namespace keeneye::backend
