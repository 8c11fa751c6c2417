/*
 * Turns requests for short notes into nodes under one root that draws at the tooltip order. A
 * bubble is shown at once, while rising pills are built hidden, wait in a list and are shown from
 * `Update` as their turns come. The button component looks up its text and asks for a bubble over
 * its own node.
 */
#include "game/ui/tooltips/tooltip_manager.h"

#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/frame/static_consts.h"
#include "game/media/sound_manager.h"
#include "game/ui/buttons.h"
#include "game/ui/sorting_orders.h"
#include "game/ui/tooltips/tooltips.h"

namespace keeneye {
namespace {

/// The next tooltip comes when the current one has this much left.
constexpr Seconds kOverlap{1.5};
// Income pills take this turn whatever life they are given: one with a life of 5 seconds still
// lets the next come after 1.5.
constexpr Seconds kIncomeTurn{3};

bool Holds(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

}  // namespace

void TooltipManager::Build() {
    Root().SortingOrder = sorting::kTooltips;
}

void TooltipManager::ShowTooltip(const std::string& text, const Node& anchor, Action callback) {
    Entry::Sound().PlaySound("cloud_information_open");
    auto& bubble = Root().Add<UITooltip>("tooltip");
    bubble.Init(text, anchor, std::move(callback));
    bubble.Show();
}

void TooltipManager::ShowFloatingTooltip(const std::string& text, Seconds duration, const Node* over) {
    // Stops a repeated request from piling up. Only the last one still waiting is compared, so a
    // text already on screen can be asked for again.
    if (!_tooltips.empty() && _tooltips.back().Label == text) return;
    Entry::Sound().PlaySound("cloud_information_open");
    auto& tooltip = Root().Add<UIFloatingTooltip>("floating_tooltip");
    tooltip.Init(text, duration);
    if (over) tooltip.RiseFrom(*over);
    _tooltips.push_back({tooltip, duration, text});
}

void TooltipManager::ShowIncomeTooltip(const std::string& value, SpritePtr sprite, Seconds duration) {
    // With no sprite the amount counts as currency, and a loss of currency is not shown.
    const bool isCurrency = !sprite || Holds(sprite->Name, StaticConsts::HARD_CURRENCY_RES_ID) ||
                            Holds(sprite->Name, StaticConsts::SOFT_CURRENCY_RES_ID);
    if (isCurrency && Holds(value, "-")) return Entry::Log("Negative tooltip is filtered");
    auto& tooltip = Root().Add<UICashIncomeTooltip>("income_tooltip");
    tooltip.Init(value, std::move(sprite), duration);
    _tooltips.push_back({tooltip, kIncomeTurn});
}

void TooltipManager::Update() {
    // Taken from the back, so the latest request goes first. A turn of 3 seconds lets the next in
    // after 1.5; a turn of 1.5 or less lets it in during the same frame.
    while (_currentTimeLeft <= kOverlap + kTimeTolerance && !_tooltips.empty()) {
        _tooltips.back().Tooltip->Show();
        _currentTimeLeft = _tooltips.back().Duration;
        _tooltips.pop_back();
    }
    _currentTimeLeft -= Time::Delta();
}

void UITooltipButton::SetTooltipId(std::string id, std::vector<FormatArgument> values) {
    _tooltipId = std::move(id);
    _parameters = std::move(values);
}

void UITooltipButton::Awake() {
    Ref(Root().Get<SimpleButton>())->Initialize("tap_click", Guarded([this] { Open(); }));
}

void UITooltipButton::Open() {
    if (_tooltipId.empty()) return Entry::Log(LogErrorType::NotCriticalError, "Tooltip id is null or empty");
    // Looked up at each tap, so the bubble follows the current language.
    const std::string text = Entry::Locale().Get(_tooltipId);
    Entry::Tooltips().ShowTooltip(_parameters.empty() ? text : FormatList(text, _parameters), Root());
}

}  // namespace keeneye
