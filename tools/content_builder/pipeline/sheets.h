#pragma once

#include <filesystem>
#include <vector>

#include "content_builder/core/job.h"

namespace keeneye::builder {

/// Lays the cells out in rows, with captions, and writes each sheet as `<sheet>_<page>.png`. Returns the page count.
int WriteSheets(const std::filesystem::path& folder, const std::vector<Yield::SheetCell>& cells, const Art& art);

}  // namespace keeneye::builder
