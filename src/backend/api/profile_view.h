#pragma once

#include <nlohmann/json_fwd.hpp>

#include "backend/domain/turn.h"

namespace keeneye::backend {

/// Keeps its keys in the order in which they were written.
using Json = nlohmann::ordered_json;

/// The `profile` object that nearly every answer carries.
Json ProfileView(const Turn& turn);

Json RivalView(const Rival& rival);

}  // namespace keeneye::backend
