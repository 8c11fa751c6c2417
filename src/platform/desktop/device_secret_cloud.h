#pragma once

#include <filesystem>

#include "platform/cloud.h"
#include "platform/console.h"

namespace keeneye::platform {

/// Anonymous sign-in with no cloud behind it: the ID token is a random 256-bit secret, kept in a file that only its
/// owner can read. The secret is the player's account, so it is never overwritten, and a damaged one is set aside only
/// at the player's word (`StartAnew`). For the main thread only.
class DeviceSecretCloud final : public Cloud {
public:
    DeviceSecretCloud(std::filesystem::path secretFile, Console& console);

    void CheckAndFixDependencies(std::function<void(int status)> answer) override { answer(kAvailable); }
    void CreateApp(const CloudOptions&) override {}

    std::optional<CloudUser> CurrentUser() override;
    void SignInAnonymously(UserAnswer answer) override;
    void StartAnew(UserAnswer answer) override;
    void SignIn(const CloudCredential& credential, UserAnswer answer) override;
    void Link(const CloudCredential& credential, UserAnswer answer) override;
    void CreateUser(const std::string& email, const std::string& password, UserAnswer answer) override;
    void RequestIdToken(bool forceRefresh, TokenAnswer answer) override;

private:
    /// Reads the secret, or makes one where there is none; with `anew`, also where the file is damaged, which is then
    /// set aside. Answers what went wrong, or nothing.
    std::optional<CloudFault> ObtainSecret(bool anew);
    void SignIn(bool anew, const UserAnswer& answer);

    std::filesystem::path _secretFile;
    Console& _console;
    std::string _secret;  ///< In hexadecimal; empty until the first sign-in.
};

}  // namespace keeneye::platform
