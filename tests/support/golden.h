// Golden screenshots: a screen (or a PNG a scripted session wrote) compared with a committed PNG
// under the test folder's data/golden. A pixel is equal when every channel is within 40; at most
// 0.5 % of the pixels may differ, which absorbs antialiasing drift but not a moved element. With
// UPDATE_GOLDEN=1 the picture is written as the new golden instead; a person looks at it before
// it is committed.
#pragma once

#include "render/paint_module.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

inline std::string Golden_Path(const std::string& name)
{
    return std::string(TEST_DATA_DIR) + "/golden/" + name + ".png";
}

// The 0xRRGGBB of a pixel of an image surface (RGB24 or ARGB32).
inline std::uint32_t Surface_Pixel(cairo_surface_t* s, int x, int y)
{
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xFFFFFFu;
}

inline ::testing::AssertionResult Matches_Golden(cairo_surface_t* picture, const std::string& name)
{
    const std::string path = Golden_Path(name);
    const char* update = std::getenv("UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        if (cairo_surface_write_to_png(picture, path.c_str()) != CAIRO_STATUS_SUCCESS)
            return ::testing::AssertionFailure() << "cannot write " << path;
        return ::testing::AssertionSuccess();
    }
    cairo_surface_t* golden = cairo_image_surface_create_from_png(path.c_str());
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
    if (cairo_surface_status(golden) != CAIRO_STATUS_SUCCESS) {
        result = ::testing::AssertionFailure() << "no golden " << path << " (UPDATE_GOLDEN=1 writes it)";
    } else if (cairo_image_surface_get_width(golden) != w || cairo_image_surface_get_height(golden) != h) {
        result = ::testing::AssertionFailure() << name << ": " << w << "x" << h << ", the golden is "
                                               << cairo_image_surface_get_width(golden) << "x"
                                               << cairo_image_surface_get_height(golden);
    } else {
        cairo_surface_flush(picture);
        cairo_surface_flush(golden);
        long differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t g = Surface_Pixel(golden, x, y), p = Surface_Pixel(picture, x, y);
                for (int shift = 0; shift <= 16; shift += 8)
                    if (std::abs(static_cast<int>(g >> shift & 0xFF) - static_cast<int>(p >> shift & 0xFF)) > 40) {
                        ++differing;
                        break;
                    }
            }
        const long allowed = static_cast<long>(w) * h * 5 / 1000;
        if (differing > allowed)
            result = ::testing::AssertionFailure() << name << ": " << differing << " pixels differ, at most " << allowed;
    }
    cairo_surface_destroy(golden);
    return result;
}

// Pixels in memory (a canvas's surface) against their golden.
inline ::testing::AssertionResult Matches_Golden(const Pixel_Image& image, const std::string& name)
{
    cairo_surface_t* picture =
        cairo_image_surface_create_for_data(image.data, CAIRO_FORMAT_RGB24, image.width, image.height, image.stride);
    ::testing::AssertionResult result = Matches_Golden(picture, name);
    cairo_surface_destroy(picture);
    return result;
}

// A PNG file (a session's screenshot) against its golden.
inline ::testing::AssertionResult Matches_Golden_File(const std::string& png, const std::string& name)
{
    cairo_surface_t* picture = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(picture);
        return ::testing::AssertionFailure() << "no screenshot " << png;
    }
    ::testing::AssertionResult result = Matches_Golden(picture, name);
    cairo_surface_destroy(picture);
    return result;
}

// A PNG file's rectangle (edges included) against the same rectangle of its golden, with no pixel
// differing beyond the channel tolerance: figures a person reads there, of which a changed digit is
// a few dozen pixels that the whole picture's 0.5 % would let pass.
inline ::testing::AssertionResult Matches_Golden_File_In(const std::string& png, const std::string& name, int x1, int y1,
                                                         int x2, int y2)
{
  cairo_surface_t* picture = cairo_image_surface_create_from_png(png.c_str());
  cairo_surface_t* golden = cairo_image_surface_create_from_png(Golden_Path(name).c_str());
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS || cairo_surface_status(golden) != CAIRO_STATUS_SUCCESS ||
      cairo_image_surface_get_width(picture) <= x2 || cairo_image_surface_get_height(picture) <= y2 ||
      cairo_image_surface_get_width(golden) <= x2 || cairo_image_surface_get_height(golden) <= y2) {
    result = ::testing::AssertionFailure() << name << ": no screenshot or golden holds the rectangle";
  } else {
    long differing = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        const std::uint32_t g = Surface_Pixel(golden, x, y), p = Surface_Pixel(picture, x, y);
        for (int shift = 0; shift <= 16; shift += 8)
          if (std::abs(static_cast<int>(g >> shift & 0xFF) - static_cast<int>(p >> shift & 0xFF)) > 40) {
            ++differing;
            break;
          }
      }
    if (differing > 0)
      result = ::testing::AssertionFailure() << name << ": " << differing << " pixels of (" << x1 << ", " << y1 << ") to ("
                                             << x2 << ", " << y2 << ") differ";
  }
  cairo_surface_destroy(picture);
  cairo_surface_destroy(golden);
  return result;
}

// Pixels of a screenshot's rectangle (edges included) whose 0xRRGGBB the test takes.
template <class Taken>
int Count_Pixels(const std::string &png, int x1, int y1, int x2, int y2, Taken taken)
{
    cairo_surface_t *s = cairo_image_surface_create_from_png(png.c_str());
    int n = 0;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS)
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += taken(Surface_Pixel(s, x, y)) ? 1 : 0;
    cairo_surface_destroy(s);
    return n;
}

// Those drawn dark, as text is.
inline int Dark_Pixels(const std::string &png, int x1, int y1, int x2, int y2)
{
    return Count_Pixels(png, x1, y1, x2, y2, [](std::uint32_t p) {
        return ((p >> 16) & 0xFF) < 100 && ((p >> 8) & 0xFF) < 100 && (p & 0xFF) < 100;
    });
}

// Those drawn red, as a reason why nothing is computed is.
inline int Red_Pixels(const std::string &png, int x1, int y1, int x2, int y2)
{
    return Count_Pixels(png, x1, y1, x2, y2, [](std::uint32_t p) {
        return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 80 && (p & 0xFF) < 80;
    });
}
