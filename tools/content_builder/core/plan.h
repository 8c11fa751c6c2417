#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content_builder/core/error.h"
#include "content_builder/core/job.h"
#include "content_builder/core/source.h"

namespace keeneye::builder {

/// What a recipe is handed: it reads its sources and says which jobs make their assets. Planning happens in
/// every build and should be quick; the work belongs in the jobs, which run in parallel and are cached.
class Plan {
public:
    struct Step {
        std::string Name;
        std::vector<std::string> Inputs;
        std::function<void(Job&)> Run;
    };

    explicit Plan(const SourceFolder& sources) : Sources(sources) {}

    /// The job runs again only when its name, its `inputs`, the recipe's code or the art library have changed,
    /// so `inputs` must hold everything else that `run` depends on: the text of a file, a `Source::Dump()`.
    /// `run` is called after the recipe has returned, and so captures by value.
    void Add(std::string name, std::vector<std::string> inputs, std::function<void(Job&)> run) {
        Steps.push_back({std::move(name), std::move(inputs), std::move(run)});
    }

    const SourceFolder& Sources;
    std::vector<Step> Steps;
};

/// One kind of content. Its code is the folder of that name.
struct Recipe {
    std::string Name;
    std::function<void(Plan&)> PlanJobs;
};

}  // namespace keeneye::builder
