/*
 * Tracks each name by a weak pointer and sweeps out expired ones on each call, so finished names
 * do not pile up.
 */
#include "game/data/requests_underway.h"

namespace keeneye {

std::shared_ptr<void> RequestsUnderway::Ask(const std::string& name) {
    std::erase_if(_asked, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<void>& underway = _asked[name];
    if (!underway.expired()) return nullptr;
    auto share = std::make_shared<bool>();
    underway = share;
    return share;
}

}  // namespace keeneye
