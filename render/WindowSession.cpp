/*
 * Ties the window to the engine's frame loop: events go to the input mapper before a frame, and
 * effects, drawing and showing follow after it. The layout built while drawing is kept, so the
 * next frame's clicks are matched against the picture the player last saw. One gathered view
 * serves the 3D world, the floating widgets and the cues.
 */
#include "render/WindowSession.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "render/PngFile.h"

namespace iw::render {
namespace {

constexpr float kPlateDistance = 40.0f;  // name plates further away than this are not drawn

// Whether the eye sees `anchor` (a point over a fighter): nothing but the fighter itself lies between.
bool inSight(Engine& engine, Vector3 eye, const GameObject& anchor) {
  const Vector3 at = anchor.transform().position();
  const float distance = glm::distance(at, eye);
  if (distance > kPlateDistance) return false;
  // Climbs to the root, so a hit on any part below it counts as the fighter and does not hide its
  // own plate.
  const Transform* figure = &anchor.transform();
  while (figure->parent()) figure = figure->parent();
  // The ray ends at the anchor, so what stands behind it cannot hide it.
  const std::optional<RaycastHit> hit = PhysicsWorld::of(engine).raycast(eye, at - eye, distance);
  return !hit || hit->gameObject().transform().isChildOf(*figure);
}

}  // namespace

// The window is declared before the renderers and so is built first: they need its OpenGL context,
// and they are destroyed before it goes.
WindowSession::WindowSession(Engine& engine, const app::WindowOptions& options)
    : engine_(engine),
      options_(options),
      window_(options.width, options.height, "Ironwake"),
      effects_(engine),
      cues_(engine),
      input_(engine) {}

bool WindowSession::beforeFrame() {
  int logicalWidth = 0, logicalHeight = 0;
  SDL_GetWindowSize(window_.handle(), &logicalWidth, &logicalHeight);
  // Converts window units to drawable pixels: 1280 units over 2560 pixels gives 2. The floor of 1
  // prevents a division by zero.
  const Vector2 toPixels{static_cast<float>(window_.width()) / static_cast<float>(std::max(1, logicalWidth)),
                         static_cast<float>(window_.height()) / static_cast<float>(std::max(1, logicalHeight))};
  bool open = true;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // The queue is drained even after a close request, and when only watching, the other events
    // are dropped.
    if (event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
      open = false;
    } else if (!options_.watchOnly) {
      input_.handle(event, layout_, toPixels);
    }
  }
  if (!options_.watchOnly) input_.feed(layout_);
  return open;
}

void WindowSession::draw() {
  const Vector2 size{static_cast<float>(window_.width()), static_cast<float>(window_.height())};
  glViewport(0, 0, window_.width(), window_.height());
  const std::optional<SceneView> view = gatherScene(engine_, size.x / std::max(1.0f, size.y), effects_);
  // The world draws its own sky; the menus lie on a dark ground.
  glClearColor(0.07f, 0.09f, 0.13f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (view) world_.draw(*view);
  layout_.build(engine_, size, [this, &view, size](const GameObject& anchor) -> std::optional<Vector2> {
    // Without a 3D view no widget floats.
    if (!view || !inSight(engine_, view->eye, anchor)) return std::nullopt;
    return view->project(anchor.transform().position(), size);
  });
  cues_.build(view, layout_, size);
  ui_.draw(layout_.items(), size);
  ui_.draw(cues_.items(), size);
  // Must follow both draws, or the cues' text would count as unused.
  ui_.finish();
}

bool WindowSession::afterFrame() {
  // Updated first, so flashes found this frame are in its picture.
  effects_.update();
  draw();
  // The tiny tolerance accepts a time that rounding left just short of the mark. The picture is
  // read from the back buffer, so this path returns without presenting.
  if (options_.screenshot && engine_.time().time + 1e-9 >= options_.screenshotAt) {
    writePng(*options_.screenshot, window_.width(), window_.height(), window_.readPixels());
    return false;
  }
  window_.present();
  return true;
}

std::unique_ptr<app::FrameObserver> openWindow(Engine& engine, const app::WindowOptions& options) {
  return std::make_unique<WindowSession>(engine, options);
}

}  // namespace iw::render
