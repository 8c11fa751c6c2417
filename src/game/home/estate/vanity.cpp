/*
 * Keeps one item of the estate in step with the profile and answers its taps. Initialize wires the
 * tap zones and subscribes to data changes, and each change runs Refresh, which copies the item's
 * record, sets the lock and the pointer, and swaps the look if the grade differs. ShowGrade leaves
 * either a sprite or an instantiated template, and Highlight and Covers act according to which of
 * the two is there. A tap ends in the callback and the event, or in a note that explains the lock.
 */
#include "game/home/estate/vanity.h"

#include "engine/assets/template.h"
#include "engine/widgets/image.h"
#include "game/data/content.h"
#include "game/data/dynamic_data.h"
#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/frame/resource_manager.h"
#include "game/home/estate/vanity_animation_holder.h"
#include "game/home/estate/vanity_grades.h"
#include "game/home/estate/vanity_tap_zone.h"
#include "game/ui/sorting_orders.h"
#include "game/ui/tooltips/tooltip_manager.h"

namespace keeneye {
namespace {

constexpr Color kShadowed{1.f / 3, 1.f / 3, 1.f / 3, 1};
constexpr Seconds kLockNoteTime = 3s;

}  // namespace

void Vanity::Initialize(Callback callback) {
    _callback = std::move(callback);
    // The lock and the pointer take taps for the item, too.
    for (VanityTapZone* zone : Root().GetAllInChildren<VanityTapZone>()) {
        zone->Init([this] { OnClick(); }, [this] { OnPressStart(); });
    }
    // Highlight counts from this order, so it is taken before Refresh can move a garage to another
    // one.
    _oldRenderOrder = Root().SortingOrder.value_or(sorting::kScreens);
    Refresh();
    Entry::DynamicData().OnDataChanged.Subscribe(*this, [this] { OnDataChanged(); });
}

void Vanity::Refresh(bool force) {
    // The lock holds back everything, a forced refresh included. Lifting it refreshes nothing by
    // itself; the item catches up at the next call.
    if (_lockRefresh) return;
    FindData();
    const VanityGrade* next = _vanityData ? NextGrade(*_vanityData) : nullptr;
    // A non-null `next` implies that the record exists, so testing it first makes the later
    // dereference valid. The line stands before the early return so that an item without a record
    // loses its pointer.
    _pointer->SetActive(next && HasStarsFor(*next) && _vanityData->IsAvailable && !_lockInteractable);
    if (!_vanityData) return;
    _lock->SetActive(!_vanityData->IsAvailable);

    const int level = _vanityData->CurrentGradeLevel;
    // The level starts at -1, so the first refresh draws even grade 0; later ones skip the work
    // while the grade stays the same.
    if (level == _currentGradeLevel && !force) return;
    if (VanityType == VanityType::Garage) {
        Root().SortingOrder = level == 0 ? sorting::kEstateFirstGarage : sorting::kEstateItems;
    }
    ShowGrade(level, false);
    _currentGradeLevel = level;
}

void Vanity::ForceFullUpgrade() {
    FindData();
    if (!_vanityData) return;
    _lock->SetActive(false);
    // Grades are looked up by index, so this counts on their being numbered from 0: four grades
    // give 3. `_currentGradeLevel` is left alone, which is why an ordinary refresh at an unchanged
    // grade does not undo the full look.
    const int last = static_cast<int>(_vanityData->Grades.size()) - 1;
    if (last != _currentGradeLevel) ShowGrade(last, true);
}

// Copies the record instead of pointing into the content. Pointers to grades taken from the copy
// are valid only until the next call.
void Vanity::FindData() {
    const keeneye::VanityData* item = Entry::Content().FindVanity(VanityType);
    _vanityData = item ? std::optional(*item) : std::nullopt;
}

void Vanity::ShowGrade(int gradeIndex, bool keepsColor) {
    const VanityGrade* grade = FindGrade(*_vanityData, gradeIndex);
    const auto entry = grade ? Entry::Resources().GetBaseResource<BaseResourceData>(grade->ResId) : nullptr;
    // Leaving before anything is destroyed keeps the old look on screen when the new one cannot be
    // used.
    if (!entry || (entry->Type != ResourceType::Sprite && entry->Type != ResourceType::Template)) return;

    if (vanityGO) vanityGO->Destroy();
    vanityGO = nullptr;
    // The silhouette belongs to the sprite being replaced; Covers builds a new one when it is next
    // needed.
    _collider.reset();
    if (entry->Type == ResourceType::Sprite) {
        if (!keepsColor) _spriteRenderer->Tint = kWhite;
        _spriteRenderer->Sprite = entry->GetResource<Sprite>();
    } else {
        _spriteRenderer->Sprite = nullptr;
        _spriteRenderer->Tint = kClear;
        if (const auto look = entry->GetResource<Template>()) vanityGO = look->Instantiate(Root());
    }
}

// The order is added to the remembered one, not to the current one, so highlighting twice with 5
// raises the item by 5, not 10. A walkway keeps its order but still takes the tint.
void Vanity::Highlight(bool isHighlight, int order, bool withShadow) {
    if (_spriteRenderer->Sprite) {
        const bool rises = isHighlight && VanityType != VanityType::Walkway;
        Root().SortingOrder = _oldRenderOrder + (rises ? order : 0);
        _spriteRenderer->Tint = isHighlight && withShadow ? kShadowed : kWhite;
    } else if (auto* holder = vanityGO ? vanityGO->Get<VanityAnimationHolder>() : nullptr) {
        holder->Hightlight(isHighlight, order, withShadow);
    }
    if (_renderer == ShapeRendererType::TapZone && _tapZoneButton) {
        // One step above the raised item, so that the zone stays on top of it.
        _tapZoneButton->Root().SortingOrder = _oldRenderOrder + (isHighlight ? order + 1 : 0);
    }
}

void Vanity::LockInteractable(bool isLocked) {
    // The pointer reads this flag only in Refresh, so it appears or goes at the next refresh, not
    // here.
    _lockInteractable = isLocked;
    SetInteractable(!isLocked);
}

bool Vanity::Covers(Vec2 point, const Rect& rect) const {
    if (!_spriteRenderer->Sprite || !rect.Contains(point)) return false;
    if (!_collider) _collider.emplace(*_spriteRenderer->Sprite);
    // The silhouette takes fractions of the rectangle: with its minimum at (100, 50) and a size of
    // 200 by 100, the point (150, 75) becomes (0.25, 0.25).
    return _collider->Contains((point - rect.Min) / rect.Size());
}

void Vanity::OnClick() {
    // The time runs from the last OnPressStart, which is why the tap zones forward their press as
    // well as their click.
    const bool isTap = Time::Now() - _currentTimeToClick <= _timeToClick + kTimeTolerance;
    if (_lockInteractable || !isTap || !_vanityData) return;
    if (!_vanityData->IsAvailable) return ExplainLock();
    _pointer->SetActive(false);
    if (_callback) _callback(*this);
    OnVanityClick.Raise();
}

void Vanity::ExplainLock() const {
    const Content& content = Entry::Content();
    const int games = content.Profile.GamesToUnlockLeagues;
    const LeagueData* league = _vanityData->LeagueToOpen ? content.FindLeague(*_vanityData->LeagueToOpen) : nullptr;
    // While games are still needed to open the leagues, their number is the reason given. After
    // that it is the league's order, or a blank if no league is found.
    const std::string reason =
        games > 0 ? Format(Entry::Locale().Get("vanity_locked"), games)
                  : Format(Entry::Locale().Get("vanity_not_available"), league ? std::to_string(league->Order) : "");
    // Named, and over the item's lock, so that it is plain which item it speaks of.
    Entry::Tooltips().ShowFloatingTooltip(Format("{0}\n{1}", Entry::Locale().Get(_vanityData->Title), reason),
                                          kLockNoteTime, _lock.Get());
}

}  // namespace keeneye
