/*
 * Holds the game's content, runs server answers through two lists of parsers that write into it,
 * and keeps the player's switches in the stored preferences. InitializeParsers has to run before
 * either server pass, since with empty lists nothing would be read. Each pass announces the
 * changed data once, after its last parser, so listeners don't see half of a load.
 */
#include "game/data/content.h"

#include <stdexcept>

#include "engine/core/format.h"
#include "game/data/dynamic_data.h"
#include "game/data/parsers.h"
#include "game/frame/entry.h"
#include "game/media/sound_manager.h"
#include "game/notifications/local_push_manager.h"
#include "platform/storage.h"

namespace keeneye {
namespace {

constexpr std::string_view kMusicKey = "music_state";
constexpr std::string_view kSoundsKey = "sounds_state";
constexpr std::string_view kNotificationsKey = "notifications_state";
constexpr std::string_view kPromoShownKey = "promo-popup-showed";
constexpr std::string_view kPromoDateKey = "promo-last-show-date";

bool IsOn(std::string_view key) {
    return Entry::Preferences().GetInt(key) != 0;
}

void Switch(std::string_view key, bool on) {
    Entry::Preferences().SetInt(key, on ? 1 : 0);
}

/// What the player chose must outlast a crash, so it does not wait for the end of the game.
void SwitchAndSave(std::string_view key, bool on) {
    Switch(key, on);
    Entry::Preferences().Save();
}

// Compared only for equality, as text. With a changed pattern, a date stored earlier would look
// like another day.
std::string Today() {
    return Format("{0:MM/dd/yyyy}", Time::Local());
}

}  // namespace

bool Content::PlayerSettings::IsMusicEnabled() const {
    return IsOn(kMusicKey);
}

bool Content::PlayerSettings::IsSoundsEnabled() const {
    return IsOn(kSoundsKey);
}

bool Content::PlayerSettings::IsNotificationsEnabled() const {
    return IsOn(kNotificationsKey);
}

void Content::PlayerSettings::SetMusicEnabled(bool enabled) {
    SwitchAndSave(kMusicKey, enabled);
}

void Content::PlayerSettings::SetSoundsEnabled(bool enabled) {
    SwitchAndSave(kSoundsKey, enabled);
}

void Content::PlayerSettings::SetNotificationsEnabled(bool enabled) {
    SwitchAndSave(kNotificationsKey, enabled);
    // Reminders that are already scheduled follow the switch too.
    if (LocalPushManager* reminders = Entry::LocalPushManager()) reminders->SheduleNotifications();
}

// Defined here, where parsers.h is included, because destroying the unique_ptr lists needs the
// full IParser type, which the header only declares.
Content::Content() = default;
Content::~Content() = default;

// The pointer leads into the list and can be written through; it dangles once a content pass
// replaces the list.
VanityData* Content::FindVanity(VanityType id) {
    return FindBy(Vanity, &VanityData::Id, id);
}

const ShopPackInfo* Content::FindShopPack(int id) const {
    return FindBy(ShopPacks, &ShopPackInfo::Id, id);
}

const LeagueData* Content::FindLeague(int id) const {
    return FindBy(League, &LeagueData::Id, id);
}

const RoomData* Content::FindRoom(int id) const {
    return FindBy(Rooms, &RoomData::Id, id);
}

const GirlData* Content::FindGirl(int id) const {
    return FindBy(Girls, &GirlData::Id, id);
}

void Content::InitializeParsers() {
    if (!_profileParsers.empty()) return;
    _profileParsers = MakeProfilePass(*this);
    _contentDataParser = MakeContentPass(*this);
}

void Content::ParseServerContentData(const ServerContent* content) {
    if (!content) throw std::invalid_argument("Content wasn't loaded");
    // A parser that throws ends the pass here: what earlier ones wrote stays, and no change is
    // announced.
    for (const auto& parser : _contentDataParser) parser->Parse(*content);
    Entry::DynamicData().InvokeDataChanged();
}

void Content::ParseServerProfileData(const ServerProfile* profile) {
    if (!profile) return;
    for (const auto& parser : _profileParsers) parser->Parse(*profile);
    Entry::DynamicData().InvokeDataChanged();
}

void Content::ParsePlayerSettings() {
    const platform::Preferences& preferences = Entry::Preferences();
    // A stored date from another day turns the flag off, which lets the promo show again.
    Switch(kPromoShownKey, preferences.GetString(kPromoDateKey) == Today());
    const std::string_view switches[] = {kMusicKey, kSoundsKey, kNotificationsKey};
    if (!preferences.HasKey(kMusicKey) || !preferences.HasKey(kSoundsKey)) {
        // Either key missing counts as a first start and turns on all three, even one that was
        // stored.
        for (const std::string_view key : switches) Switch(key, true);
    }
    // A switch that holds no number was damaged, and is as a first start has it.
    for (const std::string_view key : switches) {
        // The two reads differ only when the fallback is used: a stored 0 gives 0 and 0 and is
        // kept, while an unreadable value gives 0 and 1 and is switched on.
        if (preferences.GetInt(key, 0) != preferences.GetInt(key, 1)) Switch(key, true);
    }
    Entry::Sound().MuteMusic(Settings.IsMusicEnabled());
    Entry::Sound().MuteSounds(Settings.IsSoundsEnabled());
}

bool Content::WasPromoShown() const {
    return IsOn(kPromoShownKey);
}

void Content::MarkPromoShown() {
    Switch(kPromoShownKey, true);
    // The flag answers WasPromoShown in this run; the date lets ParsePlayerSettings work the flag
    // out again later.
    Entry::Preferences().SetString(kPromoDateKey, Today());
}

}  // namespace keeneye
