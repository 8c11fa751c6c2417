#pragma once

#include <map>
#include <vector>

#include "game/comics/slot_context.h"

namespace keeneye {

/// The page of a story: its background, the narrator's caption and the timestamp, and all of its slots.
class GlobalContext final : public Component, public IGlobalContext {
public:
    using Slots = std::map<GROUND_TYPE, std::vector<Ref<SlotContext>>>;

    void Initialize(Slots slots);
    /// Slots count from 1. Throws `ComicsError` for one that the page lacks.
    SlotContext& SlotAt(int slot, GROUND_TYPE ground) const;

    bool HasUncompletedReplica() const override;
    void ShowBackground(const std::string& resourceID) override;
    void ShowNarrative(const LocaleData& data) override;
    void ShowTimestamp(const LocaleData& data) override;
    void HideNarrative() override;
    void HideTimestamp() override;
    void Clear(ContextClearMode mode) override;
    void ClearSlot(int slot, GROUND_TYPE ground, ContextClearMode mode) override;
    void CompletePrinting() override;

protected:
    void Build() override;

private:
    std::vector<Ref<SlotContext>> AllSlots() const;

    /// The background is stretched over the window, for the few that are larger than the overlay.
    Ref<Image> _background, _backgroundOverlay;
    Ref<LocalizedText> _narrativeLabel, _timstampLabel;
    Ref<Node> _narrativeBubble, _timestamp;
    Slots _slots;
};

}  // namespace keeneye
