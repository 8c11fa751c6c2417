#include "platform/desktop/device_secret_cloud.h"

#include <algorithm>
#include <array>
#include <span>

#include <fcntl.h>
#include <fmt/format.h>
#include <sodium.h>
#include <unistd.h>

#include "platform/desktop/files.h"

namespace keeneye::platform {
namespace {

constexpr std::size_t kSecretBytes = 32;
constexpr std::size_t kUserIdBytes = 8;

std::string Hex(std::span<const unsigned char> bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

bool IsSecret(std::string_view text) {
    return text.size() == 2 * kSecretBytes && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// The system's words for why the file cannot be read.
std::string WhyUnreadable(const std::filesystem::path& path) {
    if (std::error_code error; (void)std::filesystem::file_size(path, error), error) return error.message();
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::generic_category().message(errno);
    close(descriptor);
    return {};
}

CloudResult<CloudUser> Failure(CloudFault fault) {
    std::string error = fault.kind == CloudFault::Kind::Damaged   ? "The device secret in " + fault.file + " is damaged"
                        : fault.kind == CloudFault::Kind::Unsaved ? "Cannot save " + fault.file
                                                                  : "Cannot read " + fault.file;
    if (!fault.reason.empty()) error += ": " + fault.reason;
    return {.error = std::move(error), .fault = std::move(fault)};
}

CloudResult<CloudUser> OnlyAnonymous() {
    return {.error = "Only anonymous sign-in is available on this machine"};
}

}  // namespace

DeviceSecretCloud::DeviceSecretCloud(std::filesystem::path secretFile, Console& console)
    : _secretFile(std::move(secretFile)), _console(console) {}

std::optional<CloudUser> DeviceSecretCloud::CurrentUser() {
    if (_secret.empty()) return std::nullopt;
    // User ids get logged, so this one must give nothing of the secret away.
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), reinterpret_cast<const unsigned char*>(_secret.data()), _secret.size());
    return CloudUser{.id = Hex(std::span(hash).first(kUserIdBytes))};
}

void DeviceSecretCloud::SignInAnonymously(UserAnswer answer) {
    SignIn(false, answer);
}

void DeviceSecretCloud::StartAnew(UserAnswer answer) {
    SignIn(true, answer);
}

void DeviceSecretCloud::SignIn(bool anew, const UserAnswer& answer) {
    if (auto fault = ObtainSecret(anew)) return answer(Failure(std::move(*fault)));
    answer({CloudOutcome::Succeeded, *CurrentUser()});
}

void DeviceSecretCloud::SignIn(const CloudCredential&, UserAnswer answer) {
    answer(OnlyAnonymous());
}

void DeviceSecretCloud::Link(const CloudCredential&, UserAnswer answer) {
    answer(OnlyAnonymous());
}

void DeviceSecretCloud::CreateUser(const std::string&, const std::string&, UserAnswer answer) {
    answer(OnlyAnonymous());
}

void DeviceSecretCloud::RequestIdToken(bool /*forceRefresh*/, TokenAnswer answer) {
    if (_secret.empty()) return answer({.error = "Nobody is signed in"});
    answer({CloudOutcome::Succeeded, _secret});
}

std::optional<CloudFault> DeviceSecretCloud::ObtainSecret(bool anew) {
    if (!_secret.empty()) return std::nullopt;
    const std::string file = _secretFile.string();
    if (sodium_init() < 0) return CloudFault{CloudFault::Kind::Unsaved, file, "There is no source of random numbers"};

    // Two first starts at once would each make a secret, and the account of the overwritten one would be lost.
    const FolderLock lock(_secretFile.parent_path());
    if (std::error_code error; std::filesystem::exists(_secretFile, error) || error) {
        auto stored = ReadFile(_secretFile);
        if (!stored) return CloudFault{CloudFault::Kind::Unreadable, file, WhyUnreadable(_secretFile)};
        stored->erase(stored->find_last_not_of(" \r\n") + 1);
        // Hexadecimal digits mean the same in either case, and the server knows the account by the small ones.
        std::ranges::transform(*stored, stored->begin(),
                               [](char c) { return c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c; });
        if (IsSecret(*stored)) {
            _secret = *stored;
            return std::nullopt;
        }
        // The account is still in the server's records: starting a new one is for the player to choose.
        const std::filesystem::path aside = AsideName(_secretFile);
        if (!anew) return CloudFault{CloudFault::Kind::Damaged, file, {}, aside.string()};
        std::filesystem::rename(_secretFile, aside, error);
        if (error) return CloudFault{CloudFault::Kind::Unsaved, file, error.message()};
        _console.Write(Severity::Warning, "The damaged device secret is now in " + aside.string());
    }

    std::array<unsigned char, kSecretBytes> random{};
    randombytes_buf(random.data(), random.size());
    // Playing on with a secret that was not saved would lose all the progress made with it.
    if (const std::error_code error = ReplaceFile(_secretFile, Hex(random))) {
        return CloudFault{CloudFault::Kind::Unsaved, file, error.message()};
    }
    _secret = Hex(random);
    return std::nullopt;
}

}  // namespace keeneye::platform
