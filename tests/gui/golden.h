// Golden screenshots: the screen compared with a committed PNG under data/golden. A pixel is
// equal when every channel is within 40; at most 0.5 % of the pixels may differ, which absorbs
// antialiasing drift but not a moved element. With UPDATE_GOLDEN=1 the screen is written as the
// new golden instead (a person looks at it before it is committed).
#pragma once

#include "gui/px.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

inline ::testing::AssertionResult Matches_Golden(const std::string& name)
{
    const std::string path = std::string(TEST_DATA_DIR) + "/golden/" + name + ".png";
    const Canvas& screen = Screen_Canvas();
    const char* update = std::getenv("UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        if (!screen.write_png(path)) return ::testing::AssertionFailure() << "cannot write " << path;
        return ::testing::AssertionSuccess() << "rewritten";
    }
    cairo_surface_t* golden = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(golden) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(golden);
        return ::testing::AssertionFailure() << "no golden " << path << " (UPDATE_GOLDEN=1 writes it)";
    }
    const int w = cairo_image_surface_get_width(golden), h = cairo_image_surface_get_height(golden);
    if (w != screen.width() || h != screen.height()) {
        cairo_surface_destroy(golden);
        return ::testing::AssertionFailure() << name << ": size " << screen.width() << "x" << screen.height()
                                             << ", golden " << w << "x" << h;
    }
    cairo_surface_flush(golden);
    const unsigned char* data = cairo_image_surface_get_data(golden);
    const int stride = cairo_image_surface_get_stride(golden);
    long differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t g = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xFFFFFFu;
            const std::uint32_t s = screen.pixel(x, y);
            for (int shift = 0; shift <= 16; shift += 8)
                if (std::abs(static_cast<int>(g >> shift & 0xFF) - static_cast<int>(s >> shift & 0xFF)) > 40) {
                    ++differing;
                    break;
                }
        }
    cairo_surface_destroy(golden);
    const long allowed = static_cast<long>(w) * h * 5 / 1000;
    if (differing > allowed)
        return ::testing::AssertionFailure() << name << ": " << differing << " pixels differ, at most " << allowed;
    return ::testing::AssertionSuccess();
}
