/*
 * Parses a story's table into frames of actions, using the game's own code to make each action.
 * Errors raised on the way are reported again with the file and line where they arose.
 */
#include "content_builder/comics/story_table.h"

#include "content_builder/core/error.h"
#include "engine/core/console.h"
#include "game/comics/format/serialize_extention.h"

/// The actions are the game's own code. What the game would only complain of stops the build.
void keeneye::console::Error(std::string_view line) {
    builder::Fail("{}", line);
}

namespace keeneye::builder {
namespace {

ComicsRow ReadRow(const std::string& line) {
    ComicsRow row = cells::Split(line, "|");
    for (std::string& cell : row) {
        // Only spaces are trimmed. In a blank cell the search finds nothing, and npos + 1 wraps to
        // 0, which empties it.
        cell.erase(cell.find_last_not_of(' ') + 1);
        cell.erase(0, cell.find_first_not_of(' '));
    }
    return row;
}

}  // namespace

ComicsData ImportStory(const std::string& id, const std::string& table, const std::string& place) {
    std::vector<FrameData> frames;
    // Blank lines and # lines are counted too, so the number matches the one in an editor.
    for (int number = 1; const std::string& line : cells::Split(table, "\n")) {
        try {
            if (!line.empty() && !line.starts_with('#')) {
                const ComicsRow row = ReadRow(line);
                const std::vector<std::string> parts = cells::Split(row[INDECIES::ID], ".");
                // In "intro.2.5" the story is intro, the frame 2 and the action 5.
                if (parts.size() < 3 || parts[0] != id) Fail("expected an id like {}.<frame>.<action>", id);
                // Only the last frame is compared, so the rows of a frame must stand together; a
                // frame that comes back later starts a second one.
                if (frames.empty() || frames.back().ID() != parts[1]) frames.emplace_back(id + "." + parts[1]);
                frames.back().AddAction(MakeAction(row));
            }
            ++number;
        } catch (const std::runtime_error& error) {
            Fail("{}:{}: {}", place, number, error.what());
        }
    }
    ComicsData story(id);
    for (FrameData& frame : frames) story.AddFrame(std::move(frame));
    return story;
}

}  // namespace keeneye::builder
