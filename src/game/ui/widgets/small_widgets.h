#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// Small behaviours that a layout can put on any node.

namespace keeneye {

class Image;
class LocalizedText;
class SimpleButton;

/// A tip that springs open, and goes at the next press anywhere.
class ClickHideableTip final : public Component {
public:
    void Show();
    void Hide();

    /// Of the first label in the tip.
    const std::string& GetText() const;
    void SetText(std::string text);

protected:
    void Awake() override { SetEnabled(false); }
    void Update() override;

private:
    bool _isOpening = false;
};

/// Types texts, one after the other, into the localised text on its node.
class UITextPrinter final : public Component {
public:
    Event<> OnComplete;

    void StartPrinting(std::vector<std::string> texts);
    /// Shows the whole of the current text and ends there.
    void ForceComplete();
    /// Stops, and leaves what has been typed.
    void Clear() { _printer.Kill(); }
    void ClearText();

private:
    void PrintNextCharacter();
    LocalizedText& Text() const;

    std::vector<std::string> _fullTexts;
    std::size_t _currentTextIndex = 0, _index = 0;
    Tween _printer;
};

enum class UIAnimationType : int { None = 0, Showing = 1, Closing = 2, Changing = 3 };

/// Pops its node up from nothing.
class UIAnimation final : public Component {
public:
    /// Only `Showing` has an animation.
    void PlayAnimation(UIAnimationType type);

private:
    Tween _animation;
};

/// Turns its node at a steady speed, in degrees a second.
class Rotate final : public Component {
public:
    explicit Rotate(float speed) : _speed(speed) {}

protected:
    void Update() override;

private:
    float _speed;
};

/// A spinner that turns, fills an image over and over, or both.
class UILoadingElement final : public Component {
public:
    /// Degrees a second; 0 stands still.
    float RotateSpeed = -300;
    /// Of the whole image a second.
    float FillSpeed = 0.05f;
    Ref<Image> LoadingSprite;

protected:
    void Update() override;
};

/// Shows one of several pages, with buttons to leaf through them.
class UIPageContainer final : public Component {
public:
    void Init(std::vector<Ref<Node>> pages, SimpleButton& previousPage, SimpleButton& nextPage);

private:
    void ShowPage(int index);

    std::vector<Ref<Node>> _pages;
    Ref<SimpleButton> _previousPage, _nextPage;
    int _currentPageIndex = 0;
};

}  // namespace keeneye
