#pragma once

#include <nlohmann/json_fwd.hpp>

namespace keeneye {

/// Objects keep their keys in order, which matters on the wire.
using Json = nlohmann::ordered_json;

}  // namespace keeneye
