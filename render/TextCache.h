#pragma once
// Text drawn with a TrueType font (DejaVu Sans, found among the system's fonts, or IRONWAKE_FONT) into
// textures, kept while they are in use: a label that does not change costs one texture, made once.
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "render/Gl.h"

namespace iw::render {

class TextCache {
 public:
  struct Texture {
    GLuint id = 0;
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
  };

  // Throws std::runtime_error when no font can be found or opened.
  TextCache();
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // White text at about `pixels` high (tinted when drawn); null for empty text.
  const Texture* get(const std::string& text, float pixels);
  // Frees the textures not used since the previous call; call once a frame.
  void endFrame();

 private:
  TTF_Font* font(int pixels);

  std::string fontFile_;
  std::map<int, TTF_Font*> fonts_;
  std::map<std::pair<std::string, int>, Texture> textures_;
  std::uint64_t frame_ = 1;
};

}  // namespace iw::render
