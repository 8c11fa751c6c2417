#pragma once

#include <string>

namespace keeneye {

class LocalizedText;

/// Counts `seconds` down to 0 on a label, as hours and minutes in `format` (see `TimeSpanUtil::GetHoursAndMinutes`),
/// in real time and for as long as the label lives.
void ShowTimeLeft(LocalizedText& label, int seconds, std::string format = "{0:D2}h{1:D2}m");

}  // namespace keeneye
