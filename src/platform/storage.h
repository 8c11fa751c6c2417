#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace keeneye::platform {

/// Small values that last from one run to the next. Changes reach the disk at `Save` and at exit.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void Save() = 0;
};

/// One file that is read whole and replaced whole, for what must outlast a kill: a kill, a power cut or a full disk
/// leaves the old one as it was, or the new one whole.
class WholeFile {
public:
    using IsWhole = std::function<bool(std::string_view contents)>;

    virtual ~WholeFile() = default;

    /// Nothing when there is none. A file that is there but cannot be read is empty. A newer one that a crash left
    /// on its way to replace it is read in its place when `isWhole` takes it, and is set aside otherwise.
    virtual std::optional<std::string> Read(const IsWhole& isWhole) = 0;
    /// In the file before it answers, so that a kill of the game loses nothing. False when it could not be replaced;
    /// the old file is then as it was.
    virtual bool Write(std::string_view contents) = 0;
    /// Renames a damaged file to a name that no earlier one has, and answers where it is now.
    virtual std::string SetAside() = 0;
};

/// Downloaded packs, by name and version. No name or version can reach outside the cache's folder.
class PackCache {
public:
    virtual ~PackCache() = default;

    virtual std::optional<std::string> Read(std::string_view name, std::string_view version) = 0;
    /// The file that `Read` reads, for a cache that is on a disk.
    virtual std::optional<std::string> PathOf(std::string_view name, std::string_view version) = 0;
    /// False when the pack could not be kept; nothing is left half written.
    virtual bool Write(std::string_view name, std::string_view version, std::string_view file) = 0;
    virtual std::vector<std::string> Versions(std::string_view name) = 0;
    virtual void Clear(std::string_view name) = 0;
};

}  // namespace keeneye::platform
