#pragma once

#include <map>
#include <variant>

#include "platform/storage.h"

namespace keeneye::platform {

/// Preferences that last as long as the object. A value of the other type counts as missing.
class MemoryPreferences : public Preferences {
public:
    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void Save() override {}

protected:
    using Values = std::map<std::string, std::variant<int, std::string>, std::less<>>;

    Values _values;
};

}  // namespace keeneye::platform
