/*
 * Plans two jobs that check texts against the font and write them both to the built-in pack and
 * for the server. One joins the blocks of the text files into a tab-separated table; the other
 * flattens groups of nicknames into lines with their avatars. Files are read and text blocks
 * parsed while planning, but glyphs, repeated keys and the nickname rules are checked when the
 * jobs run.
 */
#include "content_builder/texts/texts.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "content_builder/fonts/fonts.h"
#include "content_builder/texts/glyphs.h"
#include "content_builder/texts/text_file.h"

namespace keeneye::builder {
namespace {

constexpr char kNicknamesFile[] = "texts/nicknames.json";
constexpr char kAvatarsFile[] = "sprites/avatars.json";

std::string Table(const std::vector<TextBlock>& blocks, const Glyphs& glyphs) {
    std::string table = "KEY";
    for (std::string_view code : kLanguages) {
        table += '\t';
        for (char letter : code) table += char(std::toupper(letter));
    }
    std::map<std::string, std::string> places;
    for (const TextBlock& block : blocks) {
        // The blocks of all files arrive together, so a key repeated in another file is caught
        // here as well.
        if (const auto [first, isNew] = places.emplace(block.Key, block.Place); !isNew) {
            Fail("{}: \"{}\" already stands at {}", block.Place, block.Key, first->second);
        }
        table += '\n' + block.Key;
        for (const Translation& translation : block.Translations) {
            glyphs.Check(translation.Text, translation.Place);
            // Tabs and line breaks can separate cells and rows because ParseTexts lets neither
            // into a text.
            table += '\t' + translation.Text;
        }
    }
    return table;
}

void PlanTable(Plan& plan, const std::string& font) {
    std::vector<TextBlock> blocks;
    std::vector<std::string> inputs;
    for (const std::string& path : plan.Sources.List("texts", ".txt")) {
        inputs.push_back(plan.Sources.Read(path));
        std::ranges::move(ParseTexts(plan.Sources.Place(path), inputs.back()), std::back_inserter(blocks));
    }
    // Copies the blocks and the font into the job, as both are gone from the planning function
    // when it returns.
    plan.Add("table", inputs, [=](Job& job) {
        const std::string table = Table(blocks, Glyphs(font));
        job.Add(Pack::BuiltIn(), kTextTableFile, table);
        job.AddServerFile("localization.tsv", table);
    });
}

/// Each group of names comes with the avatars that suit them, so that no "Heidi" wears a beard.
void PlanNicknames(Plan& plan, const std::string& font) {
    const Source groups = plan.Sources.ReadJson(kNicknamesFile);
    const bool hasAvatars = plan.Sources.Has(kAvatarsFile);
    // Without the avatars file an empty object stands in, so any face that a group names fails as
    // unknown.
    const std::string avatars = hasAvatars ? plan.Sources.ReadJson(kAvatarsFile).Dump() : "{}";
    plan.Add("nicknames", {groups.Dump(), avatars}, [=](Job& job) {
        const Glyphs glyphs(font);
        const Source known = Source::Parse(kAvatarsFile, avatars);
        // Shared by all groups, so a nickname may not return in another group either. The
        // comparison is exact: "Heidi" and "heidi" are two names.
        std::set<std::string> seen;
        std::string lines;
        for (const Source& group : groups.Items()) {
            group.AllowOnly({"faces", "nicknames"});
            std::string faces;
            for (const Source& face : group["faces"].Items()) {
                if (!known.Has(face.Text())) face.Fail("there is no such avatar in " + std::string(kAvatarsFile));
                faces += (faces.empty() ? "" : " ") + face.Text();
            }
            if (faces.empty()) group.Fail("these nicknames have no avatars");
            for (const Source& nickname : group["nicknames"].Items()) {
                glyphs.Check(nickname.Text(), nickname.Place());
                if (!seen.insert(nickname.Text()).second) nickname.Fail("this nickname stands twice");
                // A nickname "Heidi" with faces "a" and "b" becomes "Heidi", a tab and "a b"; the
                // line break goes before each line but the first.
                lines += (lines.empty() ? "" : "\n") + nickname.Text() + '\t' + faces;
            }
        }
        job.Add(Pack::BuiltIn(), "nickname_database.txt", lines);
        job.Register(ResourceList::BaseResources, Pack::BuiltIn(), "nickname_database", ResourceType::Text);
        job.AddServerFile("nicknames.json", groups.Dump());
    });
}

}  // namespace

void PlanTexts(Plan& plan) {
    const std::string font = plan.Sources.Read(kBlackFontFile);  // Both weights have the same characters.
    PlanTable(plan, font);
    PlanNicknames(plan, font);
}

}  // namespace keeneye::builder
