#pragma once

#include <string>

#include "content_builder/sound/synth.h"

namespace keeneye::builder {

/// An Ogg Vorbis file of exactly that many samples. The same samples give the same bytes.
std::string EncodeVorbis(const Samples& samples);

}  // namespace keeneye::builder
