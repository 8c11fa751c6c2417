/*
 * Gathers the differences of one instantiated template and routes finds, misses and hints to them.
 * Build fills a list in template order, and Initialize then fills a map by id, so calls that take
 * an id need Initialize first. Hints are chosen from the list by HintCandidate and opened through
 * the map.
 */
#include "game/match_ui/screen/picture/ui_picture.h"

#include <algorithm>

#include "engine/assets/pack.h"
#include "engine/draw/texture.h"
#include "engine/widgets/image.h"
#include "game/ui/buttons.h"

namespace keeneye {

void UIPicture::Build() {
    _background = Root().Find("background");
    for (UIDifference* difference : Root().GetAllInChildren<UIDifference>())
        _cachedDifferences.emplace_back(difference);
    if (!_background || _cachedDifferences.empty()) throw AssetError("a picture needs a background and a difference");

    // A patch that came a frame after its background would give the difference away.
    for (const Image* image : Root().GetAllInChildren<Image>()) {
        if (image->Sprite) PrepareAsScenery(*image->Sprite);
    }

    _missReceiver = _background->AddComponent<SimpleButton>();
    _missReceiver->EnableAnimations = false;
}

UIPicture& UIPicture::Initialize(bool enalbeDifferences, const UIDifference::FoundHandler& onDifferenceFounded,
                                 Action onMissclick) {
    _missReceiver->Initialize(std::move(onMissclick));
    for (const Ref<UIDifference>& difference : _cachedDifferences) {
        // A repeated id would replace the earlier entry here while both stayed in the list.
        // UIPictureHolder rejects such a picture before it calls this.
        _differences[difference->Initialize(enalbeDifferences, onDifferenceFounded)] = difference;
    }
    return *this;
}

bool UIPicture::HaveAllDifferencesLinks() const {
    return std::ranges::all_of(_cachedDifferences, &Ref<UIDifference>::IsAlive);
}

void UIPicture::OpenDifference(int id) {
    // Throws std::out_of_range for an unknown id, unlike IsHidden, which answers false.
    UIDifference& difference = *_differences.at(id);
    difference.Open();
    // Cleared once found; left set, it would make OpenTutorialHint return early from then on.
    difference.WasfoundedAsHint = false;
}

bool UIPicture::IsHidden(int id) const {
    const auto difference = _differences.find(id);
    return difference != _differences.end() && difference->second && !difference->second->WasFounded() &&
           !difference->second->WasfoundedAsHint;
}

void UIPicture::HaveHintToOpen(const std::function<void(int)>& callback) const {
    // Merely reports the id and marks nothing. Without a candidate, or with an empty callback,
    // nothing is called.
    if (const UIDifference* candidate = HintCandidate(); candidate && callback) callback(candidate->ID());
}

void UIPicture::OpenHint(int id) {
    _differences.at(id)->OpenAsHint();
}

void UIPicture::OpenTutorialHint() {
    if (std::ranges::any_of(_cachedDifferences, &UIDifference::WasfoundedAsHint)) return;
    if (UIDifference* candidate = HintCandidate()) candidate->OpenTutorialHint();
}

UIDifference* UIPicture::HintCandidate() const {
    UIDifference* easiest = nullptr;
    for (const Ref<UIDifference>& difference : _cachedDifferences) {
        if (difference->WasFounded() || difference->WasfoundedAsHint) continue;
        // The strict comparison keeps the earlier of two equals: with types ranking 2, 1, 1 in
        // template order, the second difference is chosen.
        if (!easiest || difference->Type() < easiest->Type()) easiest = difference.Get();
    }
    return easiest;
}

}  // namespace keeneye
