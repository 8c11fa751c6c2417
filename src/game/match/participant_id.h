#pragma once

namespace keeneye {

inline constexpr int kPlayerId = 0;
/// The other bots of a match follow without a gap.
inline constexpr int kFirstBotId = 1;
/// The winner of an undecided round, and of a match that the player left.
inline constexpr int kNobody = -1;

/// The rules on participant ids.
namespace intExtention {

constexpr bool IsValid(int id) {
    return id >= kPlayerId;
}
constexpr bool IsRealPlayer(int id) {
    return id == kPlayerId;
}
constexpr bool IsBot(int id) {
    return id > kPlayerId;
}

}  // namespace intExtention

}  // namespace keeneye
