/*
 * Reads the command line, runs either a full build or a build of contact sheets, and prints a
 * summary. Giving --sheets is what chooses between the two. Exceptions end up as a message on
 * stderr and exit code 1.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "content_builder/pipeline/build.h"
#include "content_builder/recipes.h"

int main(int argc, char** argv) try {
    using namespace keeneye::builder;

    // Sources, output and cache, relative to the working directory.
    Folders folders{"content", "build/content", "build/content-cache"};
    std::string sheets;
    std::string prefix;
    CLI::App app("Turns Keen Eye's content sources into resources and packs.");
    app.add_option("--sources", folders.Sources, "The content folder")->check(CLI::ExistingDirectory);
    app.add_option("--cache", folders.Cache, "Where finished jobs are kept")->envname("KEENEYE_CONTENT_CACHE");
    auto* sheetsOption = app.add_option("--sheets", sheets, "Write contact sheets into this folder, and no packs");
    app.add_option("--only", prefix, "Sheets of the jobs whose <recipe>/<job> starts so")->needs(sheetsOption);
    // Returns from main by itself after --help or a wrong argument.
    CLI11_PARSE(app, argc, argv);

    if (!sheets.empty()) folders.Output = sheets;
    const BuildReport report = sheets.empty() ? Build(Recipes(), folders) : BuildSheets(Recipes(), folders, prefix);
    // Stays silent when everything was up to date.
    if (report.JobsRun > 0 || report.FilesWritten > 0) {
        fmt::print("{}: ran {} of {} jobs, wrote {} files\n", folders.Output.string(), report.JobsRun, report.Jobs,
                   report.FilesWritten);
    }
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
