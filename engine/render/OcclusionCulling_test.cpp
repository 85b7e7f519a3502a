#include "engine/render/OcclusionCulling.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Draw {
    PixelBox touched;
    bool opaque;
};

struct CullingCase {
    std::string name;
    std::vector<Draw> draws; // in drawing order
    std::vector<bool> hidden;
};

void PrintTo(const CullingCase& c, std::ostream* out) {
    *out << c.name;
}

class OcclusionCullingTest : public ::testing::TestWithParam<CullingCase> {};

TEST_P(OcclusionCullingTest, HidesJustTheDrawsNoPixelOfWhichIsSeen) {
    const CullingCase& c = GetParam();
    std::vector<PixelBox> touched, painted;
    for (const Draw& draw : c.draws) {
        touched.push_back(draw.touched);
        painted.push_back(draw.opaque ? draw.touched : PixelBox{});
    }
    std::vector<bool> hidden;
    OcclusionCulling(300, 200).FindHidden(touched, painted, hidden);
    EXPECT_EQ(hidden, c.hidden);
}

const PixelBox kSmall{100, 100, 140, 130};
const PixelBox kLarge{90, 90, 200, 150};

INSTANTIATE_TEST_SUITE_P(
    Cases, OcclusionCullingTest,
    ::testing::Values(
        CullingCase{"UnderLaterOpaque", {{kSmall, true}, {kLarge, true}}, {true, false}},
        CullingCase{"UnderEarlierOpaqueStays", {{kLarge, true}, {kSmall, true}}, {false, false}},
        CullingCase{"UnderLaterBlendedStays", {{kSmall, true}, {kLarge, false}}, {false, false}},
        CullingCase{"SameBoxLaterWins", {{kSmall, false}, {kSmall, true}}, {true, false}},
        CullingCase{"OnePixelOutStays", {{PixelBox{100, 100, 201, 130}, true}, {kLarge, true}}, {false, false}},
        CullingCase{"OffTheTarget", {{PixelBox{-50, 10, -1, 40}, false}, {PixelBox{10, 200, 40, 260}, false}},
                    {true, true}},
        CullingCase{"EmptyBox", {{PixelBox{10, 10, 10, 40}, false}}, {true}},
        CullingCase{"PartOffTheTargetRestCovered",
                    {{PixelBox{250, 150, 340, 230}, false}, {PixelBox{240, 140, 300, 200}, true}},
                    {true, false}},
        // Only one draw's box counts: two that share the cover hide nothing.
        CullingCase{"SplitCoverStays",
                    {{kSmall, false}, {PixelBox{90, 90, 120, 150}, true}, {PixelBox{120, 90, 200, 150}, true}},
                    {false, false, false}},
        // A cover spanning many grid cells hides a draw in a cell far from its own corner.
        CullingCase{"CoverOverManyCells", {{PixelBox{260, 170, 270, 180}, false}, {PixelBox{0, 0, 300, 200}, true}},
                    {true, false}}),
    [](const ::testing::TestParamInfo<CullingCase>& info) { return info.param.name; });

} // namespace
} // namespace engine
