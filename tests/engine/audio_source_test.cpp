/*
 * Drives an AudioSource against a fake audio device and a clock moved by hand. Clip makes sounds
 * of a stated length, and the device logs its playbacks, so the tests read what was started,
 * paused or stopped from played while Advance lets time run. Indexes into played follow the order
 * in which playbacks began.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/assets.h"
#include "support/engine_fixture.h"
#include "support/fake_audio.h"

namespace keeneye {
namespace {

struct Sources : EngineFixture {
    AudioSource& source = root.AddChild("speaker").AddComponent<AudioSource>();
    const std::vector<platform::FakeAudio::Playback>& played = platform.audio.played;

    static std::shared_ptr<const AudioClip> Clip(std::string name, Seconds length) {
        auto sound = std::make_shared<platform::FakeAudio::Sound>();
        sound->file = name;
        sound->length = length;
        return std::make_shared<AudioClip>(AudioClip{std::move(name), length, std::move(sound)});
    }
    std::string FileOf(std::size_t playback) const { return played.at(playback).sound->file; }
};

TEST_F(Sources, ANewClipStopsTheOldOneAndPlayingAgainStartsOver) {
    source.Play();
    EXPECT_TRUE(played.empty()) << "No clip, no sound";

    source.SetClip(Clip("theme", 10s));
    source.Play();
    Advance(1s);
    source.SetClip(Clip("win", 2s));
    EXPECT_TRUE(played.at(0).stopped);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    Advance(1s);
    source.Play();
    ASSERT_EQ(played.size(), 3u);
    // Playback 0 was the theme; playing the clip again made a new playback instead of rewinding
    // the old one.
    EXPECT_EQ(FileOf(1) + " " + FileOf(2), "win win");
    // Counted from the first Play of this clip it would be 2.9 s into 2 s of sound; from the
    // second it is 1.9 s.
    Advance(1.9s);
    EXPECT_TRUE(source.IsPlaying()) << "It started over";
    Advance(0.2s);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sources, APauseKeepsWhatIsLeftAndALoopEndsOnlyWhenStopped) {
    source.SetClip(Clip("tick", 2s));
    source.Play();
    Advance(0.5s);
    source.Pause();
    EXPECT_TRUE(played.at(0).paused);
    Advance(10s);
    source.Play();
    EXPECT_FALSE(played.at(0).paused);
    EXPECT_EQ(played.size(), 1u) << "It goes on, rather than starting over";
    // 0.5 s had played before the pause and the 10 s paused do not count, so 1.5 s remain: it
    // still plays after 1.4 s and has ended after 1.6 s.
    Advance(1.4s);
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.2s);
    EXPECT_FALSE(source.IsPlaying());

    source.Loop = true;
    source.Play();
    Advance(60s);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(played.back().loop);
    source.Root().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(played.back().stopped);
}

TEST_F(Sources, MutingSilencesWithoutForgettingTheVolume) {
    source.SetClip(Clip("music", 5s));
    source.SetVolume(1.5f);
    EXPECT_EQ(source.Volume(), 1);
    source.SetVolume(0.4f);
    source.SetMuted(true);
    source.Play();
    EXPECT_EQ(played.at(0).volume, 0);
    // Unmuting reaches the playback already running and brings back the 0.4 set before the mute.
    // The earlier 1.5 was clamped to 1.
    source.SetMuted(false);
    EXPECT_FLOAT_EQ(played.at(0).volume, 0.4f);
}

}  // namespace
}  // namespace keeneye
