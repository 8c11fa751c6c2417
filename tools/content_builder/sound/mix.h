#pragma once

#include "content_builder/sound/synth.h"

namespace keeneye::builder {

/// The finished sound. Each part is measured and set to its level, whatever its instrument's own loudness; the whole
/// is then set to the level of its kind, short of clipping. A tune ends on its last bar line, with whatever still
/// rings wrapped round to its start.
Samples Mix(const Score& score);

}  // namespace keeneye::builder
