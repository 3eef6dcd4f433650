/*
 * Streams the rows to libpng one by one as 8-bit RGBA and turns each failure it detects into an
 * exception. The stdio file closes itself on every way out, while libpng's structs are freed by
 * hand before each throw.
 */
#include "render/PngFile.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace iw::render {

void writePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba) {
  auto failed = [&file](const char* why) {
    return std::runtime_error("cannot write the screenshot " + file.string() + ": " + why);
  };
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
  if (!out) throw failed("cannot create it");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // Covers both allocations, since info is also null when png is.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw failed("out of memory");
  }
  // libpng reports its errors by a long jump back here; nothing with a destructor lives between.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw failed("the write failed");
  }
  png_init_io(png, out.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Rows are tightly packed: a width of 100 gives 400 bytes, so rgba must hold height times that.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    png_write_row(png, rgba.data() + row * static_cast<std::size_t>(y));
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Flushed by hand because the deleter's fclose result goes unseen, and a full disk may only show
  // up here.
  if (std::fflush(out.get()) != 0) throw failed("the write failed");
}

}  // namespace iw::render
