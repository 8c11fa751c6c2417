/*
 * Adds one job for each of the two fonts, which copies the file unchanged into the built-in pack;
 * its bytes are the job's input.
 */
#include "content_builder/fonts/fonts.h"

namespace keeneye::builder {
namespace {

void PlanFont(Plan& plan, const std::string& name, const std::string& path) {
    const std::string bytes = plan.Sources.Read(path);
    plan.Add(name, {bytes}, [=](Job& job) { job.Add(Pack::BuiltIn(), "Fonts/" + name + ".ttf", bytes); });
}

}  // namespace

void PlanFonts(Plan& plan) {
    PlanFont(plan, "Black", kBlackFontFile);
    PlanFont(plan, "Bold", kBoldFontFile);
}

}  // namespace keeneye::builder
