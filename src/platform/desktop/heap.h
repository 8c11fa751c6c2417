#pragma once

namespace keeneye::platform {

/// Makes the C library give freed pictures and packs back to the system. Call it before any thread is started.
void KeepHeapLean();

}  // namespace keeneye::platform
