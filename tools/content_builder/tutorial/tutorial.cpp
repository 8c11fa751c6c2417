/*
 * Plans a job for each JSON file of tutorial/, which adds its content to the built-in pack under
 * the same file name.
 */
#include "content_builder/tutorial/tutorial.h"

namespace keeneye::builder {

void PlanTutorial(Plan& plan) {
    for (const std::string& path : plan.Sources.List("tutorial", ".json")) {
        const Source database = plan.Sources.ReadJson(path);
        plan.Add(Stem(path), {database.Dump()},
                 [=](Job& job) { job.AddJson(Pack::BuiltIn(), Stem(path) + ".json", database.Raw()); });
    }
}

}  // namespace keeneye::builder
