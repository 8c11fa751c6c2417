// The table of texts, and what becomes of each text in it: formatting, letter case, layout and drawing.

#include <cmath>
#include <limits>
#include <set>

#include "engine/assets/built_in.h"
#include "engine/core/format.h"
#include "engine/core/unicode.h"
#include "engine/widgets/label.h"
#include "fuzz/targets/harness.h"
#include "fuzz/targets/target.h"
#include "game/frame/localization_table.h"
#include "game/frame/utilities.h"
#include "support/scene_driver.h"

namespace keeneye::fuzz {
namespace {

using namespace std::string_literals;

/// An input is a table, which is read both as the built-in one and as the server's corrections.
class TextsTarget final : public Target {
public:
    std::vector<std::string> Seeds() override {
        constexpr std::size_t kPlainRowStep = 40;
        const auto rows = StringUtil::Split(ReadFile(ContentFolder() + "/server/localization.tsv"), '\n');
        // This row uses all five arguments that Show passes, in their order: an integer, a
        // fraction, a name, a time span and a date.
        std::vector<std::string> seeds{
            "KEY\tEN\nall\t<color=#FF0000>{0:D2}</color><br>{1:F1} {2} {3:mm\\:ss}-{4:yyyy}"};
        for (std::size_t row = 1; row < rows.size(); ++row) {
            const bool isPlain = rows[row].find_first_of("{<") == std::string::npos;
            // A row with a placeholder or a tag always becomes a seed, a plain one only at 40, 80,
            // 120 and so on. Each seed repeats row 0, the header, which is why the loop starts at
            // 1.
            if (!rows[row].empty() && (!isPlain || row % kPlainRowStep == 0))
                seeds.push_back(rows[0] + '\n' + rows[row]);
        }
        return seeds;
    }

    std::vector<std::string> Words() const override {
        // The number in {9999999999} does not fit into 32 bits. The zero byte needs its s suffix,
        // or the word would be empty.
        return {"\t",
                "\n",
                "\r",
                "KEY",
                "{",
                "}",
                "{{",
                "{0}",
                "{0:D20}",
                "{1:F20}",
                "{3:d\\}",
                "{4:MM}",
                "{9999999999}",
                "<br>",
                "<b>",
                "</color>",
                "<color=#",
                "<color=#12345678>",
                "-",
                "\0"s,
                "\xFF",
                "\u0301",
                "\u200D",
                "\u202E",
                "שלום",
                "سلام",
                "\uFE0F",
                "\u0130",
                "\U0001F600",
                "\xED\xA0\x80",
                "\U0010FFFF"};
    }

    bool Run(std::string_view input) override {
        LocalizationTable table(input);
        table.Merge(input);

        // Holds the texts and not their keys, so one that several rows or languages share is shown
        // once, in the language that gave it first.
        std::set<std::string> shown;
        for (const std::string& row : StringUtil::Split(input, '\n')) {
            // A row without a tab is a key as a whole, since substr then gets npos as its length.
            const std::string key = row.substr(0, row.find('\t'));
            for (int number = 0; key != "KEY" && number < kLanguageCount; ++number) {
                const auto language = static_cast<LocalizationLanguage>(number);
                const std::string* text = table.Find(language, key);
                if (text && shown.insert(*text).second) Show(*text, language);
            }
        }
        PaintAndCheck();
        // The engine outlives the run, so the labels must go, but only after all of them have been
        // painted together.
        _engine.Root().DestroyChildren();
        _driver.Step();
        for (const std::string& error : TakeErrors(_driver.platform)) Require(false, error);
        return !shown.empty();
    }

private:
    void Show(const std::string& format, LocalizationLanguage language) {
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        // The result is dropped: the point is that extreme values get through whatever format the
        // input asks for. The layouts below use ordinary ones.
        Format(format, std::numeric_limits<std::int64_t>::min(), -kInfinity, "", Seconds(kInfinity),
               UtcTime(Seconds(-kInfinity)));
        const std::string text = Format(format, 7, 0.5, "Ann", 61s, UtcTime(1e9s));

        constexpr int kNicknameUnits = 12;
        const std::string start = unicode::Truncate(text, kNicknameUnits);
        // At most 12 and not exactly 12, since a short text keeps its own length.
        Require(unicode::Utf16Length(start) <= kNicknameUnits, "A truncated text is too long");

        AddLabel(text, {.Wrap = true, .RichText = true}, {400, 120});
        // A box without any size invites shrinking, and a MinScale of 1 forbids it, so AddLabel
        // demands the full font size here.
        AddLabel(unicode::ToUpper(text, LanguageCode(language)), {.MinScale = 1}, {0, 0});
        const TextLayout& name = AddLabel(text, {.Ellipsis = true}, {192, 56});
        // Half a unit over the box's width of 192 is allowed for rounding.
        Require(name.Extent.x <= 192.5f, "A shortened text is too wide");
    }

    const TextLayout& AddLabel(std::string text, const TextFormat& format, Vec2 box) {
        auto& label = _engine.Root().Add<Label>("label", {}, box, format);
        label.Text = std::move(text);
        const TextLayout& layout = label.Layout();
        // One test of the sum covers both sides: an infinity or a NaN in either leaves it not
        // finite, even when opposite infinities meet.
        Require(std::isfinite(layout.Extent.x + layout.Extent.y), "A layout is not finite");
        Require(layout.FontSize >= format.Size * format.MinScale, "A text has shrunk too far");
        return layout;
    }

    // Must stay above the engine, which is built on its platform and has to be destroyed before
    // it.
    SceneDriver _driver;
    Engine _engine{_driver.platform.platform, 1};
    std::shared_ptr<Pack> _builtIn = OpenBuiltIn(ContentFolder());
};

}  // namespace

std::unique_ptr<Target> MakeTextsTarget() {
    return std::make_unique<TextsTarget>();
}

}  // namespace keeneye::fuzz
