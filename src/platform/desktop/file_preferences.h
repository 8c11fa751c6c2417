#pragma once

#include <filesystem>

#include "platform/console.h"
#include "platform/desktop/memory_preferences.h"

namespace keeneye::platform {

/// Preferences in a JSON file. A damaged file is set aside, and the defaults apply.
class FilePreferences final : public MemoryPreferences {
public:
    FilePreferences(std::filesystem::path path, Console& console);
    ~FilePreferences() override;

    void Save() override;

private:
    static std::optional<Values> Parse(std::string_view file);

    std::filesystem::path _path;
    Console& _console;
    Values _saved;
};

}  // namespace keeneye::platform
