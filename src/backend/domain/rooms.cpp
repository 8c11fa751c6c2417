/*
 * Leads the player through rooms and girls in the order of `turn.rules.rooms`. NextToOpen works
 * out the single next place from the girls' progress, and OpenRoom and OpenGirl accept nothing new
 * but that place. AdvanceGirl moves the progress on, which in time frees the next place.
 */
#include "backend/domain/rooms.h"

#include <optional>

#include "backend/domain/coins.h"

namespace keeneye::backend {
namespace {

constexpr int kLastOutfit = 5;

struct Place {
    int room;
    int girl;
};

/// The first girl the player has not met, provided that all before her wear their last outfits.
std::optional<Place> NextToOpen(const Turn& turn) {
    for (const RoomRule& room : turn.rules.rooms) {
        for (const int girlId : room.girls) {
            const Girl* girl = FindById(turn.player.girls, girlId);
            if (!girl) return Place{room.id, girlId};
            // A girl still short of her last outfit blocks all after her: with girl 1 at 5 and
            // girl 2 at 3, girl 3 has to wait.
            if (girl->progress < kLastOutfit) return std::nullopt;
        }
    }
    return std::nullopt;
}

bool IsOpen(const Player& player, int roomId) {
    return std::ranges::count(player.rooms, roomId) > 0;
}

}  // namespace

void AdvanceGirl(Turn& turn, int girlId) {
    if (Girl* girl = FindById(turn.player.girls, girlId)) girl->progress = std::min(girl->progress + 1, kLastOutfit);
}

void OpenRoom(Turn& turn, int roomId) {
    if (IsOpen(turn.player, roomId)) return;
    const auto next = NextToOpen(turn);
    // A room's turn comes when the next unmet girl belongs to it.
    Require(next && next->room == roomId, "That room cannot be opened yet");
    turn.player.rooms.push_back(roomId);
}

void OpenGirl(Turn& turn, int girlId) {
    if (FindById(turn.player.girls, girlId)) return;
    const auto next = NextToOpen(turn);
    Require(next && next->girl == girlId && IsOpen(turn.player, next->room), "That girl cannot be met yet");
    turn.player.girls.push_back({.id = girlId});
}

void OpenOverdueGirl(Turn& turn) {
    const auto next = NextToOpen(turn);
    if (!next) return;
    // The room goes first, as OpenGirl refuses while it is closed. Opening it leaves the girls as
    // they were, so the same girl is still next.
    OpenRoom(turn, next->room);
    OpenGirl(turn, next->girl);
}

void BuyPresent(Turn& turn, int girlId, int presentId) {
    Girl* girl = FindById(turn.player.girls, girlId);
    const GirlRule* rule = FindById(turn.rules.girls, girlId);
    Require(girl && rule, "The player has not met that girl");
    const PresentRule* present = FindById(rule->presents, presentId);
    Require(present, "That present is not for her");
    Require(!girl->presents.contains(presentId), "She already has that present");
    // Every refusal above comes before the payment, so a present that cannot be given costs
    // nothing.
    Pay(turn, present->price);
    girl->presents.insert(presentId);
}

}  // namespace keeneye::backend
