/*
 * Turns strings into GL textures, each kept under its text and rounded size. A get marks its
 * texture with the current frame number, and endFrame drops those without that mark before moving
 * the number on. Fonts are opened once per size and stay open until the cache is destroyed.
 * SDL_ttf must be initialised and a GL context current throughout.
 */
#include "render/TextCache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace iw::render {
namespace {

// Where the DejaVu fonts lie on the systems we run on; IRONWAKE_FONT names another file.
std::string findFont() {
  // An empty variable counts as unset; a set one is returned unchecked, so a wrong path fails
  // later in font.
  if (const char* chosen = std::getenv("IRONWAKE_FONT"); chosen && *chosen) return chosen;
  for (const char* file : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
                           "/usr/share/fonts/dejavu/DejaVuSans.ttf", "/usr/local/share/fonts/DejaVuSans.ttf"}) {
    // With the error code, a path that cannot be examined is passed over instead of throwing.
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  throw std::runtime_error(
      "cannot open the window: no DejaVu Sans font (install fonts-dejavu-core or set IRONWAKE_FONT)");
}

}  // namespace

// Opening one size at once makes an unusable font fail here rather than at the first label.
TextCache::TextCache() : fontFile_(findFont()) { font(16); }

TextCache::~TextCache() {
  for (auto& [key, texture] : textures_) glDeleteTextures(1, &texture.id);
  for (auto& [size, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* TextCache::font(int pixels) {
  auto found = fonts_.find(pixels);
  if (found != fonts_.end()) return found->second;
  TTF_Font* opened = TTF_OpenFont(fontFile_.c_str(), pixels);
  if (!opened) throw std::runtime_error("cannot open the font " + fontFile_ + ": " + TTF_GetError());
  fonts_.emplace(pixels, opened);
  return opened;
}

const TextCache::Texture* TextCache::get(const std::string& text, float pixels) {
  if (text.empty()) return nullptr;
  // Sizes in steps of two pixels keep the number of open fonts small.
  const int size = std::clamp(static_cast<int>(std::lround(pixels / 2.0f)) * 2, 8, 96);
  // The key holds the rounded size, so requests for 15 and 16.5 pixels both share the texture of
  // size 16.
  auto key = std::make_pair(text, size);
  auto found = textures_.find(key);
  if (found != textures_.end()) {
    found->second.lastUsed = frame_;
    return &found->second;
  }
  // Wrapped only where the text breaks its lines itself.
  SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font(size), text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  // Failures are not stored, so the next call with the same text tries again.
  if (!rendered) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return nullptr;
  Texture texture{0, rgba->w, rgba->h, frame_};
  glGenTextures(1, &texture.id);
  glBindTexture(GL_TEXTURE_2D, texture.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // SDL may pad its rows; GL wants their length in pixels, hence the pitch over 4 bytes. It is
  // reset after the upload, as the setting would otherwise skew later ones.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  // There are no mipmaps, and GL's default minifying filter would need them.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  SDL_FreeSurface(rgba);
  // Map entries do not move, so the pointer holds until endFrame erases the texture.
  return &textures_.emplace(std::move(key), texture).first->second;
}

void TextCache::endFrame() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // In frame 5, a texture last used in 5 stays; if unused during 6, it goes at that frame's end.
    if (it->second.lastUsed < frame_) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace iw::render
