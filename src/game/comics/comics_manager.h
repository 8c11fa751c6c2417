#pragma once

#include "engine/core/object.h"

namespace keeneye {

/// Opens the comic-strip stories by their number.
class ComicsManager {
public:
    /// `onComplete` runs once the story has been closed. An unknown number is an error, and runs neither callback.
    void StartComics(int id, const Action& onStart = nullptr, const Action& onComplete = nullptr) const;
};

}  // namespace keeneye
