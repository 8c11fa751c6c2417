/*
 * Fills a room from its data and the player's profile. Build gathers the anchors and presents that
 * the room's layout holds and adds the lock; Initialize then either shows the lock or puts each
 * girl on the anchor of the same index, with the presents she has been given. AnimateGift later
 * brings in one more present, found by girl and gift id like the others.
 */
#include "game/home/rooms/room_view.h"

#include <algorithm>
#include <array>

#include "engine/widgets/cover.h"
#include "game/data/content.h"
#include "game/frame/entry.h"
#include "game/home/rooms/closed_room_shade.h"
#include "game/home/rooms/gift_animation.h"
#include "game/home/rooms/gift_view.h"
#include "game/home/rooms/girl_view.h"
#include "game/media/sound_manager.h"
#include "game/ui/sorting_orders.h"

namespace keeneye {
namespace {

constexpr Seconds kGiftGrowTime = 0.7s, kGiftHoldTime = 201ms, kGiftFlightTime = 1s;

/// By room id, from 1.
constexpr std::array kRoomMusic{"Hotel Theme", "Swimming Pool Theme", "Bar Theme", "Spa Theme",       "Library Theme",
                                "Beach Theme", "Sauna Theme",         "Gym Theme", "Ski Resort Theme"};

}  // namespace

void RoomView::Build() {
    _backdropSize = Ref(Root().Find("backdrop"))->Size;
    // The number found so far is the next index to look for, so the anchors must be numbered from
    // 0 without a gap: after 0, 1 and 3 only two would be kept.
    while (Node* anchor = Root().Find(Format("girl_anchor_{0}", _girlsTransforms.size()))) {
        _girlsTransforms.push_back(anchor);
    }
    _gifts = Root().GetAllInChildren<GiftView>();
    _giftAnimation = Root().Add<GiftAnimation>("gift_panel");
    _lock = Root().Add<ClosedRoomShade>("room_lock", {}, _backdropSize);
    // Grows to cover a window that is wider or taller still than the backdrop.
    Root().AddComponent<Cover>(_backdropSize);
}

void RoomView::Initialize(const RoomData& roomData) {
    _roomData = roomData;
    const bool isOpen = std::ranges::count(Entry::Content().Profile.Rooms, roomData.Id) > 0;
    _lock->SetActive(!isOpen);
    if (!isOpen) _lock->SetRoomName(roomData.Name);
    // Everything is hidden first, because SetUpGirl only ever switches presents on. A locked room
    // keeps them all hidden.
    for (GiftView* gift : _gifts) gift->SetActive(false, false);
    for (std::size_t place = 0; isOpen && place < roomData.Girls.size(); ++place) {
        SetUpGirl(roomData.Girls[place], place);
    }
    PlayMusic();
}

void RoomView::SetUpGirl(int girlId, std::size_t place) {
    const GirlData* girl = Entry::Content().FindGirl(girlId);
    // A girl who is unknown or has no anchor left is logged and skipped, and the rest of the room
    // is still set up.
    if (!girl || place >= _girlsTransforms.size()) {
        return Entry::LogFormat(LogErrorType::NotCriticalError, "Room {0} can't show girl {1}", _roomData.Id, girlId);
    }
    if (const Ref<GirlView> view = GirlView::Create(*_girlsTransforms[place], *girl)) view->ShowFurniture(false);

    const ProfileGirlData* state = Entry::Content().Profile.FindGirl(girlId);
    if (!state) return;
    for (const int presentId : state->Presents) {
        if (GiftView* gift = FindGift(girlId, presentId)) gift->SetActive(true, false);
    }
}

void RoomView::PlayMusic() const {
    // Ids run from 1 to 9 here, so id 9 takes index 8, the last theme.
    if (_roomData.Id < 1 || _roomData.Id > std::ssize(kRoomMusic)) {
        return Entry::LogFormat(LogErrorType::NotCriticalError, "No room with id {0}", _roomData.Id);
    }
    Entry::Sound().PlayMusic(kRoomMusic[_roomData.Id - 1]);
}

GiftView* RoomView::FindGift(int girlId, int giftId) const {
    const auto found = std::ranges::find_if(
        _gifts, [&](const GiftView* gift) { return gift->GiftId == giftId && gift->GirlId == girlId; });
    return found == _gifts.end() ? nullptr : *found;
}

Routine RoomView::AnimateGift(int girlId, int giftId) {
    GiftView* gift = FindGift(girlId, giftId);
    if (!gift) co_return;

    Node& present = *gift;
    // Remembered before the present is moved to the middle, as this is where the flight must end.
    const Vec2 place = present.Position;
    present.SetWorldPosition(Vec2(0));
    present.Scale = Vec2(0);
    present.SortingOrder = sorting::kFlyingPresent;
    gift->SetActive(true, true);
    // Not awaited, so the present grows while the gift panel shows.
    tween::Scale(present, 1, kGiftGrowTime);
    co_await _giftAnimation->Show();
    co_await Wait(kGiftHoldTime);
    co_await tween::Move(present, place, kGiftFlightTime);
    // The raised order is dropped only after landing, so that the present stays in front during
    // the flight; its shadow returns with the next call.
    present.SortingOrder.reset();
    gift->SetActive(true, false);
}

}  // namespace keeneye
