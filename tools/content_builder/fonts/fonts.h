#pragma once

#include "content_builder/core/plan.h"

namespace keeneye::builder {

inline constexpr char kBlackFontFile[] = "node_modules/@expo-google-fonts/nunito/900Black/Nunito_900Black.ttf";
inline constexpr char kBoldFontFile[] = "node_modules/@expo-google-fonts/nunito/700Bold/Nunito_700Bold.ttf";

/// Builds in the two fonts.
void PlanFonts(Plan& plan);

}  // namespace keeneye::builder
