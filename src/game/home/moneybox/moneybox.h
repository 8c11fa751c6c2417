#pragma once

#include <string>

namespace keeneye {

/// How full the moneybox is.
struct Moneybox {
    int Coins = 0;
    int Limit = 0;

    static Moneybox OfPlayer();

    bool IsFull() const { return Coins >= Limit; }
    /// From 0 to 1.
    float Fill() const;
    /// The picture of the fill step that it has reached.
    std::string SpriteId() const;
};

}  // namespace keeneye
