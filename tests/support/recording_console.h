/*
 * Collects console lines behind a mutex, so that one thread may write while another looks. The
 * searches work on a copy that Lines() takes under the lock, and so don't hold up writers while
 * they compare text.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/console.h"

namespace keeneye::platform {

/// Keeps every line for a test to look at.
class RecordingConsole final : public Console {
public:
    struct Line {
        Severity severity;
        std::string text;
    };

    void Write(Severity severity, std::string_view line) override {
        const std::lock_guard lock(_mutex);
        _lines.push_back({severity, std::string(line)});
    }

    std::vector<Line> Lines() const {
        const std::lock_guard lock(_mutex);
        return _lines;
    }

    // Takes no lock of its own: Lines() locks, and a second lock of this mutex on the same thread
    // would be an error.
    std::vector<std::string> Lines(Severity severity) const {
        std::vector<std::string> texts;
        for (const Line& line : Lines()) {
            if (line.severity == severity) texts.push_back(line.text);
        }
        return texts;
    }

    std::vector<std::string> Errors() const { return Lines(Severity::Error); }

    /// How many lines hold the text.
    int Count(std::string_view text) const {
        int count = 0;
        // A line that holds the text twice still counts once.
        for (const Line& line : Lines()) count += line.text.find(text) != std::string::npos;
        return count;
    }

    void Clear() {
        const std::lock_guard lock(_mutex);
        _lines.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<Line> _lines;
};

}  // namespace keeneye::platform
