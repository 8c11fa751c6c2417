#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/label.h"

namespace keeneye {

enum class LocalizedTextType : int { None = 0, UpperCase = 1, LowerCase = 2 };

/// The text in the case that `type` asks for, by the rules of the current language.
std::string Cased(std::string_view text, LocalizedTextType type);

/// Feeds the label on its node: with the text of a key, which follows the language, or with a text set by code.
class LocalizedText final : public Component {
public:
    static constexpr float DEFAULT_SPACING = -4;

    explicit LocalizedText(LocalizedTextType type = LocalizedTextType::None, bool enableDefaultSpacing = true)
        : Type(type), _enableDefaultSpacing(enableDefaultSpacing) {}

    LocalizedTextType Type;

    /// A blank key changes nothing.
    void SetLocalizationKey(std::string_view key);
    /// Shows the text in this label's case. A key that is bound stays, and returns with the next language.
    void SetText(std::string_view text);
    const std::string& GetText() const { return Text().Text; }

    /// The label, for its colour (`Tint`), outline and format. Throws when the node has none.
    Label& Text() const;

protected:
    void Awake() override;

private:
    std::string _localizationKey;
    bool _enableDefaultSpacing;
};

}  // namespace keeneye
