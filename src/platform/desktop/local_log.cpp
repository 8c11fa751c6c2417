/*
 * Appends timestamped lines to one file and moves it aside once the next line would pass the
 * limit.
 */
#include "platform/desktop/local_log.h"

#include <algorithm>

#include <fmt/chrono.h>

namespace keeneye::platform {

LocalLog::LocalLog(std::filesystem::path path, const Clock& clock, std::size_t maxBytes)
    : _path(std::move(path)), _clock(clock), _maxBytes(maxBytes), _file(_path, std::ios::app | std::ios::ate) {
    // Append mode keeps the lines of earlier runs, so counting starts from the bytes already
    // there.
    if (_file) _size = static_cast<std::size_t>(_file.tellp());
}

void LocalLog::Write(std::string_view source, std::string_view text) {
    const auto now = static_cast<std::time_t>(_clock.UtcNow().time_since_epoch().count());
    const std::string line = fmt::format("{:%FT%TZ} {}: {}\n", fmt::gmtime(now), source, AsLogLine(text));

    const std::lock_guard lock(_mutex);
    // With a limit of 100 and 90 bytes written, a 10-byte line still fits and an 11-byte one
    // starts a new file.
    if (_size + line.size() > _maxBytes) {
        std::error_code error;
        std::filesystem::rename(_path, _path.string() + ".old", error);
        _file = std::ofstream(_path);
        _size = 0;
    }
    _file << line << std::flush;
    _size += line.size();
}

std::string AsLogLine(std::string_view text) {
    constexpr std::size_t kMaxLength = 2000;
    std::string line(text.substr(0, kMaxLength));
    // Taken as unsigned, the bytes of UTF-8 letters count as above 127 and stay.
    std::ranges::replace_if(line, [](unsigned char c) { return c < ' '; }, ' ');
    return line;
}

}  // namespace keeneye::platform
