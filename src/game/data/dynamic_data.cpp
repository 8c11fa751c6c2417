/*
 * Tells subscribers about new data before it asks the UI to refresh.
 */
#include "game/data/dynamic_data.h"

#include "game/frame/entry.h"
#include "game/ui/ui_manager.h"

namespace keeneye {

void DynamicData::InvokeDataChanged() {
    OnDataChanged.Raise();
    Entry::UI().Refresh();
}

}  // namespace keeneye
