#include "render/UiLayout.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace iw::render {
namespace {

constexpr float kGap = 10.0f, kPad = 18.0f;
constexpr float kMaxColumn = 600.0f;  // a column of widgets taller than this continues beside it
constexpr float kWorldScale = 0.4f;   // widgets over the 3D world, against those on the screen
const Color kButtonColor{0.16f, 0.30f, 0.48f, 0.95f};
const Color kPanelColor{0.05f, 0.07f, 0.11f, 0.80f};
const Color kDarkInk{0.06f, 0.08f, 0.12f, 1.0f};
const Color kCaptionInk{0.80f, 0.86f, 0.94f, 0.9f};

float luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }
std::string shownText(const GameObject& object, const Text& text);

struct Widgets {
  const RectTransform* rect = nullptr;
  Button* button = nullptr;
  const Image* image = nullptr;
  const Text* text = nullptr;
  Slider* slider = nullptr;
  ScrollView* scroll = nullptr;
  bool collider = false;

  explicit Widgets(const GameObject& object) {
    for (const auto& c : object.components()) {
      Component* component = c.get();
      if (auto* r = dynamic_cast<const RectTransform*>(component)) rect = r;
      if (auto* b = dynamic_cast<Button*>(component)) button = b;
      if (auto* i = dynamic_cast<const Image*>(component); i && i->enabled()) image = i;
      if (auto* t = dynamic_cast<const Text*>(component)) text = t;
      if (auto* s = dynamic_cast<Slider*>(component)) slider = s;
      if (auto* v = dynamic_cast<ScrollView*>(component)) scroll = v;
      if (dynamic_cast<const Collider*>(component)) collider = true;
    }
    if (text) shown = shownText(object, *text);
  }
  bool widget() const { return button || image || text || slider || scroll; }
  // Widgets that hold others inside them, as a label on its button; a picture that holds widgets is
  // a panel instead, and lays them out like a group.
  bool fills() const { return button || text || slider || scroll; }
  // A rect transform left at its defaults places nothing: the layout chooses.
  bool authored() const {
    return rect && (rect->anchoredPosition != Vector2{0.0f} || rect->sizeDelta != Vector2{100.0f, 100.0f});
  }
  std::string shown;  // what a text widget shows

  Vector2 widgetSize() const {
    if (button) return {260, 54};
    if (slider) return {260, 26};
    if (scroll) return {260, 100};
    if (text) return {std::clamp(13.0f * static_cast<float>(shown.size()) + 30.0f, 100.0f, 900.0f), 34};
    if (image) return image->sprite.name.empty() ? Vector2{220, 22} : Vector2{48, 48};
    return {0, 0};
  }
};

bool holdsWidgets(const GameObject& object) {
  for (const Transform* child : object.transform().children()) {
    const GameObject& below = child->gameObject();
    if (below.activeSelf() && (Widgets(below).widget() || holdsWidgets(below))) return true;
  }
  return false;
}

bool holdsText(const GameObject& object) {
  for (const Transform* child : object.transform().children()) {
    const GameObject& below = child->gameObject();
    if (below.activeSelf() && (below.getComponent<Text>() || holdsText(below))) return true;
  }
  return false;
}

// A picture is drawn as a patch of its colour; one whose sprite names a colour ("flag_red", a
// team's flag on a name plate) is a patch of that colour.
Color spriteTint(const Image& image) {
  struct Entry {
    std::string_view word;
    Color color;
  };
  static constexpr Entry kColours[] = {{"red", {0.85f, 0.2f, 0.15f, 1}},
                                       {"blue", {0.2f, 0.4f, 0.9f, 1}},
                                       {"green", {0.25f, 0.75f, 0.3f, 1}},
                                       {"gold", {0.95f, 0.75f, 0.15f, 1}}};
  for (const Entry& entry : kColours) {
    if (image.sprite.name.ends_with(entry.word)) return {entry.color.r, entry.color.g, entry.color.b, image.color.a};
  }
  return image.color;
}

// A name in words: "HeadShotCoins" reads "Head Shot Coins", "AutoFireButton" "Auto Fire".
std::string words(const std::string& name) {
  std::string letters = name.ends_with("Button") && name.size() > 6 ? name.substr(0, name.size() - 6) : name;
  std::string out;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const bool upper = letters[i] >= 'A' && letters[i] <= 'Z';
    if (upper && i > 0 && letters[i - 1] >= 'a' && letters[i - 1] <= 'z') out += ' ';
    out += letters[i];
  }
  return out;
}

// What a button shows when its scene gives it no text: its name in words, an arrow for an arrow.
std::string buttonLabel(const std::string& name) {
  if (name == "RightArrow") return "\u25B6";
  if (name == "LeftArrow") return "\u25C0";
  return words(name);
}

// Whether a text shows a bare number, a count or a time ("12", " 0", "5 / 6", "08:35").
bool bareNumber(const std::string& text) {
  bool digit = false;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (std::string_view(" /:.,%+-").find(c) == std::string_view::npos) {
      return false;
    }
  }
  return digit;
}

// The caption a bare number is shown with: its object's name in words ("Enemies Killed 12"), or for
// a name that says nothing that of the button or group holding it ("Count" on the medic button
// reads "Medic 2", the time panel's "Time 01:20").
std::string numberCaption(const GameObject& object) {
  static constexpr std::string_view kSaysNothing[] = {"Count", "Counter", "Text", "Value", "Number",
                                                      "Label", "Percent", "Time", "Timer", "Amount"};
  const auto saysNothing = [](std::string_view name) {
    return std::find(std::begin(kSaysNothing), std::end(kSaysNothing), name) != std::end(kSaysNothing);
  };
  if (!saysNothing(object.name())) return words(object.name());
  const Transform* parent = object.transform().parent();
  if (!parent || parent->gameObject().transform().find("Fill")) return {};
  std::string name = parent->gameObject().name();
  for (std::string_view kind : {"Panel", "Bar", "Box", "Screen", "Row"}) {
    if (name.size() > kind.size() && name.ends_with(kind)) name.resize(name.size() - kind.size());
  }
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return words(name);
}

// What a text widget shows: its string, a bare number with its caption before it.
std::string shownText(const GameObject& object, const Text& text) {
  if (object.getComponent<Button>() || !bareNumber(text.text)) return text.text;
  const std::string caption = numberCaption(object);
  if (caption.empty()) return text.text;
  const std::size_t first = text.text.find_first_not_of(' ');
  return caption + "  " + text.text.substr(first);
}

// The caption over a bar or a slider: a slider's name, or for a bar (a picture filled from the left)
// the name of the row it stands in beside its number ("Damage" over the shop's damage bar).
std::string barCaption(const GameObject& object, bool slider) {
  if (slider) return words(object.name());
  const Transform* row = object.transform().parent();
  if (object.name() != "Fill") return {};
  if (!row || Widgets(row->gameObject()).widget()) return {};
  for (const Transform* sibling : row->children()) {
    const Text* value = sibling->gameObject().getComponent<Text>();
    if (value && bareNumber(value->text)) return words(row->gameObject().name());
  }
  return {};
}

Rect centred(Vector2 centre, Vector2 size) { return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y}; }
Vector2 centreOf(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
bool contains(const Rect& r, Vector2 p) {
  return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height;
}

// Widgets stacked top down in columns no taller than kMaxColumn, the columns side by side; or, in a
// row, each widget a column of its own.
struct Flow {
  struct Column {
    float width = 0, height = 0;
    std::vector<std::pair<const GameObject*, Vector2>> entries;
  };
  std::vector<Column> columns;
  float gap;
  bool row;

  Flow(float spacing, bool inRow) : gap(spacing), row(inRow) {}
  void add(const GameObject& object, Vector2 size) {
    if (row || columns.empty() ||
        (!columns.back().entries.empty() && columns.back().height + gap + size.y > kMaxColumn)) {
      columns.emplace_back();
    }
    Column& c = columns.back();
    c.height += (c.entries.empty() ? 0 : gap) + size.y;
    c.width = std::max(c.width, size.x);
    c.entries.emplace_back(&object, size);
  }
  Vector2 size() const {
    Vector2 s{0.0f};
    for (const Column& c : columns) {
      s.x += c.width + (s.x > 0 ? gap : 0);
      s.y = std::max(s.y, c.height);
    }
    return s;
  }
};

}  // namespace

std::optional<Vector2> UiLayout::measure(const GameObject& object, bool root, bool row) const {
  if (!object.activeSelf()) return std::nullopt;
  const Widgets w(object);
  if (w.authored()) return glm::abs(w.rect->sizeDelta);
  if (w.fills() || (w.image && !holdsWidgets(object))) return w.widgetSize();
  Flow flow(kGap, row);
  bool any = w.rect != nullptr;
  for (const Transform* child : object.transform().children()) {
    const GameObject& below = child->gameObject();
    if (Widgets(below).authored() && below.activeSelf()) {
      any = true;
    } else if (auto size = measure(below, false, !root && !w.authored() && !w.widget())) {
      any = true;
      flow.add(below, *size);
    }
  }
  if (!any) return std::nullopt;
  const Vector2 inner = flow.size();
  return inner == Vector2{0.0f} ? inner : inner + Vector2{2 * kPad};
}

void UiLayout::emit(const GameObject& object, Rect rect, bool root, Context& context) {
  const Widgets w(object);
  UiItem item;
  item.object = &object;
  item.rect = {rect.x * toWindow_.x, rect.y * toWindow_.y, rect.width * toWindow_.x, rect.height * toWindow_.y};
  item.fontPixels = std::clamp(item.rect.height * 0.58f, 9.0f, 64.0f);
  item.inWorld = context.inWorld;
  item.blocks = !context.inWorld;
  if (w.button) {
    context.button = w.button;
    item.kind = UiItem::Kind::Button;
    item.color = w.image ? w.image->color : kButtonColor;
    if (!w.button->interactable || !w.button->enabled()) item.color.a *= 0.45f;
    if (!w.text && !holdsText(object)) item.label = buttonLabel(object.name());
    if (luminance(item.color) > 0.6f) item.ink = kDarkInk;
  } else if (w.slider) {
    item.kind = UiItem::Kind::Slider;
    item.slider = w.slider;
    item.color = w.image ? w.image->color : kButtonColor;
  } else if (w.scroll) {
    item.kind = UiItem::Kind::ScrollView;
    item.scroll = w.scroll;
    item.color = w.image ? w.image->color : kButtonColor;
  } else if (w.image) {
    item.kind = UiItem::Kind::Image;
    item.color = spriteTint(*w.image);
    item.fill = std::clamp(w.image->fillAmount, 0.0f, 1.0f);
  } else if (!w.text) {
    // A group of widgets: a panel behind them, unless the scene places it or it is the whole screen.
    if (root || w.authored() || context.inWorld) return;
    item.kind = UiItem::Kind::Panel;
    item.color = kPanelColor;
  }
  if (item.kind == UiItem::Kind::Panel || (w.image && !w.fills() && holdsWidgets(object))) context.inPanel = true;
  if (w.button && context.inPanel && !context.inWorld && w.button->interactable && w.button->enabled()) {
    wantsClicks_ = true;
  }
  item.button = context.button;
  item.group = context.group;
  item.shownSince = context.shownSince;
  if ((w.slider || (w.image && !w.text && !w.button)) && !context.inWorld) {
    if (std::string caption = barCaption(object, w.slider != nullptr); !caption.empty()) {
      UiItem over = item;
      over.object = nullptr;  // the caption is not the widget: finding the widget finds the bar
      over.kind = UiItem::Kind::Text;
      const float high = std::max(14.0f * toWindow_.y, std::min(item.rect.height, 22.0f * toWindow_.y));
      over.rect = {item.rect.x, item.rect.y - high * 1.05f, item.rect.width, high};
      over.fontPixels = high * 0.72f;
      over.label = std::move(caption);
      over.color = kCaptionInk;
      over.blocks = false;
      items_.push_back(std::move(over));
    }
  }
  if (!w.text) {
    items_.push_back(std::move(item));
    return;
  }
  if (w.button || w.slider || w.scroll || w.image) items_.push_back(item);
  item.kind = UiItem::Kind::Text;
  item.label = w.shown;
  item.color = w.text->color;
  item.blocks = false;
  items_.push_back(std::move(item));
}

std::uint64_t UiLayout::shownSince(const GameObject& screen) {
  auto [it, first] = shown_.try_emplace(&screen, Shown{build_, build_});
  if (it->second.seen + 1 < build_) it->second.since = build_;  // hidden in between: shown anew
  it->second.seen = build_;
  return it->second.since;
}

void UiLayout::place(const GameObject& object, Rect rect, bool root, bool row, Context context) {
  if (root) context.shownSince = shownSince(object);
  emit(object, rect, root, context);
  // Each screen on a root is a layer of its own.
  const auto layered = [this, root, &context](const GameObject& child) {
    Context inner = context;
    if (root) inner.shownSince = std::max(context.shownSince, shownSince(child));
    return inner;
  };
  const Widgets self(object);
  const Vector2 centre = centreOf(rect);
  const float s = context.scale;
  // The groups inside a group line their widgets up in a row (a line of a list).
  const bool rowsBelow = !root && !self.authored() && !self.widget();
  Flow flow(kGap * s, row);
  for (const Transform* child : object.transform().children()) {
    const GameObject& below = child->gameObject();
    if (!below.activeSelf()) continue;
    const Widgets w(below);
    if (w.authored()) {
      place(below,
            centred(centre + Vector2{w.rect->anchoredPosition.x, -w.rect->anchoredPosition.y} * s,
                    glm::abs(w.rect->sizeDelta) * s),
            false, false, layered(below));
      continue;
    }
    auto size = measure(below, false, rowsBelow);
    if (!size) continue;
    if (self.fills()) {
      place(below, rect, false, false, context);  // a label on its button
    } else if (root && (!w.widget() || (w.image && !w.fills() && holdsWidgets(below)))) {
      place(below, centred(centre, *size * s), false, false, layered(below));
    } else {
      flow.add(below, *size * s);
    }
  }
  const Vector2 total = flow.size();
  float x = centre.x - total.x / 2;
  for (const Flow::Column& column : flow.columns) {
    float y = centre.y - total.y / 2;
    for (const auto& [below, size] : column.entries) {
      place(*below, {x + (column.width - size.x) / 2, y, size.x, size.y}, false, rowsBelow, layered(*below));
      y += size.y + flow.gap;
    }
    x += column.width + flow.gap;
  }
}

void UiLayout::placeWorld(const GameObject& object, const Projector& project) {
  for (const Transform* child : object.transform().children()) {
    const GameObject& below = child->gameObject();
    if (!below.activeSelf()) continue;
    if (Widgets(below).collider) {
      placeWorld(below, project);
      continue;
    }
    // A plate over a head: its widgets side by side.
    auto size = measure(below, false, true);
    if (!size) {
      placeWorld(below, project);
      continue;
    }
    auto at = project(below);
    if (!at) continue;
    const Vector2 ref{at->x / toWindow_.x, at->y / toWindow_.y};
    place(below, centred(ref, *size * kWorldScale), false, true, {nullptr, true, kWorldScale});
  }
}

void UiLayout::build(Engine& engine, Vector2 window, const Projector& project) {
  items_.clear();
  wantsClicks_ = false;
  ++build_;
  toWindow_ = {window.x / kReferenceWidth, window.y / kReferenceHeight};
  const Rect screen{0, 0, kReferenceWidth, kReferenceHeight};
  // The world's widgets first: the screen's lie over them.
  for (const Transform* root : engine.rootTransforms()) {
    const GameObject& object = root->gameObject();
    if (object.activeInHierarchy() && Widgets(object).collider) placeWorld(object, project);
  }
  // The scene's own screens, then the overlays that outlive it.
  for (const bool overlays : {false, true}) {
    for (const Transform* root : engine.rootTransforms()) {
      const GameObject& object = root->gameObject();
      if (!object.activeInHierarchy() || object.survivesSceneLoads() != overlays) continue;
      const Widgets w(object);
      if (w.collider || !measure(object, true, false)) continue;
      const Rect rect =
          w.authored() ? centred(centreOf(screen) + Vector2{w.rect->anchoredPosition.x, -w.rect->anchoredPosition.y},
                                 glm::abs(w.rect->sizeDelta))
                       : screen;
      Context context;
      context.group = overlays ? 2 : 1;
      place(object, rect, true, false, context);
    }
  }
  // The labels of the immediate UI pass over everything, the lowest depth on top.
  std::vector<ImmediateGui::Label> labels = engine.gui().drawn();
  std::stable_sort(labels.begin(), labels.end(), [](const auto& a, const auto& b) { return a.depth > b.depth; });
  for (const ImmediateGui::Label& label : labels) {
    UiItem item;
    item.kind = UiItem::Kind::Text;
    item.rect = {label.rect.x * toWindow_.x, label.rect.y * toWindow_.y, label.rect.width * toWindow_.x,
                 label.rect.height * toWindow_.y};
    item.label = label.text;
    item.color = label.style.textColor;
    item.fontPixels = static_cast<float>(label.style.fontSize) * toWindow_.y;
    item.group = 3;
    items_.push_back(std::move(item));
  }
  const auto drawnBefore = [](const UiItem& a, const UiItem& b) {
    return a.group != b.group ? a.group < b.group : a.shownSince < b.shownSince;
  };
  if (!std::is_sorted(items_.begin(), items_.end(), drawnBefore)) {
    std::stable_sort(items_.begin(), items_.end(), drawnBefore);
  }
  std::erase_if(shown_, [this](const auto& entry) { return entry.second.seen != build_; });
}

const UiItem* UiLayout::find(const GameObject& object) const {
  for (const UiItem& item : items_) {
    if (item.object == &object) return &item;
  }
  return nullptr;
}

const UiItem* UiLayout::hit(Vector2 point) const {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    if (it->inWorld || !contains(it->rect, point)) continue;
    if (it->button || it->slider || it->scroll) return &*it;
    if (it->blocks) return nullptr;
  }
  return nullptr;
}

}  // namespace iw::render
