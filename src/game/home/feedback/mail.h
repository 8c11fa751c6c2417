#pragma once

#include <string>

// What the rating and the feedback popup do alike with the player's words.

namespace keeneye {

class InputField;

/// Shortens every run of blanks in the field to one.
void CleanMessage(InputField& field);

/// False for a cleaned message of fewer than three words, or with a trigger word in it.
bool IsWorthMailing(const std::string& message);

/// The lines below a message that say which game, device and account it comes from.
std::string MailSignature();

}  // namespace keeneye
