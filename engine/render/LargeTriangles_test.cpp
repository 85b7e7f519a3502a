/*
 * Tests the cutting by its geometry, not against a fixed list of parts: the parts must be small
 * enough, map the texture as the whole did and add up to its area. A second case covers a triangle
 * too small to cut and one that no number of cuts would make small.
 */
#include "engine/render/LargeTriangles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

const SDL_Color kWhite{255, 255, 255, 255};

// Twice the signed area of the triangle o, p, q.
float Cross(SDL_FPoint o, SDL_FPoint p, SDL_FPoint q) {
    return (p.x - o.x) * (q.y - o.y) - (q.x - o.x) * (p.y - o.y);
}

// Where a screen point falls in the texture by the triangle's affine map.
SDL_FPoint TextureAt(const SDL_Vertex (&t)[3], SDL_FPoint p) {
    // Divides the weights below, so the triangle must have some area.
    const float whole = Cross(t[0].position, t[1].position, t[2].position);
    // The weight of corner 1, as a share of the area; the next line gives that of corner 2. At
    // corner 1 itself they are 1 and 0, which returns that corner's texture point.
    const float s = Cross(t[0].position, p, t[2].position) / whole;
    const float r = Cross(t[0].position, t[1].position, p) / whole;
    return {t[0].tex_coord.x + s * (t[1].tex_coord.x - t[0].tex_coord.x) + r * (t[2].tex_coord.x - t[0].tex_coord.x),
            t[0].tex_coord.y + s * (t[1].tex_coord.y - t[0].tex_coord.y) + r * (t[2].tex_coord.y - t[0].tex_coord.y)};
}

float Edge(const SDL_Vertex& a, const SDL_Vertex& b) {
    return std::hypot(a.position.x - b.position.x, a.position.y - b.position.y);
}

TEST(LargeTriangles, ALargeTriangleIsCutIntoSmallOnesThatMapTheTextureAsTheWholeDid) {
    // The longest edge, from the third corner to the first, is about 2,152 pixels. Halving gives
    // 1,076, 538 and 269, so three rounds are needed, making 64 triangles.
    const SDL_Vertex corners[3] = {{{-324, -384}, kWhite, {0, 0}}, {{756, -192}, kWhite, {1, 0}},
                                   {{648, 1536}, kWhite, {0.5f, 1}}};
    const int indices[3] = {0, 1, 2};
    ASSERT_TRUE(LargeTriangles::Any(corners, indices));
    std::vector<SDL_Vertex> vertices;
    std::vector<int> cutIndices;
    LargeTriangles::Cut(corners, indices, vertices, cutIndices);
    // The loop below reads indices in threes, so a broken count must stop the test here.
    ASSERT_EQ(cutIndices.size() % 3, 0u);
    ASSERT_GT(cutIndices.size(), 3u);
    EXPECT_FALSE(LargeTriangles::Any(vertices, cutIndices));
    double area = 0;
    for (std::size_t i = 0; i < cutIndices.size(); i += 3) {
        const SDL_Vertex& a = vertices[cutIndices[i]];
        const SDL_Vertex& b = vertices[cutIndices[i + 1]];
        const SDL_Vertex& c = vertices[cutIndices[i + 2]];
        for (const SDL_Vertex* v : {&a, &b, &c}) {
            SDL_FPoint expected = TextureAt(corners, v->position);
            EXPECT_NEAR(v->tex_coord.x, expected.x, 1e-4);
            EXPECT_NEAR(v->tex_coord.y, expected.y, 1e-4);
        }
        EXPECT_LE(std::max({Edge(a, b), Edge(b, c), Edge(c, a)}), LargeTriangles::kMaxEdgePixels);
        // Twice the area, as is the whole's below, so the factor cancels. A lost part would make
        // the sum too small, a repeated one too large.
        area += std::abs(Cross(a.position, b.position, c.position));
    }
    const double wholeArea = std::abs(Cross(corners[0].position, corners[1].position, corners[2].position));
    EXPECT_NEAR(area, wholeArea, wholeArea * 1e-5) << "the parts cover the whole once";
}

TEST(LargeTriangles, SmallTrianglesAndOnesBeyondAnyScreenAreNotCutFurther) {
    // Edges of 400, 300 and 500 pixels, all under the limit.
    const SDL_Vertex small[3] = {{{0, 0}, kWhite, {0, 0}}, {{400, 0}, kWhite, {1, 0}}, {{0, 300}, kWhite, {0, 1}}};
    const int indices[3] = {0, 1, 2};
    EXPECT_FALSE(LargeTriangles::Any(small, indices));
    // Half of infinity is still infinity, so for such edges only the limit on depth ends the
    // cutting.
    const SDL_Vertex endless[3] = {
        {{0, 0}, kWhite, {0, 0}}, {{INFINITY, 0}, kWhite, {1, 0}}, {{0, 300}, kWhite, {0, 1}}};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> cutIndices;
    LargeTriangles::Cut(endless, indices, vertices, cutIndices);
    // Four parts a round make at most 4,096 triangles after six rounds, with three indices each.
    // Parts whose edge lengths come out as NaN do not count as large and stop sooner.
    EXPECT_LE(cutIndices.size(), 3u * 4096u) << "six rounds of cuts at the most";
}

} // namespace
} // namespace engine
