#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/user_data.h"

namespace keeneye {

class Template;

enum class DifficultyType { Easy, Medium, Hard };

enum class LevelType { Default, Dropout, Tournament };

struct DifferenceData {
    int Id = 0;  ///< Its index in the picture, from 0. A match numbers differences from 1.
    DifficultyType Difficulty = DifficultyType::Easy;
};

struct PictureStaticData {
    int ID = 0;  ///< Its number in the content's list, from 1; 0 within a level.
    std::string ResourceID;
    int Order = 0;  ///< Its place in its round, from 1; 0 in the content's list.
    DifficultyType Difficulty = DifficultyType::Easy;
    int Priority = 0;
    std::vector<DifferenceData> Differences;

    /// What its views are made from. Null while its pack is not loaded.
    std::shared_ptr<const Template> Get() const;
};

struct RoundStaticData {
    int OpponentsCount = 1;
    int Order = 0;  ///< From 1.
    std::vector<PictureStaticData> Pictures;
};

/// A level to play. The profile names its rounds, and the match that plays it fills in the rest.
struct LevelStaticData {
    int Id = 0;
    LevelType Type = LevelType::Default;
    std::vector<RoundStaticData> Rounds;
    bool IsRare = false;
    int OpponentsOnStart = 0;
    std::vector<UserData> Opponents;
};

/// Any answer of the server may rebuild the profile's levels, so whoever plays one shares in owning it.
using LevelPtr = std::shared_ptr<LevelStaticData>;

namespace Extensions {

template <class F>
void ForEachRound(const LevelStaticData& level, F&& action) {
    for (const RoundStaticData& round : level.Rounds) action(round);
}

template <class F>
void ForEachPicture(const RoundStaticData& round, F&& action) {
    for (const PictureStaticData& picture : round.Pictures) action(picture);
}

template <class F>
void ForEachPicture(const LevelStaticData& level, F&& action) {
    ForEachRound(level, [&](const RoundStaticData& round) { ForEachPicture(round, action); });
}

}  // namespace Extensions

}  // namespace keeneye
