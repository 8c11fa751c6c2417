/*
 * Changes a player's account as a whole: profile, tutorial and story marks, the rating question,
 * the test clock, and a fresh start. `CatchUp` is the hub that calls the calendar, league, estate
 * and level updates in the order they depend on each other. Functions that can refuse do so
 * through `Require` before they change anything, so a refused request leaves the player as it was.
 */
#include "backend/domain/account.h"

#include <limits>

#include "backend/domain/calendar.h"
#include "backend/domain/estate.h"
#include "backend/domain/leagues.h"
#include "backend/domain/levels.h"
#include "backend/domain/rivals.h"
#include "backend/domain/rooms.h"

namespace keeneye::backend {
namespace {

/// Well above the 12 letters one can type: the editor also saves the translated default name as it stands.
constexpr std::size_t kMaxNicknameBytes = 64;

bool IsAvatar(const Rules& rules, const std::string& icon) {
    for (int number = 1; number <= rules.balance.icons_max_count; ++number) {
        if (icon == AvatarId(number)) return true;
    }
    return false;
}

bool IsNickname(const std::string& text) {
    // The limit counts bytes, not letters. Taking each byte as unsigned matters: as a negative
    // `char`, the bytes of a non-Latin letter would count as control characters. An empty text
    // passes.
    return text.size() <= kMaxNicknameBytes && std::ranges::none_of(text, [](unsigned char c) { return c < ' '; });
}

/// The name without the characters that embed or override a direction, or isolate one: kept, they would turn the
/// name, or the text around it, wherever it is shown. In UTF-8 each is E2 80 AA-AE or E2 81 A6-A9.
std::string WithoutDirectionControls(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Needs two more bytes after E2, so a sequence cut off by the end of the text is kept as
        // it is.
        if (i + 2 < text.size() && text[i] == '\xE2') {
            const auto second = static_cast<unsigned char>(text[i + 1]),
                       third = static_cast<unsigned char>(text[i + 2]);
            if ((second == 0x80 && third >= 0xAA && third <= 0xAE) ||
                (second == 0x81 && third >= 0xA6 && third <= 0xA9)) {
                // The loop's own step skips the third byte: "A", E2 80 AE, "B" becomes "AB".
                i += 2;
                continue;
            }
        }
        kept += text[i];
    }
    return kept;
}

}  // namespace

void ResetProgress(Turn& turn) {
    // A copy, because the assignment below replaces the whole player. A field that is not listed
    // there falls back to its default.
    const Player old = turn.player;
    const Resources& initial = turn.rules.balance.initial_resources;
    turn.player = {.id = old.id,
                   .nickname = old.nickname,
                   .icon = old.icon,
                   .is_test_user = old.is_test_user,
                   .clock_offset = old.clock_offset,
                   .coins = initial.coins,
                   .stars = initial.stars,
                   .medals = initial.medals,
                   .tree_gold = turn.rules.progress.tree_gold_at_start,
                   .first_day = Today(turn),
                   .last_day = Today(turn) - 1,
                   .rating_disabled = old.rating_disabled,
                   .rating_level = turn.rules.progress.rating_first_level};
    OpenOverdueGirl(turn);
    // With `last_day` set to yesterday, this counts as a new day and pays the first daily bonus on
    // top of the initial coins.
    UpdateDay(turn);
}

void CatchUp(Turn& turn) {
    // A clock that was set back must not stretch the wait between matches.
    if (turn.player.wait_started_at > turn.Now()) turn.player.wait_started_at = 0;
    UpdateDay(turn);
    UpdateLeague(turn);
    // Must follow `UpdateLeague`: a promotion there opens the new league's items in this same
    // call.
    OpenEstateItems(turn);
    DealLevels(turn);
}

void EditProfile(Turn& turn, const std::optional<std::string>& icon, const std::optional<std::string>& nickname) {
    Require(!icon || IsAvatar(turn.rules, *icon), "There is no such avatar");
    // Both values are checked before either is stored, so a bad nickname does not leave a new
    // avatar behind.
    Require(!nickname || IsNickname(*nickname), "That nickname cannot be used");
    if (icon) turn.player.icon = *icon;
    if (nickname) turn.player.nickname = WithoutDirectionControls(*nickname);
}

void CompleteTutorial(Turn& turn, int step) {
    Require(turn.rules.progress.tutorials.contains(step), "There is no such tutorial");
    turn.player.tutorial_steps.insert(step);
}

void WatchComics(Turn& turn, int story) {
    // Stories are keyed by text, as JSON object keys are, hence the conversion.
    Require(turn.rules.progress.level_before_story.contains(std::to_string(story)), "There is no such story");
    turn.player.comics_seen.insert(story);
}

void NoteRatingQuestion(Turn& turn, bool disable) {
    // Once set, the flag stays: a later call with false does not clear it.
    turn.player.rating_disabled |= disable;
    turn.player.rating_level = turn.player.level + turn.rules.progress.rating_pause_levels;
}

void AdvanceClock(Turn& turn, int seconds) {
    int& offset = turn.player.clock_offset;
    Require(turn.player.is_test_user, "Only a test account may move its clock");
    // Compares with the room that is left because the sum itself could overflow. An offset of
    // 2147483000 leaves room for 647 seconds.
    Require(seconds >= 0 && seconds <= std::numeric_limits<int>::max() - offset, "The clock cannot move that far");
    offset += seconds;
}

}  // namespace keeneye::backend
