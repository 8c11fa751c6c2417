/*
 * Runs one story page by passing orders on to its slots and by setting the sprites and captions
 * that belong to the page itself. Initialize has to come first, since every slot lookup and slot
 * loop reads the map it stores. Clearing reaches only the slots, so the background, the narrative
 * and the timestamp stay until their own calls replace or hide them.
 */
#include "game/comics/global_context.h"

#include <algorithm>

#include "game/frame/entry.h"
#include "game/frame/localization_manager.h"
#include "game/ui/kit/kit.h"

namespace keeneye {
namespace {

/// A caption may be a localisation key, or the text itself.
void ShowCaption(Node& box, LocalizedText& label, const LocaleData& data) {
    const std::string& text = InCurrentLanguage(data);
    label.SetText(Entry::Locale().Has(text) ? Entry::Locale().Get(text) : text);
    box.SetActive(true);
}

}  // namespace

void GlobalContext::Initialize(Slots slots) {
    _slots = std::move(slots);
    for (const auto& [ground, list] : _slots) {
        // The slots learn their ground here, which SlotContext::SetObject needs to scale
        // characters.
        for (const Ref<SlotContext>& slot : list) slot->Initialize(ground, 0);
    }
}

SlotContext& GlobalContext::SlotAt(int slot, GROUND_TYPE ground) const {
    const auto list = _slots.find(ground);
    // Checked before the index is used: with two slots on a ground, slot 2 is element 1, while 0
    // and 3 throw.
    if (list == _slots.end() || slot < 1 || slot > std::ssize(list->second)) {
        throw ComicsError(Format("There is no slot {0} on that ground", slot));
    }
    return *list->second[slot - 1];
}

std::vector<Ref<SlotContext>> GlobalContext::AllSlots() const {
    std::vector<Ref<SlotContext>> all;
    for (const auto& [ground, list] : _slots) all.insert(all.end(), list.begin(), list.end());
    return all;
}

bool GlobalContext::HasUncompletedReplica() const {
    return std::ranges::any_of(AllSlots(), [](const Ref<SlotContext>& slot) { return slot->HasPrintingReplica(); });
}

void GlobalContext::ShowBackground(const std::string& resourceID) {
    // A null sprite leaves the previous background in place on both images.
    if (const SpritePtr sprite = kit::SpriteOf(resourceID)) _background->Sprite = _backgroundOverlay->Sprite = sprite;
}

void GlobalContext::ShowNarrative(const LocaleData& data) {
    ShowCaption(*_narrativeBubble, *_narrativeLabel, data);
}

void GlobalContext::ShowTimestamp(const LocaleData& data) {
    ShowCaption(*_timestamp, *_timstampLabel, data);
}

void GlobalContext::HideNarrative() {
    _narrativeBubble->SetActive(false);
}

void GlobalContext::HideTimestamp() {
    _timestamp->SetActive(false);
}

void GlobalContext::Clear(ContextClearMode mode) {
    for (const Ref<SlotContext>& slot : AllSlots()) slot->Clear(mode);
}

void GlobalContext::ClearSlot(int slot, GROUND_TYPE ground, ContextClearMode mode) {
    SlotAt(slot, ground).Clear(mode);
}

void GlobalContext::CompletePrinting() {
    for (const Ref<SlotContext>& slot : AllSlots()) {
        // Slots that are not printing are left alone; completing one would reveal letters that
        // ShowReplica hides until its fade in ends.
        if (slot->HasPrintingReplica()) slot->ForceCompleteReplica();
    }
}

}  // namespace keeneye
