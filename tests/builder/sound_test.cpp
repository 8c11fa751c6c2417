/*
 * Checks the path from a text score to sound: parsing into timed notes, mixing those into a sample
 * loop, and a whole build that packs the loop as an Ogg file. The first two stages run in memory
 * with the real instruments, while the last needs a Workshop on disk.
 */
#include <cmath>
#include <span>

#include <gmock/gmock.h>
#include <vorbis/vorbisfile.h>

#include "builder/workshop.h"
#include "content_builder/sound/mix.h"

namespace keeneye::builder {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;

Score Parse(const std::string& text) {
    return ParseScores("test", text, SourceFolder(KEENEYE_CONTENT_SOURCES).ReadJson("sound/instruments.json")).at(0);
}

// FieldsAre goes by declaration order, so a new or moved field of the note type breaks this
// matcher. The fourth field is ignored and the fifth has to be 0.
auto IsNote(int key, double start, double length) {
    return FieldsAre(DoubleNear(start, 1e-9), DoubleNear(length, 1e-9), key, testing::_, 0);
}

double Decibels(std::span<const float> samples) {
    double energy = 0;
    for (float sample : samples) energy += sample * sample;
    return 10 * std::log10(energy / double(samples.size()));
}

TEST(Score, PlacesHeldSwungAndRepeatedNotesUnderTheChords) {
    // At tempo 60 a beat lasts a second, so two bars of two beats make 4 s. Swing puts the
    // off-beat at 0.75 of its beat. The flute's last note starts at 1.75 and the dash holds it
    // until 3, hence 1.25. The cello's single bar repeats under the new chords.
    const Score score = Parse(
        "[tune] tempo 60 beats 2 swing 0.75\n"
        "chords: C | Am Bb\n"
        "flute 0: c4 f#4 . bb4\n"
        "  | - .\n"
        "cello 0 e2: 1 5,\n"
        "harp 0 g3: . | x .");
    EXPECT_DOUBLE_EQ(score.Length, 4);
    EXPECT_THAT(score.Parts[0].Notes, ElementsAre(IsNote(60, 0, 0.75), IsNote(66, 0.75, 0.25), IsNote(70, 1.75, 1.25)));
    EXPECT_THAT(score.Parts[1].Notes,
                ElementsAre(IsNote(48, 0, 1), IsNote(43, 1, 1), IsNote(45, 2, 1), IsNote(41, 3, 1)));
    EXPECT_THAT(score.Parts[2].Notes, ElementsAre(IsNote(57, 2, 1), IsNote(60, 2, 1), IsNote(64, 2, 1)));
}

TEST(Mix, LetsATunesLastNoteRingIntoItsStart) {
    // The one note starts at 1.75 s of a 2 s bar, after seven rests, so sound in the first 0.1 s
    // can come from its tail alone.
    const Samples loop = Mix(Parse("[tune] tempo 120\nchords: C\nharp 0: . . . . . . . c4"));
    EXPECT_GT(Decibels(std::span(loop).first(SampleCount(0.1))), -40);
}

TEST(Mix, MakesInstrumentsEquallyLoudButNeverClips) {
    const std::string tune = "[tune] tempo 120 level {}\nchords: C\n{} 0: c4";
    const auto play = [&](int level, const char* instrument) {
        return Mix(Parse(fmt::format(fmt::runtime(tune), level, instrument)));
    };
    EXPECT_NEAR(Decibels(play(0, "flute")), Decibels(play(0, "brass")), 0.1);
    EXPECT_THAT(play(40, "brass"), testing::Each(testing::FloatNear(0, 0.6f)));
}

TEST(Sound, ATuneIsALoopThatDecodesToExactlyItsBars) {
    Workshop workshop(Files{{"sound/a.score", "[tune] tempo 120\nchords: C | G\nharp 0 c4: 1 3 5 8"}});
    workshop.Build();
    EXPECT_THAT(workshop.Asset("packs/database", "main_resource_database.json"),
                testing::HasSubstr(R"("Bundle":"music","Type":3,"Volume":1,"SoundType":1,"PlayMode":1)"));

    workshop.Write("tune.ogg", workshop.Asset("packs/music", "tune.ogg"));
    OggVorbis_File file;
    ASSERT_EQ(ov_fopen((workshop.Paths.Sources / "tune.ogg").c_str(), &file), 0);
    // Two bars of four beats at half a second make 4 s; the -1 asks for the length of the whole
    // file.
    EXPECT_EQ(ov_pcm_total(&file, -1), 4 * kSampleRate);
    ov_clear(&file);
}

}  // namespace
}  // namespace keeneye::builder
