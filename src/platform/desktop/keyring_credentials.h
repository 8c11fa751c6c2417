#pragma once

#include <map>

#include "platform/console.h"
#include "platform/credentials.h"

namespace keeneye::platform {

/// Secrets in the desktop's keyring, which is not contacted until one is needed. With no keyring they last until
/// the game ends, and never reach the disk.
class KeyringCredentials final : public Credentials {
public:
    KeyringCredentials(std::string applicationId, Console& console)
        : _applicationId(std::move(applicationId)), _console(console) {}

    std::string Get(std::string_view key) override;
    void Set(std::string_view key, std::string_view secret) override;
    void Delete(std::string_view key) override;

private:
    std::string _applicationId;
    Console& _console;
    std::map<std::string, std::string> _known;  ///< Read or changed in this run; empty for a deleted one.
};

}  // namespace keeneye::platform
