#pragma once

#include <string>

#include "game/comics/format/comics_database.h"

namespace keeneye::builder {

/// Reads a story's table: a row to a line, with "|" between the cells. `place` names the file in messages.
ComicsData ImportStory(const std::string& id, const std::string& table, const std::string& place);

}  // namespace keeneye::builder
