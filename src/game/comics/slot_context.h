#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "game/comics/format/contexts.h"

namespace keeneye {

class Image;
class LocalizedText;

/// The Russian text for those who play in Russian, and the English one for all others.
const std::string& InCurrentLanguage(const LocaleData& data);

/// A place on the page that shows one figure or object, standing on the node's origin, with its two bubbles.
class SlotContext final : public Component, public ISlotContext {
public:
    /// Where the bubbles hang from the slot, and on which of their edges the tail is.
    struct Bubbles {
        Vec2 Position;
        Vec2 TailSide;
    };

    explicit SlotContext(const Bubbles& bubbles) : _bubbles(bubbles) {}

    void Initialize(GROUND_TYPE type, int id);

    int ID() const override { return _id; }
    GROUND_TYPE Type() const { return _type; }
    bool HasObject() const { return _hasObject; }
    const std::string& CurrentResourceID() const { return _currentResourceID; }
    bool HasPrintingReplica() const { return _tween.IsActive(); }

    void Clear(ContextClearMode mode) override;
    void SetObject(const ObjectData& data) override;
    void HideObject() override;
    void ShowReplica(const LocaleData& data) override;
    void HideReplica() override;
    void ShowThoughts(const LocaleData& data) override;
    void HideThoughts() override;
    void ForceCompleteReplica() override;

protected:
    void Build() override;
    void Awake() override;

private:
    /// They then stand on the object, however tall it is.
    bool HasBubblesOnTop() const { return _bubbles.TailSide == anchor::Bottom; }
    void SetPriority(RENDER_PRIORITY priority);
    void StartPrinting();

    Bubbles _bubbles;
    Ref<Image> _objectImage;
    Ref<LocalizedText> _replicaLabel, _thoughtsLabel;
    Ref<Node> _replica, _thoughts, _textCanvas;
    int _id = 0;
    GROUND_TYPE _type = GROUND_TYPE::NONE;
    bool _hasObject = false;
    std::string _currentResourceID;
    Tween _tween;
};

}  // namespace keeneye
