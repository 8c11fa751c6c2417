#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "game/data/room_data.h"

namespace keeneye {

class Graphic;
class Image;
class ParticleSystem;
class Skeleton;

enum class GirlViewPlace { Default, Progress, Dialogues, Minigame, DailyWheel, Offer, EventInfo };

/// A girl's figure, in the outfit that the player has reached with her. Its origin is between her feet, and it is up
/// to `kHeight` tall.
class GirlView final : public Component {
public:
    using ClickCallback = std::function<void(GirlView&)>;

    static constexpr float kHeight = 690;
    /// By progress.
    static constexpr std::array<std::string_view, 6> SKINS{"S_1", "S_2", "S_3", "S_4", "S_5", "S_6"};

    /// Builds and initialises the girl under `anchor`; null, with a logged error, when she has no template.
    /// `progress` takes the place of the profile's, for a caller that shows her as she was earlier.
    static Ref<GirlView> Create(Node& anchor, const GirlData& girl, std::optional<int> progress = {});

    /// Reads the player's progress with her, once.
    void Initialize(int girlId, const GirlData& girlData, bool toNext = false, bool skipAnimation = false,
                    ClickCallback onGirlClicked = nullptr);
    int GirlId() const { return _girlId; }

    void UpdateSkin(bool toNext, bool skipAnimation);
    void UpdateSkin(const std::string& skinName, bool skipAnimation);
    /// Keeps a literal name from being taken for the flag.
    void UpdateSkin(const char* skinName, bool skipAnimation) { UpdateSkin(std::string(skinName), skipAnimation); }
    /// She is surprised once, and then idles again.
    void PlayAnimation();
    /// Changes her into the next outfit in a puff of sparkles.
    Routine Undress();
    void ShowFurniture(bool isShowed);

    float Alpha() const;
    void SetAlpha(float alpha);
    void SetRaycastTarget(bool catchesPointer) { Root().CatchesPointer = catchesPointer; }

    // These place her by the server's first set of parameters, rather than by her anchor.
    void SetPosition();
    void SetScale(GirlViewPlace girlViewPlace, float scaleFactor);
    void SetRotation(GirlViewPlace girlViewPlace);

protected:
    void Build() override;

private:
    Graphic& Picture() const;

    int _girlId = 0;
    Ref<Skeleton> _skeletonGraphic;
    Ref<Image> _image;
    Ref<ParticleSystem> _particleSystem;
    std::vector<Image*> _furnitures;
    ClickCallback _onClickEvent;
    GirlData _girlData;
    std::optional<ProfileGirlData> _girlState;
    bool _isSurprised = false;
    /// A turn about the vertical axis, which narrows a flat figure.
    float _widthFactor = 1;
};

}  // namespace keeneye
