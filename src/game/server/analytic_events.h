#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace keeneye {

/// The events that the game reports to its own server. They travel by name.
enum class AnalyticEventType {
    ad_start = 10,
    ad_finish = 11,
    found_difference = 12,
    interstitial_ad_start = 15,
    interstitial_ad_finish = 16,
    loading_load_config = 44,
    loading_check_version = 45,
    loading_connecting = 46,
    loading_get_profile = 47,
    loading_bundles = 48,
    loading_last_intializations = 49,
    loading_complete = 50,
};

struct AnalyticAdStartEvent {
    std::string placement;
    std::optional<std::string> match_id;
};

struct AnalyticAdFinishEvent {
    std::string placement;
    std::optional<std::string> match_id;
    int g_coins = 0;
};

struct AnalyticFoundDifferenceEvent {
    int type = 0;
    std::string picture_id;
    int difference_id = 0;  ///< From 1.
    std::string match_id;
    int level_id = 0;
    int league_id = 0;
    int for_help = 0;  ///< 1 when a hint had revealed the difference.
    int round_id = 0;
    int bot_1_found_differences = 0;
    int bot_2_found_differences = 0;
    std::vector<int> bot_1_is_opened_difference;
    std::vector<int> bot_2_is_opened_difference;
};

/// The payload of every `loading_` event.
struct BaseAnalyticLoadingEventData {
    int totalSeconds = 0;
    std::string device;
    std::string platform;
    std::string client_version;
};

/// An event's payload, or none.
using BaseAnalyticEvent = std::variant<std::monostate, AnalyticAdStartEvent, AnalyticAdFinishEvent,
                                       AnalyticFoundDifferenceEvent, BaseAnalyticLoadingEventData>;

}  // namespace keeneye
