#pragma once

#include <map>

#include "engine/scene/node.h"
#include "platform/ad_mediation.h"

namespace keeneye {

class LocalizedText;
class Shape;
class SimpleButton;

/// Stands where a video would play: it counts down and then goes, unless the player closes it sooner.
class PlaceholderAdCard final : public Component {
public:
    static constexpr int kSeconds = 5;

    /// `coins` is the reward that the card names; 0 for none.
    void Play(int coins, std::function<void(bool watchedToTheEnd)> onEnd);

protected:
    void Build() override;

private:
    Ref<SimpleButton> _closeButton;
    Ref<LocalizedText> _countdown, _reward;
    Ref<Shape> _bar;
};

/// The ad mediation of a machine that has none. Its ads load at once, are placeholder cards, and earn nothing.
class PlaceholderAds final : public Component, public platform::AdMediation {
public:
    void SetSdkKey(std::string_view) override {}
    void SetTestDevices(const std::vector<std::string>&) override {}
    void Initialize(std::function<void()> initialized) override { initialized(); }

    void SetListener(platform::AdKind kind, platform::AdListener listener) override;
    void Load(platform::AdKind kind, std::string_view unitId) override;
    bool IsReady(platform::AdKind kind, std::string_view unitId) const override;
    void Show(platform::AdKind kind, std::string_view unitId, std::string_view placement) override;

private:
    struct Unit {
        platform::AdListener listener;
        bool loaded = false;
    };

    std::map<platform::AdKind, Unit> _units;
};

}  // namespace keeneye
