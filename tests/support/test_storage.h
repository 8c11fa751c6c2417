#pragma once

#include <map>

#include "platform/cloud.h"
#include "platform/credentials.h"
#include "platform/desktop/memory_preferences.h"

namespace keeneye::platform {

class TestPreferences final : public MemoryPreferences {
public:
    void Save() override { _saved = _values; }
    /// Whether a crash now would lose something.
    bool HasUnsavedChanges() const { return _values != _saved; }
    /// What a kill now would leave.
    TestPreferences AsSaved() const {
        TestPreferences saved = *this;
        saved._values = _saved;
        return saved;
    }

private:
    Values _saved;
};

class MemoryPackCache final : public PackCache {
public:
    /// Files by name, then by version.
    std::map<std::string, std::map<std::string, std::string>> packs;
    bool diskFull = false;

    std::optional<std::string> Read(std::string_view name, std::string_view version) override;
    std::optional<std::string> PathOf(std::string_view, std::string_view) override { return std::nullopt; }
    bool Write(std::string_view name, std::string_view version, std::string_view file) override;
    std::vector<std::string> Versions(std::string_view name) override;
    void Clear(std::string_view name) override;
};

/// What `Write` has put on the disk is there at once; a kill loses nothing of it.
class MemoryWholeFile final : public WholeFile {
public:
    std::optional<std::string> contents;
    /// Every `contents` written, oldest first.
    std::vector<std::string> writes;
    /// What `SetAside` has moved out of the way, oldest first.
    std::vector<std::string> setAside;
    bool diskFull = false;

    std::optional<std::string> Read(const IsWhole& /*isWhole*/) override { return contents; }
    bool Write(std::string_view text) override;
    std::string SetAside() override;
};

class MemoryCredentials final : public Credentials {
public:
    std::map<std::string, std::string> secrets;

    std::string Get(std::string_view key) override;
    void Set(std::string_view key, std::string_view secret) override;
    void Delete(std::string_view key) override;
};

/// What a machine keeps from one run of the game to the next.
struct TestStorage {
    TestPreferences preferences;
    MemoryPackCache packCache;
    MemoryWholeFile keptReports;
    MemoryCredentials credentials;
    std::optional<CloudUser> cloudUser;
};

}  // namespace keeneye::platform
