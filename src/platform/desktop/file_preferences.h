#pragma once

#include <filesystem>

#include "platform/console.h"
#include "platform/desktop/memory_preferences.h"

namespace keeneye::platform {

/// Preferences in a JSON file. A damaged file is set aside, and what could be read of it is written anew: a value of
/// another type, or the part after a cut, costs only itself, and the defaults apply to that.
class FilePreferences final : public MemoryPreferences {
public:
    FilePreferences(std::filesystem::path path, Console& console);
    ~FilePreferences() override;

    void Save() override;

private:
    struct Parsed {
        Values values;
        bool isWhole = true;
    };
    static Parsed Parse(std::string_view file);

    std::filesystem::path _path;
    Console& _console;
    Values _saved;
};

}  // namespace keeneye::platform
