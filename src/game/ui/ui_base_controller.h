#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/routine/routine.h"
#include "game/ui/window.h"

namespace keeneye {

/// What a request for a screen passes to its controller.
using ScreenArguments = std::vector<std::string>;

enum class WhenHidden {
    Keep,     ///< For a while, in case the player comes back.
    Destroy,  ///< Every showing builds a new window.
};

/// How a screen's window is made.
struct WindowTemplate {
    std::string Path;
    WhenHidden Lifetime = WhenHidden::Keep;
    std::function<IWindow&(Node&)> Make;
};

/// The lasting half of a screen: it builds the window when it is first needed, shows and hides it, and lets it go.
class UIBaseController : public Component {
public:
    static constexpr Seconds DESTROY_TIMEOUT{15};

    void Init(Node& parent, WindowTemplate windowTemplate);

    /// Null when the window could not be made.
    IWindow* ShowWindow();
    void HideWindow();
    IWindow* Window() const { return _window.Get(); }

    virtual bool IsShow() const;
    virtual void Refresh();
    /// Gets the arguments of every request for this screen, also while it is the current one.
    virtual void SendData(const ScreenArguments& /*args*/) {}

protected:
    virtual void OnInit() {}
    /// Finds the window component on a window that has just been built and calls its `Initialize`.
    virtual void InitWindow(Node& window) = 0;
    virtual void BeforeShowWindow();
    virtual void AfterWindowShowen() {}
    virtual void OnHideWindow();
    virtual void OnDestroyWindow() {}

private:
    friend class UIManager;

    void DestroyWindow();
    Routine DestroyWindowLater();

    WindowTemplate _template;
    Ref<Node> _parentTransform;
    Ref<IWindow> _window;
    RoutineHandle _timeoutRoutine;
};

}  // namespace keeneye
