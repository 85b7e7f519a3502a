#pragma once
// The game's own pictures: SVG documents in the assets folder ("UI/<name>"),
// each drawn at the density of the window, so that it stays sharp at any
// window size. Panels, buttons and the energy bar are drawn in nine parts
// (corners kept, edges stretched), so one small document serves every size;
// icons are drawn at the size of their rectangle. Pictures of the same size
// are drawn once and shared. A missing picture is shown as a plain rectangle
// of its stand-in colour, with one warning; an unreadable one likewise, with
// the picture loader's error line.

#include "app/Palette.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Vector2.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Image.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {
class SceneObject;
}

namespace app {

// One picture: its resource, the colour that stands in when it cannot be
// drawn, and for a picture drawn in nine parts its document's side and how
// far its corners reach (both in canvas units).
struct Picture {
    std::string_view resource;
    engine::Color standIn;
    float side = 0;
    float corner = 0;

    bool IsSliced() const { return corner > 0; }
};

class GamePictures {
public:
    static constexpr Picture kPanel{"UI/Panel", palette::kPanel, 96, 32};
    static constexpr Picture kPanelShadow{"UI/PanelShadow", palette::kShadow, 128, 48};
    static constexpr Picture kButtonMain{"UI/ButtonMain", palette::kPrimary, 96, 32};
    static constexpr Picture kButtonMainPressed{"UI/ButtonMainPressed", palette::kPrimaryPressed, 96, 32};
    static constexpr Picture kButtonSecondary{"UI/ButtonSecondary", palette::kPanel, 96, 32};
    static constexpr Picture kButtonSecondaryPressed{"UI/ButtonSecondaryPressed", palette::kPanelBorder, 96, 32};
    static constexpr Picture kButtonDisabled{"UI/ButtonDisabled", palette::kDisabled, 96, 32};
    static constexpr Picture kEnergyBarFrame{"UI/EnergyBarFrame", palette::kInk, 112, 48};
    static constexpr Picture kEnergyBarFill{"UI/EnergyBarFill", palette::kOnPrimary, 112, 48};
    static constexpr Picture kToggle{"UI/Toggle", palette::kPrimary};
    static constexpr Picture kToggleOff{"UI/ToggleOff", palette::kDisabled};
    static constexpr Picture kSpinner{"UI/Spinner", palette::kOnPrimary};
    static constexpr Picture kIconMusic{"UI/IconMusic", palette::kOnPrimary};
    static constexpr Picture kIconSound{"UI/IconSound", palette::kOnPrimary};
    static constexpr Picture kIconFastAnimation{"UI/IconFastAnimation", palette::kOnPrimary};
    static constexpr Picture kIconClose{"UI/IconClose", palette::kOnPrimary};
    static constexpr Picture kIconBack{"UI/IconBack", palette::kOnPrimary};
    static constexpr Picture kIconOptions{"UI/IconOptions", palette::kOnPrimary};
    static constexpr Picture kIconEnergy{"UI/IconEnergy", palette::kEnergy};
    static constexpr Picture kIconCoins{"UI/IconCoins", palette::kEnergy};
    static constexpr Picture kIconHouse{"UI/IconHouse", palette::kPositive};
    static constexpr Picture kIconHotel{"UI/IconHotel", palette::kNegative};

    // pixelsPerUnit: window pixels per canvas unit (the screen fit's scale).
    GamePictures(engine::Resources resources, float pixelsPerUnit);

    // Shows the picture on the object, drawn for the object's rectangle: a
    // sliced image for a picture drawn in nine parts, a plain one otherwise.
    engine::Image& AddTo(engine::SceneObject& object, const Picture& picture);
    // The picture drawn for `size` canvas units (a sliced picture at its own side).
    std::shared_ptr<engine::Sprite> Draw(const Picture& picture, engine::Vector2 size);

private:
    std::shared_ptr<engine::Sprite> DrawAt(const Picture& picture, int width, int height);

    engine::Resources resources_;
    float pixelsPerUnit_;
    std::map<std::tuple<std::string_view, int, int>, std::shared_ptr<engine::Sprite>> drawn_;
    std::set<std::string_view> warned_;
};

} // namespace app
