/*
 * Plans one server file for each JSON file in rules/, with the parsed and dumped text as input and
 * content.
 */
#include "content_builder/rules/rules.h"

namespace keeneye::builder {

void PlanRules(Plan& plan) {
    for (const std::string& path : plan.Sources.List("rules", ".json")) {
        const std::string rules = plan.Sources.ReadJson(path).Dump();
        const std::string file = Stem(path) + ".json";
        plan.Add(file, {rules}, [=](Job& job) { job.AddServerFile(file, rules); });
    }
}

}  // namespace keeneye::builder
