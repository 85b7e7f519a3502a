/*
 * Stores each added draw as an item, either a range of the shared vertex and index lists or a
 * ready rectangle, and sends nothing to SDL until Draw. Draw sorts the items, has the culling find
 * those out of sight, then walks the rest in order, gathering triangles into runs and sending
 * rectangles one by one. Culling results are looked up by position in the sorted list, so the
 * items must not change between FindHidden and the end of that walk. Draw leaves the items in
 * place; Clear empties the batch for the next frame.
 */
#include "engine/render/GeometryBatch.h"

#include <algorithm>
#include <cmath>

#include "engine/render/LargeTriangles.h"

namespace engine {

namespace {

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Corners round the edge from the top-left, upright on screen and in the
// texture, in one colour, the texture region inside the texture.
bool IsUprightRectangle(const SDL_Vertex (&c)[4]) {
    auto x = [&](int i) { return c[i].position.x; };
    auto y = [&](int i) { return c[i].position.y; };
    auto u = [&](int i) { return c[i].tex_coord.x; };
    auto v = [&](int i) { return c[i].tex_coord.y; };
    // The strict comparisons turn away empty and mirrored quads, which then take the triangle
    // path.
    bool upright = x(0) == x(3) && x(1) == x(2) && y(0) == y(1) && y(2) == y(3) && x(0) < x(1) && y(0) < y(3);
    // Flipped or repeating regions fail here, as DrawRectangle needs a source rectangle inside the
    // texture. The test holds without a texture too: a plain quad whose texture coordinates are
    // all zero goes as triangles.
    bool uprightRegion = u(0) == u(3) && u(1) == u(2) && v(0) == v(1) && v(2) == v(3) && u(0) < u(1) &&
                         v(0) < v(3) && u(0) >= 0 && v(0) >= 0 && u(1) <= 1 && v(3) <= 1;
    return upright && uprightRegion && SameColor(c[0].color, c[1].color) && SameColor(c[0].color, c[2].color) &&
           SameColor(c[0].color, c[3].color);
}

bool SamePoint(const SDL_FPoint& a, const SDL_FPoint& b) {
    return a.x == b.x && a.y == b.y;
}

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return SamePoint(a.position, b.position) && SameColor(a.color, b.color) && SamePoint(a.tex_coord, b.tex_coord);
}

bool IsWhole(float value) {
    return std::floor(value) == value;
}

} // namespace

void GeometryBatch::Add(const DrawnTexture& texture, std::span<const SDL_Vertex> vertices,
                        std::span<const int> indices, int layer, float depth) {
    if (indices.empty()) return;
    // Only textured triangles are cut; a plain fill has no texture to read outside of.
    if (texture.texture && LargeTriangles::Any(vertices, indices)) {
        std::vector<SDL_Vertex> cutVertices;
        std::vector<int> cutIndices;
        LargeTriangles::Cut(vertices, indices, cutVertices, cutIndices);
        Add(texture, cutVertices, cutIndices, layer, depth);
        return;
    }
    // One vertex that is not fully opaque makes the whole item blend.
    bool blend = !texture.opaque ||
                 std::any_of(vertices.begin(), vertices.end(), [](const SDL_Vertex& v) { return v.color.a != 255; });
    // The item must be pushed before the lists grow, because their present sizes are where its own
    // data will start. Its indices stay relative to its own vertices until Draw shifts them.
    items_.push_back(Item{texture.texture, texture.serial, blend, layer, depth, vertices_.size(), vertices.size(),
                          indices_.size(), indices.size(), false, {}});
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
}

void GeometryBatch::AddQuad(const DrawnTexture& texture, const SDL_Vertex (&corners)[4], int layer, float depth) {
    if (!IsUprightRectangle(corners)) {
        // Two triangles sharing the diagonal from corner 0 to corner 2, which is why the corners
        // must come in order round the edge.
        static constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
        Add(texture, corners, kQuadIndices, layer, depth);
        return;
    }
    const SDL_FPoint& topLeft = corners[0].position;
    const SDL_FPoint& bottomRight = corners[2].position;
    Rectangle rectangle{SDL_FRect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y},
                        corners[0].tex_coord, corners[2].tex_coord, corners[0].color};
    bool blend = !texture.opaque || rectangle.color.a != 255;
    // A rectangle owns no vertices or indices, so it is counted apart and TriangleCount adds two
    // for it.
    items_.push_back(Item{texture.texture, texture.serial, blend, layer, depth, 0, 0, 0, 0, true, rectangle});
    ++rectangles_;
}

// Touched pixels are those a rasteriser may fill from the shape's bounds;
// only a blend-free rectangle on whole pixels is known to paint all of its
// own, whichever way a renderer rounds, and only a plain fill on whole
// pixels may be cut to its pieces left in sight.
void GeometryBatch::FindHidden(SDL_Renderer* renderer) {
    // Gets one entry per item in the items' present order, so an item's index serves for both
    // lists.
    culled_.clear();
    for (const Item& item : items_) {
        float left, top, right, bottom;
        if (item.isRectangle) {
            const SDL_FRect& r = item.rectangle.target;
            left = r.x, top = r.y, right = r.x + r.w, bottom = r.y + r.h;
        } else {
            // Starts inside out, so that the first vertex sets all four bounds.
            left = top = INFINITY, right = bottom = -INFINITY;
            for (std::size_t i = 0; i < item.vertexCount; ++i) {
                const SDL_FPoint& p = vertices_[item.firstVertex + i].position;
                left = std::min(left, p.x), top = std::min(top, p.y);
                right = std::max(right, p.x), bottom = std::max(bottom, p.y);
            }
        }
        // Rounds outwards: a shape from 30.4 to 69.6 touches the pixels from 30 up to, but not
        // including, 70.
        PixelBox box{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                     static_cast<int>(std::ceil(right)), static_cast<int>(std::ceil(bottom))};
        // False for triangles, which therefore cover nothing and are not cut. An opaque picture on
        // whole pixels can cover others but is not cut; a translucent plain fill there can be cut
        // but covers nothing.
        bool onWholePixels = item.isRectangle && IsWhole(left) && IsWhole(top) && IsWhole(right) && IsWhole(bottom);
        // A plain fill is the same whichever part of it is drawn.
        culled_.push_back(CulledDraw{box, onWholePixels && !item.blend ? box : PixelBox{},
                                     onWholePixels && !item.texture});
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    culling_.Find(culled_, width, height);
}

void GeometryBatch::DrawRectangle(SDL_Renderer* renderer, const Item& item, std::size_t index) {
    const Rectangle& r = item.rectangle;
    SDL_BlendMode mode = item.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    if (!item.texture) {
        SDL_SetRenderDrawBlendMode(renderer, mode);
        SDL_SetRenderDrawColor(renderer, r.color.r, r.color.g, r.color.b, r.color.a);
        // A fill off whole pixels keeps its fractional edges and is drawn in one piece.
        if (!culled_[index].mayBeCut) {
            SDL_RenderFillRectF(renderer, &r.target);
            return;
        }
        // Boxes hold their end edges, SDL wants sizes: a piece from (30, 30) to (70, 50) becomes
        // 40 by 20 at (30, 30).
        pieces_.clear();
        for (const PixelBox& piece : culling_.PiecesOf(index))
            pieces_.push_back(SDL_Rect{piece.x0, piece.y0, piece.x1 - piece.x0, piece.y1 - piece.y0});
        SDL_RenderFillRects(renderer, pieces_.data(), static_cast<int>(pieces_.size()));
        return;
    }
    int width = 0, height = 0;
    SDL_QueryTexture(item.texture, nullptr, nullptr, &width, &height);
    // Each edge is rounded by itself and the size taken as the difference, so neighbouring regions
    // meet without gap or overlap: split at 0.3, a texture 8 wide gives texels 0 to 2 and 2 to 8.
    auto texel = [](float fraction, int size) { return static_cast<int>(std::lround(fraction * size)); };
    SDL_Rect source{texel(r.uvMin.x, width), texel(r.uvMin.y, height), 0, 0};
    source.w = texel(r.uvMax.x, width) - source.x;
    source.h = texel(r.uvMax.y, height) - source.y;
    // A sliver can round to no texels at all, such as 0 to 0.05 of a width of 8, and is then not
    // drawn.
    if (source.w <= 0 || source.h <= 0) return;
    SDL_SetTextureBlendMode(item.texture, mode);
    // The tint stays on the texture after this copy, so each user of a texture sets its own.
    SDL_SetTextureColorMod(item.texture, r.color.r, r.color.g, r.color.b);
    SDL_SetTextureAlphaMod(item.texture, r.color.a);
    SDL_RenderCopyF(renderer, item.texture, &source, &r.target);
}

void GeometryBatch::Draw(SDL_Renderer* renderer) {
    // Stability keeps equal layers and depths in the order they were added. Within a layer depth 5
    // comes before depth 2, so the nearer one is painted over it.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.depth > b.depth;
    });
    // Has to follow the sort: what hides an item is decided by what is drawn after it.
    FindHidden(renderer);
    // A texture's (or, without one, the renderer's) blend mode and colour are
    // taken when the draw is queued, so they can change from one call to the
    // next.
    auto flush = [&](SDL_Texture* texture, bool blend) {
        // Makes a flush harmless before the first run and between rectangles in a row.
        if (runIndices_.empty()) return;
        SDL_BlendMode mode = blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        if (texture) {
            SDL_SetTextureBlendMode(texture, mode);
            // Clears any tint a rectangle copy left behind, which would otherwise multiply the
            // vertex colours.
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
        } else {
            SDL_SetRenderDrawBlendMode(renderer, mode);
        }
        SDL_RenderGeometry(renderer, texture, runVertices_.data(), static_cast<int>(runVertices_.size()),
                           runIndices_.data(), static_cast<int>(runIndices_.size()));
        runVertices_.clear();
        runIndices_.clear();
    };
    SDL_Texture* runTexture = nullptr;
    bool runBlend = false;
    for (std::size_t n = 0; n < items_.size(); ++n) {
        // A hidden item does not end the run, so the visible triangles on either side of it can
        // still share a call.
        if (culling_.Hidden(n)) continue;
        const Item& item = items_[n];
        if (item.isRectangle) {
            // Triangles gathered so far lie below this rectangle and must reach SDL first, or they
            // would be painted over it.
            flush(runTexture, runBlend);
            DrawRectangle(renderer, item, n);
            continue;
        }
        if (item.texture != runTexture || item.blend != runBlend) {
            flush(runTexture, runBlend);
            runTexture = item.texture;
            runBlend = item.blend;
        }
        // Shifts the item's indices to its place in the run: for a second quad after four
        // vertices, 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
        int base = static_cast<int>(runVertices_.size());
        runVertices_.insert(runVertices_.end(), vertices_.begin() + item.firstVertex,
                            vertices_.begin() + item.firstVertex + item.vertexCount);
        for (std::size_t i = 0; i < item.indexCount; ++i) runIndices_.push_back(base + indices_[item.firstIndex + i]);
    }
    // The last run has no later item to send it.
    flush(runTexture, runBlend);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Compares the items as stored, so a batch already sorted by Draw can differ from the same draws
// freshly added. A copy kept for comparison must be taken before Draw, as LayerCache does.
bool GeometryBatch::SameDrawingAs(const GeometryBatch& other) const {
    auto sameItem = [](const Item& a, const Item& b) {
        // The serial catches a new texture that was given a freed one's address.
        if (a.texture != b.texture || a.serial != b.serial || a.blend != b.blend || a.layer != b.layer ||
            a.depth != b.depth || a.firstVertex != b.firstVertex || a.vertexCount != b.vertexCount ||
            a.firstIndex != b.firstIndex || a.indexCount != b.indexCount || a.isRectangle != b.isRectangle)
            return false;
        // Triangle items leave their rectangle blank; their shapes are compared through the shared
        // lists below.
        if (!a.isRectangle) return true;
        const Rectangle &r = a.rectangle, &s = b.rectangle;
        return r.target.x == s.target.x && r.target.y == s.target.y && r.target.w == s.target.w &&
               r.target.h == s.target.h && SamePoint(r.uvMin, s.uvMin) && SamePoint(r.uvMax, s.uvMax) &&
               SameColor(r.color, s.color);
    };
    return std::equal(items_.begin(), items_.end(), other.items_.begin(), other.items_.end(), sameItem) &&
           std::equal(vertices_.begin(), vertices_.end(), other.vertices_.begin(), other.vertices_.end(),
                      SameVertex) &&
           indices_ == other.indices_;
}

// The run, culling and piece lists are left alone, since they are working space that Draw refills.
void GeometryBatch::Clear() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
    rectangles_ = 0;
}

} // namespace engine
