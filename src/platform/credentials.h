#pragma once

#include <string>
#include <string_view>

namespace keeneye::platform {

/// Protected storage for secrets, which never belong in the preferences.
class Credentials {
public:
    virtual ~Credentials() = default;

    /// Empty when nothing is kept under the key.
    virtual std::string Get(std::string_view key) = 0;
    virtual void Set(std::string_view key, std::string_view secret) = 0;
    virtual void Delete(std::string_view key) = 0;
};

}  // namespace keeneye::platform
