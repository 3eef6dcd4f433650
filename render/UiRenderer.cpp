/*
 * Draws laid-out items in list order with one shader program and one unit quad: a rectangle is the
 * quad scaled and moved by uniforms, and text is the same quad textured with a rendered string.
 * The draw method sets the blending and the uniforms that hold for the whole list, and the two
 * helpers rely on the program it has bound. The text helper switches texturing on and off again,
 * because the rectangle helper expects plain colour.
 */
#include "render/UiRenderer.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace iw::render {
namespace {

// Turns the quad about its centre while still in pixels, so its corners stay square in a window of
// any shape. Then y is flipped, as item rects count down from the top and clip space counts up: in
// an 800 x 600 window, pixel (200, 150) lands at (-0.5, 0.5).
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 corner;
uniform vec4 area;
uniform vec2 window;
uniform float angle;
out vec2 uv;
void main() {
  vec2 local = (corner.xy - 0.5) * area.zw;
  float c = cos(angle), s = sin(angle);
  vec2 pixel = area.xy + 0.5 * area.zw + vec2(local.x * c - local.y * s, local.x * s + local.y * c);
  uv = corner.xy;
  gl_Position = vec4(pixel.x / window.x * 2.0 - 1.0, 1.0 - pixel.y / window.y * 2.0, 0.0, 1.0);
}
)";

const char* const kFragment = R"(#version 330 core
in vec2 uv;
uniform vec4 color;
uniform int textured;
uniform sampler2D glyphs;
out vec4 fragColor;
void main() {
  fragColor = textured == 1 ? color * texture(glyphs, uv) : color;
}
)";

Color darker(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace

UiRenderer::UiRenderer() : program_(kVertex, kFragment), quad_(Mesh::quad()) {}

void UiRenderer::rect(const Rect& r, Color color, float angle) const {
  // Empty and fully transparent shapes end here, so callers may pass an image with no fill, a
  // slider at its minimum or a button too small to have anything inside its rim.
  if (r.width <= 0 || r.height <= 0 || color.a <= 0) return;
  program_.set("angle", angle);
  program_.set("area", glm::vec4(r.x, r.y, r.width, r.height));
  program_.set("color", glm::vec4(color.r, color.g, color.b, color.a));
  quad_.draw();
}

void UiRenderer::text(const UiItem& item) {
  const TextCache::Texture* glyphs = text_.get(item.label, item.fontPixels);
  if (!glyphs) return;
  // Shrunk to fit its rect, never stretched.
  const float fit = std::min({1.0f, item.rect.width / static_cast<float>(glyphs->width),
                              std::max(item.rect.height, item.fontPixels * 1.3f) / static_cast<float>(glyphs->height)});
  // For glyphs of 200 x 20 in a rect of 100 x 30 the width decides: the scale is 0.5 and the text
  // 100 x 10. A rect lower than 1.3 times the font size does not shrink the text further; it is
  // centred and may reach past the top and bottom.
  const float w = static_cast<float>(glyphs->width) * fit, h = static_cast<float>(glyphs->height) * fit;
  const float x = item.rect.x + (item.rect.width - w) / 2, y = item.rect.y + (item.rect.height - h) / 2;
  glBindTexture(GL_TEXTURE_2D, glyphs->id);
  program_.set("textured", 1);
  program_.set("angle", item.angle);
  // The same texture is drawn twice, first dark and shifted down and right, then in its own colour
  // on top.
  const Color shadow{0, 0, 0, item.color.a * 0.6f};
  const float offset = std::max(1.0f, item.fontPixels / 14.0f);
  program_.set("area", glm::vec4(x + offset, y + offset, w, h));
  program_.set("color", glm::vec4(shadow.r, shadow.g, shadow.b, shadow.a));
  quad_.draw();
  const Color c = item.kind == UiItem::Kind::Text ? item.color : item.ink;
  program_.set("area", glm::vec4(x, y, w, h));
  program_.set("color", glm::vec4(c.r, c.g, c.b, c.a));
  quad_.draw();
  program_.set("textured", 0);
}

void UiRenderer::draw(const std::vector<UiItem>& items, Vector2 window) {
  // Every quad lies at depth 0, so list order alone decides what covers what. The test is left off
  // on return.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  program_.use();
  program_.set("window", window);
  program_.set("textured", 0);
  // Sampler value 0 means texture unit 0, the unit made active on the next line for the later
  // texture binds.
  program_.set("glyphs", 0);
  glActiveTexture(GL_TEXTURE0);
  for (const UiItem& item : items) {
    const Rect& r = item.rect;
    const float rim = std::max(1.0f, r.height * 0.06f);
    switch (item.kind) {
      case UiItem::Kind::Panel:
        rect(r, item.color, item.angle);
        break;
      case UiItem::Kind::Image:
        rect(r, {item.color.r * 0.25f, item.color.g * 0.25f, item.color.b * 0.25f, item.color.a * 0.5f});
        rect({r.x, r.y, r.width * item.fill, r.height}, item.color);
        break;
      case UiItem::Kind::Button:
        rect(r, darker(item.color, 0.55f));
        rect({r.x + rim, r.y + rim, r.width - 2 * rim, r.height - 2 * rim}, item.color);
        if (!item.label.empty()) text(item);
        break;
      case UiItem::Kind::Slider: {
        const Slider& s = *item.slider;
        const float span = s.maxValue - s.minValue;
        // A range of zero or less counts as empty, which avoids the division. With limits 0 and
        // 10, a value of 4 gives 0.4; on a 200 x 20 slider the 16 pixel knob then starts at 72 and
        // is centred on 80.
        const float share = span > 0 ? std::clamp((s.value() - s.minValue) / span, 0.0f, 1.0f) : 0.0f;
        rect({r.x, r.y + r.height * 0.35f, r.width, r.height * 0.3f}, darker(item.color, 0.5f));
        rect({r.x, r.y + r.height * 0.35f, r.width * share, r.height * 0.3f}, item.color);
        rect({r.x + r.width * share - r.height * 0.4f, r.y, r.height * 0.8f, r.height}, {0.95f, 0.95f, 0.95f, 1});
        break;
      }
      case UiItem::Kind::ScrollView: {
        const float position = std::clamp(item.scroll->normalizedPosition().y, 0.0f, 1.0f);
        rect(r, {0.05f, 0.07f, 0.11f, 0.6f});
        const float bar = r.width * 0.12f, handle = r.height * 0.3f;
        rect({r.x + r.width - bar, r.y, bar, r.height}, darker(item.color, 0.6f));
        // Position 1 puts the handle at the top and 0 at the bottom; on a bar 100 high, 0.5 starts
        // the 30 high handle at 35.
        rect({r.x + r.width - bar, r.y + (1.0f - position) * (r.height - handle), bar, handle}, item.color);
        break;
      }
      case UiItem::Kind::Text:
        text(item);
        break;
    }
  }
}

void UiRenderer::finish() { text_.endFrame(); }

}  // namespace iw::render
