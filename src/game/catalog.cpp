#include "game/catalog.h"

#include "game/frame/entry.h"
#include "game/ui/ui_inform_popup.h"
#include "game/ui/ui_manager.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {
namespace {

void RegisterScreens([[maybe_unused]] UIManager& ui) {
    // ui.Register<Controller, Window>("Prefabs/UI/Screens/Name", WhenHidden::Keep);
}

void RegisterPopups(UIPopupManager& popups) {
    using enum UIpopupType;
    popups.Register<UINoConnectionPopup>(CONNECTION_LOST, "Prefabs/Popups/ConnectionLost");
    popups.Register<UIInformPopup>(INFORM, "Prefabs/Popups/Inform");
    popups.Register<UIInformPopup>(LEAVE_MATCH, "Prefabs/Popups/LeaveMatch");
}

}  // namespace

void RegisterCatalog() {
    RegisterScreens(Entry::UI());
    RegisterPopups(Entry::Popups());
}

}  // namespace keeneye
