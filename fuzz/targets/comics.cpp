// The stored actions of the comics: read, written again, and played in the popup.

#include <set>

#include "engine/core/json.h"
#include "fuzz/targets/harness.h"
#include "fuzz/targets/target.h"
#include "game/comics/format/serialize_extention.h"
#include "game/comics/ui_comics_popup.h"
#include "game/frame/resource_manager.h"
#include "game/ui/ui_popup_manager.h"
#include "support/game_driver.h"

namespace keeneye::fuzz {
namespace {

using namespace std::string_literals;

constexpr Seconds kFrame = 250ms;
/// A frame takes one tap to finish its text, and one to go on.
constexpr int kMostTaps = 4;
constexpr std::string_view kRow = "row ";

/// An input is the stream of one action. Its strings carry their lengths, which makes them hard to change, so an
/// input may also be the row to make a stream of: `row {"cells": [...]}`.
class ComicsTarget final : public Target {
public:
    ComicsTarget() { Isolate(_game); }

    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds;
        std::set<ACTION_TYPE> types;
        for (const ComicsData& story : _database->Comics) {
            for (FrameData frame : story.Frames()) {
                for (const auto& action : frame.Deserialize()) {
                    if (!types.insert(action->Type()).second) continue;
                    seeds.push_back(SerializeExtention::SerializeObject(*action));
                    seeds.push_back(std::string(kRow) + json::Write({{"cells", action->Info()}}));
                }
            }
        }
        return seeds;
    }

    std::vector<std::string> Words() const override {
        return {"0",
                "1",
                "9",
                "-1",
                "255",
                "2147483647",
                "NONE",
                "MIDGROUND",
                "CLEAR_SLOT",
                "HIDE_THOUGHTS",
                "<br>",
                "{0}",
                "\xFF\xFF\xFF\xFF\x07",
                "\xFF\xFF\xFF\x7F",
                "\x09\1\0\0\0"s,
                "\x11\2\0\0\0"s,
                "\x0A",
                "\x0B"};
    }

    bool Run(std::string_view input) override {
        std::string stream;
        try {
            stream = StreamOf(input);
            const nrbf::Record record = nrbf::Read(stream);
            Require(nrbf::Read(nrbf::Write(record)) == record, "A record changes by being written and read");
            SerializeExtention::DeserializeAction(stream);
        } catch (const ComicsError&) {
            return false;
        } catch (const json::Error&) {
            return false;
        }
        PlayThrough(stream);
        return true;
    }

private:
    static std::string StreamOf(std::string_view input) {
        if (!input.starts_with(kRow)) return std::string(input);
        ComicsRow row;
        json::Read(json::Parse(input.substr(kRow.size())), "cells", row);
        return SerializeExtention::SerializeObject(*MakeAction(row));
    }

    /// On top of a real frame, so that there is something to hide and to replace.
    void PlayThrough(const std::string& stream) {
        std::vector<SerializedAction> actions = _database->Comics.front().Frames().front().SerializedData();
        actions.emplace_back("1", stream);
        ComicsData story("1");
        story.AddFrame(FrameData("1.1", std::move(actions)));

        UIPopupManager& popups = Entry::Popups();
        Require(popups.ShowPopup(UIpopupType::COMICS, ComicsPopupData{story}), "The story does not open");
        for (int taps = 0; taps < kMostTaps && !popups.CurrentPopups().empty(); ++taps) {
            Play(_game.platform, 2, kFrame);
            PaintAndCheck();
            _game.TapAt({0, 0});
        }
        Require(popups.CurrentPopups().empty(), "The story does not end");
        Play(_game.platform, 2, kFrame);
        TakeErrors(_game.platform);
    }

    GameDriver _game;
    std::shared_ptr<const ComicsDatabase> _database = Entry::Resources().GetResource<ComicsDatabase>("comics_database");
};

}  // namespace

std::unique_ptr<Target> MakeComicsTarget() {
    return std::make_unique<ComicsTarget>();
}

}  // namespace keeneye::fuzz
