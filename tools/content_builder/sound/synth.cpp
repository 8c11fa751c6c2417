/*
 * Renders one part to interleaved stereo samples with FluidSynth. Events flattens the notes into a
 * sorted list of key and pitch wheel changes, and Synthesize alternates between rendering up to
 * the next event and applying it. All notes of a part share one channel and thus one pitch wheel,
 * so a glide bends whatever else sounds in that part. Every call makes its own synthesizer, so
 * nothing rings over from one part to another.
 */
#include "content_builder/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fluidsynth.h>

#include "content_builder/core/error.h"

namespace keeneye::builder {
namespace {

constexpr char kSoundFont[] = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

constexpr int kChannel = 0;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;
constexpr int kReverbSend = 45;  // Of 127.
constexpr double kGate = 0.94;   // The share of its length that a note is held, so that repeats are heard as such.
constexpr int kBendRange = 24;   // Semitones.
// The middle of the wheel's 14-bit range, where the pitch is unchanged.
constexpr int kBendCentre = 8192;
constexpr int kBendSteps = 48;

struct Event {
    /// In the order that those of one instant are played.
    enum Kind { Release, Bend, Press };

    double Time;
    Kind What;
    int Value;
    int Velocity = 0;

    // Compares the members in their declared order: time first, then kind. Reordering them or the
    // enumerators would change playback: a repeated key must be released before it is pressed
    // again, and the wheel set before the press.
    auto operator<=>(const Event&) const = default;
};

std::vector<Event> Events(const Part& part) {
    std::vector<Event> events;
    for (const Note& note : part.Notes) {
        // Undoes the bend that an earlier glide left on the channel.
        events.push_back({note.Start, Event::Bend, kBendCentre});
        events.push_back({note.Start, Event::Press, note.Key, note.Velocity});
        events.push_back({note.Start + note.Length * kGate, Event::Release, note.Key});
        // Stops one step short of the full glide. A bend at the note's very end would share its
        // time with the next note's reset, and a higher value would sort after it and leave that
        // note out of tune.
        for (int step = 1; note.Glide != 0 && step < kBendSteps; ++step) {
            const double share = double(step) / kBendSteps;
            const double bend = std::clamp(note.Glide, -kBendRange, kBendRange) * share / kBendRange;
            // For a glide of 12, step 24 has a share of 0.5 and a bend of 0.25, so the wheel is at
            // 10240, which is 6 semitones up.
            events.push_back({note.Start + note.Length * share, Event::Bend, int(kBendCentre * (1 + bend))});
        }
    }
    std::ranges::sort(events);
    return events;
}

}  // namespace

size_t SampleCount(double seconds) {
    // Rounds to whole frames before counting channels, so the result is always even and left and
    // right never swap: 0.5 seconds gives 22050 frames and 44100 samples.
    return size_t(std::llround(seconds * kSampleRate)) * kChannels;
}

Samples Synthesize(const Part& part, double seconds) {
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);  // Unpacks only this instrument.
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.5);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    // Declared after the settings and so destroyed before them, as FluidSynth needs them for as
    // long as the synthesizer exists.
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> owner(new_fluid_synth(settings.get()),
                                                                              delete_fluid_synth);
    fluid_synth_t* synth = owner.get();
    const int font = fluid_synth_sfload(synth, kSoundFont, 0);
    if (font == FLUID_FAILED) Fail("{} cannot be read; scripts/setup installs it", kSoundFont);
    if (fluid_synth_program_select(synth, kChannel, font, part.Bank, part.Program) == FLUID_FAILED) {
        Fail("{}: the sound font lacks this instrument", part.Place);
    }
    // Maps -1, 0 and 1 to 1, 64 and 127, so the centre falls on the controller's own middle value.
    fluid_synth_cc(synth, kChannel, kPanControl, int(64 + 63 * part.Pan));
    fluid_synth_cc(synth, kChannel, kReverbControl, kReverbSend);
    // Must match the range that Events divides by, or glides would miss their pitch.
    fluid_synth_pitch_wheel_sens(synth, kChannel, kBendRange);

    Samples samples(SampleCount(seconds));
    size_t written = 0;
    const auto playUntil = [&](double time) {
        // Events past the end of the buffer render nothing. Their times are sorted, so `end` never
        // falls behind `written`.
        const size_t end = std::min(SampleCount(time), samples.size());
        float* out = samples.data() + written;
        // Both channels go to the same buffer, at offsets 0 and 1 with a stride of 2, which
        // interleaves them.
        fluid_synth_write_float(synth, int((end - written) / kChannels), out, 0, kChannels, out, 1, kChannels);
        written = end;
    };
    for (const Event& event : Events(part)) {
        playUntil(event.Time);
        switch (event.What) {
            case Event::Release: fluid_synth_noteoff(synth, kChannel, event.Value); break;
            case Event::Bend: fluid_synth_pitch_bend(synth, kChannel, event.Value); break;
            case Event::Press: fluid_synth_noteon(synth, kChannel, event.Value, event.Velocity); break;
        }
    }
    // Renders what still rings after the last event, and fills the buffer.
    playUntil(seconds);
    return samples;
}

}  // namespace keeneye::builder
