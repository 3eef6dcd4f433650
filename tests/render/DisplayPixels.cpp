/*
 * Copies the screen into rows of red, green and blue values. The size is set only once an image
 * has arrived, so a failed read returns 0 by 0 with no pixels.
 */
#include "render/DisplayPixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace iw::test {

DisplayPixels readDisplay(int width, int height) {
  DisplayPixels pixels;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return pixels;
  XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, static_cast<unsigned>(width),
                            static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (image) {
    pixels.width = width;
    pixels.height = height;
    pixels.rgb.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Red is taken from bits 16 to 23, green from 8 to 15, blue from 0 to 7: 0x59D966 becomes
        // 89, 217, 102.
        const unsigned long p = XGetPixel(image, x, y);
        pixels.rgb.push_back(
            {static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>(p & 0xff)});
      }
    }
    XDestroyImage(image);
  }
  XCloseDisplay(display);
  return pixels;
}

}  // namespace iw::test
