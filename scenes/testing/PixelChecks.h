#pragma once
// Test helper: a colour as the pixel the renderer writes for it, and whether
// a probed pixel is near the one expected (each channel within the slack).

#include "engine/render/Screenshot.h"
#include "engine/runtime/Color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace scenes::pixels {

inline engine::Pixel PixelOf(const engine::Color& color) {
    auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(channel * 255)); };
    return engine::Pixel{byte(color.r), byte(color.g), byte(color.b), 255};
}

inline ::testing::AssertionResult Near(engine::Pixel actual, engine::Pixel expected, int slack = 6) {
    auto close = [slack](int a, int b) { return std::abs(a - b) <= slack; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << +actual.r << ", " << +actual.g << ", " << +actual.b
                                         << ") is not near (" << +expected.r << ", " << +expected.g << ", "
                                         << +expected.b << ")";
}

} // namespace scenes::pixels
