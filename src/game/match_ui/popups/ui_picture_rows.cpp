/*
 * Turns a round's static data into a list of difference counts, and such a list into a row of
 * pills that spring up one after the other.
 */
#include "game/match_ui/popups/ui_picture_rows.h"

#include "game/data/level_data.h"
#include "game/match_ui/popups/stagecraft.h"
#include "game/match_ui/screen/scoreboard/ui_stage_progress.h"

namespace keeneye {

void UIPictureRows::Build() {
    Root().AddComponent<LayoutGroup>(Row(24));
}

void UIPictureRows::Show(const std::vector<int>& differences) {
    constexpr float kHeight = 60, kIconRoom = 64;
    // Clears the pills of an earlier call, so it can be shown again for each round.
    Root().DestroyChildren();
    for (Seconds delay = 0.2s; const int count : differences) {
        Node& pill = kit::Panel(Root(), "picture", kit::Cream, {}, {}, kRound);
        kit::Icon(pill, "picture_frame", At(anchor::Left, 44, 0), 46);
        auto& dots = pill.Add<UIStageProgress>("dots", At(kIconRoom / 2, 0));
        dots.Initialize(count);
        // Read after `Initialize` has set up the dots: dots 100 wide give 100 + 64 + 42 = 206.
        pill.Size = {dots.Root().Size.x + kIconRoom + kHeight * 0.7f, kHeight};
        // The delay grows before use: 0.32s, 0.44s, 0.56s.
        stagecraft::SpringUp(pill, delay += 0.12s);
    }
}

std::vector<int> DifferencesByPicture(const RoundStaticData& round) {
    std::vector<int> counts;
    counts.reserve(round.Pictures.size());
    for (const PictureStaticData& picture : round.Pictures) counts.push_back(std::ssize(picture.Differences));
    return counts;
}

}  // namespace keeneye
