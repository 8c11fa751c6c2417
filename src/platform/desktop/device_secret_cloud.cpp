#include "platform/desktop/device_secret_cloud.h"

#include <array>
#include <span>

#include <fmt/format.h>
#include <sodium.h>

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
    if (const auto error = ObtainSecret()) return answer({.error = *error});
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

std::optional<std::string> DeviceSecretCloud::ObtainSecret() {
    if (!_secret.empty()) return std::nullopt;
    if (sodium_init() < 0) return "There is no source of random numbers";

    // Two first starts at once would each make a secret, and the account of the overwritten one would be lost.
    const FolderLock lock(_secretFile.parent_path());
    if (std::error_code error; std::filesystem::exists(_secretFile, error) || error) {
        auto stored = ReadFile(_secretFile);
        if (!stored) return "Cannot read " + _secretFile.string();
        stored->erase(stored->find_last_not_of(" \r\n") + 1);
        if (IsSecret(*stored)) {
            _secret = *stored;
            return std::nullopt;
        }
        _console.Write(Severity::Warning,
                       "The device secret was damaged and is now in " + SetAside(_secretFile).string());
    }

    std::array<unsigned char, kSecretBytes> random{};
    randombytes_buf(random.data(), random.size());
    // Playing on with a secret that was not saved would lose all the progress made with it.
    if (const std::error_code error = ReplaceFile(_secretFile, Hex(random))) {
        return "Cannot save " + _secretFile.string() + ": " + error.message();
    }
    _secret = Hex(random);
    return std::nullopt;
}

}  // namespace keeneye::platform
