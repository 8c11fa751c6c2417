#pragma once

#include <vector>

#include "content_builder/figures/girls.h"

namespace keeneye::builder {

/// The rooms with their presents. The girls are only needed for the contact sheet.
void PlanRooms(Plan& plan, const std::vector<Girl>& girls);

}  // namespace keeneye::builder
