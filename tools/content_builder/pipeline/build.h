#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content_builder/core/plan.h"

namespace keeneye::builder {

struct Folders {
    std::filesystem::path Sources;
    std::filesystem::path Output;
    std::filesystem::path Cache;
};

struct BuildReport {
    int Jobs = 0;
    /// Those that were not in the cache.
    int JobsRun = 0;
    int FilesWritten = 0;
};

/// Brings the output folder up to date. When anything is wrong, it fails with every mistake it has found, one
/// to a line, and leaves the folder as it was.
BuildReport Build(const std::vector<Recipe>& recipes, const Folders& folders);

/// Runs the jobs whose "<recipe>/<job>" starts with `prefix` and writes nothing but their contact sheets.
BuildReport BuildSheets(const std::vector<Recipe>& recipes, const Folders& folders, const std::string& prefix);

}  // namespace keeneye::builder
