#pragma once

namespace keeneye {

/// The version of the game and of its local server. It is also part of the addresses of the configuration and packs.
inline constexpr const char* kVersion = "1.0.0";

}  // namespace keeneye
