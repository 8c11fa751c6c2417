/*
 * Shows how many differences the player still has to find, as a number and as dots. `Set` starts a
 * picture and reveals the pill, and each find reported afterwards updates the count, the dots and
 * the colour.
 */
#include "game/match_ui/screen/hud/footer_picture_progress.h"

#include "game/match/participant_id.h"
#include "game/match/state/round_state.h"
#include "game/match_ui/screen/scoreboard/ui_stage_progress.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

constexpr float kPulseScale = 1.2f;
constexpr Seconds kPulseTime = 0.15s;

}  // namespace

void FooterPictureProgress::Build() {
    Root().AddComponent<kit::Plate>(kit::Green, kRound);
    kit::Text(Root(), "caption", At(anchor::Left, 164, 0), {264, 70}, kit::On(kit::Green, 36),
              "differences_left_label");
    _differencesLeftLabel =
        kit::Text(Root(), "left", At(anchor::Left, 334, 2), {TEXT_WIDTH, 80}, kit::On(kit::Green, 56));
    _progress = Root().Add<UIStageProgress>("dots", At(anchor::Right, -36, 0).Pivoted(anchor::Right));
    // Stays hidden until `Set` brings a count.
    SetActive(false);
}

void FooterPictureProgress::Set(int count) {
    _differencesLeft = count;
    _differencesLeftLabel->SetText(std::to_string(count));
    _progress->Initialize(count);
    // Dots 100 wide give 100 + 55 + 360 = 515, so the pill grows with the dots.
    Root().Size.x = _progress->Root().Size.x + TEXT_WIDTH + IMAGE_BORDERS;
    ShowLead();
    SetActive(true);
}

void FooterPictureProgress::ReceiveDifferenceFounded(int userID, int diffID) {
    // Comes before the check below, because an opponent's find changes the lead too, though not
    // the player's own count.
    ShowLead();
    if (!intExtention::IsRealPlayer(userID)) return;
    _differencesLeftLabel->SetText(std::to_string(--_differencesLeft));
    kit::Pulse(*_differencesLeftLabel, nullptr, kPulseScale, kPulseTime);
    _progress->SetFounded(diffID);
}

void FooterPictureProgress::ShowLead() {
    // A tie stays green; only a player who is behind gets orange.
    const kit::Palette& palette = PlayerDeficit() > 0 ? kit::Orange : kit::Green;
    kit::Recolor(Root(), palette);
    _differencesLeftLabel->Text().Outline = palette.Lip;
}

}  // namespace keeneye
