#pragma once

namespace keeneye {

/// For a view that has one panel for each of its states: shows the `panel` whose `type` that is, and hides the rest.
template <class Panels, class Type>
void ShowPanelOf(const Panels& panels, Type type) {
    for (const auto& each : panels) each.panel->SetActive(each.type == type);
}

}  // namespace keeneye
