#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace keeneye {

/// Adds the page that thanks the player to a card, leaving room for a button below it.
Node& BuildThanksPanel(Node& card, std::string_view messageKey);

}  // namespace keeneye
