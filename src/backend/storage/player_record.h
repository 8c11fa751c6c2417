#pragma once

#include <string>

#include "backend/player.h"

namespace keeneye::backend {

/// A player as the JSON text that is stored. Changing its fields calls for a new schema version (store.cpp).
std::string EncodePlayer(const Player& player);

/// Throws when a field is missing or of the wrong type: a damaged record must never pass for a fresh one.
Player DecodePlayer(const std::string& record);

}  // namespace keeneye::backend
