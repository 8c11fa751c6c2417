/*
 * Answers from the server content whether a video still pays and how much, and builds the button
 * that shows it.
 */
#include "game/ads/video_button.h"

#include "game/data/content.h"
#include "game/frame/entry.h"

namespace keeneye {

bool HasVideosLeft() {
    return Entry::Content().Profile.RewardedAdsCount > 0;
}

std::string VideoRewardText() {
    return Format("+{0}", Entry::Content().Balance.CoinsForVideoReward);
}

SimpleButton& VideoButton(Node& parent, std::string name, const Place& place, Vec2 size, std::string_view spriteId) {
    auto& button = kit::Button(parent, std::move(name), kit::Green, place, size, {}, spriteId);
    // The text is read once, here, so a reward that changes later does not update a button already
    // built.
    kit::Caption(button).SetText(VideoRewardText());
    return button;
}

}  // namespace keeneye
