/*
 * Turns a typed event into JSON and queues it for the server. The event type gives the name, the
 * type held in the variant selects the ToJson overload for the body, and SendEvent joins the two.
 * Nothing checks that name and body belong together, so the caller must pair them.
 */
#include "game/server/analytic_events.h"

#include <stdexcept>

#include "game/server/requests.h"
#include "game/server/server_manager.h"

namespace keeneye {
namespace {

using requests::OrNull;

const char* NameOf(AnalyticEventType type) {
    using enum AnalyticEventType;
    // The string is what travels, so renumbering the enum changes nothing for the server, while
    // editing a string does. A new enumerator needs a case here, or it ends in the throw below.
    switch (type) {
        case ad_start: return "ad_start";
        case ad_finish: return "ad_finish";
        case found_difference: return "found_difference";
        case interstitial_ad_start: return "interstitial_ad_start";
        case interstitial_ad_finish: return "interstitial_ad_finish";
        case loading_load_config: return "loading_load_config";
        case loading_check_version: return "loading_check_version";
        case loading_connecting: return "loading_connecting";
        case loading_get_profile: return "loading_get_profile";
        case loading_bundles: return "loading_bundles";
        case loading_last_intializations: return "loading_last_intializations";
        case loading_complete: return "loading_complete";
    }
    throw std::invalid_argument("No such analytic event");
}

Json ToJson(std::monostate) {
    return nullptr;
}

Json ToJson(const AnalyticAdStartEvent& event) {
    // The key is written without a match too, so the shape of the payload stays the same.
    return {{"placement", event.placement}, {"match_id", OrNull(event.match_id)}};
}

Json ToJson(const AnalyticAdFinishEvent& event) {
    return {{"placement", event.placement}, {"match_id", OrNull(event.match_id)}, {"g_coins", event.g_coins}};
}

Json ToJson(const AnalyticFoundDifferenceEvent& event) {
    // Here match_id is a plain string, so a missing one goes out as empty text and not as null.
    return {{"type", event.type},
            {"picture_id", event.picture_id},
            {"difference_id", event.difference_id},
            {"match_id", event.match_id},
            {"level_id", event.level_id},
            {"league_id", event.league_id},
            {"for_help", event.for_help},
            {"round_id", event.round_id},
            {"bot_1_found_differences", event.bot_1_found_differences},
            {"bot_2_found_differences", event.bot_2_found_differences},
            {"bot_1_is_opened_difference", event.bot_1_is_opened_difference},
            {"bot_2_is_opened_difference", event.bot_2_is_opened_difference}};
}

Json ToJson(const BaseAnalyticLoadingEventData& event) {
    return {{"totalSeconds", event.totalSeconds},
            {"device", event.device},
            {"platform", event.platform},
            {"client_version", event.client_version}};
}

}  // namespace

void ServerManager::SendEvent(AnalyticEventType type, const BaseAnalyticEvent& data, Action callback, Action onFailed) {
    // Each type in the variant needs its own overload, or this does not compile.
    const Json payload = std::visit([](const auto& event) { return ToJson(event); }, data);
    // An ad_start event becomes {"type": "ad_start", "ep": {"placement": ..., "match_id": ...}};
    // an event without payload has null under "ep". An unknown type throws before anything is
    // queued.
    AddToQueue(requests::Always("/api/send_event/", {{"type", NameOf(type)}, {"ep", payload}}, callback, onFailed));
}

}  // namespace keeneye
