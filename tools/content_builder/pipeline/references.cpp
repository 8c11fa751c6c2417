/*
 * Checks that the names used in the gathered content lead to something that exists. CheckPacks
 * compares packs and database entries with the assets, while CheckRules and CheckTutorials look up
 * resource ids and text keys in the sources. They share the walk in ForEachText and append to one
 * list of mistakes, so a single failure reports everything they found.
 */
#include "content_builder/pipeline/references.h"

#include <functional>
#include <sstream>

#include <fmt/format.h>

#include "content_builder/texts/texts.h"

namespace keeneye::builder {
namespace {

using Mistakes = std::vector<std::string>;

/// Calls `visit` with every text that is not empty, at any depth, and the key that it or its list stands under.
void ForEachText(const Source& value, const std::function<void(const std::string& key, const Source&)>& visit,
                 const std::string& key = {}) {
    if (value.Raw().is_array()) {
        // Items keep the key of their list, so {"sprite": ["a", "b"]} visits both texts under
        // "sprite". Members of an object go by their own names instead.
        for (const Source& item : value.Items()) ForEachText(item, visit, key);
    } else if (value.Raw().is_object()) {
        for (const auto& [name, member] : value.Members()) ForEachText(member, visit, name);
    } else if (value.Raw().is_string() && !value.Text().empty()) {
        visit(key, value);
    }
}

/// The names of a pack's assets, and of the sprites in its atlases.
std::set<std::string> AssetNames(const Files& pack) {
    std::set<std::string> names;
    for (const auto& [file, bytes] : pack) {
        // Only the last extension is cut, so "lamp.big.png" becomes "lamp.big", and a name without
        // a dot stays whole.
        names.insert(file.substr(0, file.rfind('.')));
        if (!file.ends_with(".atlas")) continue;
        for (const auto& sprite : Source::Parse(file, bytes)["sprites"].Members()) names.insert(sprite.first);
    }
    return names;
}

void CheckPacks(const Assembly& assembly, Mistakes& mistakes) {
    std::map<std::string, std::set<std::string>> names;
    for (const auto& [pack, files] : assembly.Packs()) {
        const auto& own = names[pack] = AssetNames(files);
        for (const auto& [file, bytes] : files) {
            if (!file.ends_with(".template") && !file.ends_with(".skeleton")) continue;
            ForEachText(Source::Parse(pack + "/" + file, bytes), [&](const std::string& key, const Source& name) {
                // Only the pack's own names count, so a sprite that lies in another pack is a
                // mistake too.
                if ((key == "sprite" || key == "data") && !own.contains(name.Text())) {
                    mistakes.push_back(fmt::format("{}: the pack has no {}", name.Place(), name.Dump()));
                }
            });
        }
    }
    for (const auto& [id, entry] : assembly.Entries()) {
        // An entry without a bundle gets the empty name, which is that of the built-in pack.
        const std::string pack = entry.value("Bundle", ""), path = entry.at("Path");
        // For an unknown pack, operator[] gives an empty set, so the entry is reported like any
        // other with a missing asset.
        if (!names[pack].contains(path)) {
            mistakes.push_back(fmt::format("resource \"{}\": the pack \"{}\" has no \"{}\"", id, pack, path));
        }
    }
}

std::set<std::string> TextKeys(const Assembly& assembly) {
    std::set<std::string> keys;
    // The table must already be in the built-in pack, since at() throws otherwise. A row's key is
    // what stands before its first tab.
    std::istringstream table(assembly.Packs().at("").at(kTextTableFile));
    for (std::string row; std::getline(table, row);) keys.insert(row.substr(0, row.find('\t')));
    return keys;
}

void CheckRules(const Source& rules, const Assembly& assembly, Mistakes& mistakes) {
    const std::set<std::string> textKeys = TextKeys(assembly);
    const auto check = [&](const std::string& key, const Source& name) {
        // "resource_id" does not end with "res_id", so it needs a test of its own. A key such as
        // "reward_res_id" is caught by the second.
        const bool isResource = key == "resource_id" || key.ends_with("res_id");
        const bool isText = key == "title" || key == "name" || key == "description";
        if ((isResource && !assembly.Entries().contains(name.Text())) || (isText && !textKeys.contains(name.Text()))) {
            mistakes.push_back(
                fmt::format("{}: there is no {} {}", name.Place(), isText ? "text" : "resource", name.Dump()));
        }
    };
    ForEachText(rules, check);
}

void CheckTutorials(const Source& database, const Assembly& assembly, Mistakes& mistakes) {
    const std::set<std::string> textKeys = TextKeys(assembly);
    ForEachText(database, [&](const std::string& key, const Source& name) {
        // The keys may stand in a list, as ForEachText passes the list's name along with each
        // item.
        if (key == "tutorialLocalizationKeys" && !textKeys.contains(name.Text()))
            mistakes.push_back(fmt::format("{}: there is no text {}", name.Place(), name.Dump()));
    });
}

}  // namespace

void CheckReferences(const Assembly& assembly, const SourceFolder& sources) {
    Mistakes mistakes;
    CheckPacks(assembly, mistakes);
    for (const std::string& path : sources.List("rules", ".json"))
        CheckRules(sources.ReadJson(path), assembly, mistakes);
    for (const std::string& path : sources.List("tutorial", ".json"))
        CheckTutorials(sources.ReadJson(path), assembly, mistakes);
    // Failing only here lets one run show the mistakes of all the checks, one to a line.
    if (!mistakes.empty()) Fail("{}", fmt::join(mistakes, "\n"));
}

}  // namespace keeneye::builder
