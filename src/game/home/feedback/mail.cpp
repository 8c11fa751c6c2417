/*
 * Tidies a player's message, judges whether it deserves a mail, and writes the signature.
 * CleanMessage should come first, because IsWorthMailing counts the pieces between blanks and a
 * doubled blank would add an empty one.
 */
#include "game/home/feedback/mail.h"

#include <algorithm>
#include <array>

#include "engine/core/unicode.h"
#include "engine/widgets/input_field.h"
#include "game/data/content.h"
#include "game/frame/utilities.h"
#include "platform/device.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace keeneye {
namespace {

constexpr int kFewestWords = 3;
constexpr std::array kTriggerWords = {"nude", "hard"};

}  // namespace

void CleanMessage(InputField& field) {
    std::string text = field.Text();
    // Only neighbouring spaces are merged; line breaks stay, and so does a single blank at either
    // end.
    const auto rest = std::ranges::unique(text, [](char a, char b) { return a == ' ' && b == ' '; });
    text.erase(rest.begin(), rest.end());
    field.SetText(text);
}

bool IsWorthMailing(const std::string& message) {
    // The empty piece beside a first or last blank counts too.
    const auto isCounted = [](const std::string& piece) { return unicode::Utf16Length(piece) != 1; };
    const std::string lowerCase = unicode::ToLower(message);
    const auto isUsed = [&](const char* word) { return lowerCase.find(word) != std::string::npos; };
    return std::ranges::count_if(StringUtil::Split(message, ' '), isCounted) >= kFewestWords &&
           std::ranges::none_of(kTriggerWords, isUsed);
}

std::string MailSignature() {
    const platform::Device& device = Entry::Services().device;
    return Format("ver. {0}\n\n{1} (RAM {2}), user_id: {3}", Entry::Settings().applicationVersion, device.Model(),
                  device.MemoryMegabytes(), Entry::Content().Profile.UserId);
}

}  // namespace keeneye
