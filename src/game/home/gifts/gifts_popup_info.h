#pragma once

#include <functional>
#include <vector>

namespace keeneye {

using PresentCallback = std::function<void(int girlId, int presentId)>;

/// What the gifts popup is opened with.
struct GiftsPopupInfo {
    std::vector<int> Girls;
    /// Runs when the server has accepted a purchase.
    PresentCallback PurchaseCallback;
};

}  // namespace keeneye
