/*
 * Looks up a story by number in the comics database and opens it in the comics popup, wrapping the
 * caller's callback to fit the popup's.
 */
#include "game/comics/comics_manager.h"

#include "engine/core/console.h"
#include "game/comics/ui_comics_popup.h"
#include "game/frame/entry.h"
#include "game/frame/resource_manager.h"
#include "game/ui/ui_popup_manager.h"

namespace keeneye {

void ComicsManager::StartComics(int id, const Action& onStart, const Action& onComplete) const {
    constexpr int kWeight = 100;
    const auto database = Entry::Resources().GetResource<ComicsDatabase>("comics_database");
    const ComicsData* story = database ? database->GetComics(id) : nullptr;
    // Covers both a database that did not load and a number it does not hold.
    if (!story) return console::Error(Format("can't start comics with id {0}", id));

    if (onStart) onStart();
    // Captures a copy, since the popup closes long after StartComics has returned.
    const PopupCallback complete = [onComplete](UIBasePopup&) {
        if (onComplete) onComplete();
    };
    // The same function fills both callback slots, so onComplete does not depend on which way the
    // popup ends.
    Entry::Popups().ShowPopup(UIpopupType::COMICS, ComicsPopupData{*story}, kWeight, complete, complete);
}

}  // namespace keeneye
