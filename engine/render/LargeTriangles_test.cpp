#include "engine/render/LargeTriangles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

const SDL_Color kWhite{255, 255, 255, 255};

// A triangle's affine map from screen to texture, from its three corners.
struct AffineMap {
    SDL_Vertex a, b, c;
    SDL_FPoint At(SDL_FPoint p) const {
        float det = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                    (c.position.x - a.position.x) * (b.position.y - a.position.y);
        float s = ((p.x - a.position.x) * (c.position.y - a.position.y) -
                   (c.position.x - a.position.x) * (p.y - a.position.y)) / det;
        float t = ((b.position.x - a.position.x) * (p.y - a.position.y) -
                   (p.x - a.position.x) * (b.position.y - a.position.y)) / det;
        return {a.tex_coord.x + s * (b.tex_coord.x - a.tex_coord.x) + t * (c.tex_coord.x - a.tex_coord.x),
                a.tex_coord.y + s * (b.tex_coord.y - a.tex_coord.y) + t * (c.tex_coord.y - a.tex_coord.y)};
    }
};

float Edge(const SDL_Vertex& a, const SDL_Vertex& b) {
    return std::hypot(a.position.x - b.position.x, a.position.y - b.position.y);
}

TEST(LargeTriangles, ALargeTriangleIsCutIntoSmallOnesThatMapTheTextureAsTheWholeDid) {
    const SDL_Vertex corners[3] = {{{-324, -384}, kWhite, {0, 0}}, {{756, -192}, kWhite, {1, 0}},
                                   {{648, 1536}, kWhite, {0.5f, 1}}};
    const int indices[3] = {0, 1, 2};
    ASSERT_TRUE(LargeTriangles::Any(corners, indices));
    std::vector<SDL_Vertex> vertices;
    std::vector<int> cutIndices;
    LargeTriangles::Cut(corners, indices, vertices, cutIndices);
    ASSERT_EQ(cutIndices.size() % 3, 0u);
    ASSERT_GT(cutIndices.size(), 3u);
    EXPECT_FALSE(LargeTriangles::Any(vertices, cutIndices));
    const AffineMap whole{corners[0], corners[1], corners[2]};
    double area = 0;
    for (std::size_t i = 0; i < cutIndices.size(); i += 3) {
        const SDL_Vertex &a = vertices[cutIndices[i]], &b = vertices[cutIndices[i + 1]], &c = vertices[cutIndices[i + 2]];
        for (const SDL_Vertex* v : {&a, &b, &c}) {
            SDL_FPoint expected = whole.At(v->position);
            EXPECT_NEAR(v->tex_coord.x, expected.x, 1e-4);
            EXPECT_NEAR(v->tex_coord.y, expected.y, 1e-4);
        }
        EXPECT_LE(std::max({Edge(a, b), Edge(b, c), Edge(c, a)}), LargeTriangles::kMaxEdgePixels);
        area += std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                         (c.position.x - a.position.x) * (b.position.y - a.position.y));
    }
    const double wholeArea = std::abs((corners[1].position.x - corners[0].position.x) *
                                          (corners[2].position.y - corners[0].position.y) -
                                      (corners[2].position.x - corners[0].position.x) *
                                          (corners[1].position.y - corners[0].position.y));
    EXPECT_NEAR(area, wholeArea, wholeArea * 1e-5) << "the parts cover the whole once";
}

TEST(LargeTriangles, SmallTrianglesAndOnesBeyondAnyScreenAreNotCutFurther) {
    const SDL_Vertex small[3] = {{{0, 0}, kWhite, {0, 0}}, {{400, 0}, kWhite, {1, 0}}, {{0, 300}, kWhite, {0, 1}}};
    const int indices[3] = {0, 1, 2};
    EXPECT_FALSE(LargeTriangles::Any(small, indices));
    const SDL_Vertex endless[3] = {{{0, 0}, kWhite, {0, 0}}, {{INFINITY, 0}, kWhite, {1, 0}}, {{0, 300}, kWhite, {0, 1}}};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> cutIndices;
    LargeTriangles::Cut(endless, indices, vertices, cutIndices);
    EXPECT_LE(cutIndices.size(), 3u * 4096u) << "six rounds of cuts at the most";
}

} // namespace
} // namespace engine
