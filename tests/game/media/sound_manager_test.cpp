/*
 * Runs the real sound manager against a fake audio platform that records each playback with its
 * volume, its loop flag and whether it was stopped. The fixture loads five sounds that share one
 * short clip, and the tests then request sounds, step the game's frames and read the record. A
 * request becomes a playback only as frames pass, so a step or an advance has to come before each
 * check.
 */
#include "game/media/sound_manager.h"

#include <gtest/gtest.h>

#include "game/data/content.h"
#include "support/fake_audio.h"
#include "support/offline_game.h"

namespace keeneye {
namespace {

// The content has to be loaded by Start before Init is called, as Init sets the manager up from
// it. The clip lasts about a second, so "long" with its duration of 3 needs three playbacks.
struct Sounds : testing::Test, OfflineGame {
    Sounds() {
        Start({{"second.ogg", "1"}}, R"({"SoundsGroups": [{"SoundResources": [
            {"Id": "beep", "Path": "second", "Type": 3, "Volume": 0.8},
            {"Id": "late", "Path": "second", "Type": 3, "Volume": 1, "Offset": 0.5},
            {"Id": "long", "Path": "second", "Type": 3, "Volume": 1, "Duration": 3, "PlayMode": 2},
            {"Id": "tune", "Path": "second", "Type": 3, "Volume": 1, "SoundType": 1, "PlayMode": 1},
            {"Id": "line", "Path": "second", "Type": 3, "Volume": 1, "SoundType": 3}]}]})");
        Entry::Sound().Init();
    }

    std::vector<platform::FakeAudio::Playback>& played = platform.audio.played;
};

TEST_F(Sounds, PlayAfterTheirOffsetAndForTheirDuration) {
    // Each case gives the playbacks after 0.4 s and after 4.4 s. "late" has none at first, as its
    // offset is 0.5 s. "tune" comes last because it loops and would still be playing during a
    // later case.
    const std::tuple<const char*, int, int> cases[] = {{"beep", 1, 1}, {"late", 0, 1}, {"long", 1, 3}, {"tune", 1, 1}};
    for (const auto& [id, early, inAll] : cases) {
        played.clear();
        Entry::Sound().PlaySound(id);
        Advance(0.4s);
        EXPECT_EQ(std::ssize(played), early) << id;
        Advance(4s);
        ASSERT_EQ(std::ssize(played), inAll) << id;
        // Exactly one of the two must hold: a looping sound plays on, and any other has been
        // stopped.
        EXPECT_NE(played.back().stopped, played.back().loop) << id;
    }
}

TEST_F(Sounds, StoppedMusicStaysStoppedInTheFirstSecond) {
    Entry::Sound().PlayMusic("tune");
    Step();
    Entry::Sound().StopMusic();
    Advance(2s);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0].stopped);
}

// Two effects more than there are sources, so the first two must be cut. The frames have to fit
// into the clip's second, or others would end by themselves.
TEST_F(Sounds, AFullPoolCutsTheOldestEffect) {
    for (int i = 0; i < Entry::Sound().SoundSourcesCount + 2; ++i) {
        Entry::Sound().PlaySound("beep");
        Step();
    }
    for (std::size_t i = 0; i < played.size(); ++i) EXPECT_EQ(played[i].stopped, i < 2) << i;
}

TEST_F(Sounds, EffectsAreQuietOnlyWhileAVoiceLinePlays) {
    int completions = 0;
    Entry::Sound().OnReplicaComplete(Entry::Instance(), [&] { ++completions; });
    Entry::Sound().PlayReplica("line");
    Step();
    // Not allowed beside a voice line, so it is dropped: only the line and the beep are recorded.
    Entry::Sound().PlaySound("long", /*inParallelWithReplica=*/false);
    Entry::Sound().PlaySound("beep");
    Step();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played.back().volume, 0.25f);

    // The line ends within one slow frame.
    Advance(0.9s);
    // Moves the clock without a frame, so the line's end falls inside a single long step.
    platform.clock.Advance(0.3s);
    Step();
    Entry::Sound().PlaySound("beep");
    Step();
    EXPECT_EQ(played.back().volume, 0.8f);

    // The callback was registered once and is called once, so a second line leaves the count at 1.
    Entry::Sound().PlayReplica("line");
    Advance(2s);
    EXPECT_EQ(completions, 1);
}

TEST_F(Sounds, VoiceLinesFollowTheMusicSwitch) {
    const auto volumes = [&] { return std::vector{played.at(0).volume, played.at(1).volume, played.at(2).volume}; };
    Entry::Sound().PlaySound("beep");
    Entry::Sound().PlayMusic("tune");
    Entry::Sound().PlayReplica("line");
    Step();
    Entry::Sound().MuteMusic(false);
    // The argument means "on", so false silences the tune and the line. The beep stays at 0.25,
    // since the silent line still counts as playing.
    EXPECT_EQ(volumes(), (std::vector{0.25f, 0.f, 0.f}));
    Entry::Sound().MuteMusic(true);
    Entry::Sound().MuteSounds(false);
    EXPECT_EQ(volumes(), (std::vector{0.f, 1.f, 1.f}));
    EXPECT_TRUE(Entry::Content().Settings.IsMusicEnabled());
    EXPECT_FALSE(Entry::Content().Settings.IsSoundsEnabled());
}

}  // namespace
}  // namespace keeneye
