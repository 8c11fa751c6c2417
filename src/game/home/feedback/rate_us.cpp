/*
 * Opens the rating popup when the profile, the player's level and the tutorial all permit it.
 */
#include "game/home/feedback/rate_us.h"

#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {

void RateUs::Check() {
    const ProfileData& profile = Entry::Content().Profile;
    const LevelPtr level = profile.CurrentLevel();
    // Without a current level nothing is asked; a level whose id equals the threshold is already
    // enough.
    if (!profile.AllowWhowRateUs || !level || level->Id < profile.GamesToShowRateUs) return;
    if (!Entry::Tutorial().IsTutorialFullComplete()) return;
    Entry::Popups().ShowPopup(UIpopupType::RATE_US);
}

}  // namespace keeneye
