/*
 * Builds a loading screen in code and checks what it picks when shown and when it hides itself.
 * The helper struct wires the component, activates it and runs one frame, so each test starts with
 * the choices made and the wait under way.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "startup/Loading.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct LoadingScreen {
  explicit LoadingScreen(iw::Engine& engine, std::vector<std::string> tips) {
    iw::GameObject& object = engine.createObject("Loading");
    // The lists and handles must be in place before activation, because the picks are made from
    // them.
    object.setActive(false);
    image = &object.addComponent<iw::Image>();
    text = &object.addComponent<iw::Text>();
    loading = &object.addComponent<Loading>();
    loading->loadingBackGrounds = {{"bg_a"}, {"bg_b"}, {"bg_c"}};
    loading->loadingImageComponent = iw::Handle<iw::Image>(image);
    loading->TextforTips = iw::Handle<iw::Text>(text);
    loading->AllTips = std::move(tips);
    object.setActive(true);
    engine.tick(kFrame);
  }
  // These point into objects created by the engine, so the engine must outlive the struct.
  iw::Image* image;
  iw::Text* text;
  Loading* loading;
};

TEST(Loading, PicksABackgroundAndATipFromItsLists) {
  iw::Engine engine;
  LoadingScreen screen(engine, {"one", "two"});
  EXPECT_TRUE(screen.image->sprite.name.starts_with("bg_"));
  EXPECT_TRUE(screen.text->text == "one" || screen.text->text == "two");
  iw::Engine other;
  // With no tips to pick from, the text stays empty.
  LoadingScreen empty(other, {});
  EXPECT_EQ(empty.text->text, "");
}

TEST(Loading, HidesFiveSecondsOfGameTimeAfterEachShowing) {
  iw::Engine engine;
  LoadingScreen screen(engine, {"tip"});
  iw::GameObject& object = screen.loading->gameObject();
  // With the constructor's frame this is 291 frames, about 4.85 s; the next 20 bring it to about
  // 5.18 s, past the five-second mark.
  for (int i = 0; i < 290; ++i) engine.tick(kFrame);
  EXPECT_TRUE(object.activeSelf());
  for (int i = 0; i < 20; ++i) engine.tick(kFrame);
  EXPECT_FALSE(object.activeSelf());
  object.setActive(true);
  engine.setTimeScale(0.0f);
  for (int i = 0; i < 600; ++i) engine.tick(kFrame);
  EXPECT_TRUE(object.activeSelf());  // a paused game stretches the wait
}

}  // namespace
