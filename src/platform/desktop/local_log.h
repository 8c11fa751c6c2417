#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace keeneye::platform {

/// A log file of bounded size: a full one takes the place of the one before, as "<name>.old". Safe on any thread.
/// What cannot be written is dropped.
class LocalLog {
public:
    static constexpr std::size_t kDefaultMaxBytes = std::size_t{1} << 20;

    LocalLog(std::filesystem::path path, const Clock& clock, std::size_t maxBytes = kDefaultMaxBytes);

    void Write(std::string_view source, std::string_view text);

private:
    std::filesystem::path _path;
    const Clock& _clock;
    std::size_t _maxBytes;

    std::mutex _mutex;
    std::ofstream _file;
    std::size_t _size = 0;
};

/// The text cut to a readable length and freed of control characters: a server's words end up in logs and terminals.
std::string AsLogLine(std::string_view text);

}  // namespace keeneye::platform
