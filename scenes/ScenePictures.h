#pragma once
// The pictures of the menus and the match set-up (SVG documents in the
// assets' "UI" folder), beside the common ones of app::GamePictures.

#include "app/GamePictures.h"
#include "app/Palette.h"

#include <array>

namespace scenes::pictures {

using app::Picture;
namespace palette = app::palette;

inline constexpr Picture kMenuBackground{"UI/MenuBackground", palette::kTable};
inline constexpr Picture kLogo{"UI/Logo", palette::kPanel};
inline constexpr Picture kSeatHuman{"UI/SeatHuman", palette::kOnPrimary};
inline constexpr Picture kSeatComputer{"UI/SeatComputer", palette::kOnPrimary};
inline constexpr Picture kAvatarDisc{"UI/AvatarDisc", palette::kOnPrimary};
inline constexpr Picture kIconAdd{"UI/IconAdd", palette::kOnPrimary};
inline constexpr Picture kIconInfo{"UI/IconInfo", palette::kOnPrimary};
inline constexpr Picture kIconSwap{"UI/IconSwap", palette::kOnPrimary};
inline constexpr Picture kSwitchOff{"UI/SwitchOff", palette::kDisabled};
inline constexpr Picture kSwitchOn{"UI/SwitchOn", palette::kPrimary};
inline constexpr Picture kInputField{"UI/InputField", palette::kOnPrimary, 96, 32};
inline constexpr Picture kSeatEmpty{"UI/SeatEmpty", palette::kShadow, 96, 32};
inline constexpr Picture kWheelRim{"UI/WheelRim", palette::kInk};
inline constexpr Picture kWheelPointer{"UI/WheelPointer", palette::kNegative};
inline constexpr Picture kHintArrow{"UI/HintArrow", palette::kOnPrimary};
// A segment of the wheel's face for 2, 3 and 4 players.
inline constexpr std::array<Picture, 3> kWheelSegments{{{"UI/WheelSegment2", palette::kOnPrimary},
                                                        {"UI/WheelSegment3", palette::kOnPrimary},
                                                        {"UI/WheelSegment4", palette::kOnPrimary}}};

} // namespace scenes::pictures
