#pragma once

namespace keeneye::platform {

/// Makes the C library give freed pictures and packs back to the system. Call it first in `main`, before any thread
/// has started: the C library's settings are not safe to change while another thread allocates, and the cap on heaps
/// leaves alone those that threads have already made.
void KeepHeapLean();

}  // namespace keeneye::platform
