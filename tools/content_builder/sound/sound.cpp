/*
 * Plans one job for each score in sound/, which mixes it, encodes it as Ogg Vorbis and registers
 * it as a resource. Parsing happens while planning, so a mistake in the notation shows before any
 * sound is rendered.
 */
#include "content_builder/sound/sound.h"

#include "content_builder/sound/mix.h"
#include "content_builder/sound/vorbis.h"

namespace keeneye::builder {
namespace {

enum class SoundType { Sfx, Music };
enum class PlayMode { Single, Loop };

void MakeSound(Job& job, const Score& score) {
    // Sounds have nothing to show on a sheet, so the costly rendering is skipped.
    if (job.WantsSheets) return;
    const Pack pack = score.IsBuiltIn ? Pack::BuiltIn() : Pack::Main(score.IsTune ? "music" : "sounds");
    job.Add(pack, score.Id + ".ogg", EncodeVorbis(Mix(score)));
    job.Register(ResourceList::SoundsGroups, pack, score.Id, ResourceType::Sound,
                 {{"Volume", 1},
                  {"SoundType", score.IsTune ? SoundType::Music : SoundType::Sfx},
                  {"PlayMode", score.IsTune ? PlayMode::Loop : PlayMode::Single}});
}

}  // namespace

void PlanSound(Plan& plan) {
    const Source instruments = plan.Sources.ReadJson("sound/instruments.json");
    for (const std::string& path : plan.Sources.List("sound", ".score")) {
        for (const Score& score : ParseScores(plan.Sources.Place(path), plan.Sources.Read(path), instruments)) {
            // The instruments count as input to every score, since they decide its banks and
            // programs. The job keeps its own copy of the score, as the loop's list is gone by the
            // time planning ends.
            plan.Add(score.Id, {score.Text, instruments.Dump()}, [=](Job& job) { MakeSound(job, score); });
        }
    }
}

}  // namespace keeneye::builder
