/*
 * Builds the header pill in one of two looks, fixed by `_withTimer`, and keeps it current in two
 * ways. The picture number is pushed in from outside through `UpdatePictureIndexInHeader`, while
 * the timer is polled from the user's session in `Update`. The number slots are built once and
 * afterwards only shown, hidden and tinted.
 */
#include "game/match_ui/screen/hud/picture_counter.h"

#include "game/data/dynamic_data.h"
#include "game/frame/entry.h"
#include "game/match/sessions/abstract_user_session.h"
#include "game/match/state/game_user.h"
#include "game/match/state/level_state.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

struct SlotColors {
    Color Current, Other;
};
constexpr SlotColors kTimedSlots{Color::Hex(0x747070), Color::Hex(0xABABAB)};
constexpr SlotColors kUntimedSlots{kWhite, Color::Hex(0xB57F58)};
constexpr kit::Palette kWood{Color::Hex(0x7A4720), Color::Hex(0x5B3210), Color::Hex(0x3A1F08), kWhite, false};

}  // namespace

void PictureCounter::Build() {
    Root().AddComponent<kit::Plate>(_withTimer ? kit::Cream : kWood, kRound);
    Root().AddComponent<LayoutGroup>(LayoutGroup::Rules{.Spacing = {4, 0}, .Padding = {28, 10}, .FitSize = true});
    if (_withTimer) {
        _clockIcon = kit::Icon(Root(), "stopwatch", {}, 70).Root();
        _matchTimer = kit::Text(Root(), "timer", {}, {166, 72}, kit::Ink(54));
    } else {
        kit::Icon(Root(), "complete_pictures_icon", {}, 64).Root().Size = {84, 64};
    }

    const Vec2 slotSize = _withTimer ? Vec2(32, 60) : Vec2(48, 72);
    for (int number = 1; number <= kSlots; ++number) {
        auto& slot = kit::Text(Root(), "slot", {}, slotSize, kit::Ink(_withTimer ? 42 : 54));
        // Numbers run from 1 but slots are indexed from 0, so slot 0 reads "1".
        slot.SetText(std::to_string(number));
        _pictureIndecies.emplace_back(slot);
    }
}

void PictureCounter::UpdatePictureIndexInHeader(int index, int maxPictureAmount) {
    // An index of 5 or more is logged and leaves the pill as it was.
    if (index >= kSlots)
        return Entry::LogFormat(LogErrorType::NotCriticalError, "there is no picture with index {0}", index);
    const SlotColors& colors = _withTimer ? kTimedSlots : kUntimedSlots;
    for (int i = 0; i < kSlots; ++i) {
        _pictureIndecies[i]->SetActive(i < maxPictureAmount);
        // With index 1 of 3 pictures, "1" to "3" are visible and "2" has the current colour.
        _pictureIndecies[i]->Text().Tint = i == index ? colors.Current : colors.Other;
    }
}

void PictureCounter::Update() {
    const Ref<ILevelDataReadonly> level = Entry::DynamicData().LevelData;
    // The untimed look has neither clock nor timer text, so it must not get past this line.
    if (!_withTimer || !level || level->Users().empty()) return;
    const AbstractUserSession& session = level->User().Session();
    // The pause is checked first, so `_shownTime` keeps its value meanwhile. The exchange stores
    // the new time and yields the old one; `_shownTime` starts empty, so the first reading counts
    // as a change and is drawn.
    if (session.IsPaused() || std::exchange(_shownTime, session.TimerValue()) == session.TimerValue()) return;

    kit::Pulse(*_clockIcon);
    _matchTimer->SetText(Format("{0:mm\\:ss}", Seconds(session.TimerValue())));
}

}  // namespace keeneye
