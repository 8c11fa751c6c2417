#pragma once

namespace keeneye {

class LocalizedText;

/// Counts `seconds` down to 0 on a label, as hours and minutes, in real time and for as long as the label lives.
void ShowTimeLeft(LocalizedText& label, int seconds);

}  // namespace keeneye
