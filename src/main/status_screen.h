// The ten boxes of the main screen: place, time scales, active chart, and rise and set times.
#pragma once

#include "package/session.h"
#include "platform/text_screen.h"

namespace orvantis {

inline constexpr TextRect placeBox{3, 2, 9, 29};
inline constexpr TextRect dateBox{10, 2, 16, 29};
inline constexpr TextRect timeBox{17, 2, 23, 29};
inline constexpr TextRect siderealBox{3, 31, 9, 57};
inline constexpr TextRect equinoxBox{10, 31, 14, 57};
inline constexpr TextRect activeChartBox{15, 31, 19, 57};
inline constexpr TextRect presentationField{15, 53, 17, 57};
inline constexpr TextRect paletteBox{20, 31, 22, 57};
inline constexpr TextRect sunBox{3, 59, 9, 79};
inline constexpr TextRect moonBox{10, 59, 16, 79};
inline constexpr TextRect twilightBox{17, 59, 23, 79};

/// Fills the rows between the menu bar and the status row.
void drawMainScreen(TextScreen& screen, Session& session);

}  // namespace orvantis
