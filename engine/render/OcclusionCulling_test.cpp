#include "engine/render/OcclusionCulling.h"

#include <gtest/gtest.h>

#include <ostream>
#include <span>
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
    std::vector<CulledDraw> draws;
    for (const Draw& draw : c.draws) draws.push_back(CulledDraw{draw.touched, draw.opaque ? draw.touched : PixelBox{}});
    OcclusionCulling culling;
    culling.Find(draws, 300, 200);
    std::vector<bool> hidden;
    for (std::size_t i = 0; i < draws.size(); ++i) hidden.push_back(culling.Hidden(i));
    EXPECT_EQ(hidden, c.hidden);
}

// Pixels of the box that the pieces hold, each once at most.
int Covered(std::span<const PixelBox> pieces, const PixelBox& box, bool& twice) {
    int covered = 0;
    twice = false;
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            int holding = 0;
            for (const PixelBox& p : pieces) holding += p.Contains(PixelBox{x, y, x + 1, y + 1});
            covered += holding > 0;
            twice = twice || holding > 1;
        }
    }
    return covered;
}

// A fill that may be cut keeps just its pixels that no later opaque draw
// paints, each in one piece; earlier and blended draws cut nothing.
TEST(OcclusionCullingCutTest, FillIsCutToWhatLaterOpaqueDrawsLeaveInSight) {
    const PixelBox fill{10, 10, 110, 60};
    std::vector<CulledDraw> draws = {
        CulledDraw{PixelBox{0, 0, 300, 200}, PixelBox{0, 0, 300, 200}}, // earlier, under it
        CulledDraw{fill, PixelBox{}, true},
        CulledDraw{PixelBox{0, 0, 40, 30}, PixelBox{0, 0, 40, 30}},     // its top-left corner
        CulledDraw{PixelBox{60, 20, 80, 40}, PixelBox{60, 20, 80, 40}}, // a hole in its middle
        CulledDraw{PixelBox{100, 0, 120, 70}, PixelBox{}},              // blended: cuts nothing
        CulledDraw{PixelBox{0, 50, 300, 55}, PixelBox{0, 50, 300, 55}}, // a band across it
    };
    OcclusionCulling culling;
    culling.Find(draws, 300, 200);
    ASSERT_FALSE(culling.Hidden(1));
    std::span<const PixelBox> pieces = culling.PiecesOf(1);
    bool twice = false;
    EXPECT_EQ(Covered(pieces, fill, twice), 100 * 50 - 30 * 20 - 20 * 20 - 100 * 5);
    EXPECT_FALSE(twice);
    for (const PixelBox& piece : pieces) EXPECT_TRUE(fill.Contains(piece));
    for (const PixelBox& cover : {draws[2].painted, draws[3].painted, draws[5].painted})
        for (const PixelBox& piece : pieces) EXPECT_FALSE(piece.Overlaps(cover));
    EXPECT_TRUE(culling.PiecesOf(0).empty()) << "a draw that may not be cut is drawn whole";
}

TEST(OcclusionCullingCutTest, FillUnderSeveralLaterDrawsTogetherIsHidden) {
    std::vector<CulledDraw> draws = {CulledDraw{PixelBox{100, 100, 140, 130}, PixelBox{}, true},
                                     CulledDraw{PixelBox{90, 90, 120, 150}, PixelBox{90, 90, 120, 150}},
                                     CulledDraw{PixelBox{120, 90, 200, 150}, PixelBox{120, 90, 200, 150}}};
    OcclusionCulling culling;
    culling.Find(draws, 300, 200);
    EXPECT_TRUE(culling.Hidden(0));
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
