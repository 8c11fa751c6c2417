#include "game/ui/widgets/take_reward.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/tween/tween.h"
#include "game/frame/entry.h"
#include "game/media/effects/reward_effects.h"
#include "game/media/visual_effect_manager.h"
#include "game/ui/sorting_orders.h"

namespace keeneye {
namespace {

/// Where each coin appears, from the source.
constexpr std::array<Vec2, 5> kOffsets{{{0, 0}, {-25, -50}, {25, -12.5f}, {-50, 17.5f}, {25, 12.5f}}};
constexpr Seconds kFirstCoinDelay = 1s, kCoinInterval = 0.1s, kShakeTime = 0.1s;
constexpr float kShakeStrength = 0.2f;

/// Coins draw with the other effects, unless their target lies above those.
int OrderAbove(const Node& target) {
    const Node* sorted = &target;
    while (!sorted->SortingOrder && sorted->Parent()) sorted = sorted->Parent();
    return std::max(sorted->SortingOrder.value_or(0) + 1, sorting::kEffects);
}

}  // namespace

Ref<VisualEffect> LaunchCoin(Vec2 from, const Node& target) {
    Ref<VisualEffect> effect = Entry::VFX().SpawnFX("coin_effect", from);
    UICoinEffect* coin = effect ? effect->Root().Get<UICoinEffect>() : nullptr;
    if (!coin) return nullptr;
    effect->Root().SortingOrder = OrderAbove(target);
    const Vec2 to = target.WorldPosition();
    coin->PlayAppear(
        [coin, to, uid = effect->Uid] { coin->PlayMove(to, [uid] { Entry::VFX().RemoveEffectByUid(uid); }); });
    return effect;
}

Routine FlyCoins(int amount, Ref<Node> source, Ref<Node> coinImage, std::function<void(int worth)> onArrival) {
    const int count = std::min<int>(amount, kOffsets.size());
    std::vector<Ref<VisualEffect>> coins;
    for (int i = 0; i < count; ++i) {
        co_await WaitRealtime(i == 0 ? kFirstCoinDelay : kCoinInterval);
        coins.push_back(LaunchCoin(source->WorldPosition() + kOffsets[i], *coinImage));
    }
    // A coin that is swept away early counts as arrived, so that whoever holds the input lock gets to release it.
    Tween shake;
    for (const Ref<VisualEffect>& coin : coins) {
        co_await WaitUntil([&] { return !coin.IsAlive(); });
        shake.Complete();
        shake = tween::Shake(*coinImage, coinImage->Scale, kShakeStrength, kShakeTime);
        onArrival(amount / count);
    }
}

}  // namespace keeneye
