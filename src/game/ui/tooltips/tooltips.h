#pragma once

#include <string>

#include "engine/core/time.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"

namespace keeneye {

class LocalizedText;
class SimpleButton;

class IToolTip : public Component {
public:
    virtual void Show() = 0;
};

/// A bubble with a text, perhaps a link, and a close button. It also goes when what it points at is hidden.
class UITooltip final : public IToolTip {
public:
    void Init(const std::string& text, const Node& anchor, Action callback);
    /// Adds a line that opens the address. Call it before `Show`.
    void SetLink(const std::string& address);
    void Show() override;

protected:
    void Build() override;
    void Update() override;

private:
    void Close();

    Ref<const Node> _anchor;
    Ref<Node> _bubble;
    Ref<LocalizedText> _mainText, _linkText;
    Action _callback;
};

/// A dark pill that fades in, rises and fades out, and then destroys itself. It is unseen until it is shown.
class RisingTooltip : public IToolTip {
public:
    static constexpr float DISTANCE = 250;

    /// Starts just above that node, rather than in the middle, if it is still shown then.
    void RiseFrom(const Node& over) { _over = Ref(&over); }
    void Show() override;

protected:
    void Build() override;

    Seconds _lifeTime{0};

private:
    /// Near the top of the screen it rises less, so as to stay whole.
    void PlaceAbove(const Node& over);

    Ref<const Node> _over;
    float _rise = DISTANCE;
};

class UIFloatingTooltip final : public RisingTooltip {
public:
    void Init(const std::string& text, Seconds duration);
};

class UICashIncomeTooltip final : public RisingTooltip {
public:
    void Init(const std::string& value, SpritePtr sprite, Seconds duration);
};

}  // namespace keeneye
