/*
 * Plans the jobs of all recipes, runs them on several threads and hands the results on in planned
 * order. Build takes yields from the cache where it can, merges them in an Assembly, checks the
 * references and only then touches the output folder. BuildSheets runs a chosen part of the jobs
 * without the cache and writes their sheets. A failing job leaves its message in its Task, so the
 * others go on and the errors are reported together.
 */
#include "content_builder/pipeline/build.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "content_builder/pipeline/assembly.h"
#include "content_builder/pipeline/cache.h"
#include "content_builder/pipeline/code_hashes.h"
#include "content_builder/pipeline/references.h"
#include "content_builder/pipeline/sheets.h"

namespace keeneye::builder {
namespace {

/// Pins the versions of the art library and the fonts.
constexpr char kPackageLock[] = "package-lock.json";

struct Task {
    std::string Recipe;
    Plan::Step Step;
    Yield Made;
    std::string Error;

    std::string Title() const { return Recipe + "/" + Step.Name; }
};

std::vector<Task> PlanTasks(const std::vector<Recipe>& recipes, const SourceFolder& sources) {
    std::vector<Task> tasks;
    for (const Recipe& recipe : recipes) {
        Plan plan(sources);
        // Planning runs outside Attempt, so an error here ends the build at once.
        recipe.PlanJobs(plan);
        for (Plan::Step& step : plan.Steps) tasks.push_back({recipe.Name, std::move(step)});
    }
    return tasks;
}

void Attempt(Task& task, const std::function<void(Task&)>& work) {
    // An exception that left a worker thread would end the whole process, so it becomes text in
    // the task.
    try {
        work(task);
    } catch (const std::exception& error) {
        task.Error = fmt::format("{} (in {})", error.what(), task.Title());
    }
}

void FailOnErrors(const std::vector<Task>& tasks) {
    std::string errors;
    // The messages follow the order of the tasks, not the order in which threads failed.
    for (const Task& task : tasks) {
        if (!task.Error.empty()) errors += (errors.empty() ? "" : "\n") + task.Error;
    }
    if (!errors.empty()) Fail("{}", errors);
}

void RunInParallel(std::vector<Task>& tasks, const std::function<void(Task&)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0 when the number is unknown, and one worker is still needed
    // then.
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            // The atomic counter gives each index to one worker, so no two threads touch the same
            // task.
            for (size_t index = next++; index < tasks.size(); index = next++) Attempt(tasks[index], work);
        });
    }
    // Destroying a jthread joins it, so all work is done before the errors are read.
    workers.clear();
    FailOnErrors(tasks);
}

Yield Run(const Task& task, const Art& art, bool wantsSheets) {
    Job job(art, wantsSheets);
    task.Step.Run(job);
    return std::move(job.Made);
}

std::string CacheKey(const Task& task, const std::string& toolsHash) {
    std::string all = toolsHash + task.Title();
    // Each input is hashed by itself to a fixed length, so "ab", "c" and "a", "bc" give different
    // keys.
    for (const std::string& input : task.Step.Inputs) all += Hash(input);
    return Hash(all);
}

}  // namespace

BuildReport Build(const std::vector<Recipe>& recipes, const Folders& folders) {
    const SourceFolder sources(folders.Sources);
    const Art art(sources);
    const Cache cache(folders.Cache);
    const std::string packagesHash = Hash(sources.Read(kPackageLock));
    const auto codeHashes = CodeHashes();

    std::vector<Task> tasks = PlanTasks(recipes, sources);
    std::atomic<int> jobsRun = 0;
    RunInParallel(tasks, [&](Task& task) {
        if (!codeHashes.contains(task.Recipe)) Fail("a recipe must be named after its folder");
        task.Made = cache.Fetch(CacheKey(task, codeHashes.at(task.Recipe) + packagesHash), [&] {
            ++jobsRun;
            return Run(task, art, false);
        });
    });

    Assembly assembly;
    // One thread adds the yields in planned order, since Assembly has no locks and its groups
    // depend on that order.
    for (Task& task : tasks) Attempt(task, [&](Task& done) { assembly.Add(done.Recipe, std::move(done.Made)); });
    FailOnErrors(tasks);
    CheckReferences(assembly, sources);
    return {int(tasks.size()), jobsRun, Mirror(folders.Output, std::move(assembly).Finish())};
}

BuildReport BuildSheets(const std::vector<Recipe>& recipes, const Folders& folders, const std::string& prefix) {
    const SourceFolder sources(folders.Sources);
    const Art art(sources);
    std::vector<Task> tasks = PlanTasks(recipes, sources);
    // The prefix "rooms/ki" would keep a job titled "rooms/kitchen", and an empty prefix keeps
    // every job.
    std::erase_if(tasks, [&](const Task& task) { return !task.Title().starts_with(prefix); });
    if (tasks.empty()) Fail("no job's name starts with \"{}\"", prefix);
    RunInParallel(tasks, [&](Task& task) { task.Made = Run(task, art, true); });

    std::vector<Yield::SheetCell> cells;
    for (Task& task : tasks) std::ranges::move(task.Made.SheetCells, std::back_inserter(cells));
    return {int(tasks.size()), int(tasks.size()), WriteSheets(folders.Output, cells, art)};
}

}  // namespace keeneye::builder
