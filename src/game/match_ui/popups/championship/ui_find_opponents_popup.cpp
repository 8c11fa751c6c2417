/*
 * Runs the reel that presents the opponents. Thirty cells lie on one strip, which slides left,
 * jumps back by ten cells at the end of a pass and has its faces shifted to match, so it seems
 * endless. Three fast passes are followed by a slow one, during which the opponents' avatars take
 * their cells. The strip is then set to its exact resting place, the names fade in and the popup
 * confirms itself. The cells and faces must exist before the spin starts.
 */
#include "game/match_ui/popups/championship/ui_find_opponents_popup.h"

#include <algorithm>
#include <numeric>

#include "engine/assets/assets.h"
#include "engine/assets/pack.h"
#include "engine/core/random.h"
#include "game/frame/entry.h"
#include "game/match/match_popups.h"
#include "game/ui/kit/kit.h"
#include "game/ui/widgets/ui_profile_icon_element.h"

namespace keeneye {
namespace {

constexpr int kBlocks = 3, kFirstIconId = 2, kStockAvatars = 61;
constexpr float kCellSize = 180;
constexpr int kRaisedCellOrder = 100;  // Above the popup's own.
constexpr Seconds kStartSpinOffset = 0.5s, kNameFade = 1s, kPauseAtEnd = 1s;

// Speeds are in units a second.
constexpr std::array kSpeedAtEndOfPass{3000.f, 2500.f, 1500.f};
constexpr int kLastPass = kSpeedAtEndOfPass.size();
constexpr float kCreepSpeed = 250, kStopSpeed = 260;
constexpr float kDropoutOffset = 100;

/// The strip slows down as the distance that is left of the pass shrinks.
float SpeedIn(int pass, float distance) {
    // A pass is 2400 units long, so a fast one starts at 2.2 times its end speed: the first goes
    // from 6600 to 3000. Without the dropout offset, the last pass falls from 1450 towards 250,
    // and reaches the stop speed of 260 with 20 units left.
    return pass < kLastPass ? kSpeedAtEndOfPass[pass] * (1 + distance / 2000) : kCreepSpeed + distance / 2;
}

}  // namespace

void UIFindOpponentsPopup::OnInit() {
    const auto& info = Data<FindOpponentData>();
    _titleText->SetLocalizationKey("looking_for_game");
    _searchingOpponentsText->SetLocalizationKey(IsDropout() ? "find_opponents" : "find_opponent");
    _spotlight->SetActive(!IsDropout());
    // Either opponent may be missing. The text then stays as it was, and the cell keeps its stock
    // face.
    if (info.Opponent1) _opponentTexts[0]->SetText(info.Opponent1->Nickname);
    if (info.Opponent2) _opponentTexts[1]->SetText(info.Opponent2->Nickname);
    CreateCells();
    DealFaces();
    StartRoutine(Spin());
}

void UIFindOpponentsPopup::Hide() {
    // Its middle cell would stay above the bracket that comes up over it.
    for (const Ref<UIProfileIconElement>& icon : _icons) icon->StayInLine();
    UIAnnouncementPopup::Hide();
}

bool UIFindOpponentsPopup::IsDropout() const {
    return Data<FindOpponentData>().GameType == LevelType::Dropout;
}

void UIFindOpponentsPopup::CreateCells() {
    std::vector<int> unused(kStockAvatars);
    std::iota(unused.begin(), unused.end(), 1);
    for (int cell = 0; cell < kBlocks * kIconsInCycle; ++cell) {
        // The ids repeat in every block of ten: 2 to 11, then 2 again.
        const int id = kFirstIconId + cell % kIconsInCycle;
        auto& icon = _mainContent->Add<UIProfileIconElement>("cell", At(cell * kCellSpacing, 0), Vec2(kCellSize));
        icon.Initialize(id, nullptr, Format("icon_element_{0}", id),
                        Root().SortingOrder.value_or(0) + kRaisedCellOrder);
        _icons.emplace_back(icon);

        // A drawn number leaves the pool, so no two of the 30 cells start with the same face. The
        // 61 stock avatars must not be fewer than the cells.
        const auto drawn = unused.begin() + Random().Range(0, static_cast<int>(unused.size()));
        _faces.push_back(Entry::BuiltIn().Load<Sprite>(Format("fb_icons/fb_icon_{0}", *drawn)));
        unused.erase(drawn);
    }
}

void UIFindOpponentsPopup::DealFaces() {
    for (std::size_t cell = 0; cell < _icons.size(); ++cell) _icons[cell]->SetIconSprite(_faces[cell]);
}

/// An avatar that is still being downloaded leaves the stock face in its cell.
void UIFindOpponentsPopup::PlaceOpponents() {
    const auto& info = Data<FindOpponentData>();
    if (info.Opponent1) _icons[kOpponentCells[0]]->SetIconSprite(info.Opponent1->IconSprite());
    if (info.Opponent2) _icons[kOpponentCells[1]]->SetIconSprite(info.Opponent2->IconSprite());
}

Routine UIFindOpponentsPopup::Spin() {
    co_await Wait(kStartSpinOffset);
    float& x = _mainContent->Position.x;
    float speed = 0;
    // The speed is zero until the first frame has been handled, so the passes are counted first
    // and the stop speed matters only in the last one.
    for (int pass = 0; pass < kLastPass || (pass == kLastPass && speed > kStopSpeed);) {
        co_await NextFrame();
        x -= speed * static_cast<float>(Time::Delta().count());
        if (x <= kOldValue && ++pass <= kLastPass) {
            // The faces jump along with the strip, so that the same ones stay in view.
            x = kNewValue;
            // Cell 0 takes the face of cell 10, which stood at that spot before the jump. Three
            // jumps of 10 bring the 30 faces back to their first order.
            std::ranges::rotate(_faces, _faces.begin() + kIconsInCycle);
            DealFaces();
        }
        const bool isLast = pass >= kLastPass;
        speed = SpeedIn(pass, x - kOldValue - (isLast && IsDropout() ? kDropoutOffset : 0));
        // At the start of the last pass cell 9 is in the middle, so cells 18 and 19 change their
        // faces well out of view. Doing it in each frame lets in an avatar that arrives during the
        // pass.
        if (isLast) PlaceOpponents();
    }
    co_await EndSpin();
}

Routine UIFindOpponentsPopup::EndSpin() {
    _mainContent->Position.x = kOldValue - (IsDropout() ? kDropoutOffset : 0);
    for (int i = 0; i < (IsDropout() ? 2 : 1); ++i) {
        Node& name = *_opponentTexts[i];
        // The names are not children of the strip, so the strip's offset is added to that of the
        // cell. For a single opponent this gives -4560 + 4560 = 0.
        name.Position.x = _mainContent->Position.x + _icons[kOpponentCells[i]]->Root().Position.x;
        // The two names are one cell apart, so each may be no wider than a cell.
        if (IsDropout()) name.Size.x = kCellSpacing;
        name.SetActive(true);
        name.Alpha = 0;
        tween::Fade(name, 1, kNameFade);
    }
    kit::Pulse(*_spotlight, nullptr, 1.12f);
    co_await Wait(kNameFade + kPauseAtEnd);
    OnConfirm();
}

}  // namespace keeneye
