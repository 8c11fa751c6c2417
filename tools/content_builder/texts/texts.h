#pragma once

#include "content_builder/core/plan.h"

namespace keeneye::builder {

/// The built-in table of every text, as its pack holds it.
inline constexpr char kTextTableFile[] = "Localization/BaseLocalization.txt";

/// Joins the files of texts/ into one table, for the game and for the server, and checks the nicknames.
void PlanTexts(Plan& plan);

}  // namespace keeneye::builder
