#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"
#include "kit/PlayerCharacter.h"
#include "kit/Weapon.h"
#include "kit/WeaponInventory.h"
#include "render/HudCues.h"
#include "render/WorldEffects.h"
#include "render/WorldScene.h"

namespace iw::test {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Vector2 kWindow{1280, 720};

// A player looking along +z with a rifle in hand and the crosshair in the middle of the screen, and
// a checkpoint whose marker the cues point at.
class HudCuesTest : public ::testing::Test {
 protected:
  HudCuesTest() {
    GameObject& body = engine.createObject("Player");
    body.setActive(false);
    inventory = &body.addComponent<kit::WeaponInventory>();
    GameObject& eye = engine.createObject("Eye", &body.transform());
    eye.setTag("MainCamera");
    eye.transform().setLocalPosition({0, 1.6f, 0});
    eye.addComponent<Camera>();
    GameObject& rifleObject = engine.createObject("Rifle", &eye.transform());
    rifle = &rifleObject.addComponent<kit::Weapon>();
    rifle->weaponNumber = 2;
    rifle->haveWeapon = true;
    GameObject& canvas = engine.createObject("Canvas");
    crosshair = &engine.createObject("Crosshair", &canvas.transform());
    auto& rect = crosshair->addComponent<RectTransform>();
    rect.sizeDelta = {8, 8};
    crosshair->addComponent<Image>();
    player = &body.addComponent<kit::PlayerCharacter>();
    player->inventory = Handle<kit::WeaponInventory>(inventory);
    player->crosshair = Handle<GameObject>(crosshair);
    engine.prefs().setInt("Selected_Gun", 2);
    body.setActive(true);
    engine.tick(1.0 / 60.0);
    inventory->selectWeapon(2);
    marker = &engine.createObject("Marker");
    marker->setTag("Marker");
  }

  const std::vector<render::UiItem>& cues() {
    effects.update();
    view = render::gatherScene(engine, kWindow.x / kWindow.y, effects);
    layout.build(engine, kWindow, [](const GameObject&) { return std::nullopt; });
    hud.build(view, layout, kWindow);
    return hud.items();
  }
  static const render::UiItem* labelled(const std::vector<render::UiItem>& items, const std::string& label) {
    auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.label == label; });
    return found == items.end() ? nullptr : &*found;
  }
  static Vector2 middle(const render::UiItem& item) {
    return {item.rect.x + item.rect.width / 2, item.rect.y + item.rect.height / 2};
  }

  Engine engine;
  kit::WeaponInventory* inventory = nullptr;
  kit::Weapon* rifle = nullptr;
  kit::PlayerCharacter* player = nullptr;
  GameObject* crosshair = nullptr;
  GameObject* marker = nullptr;
  render::WorldEffects effects{engine};
  std::optional<render::SceneView> view;
  render::UiLayout layout;
  render::HudCues hud{engine};
};

// An objective ahead is marked where it is on the screen, with its distance; one behind or to a
// side gets an arrow on that edge of the screen, pointing the way to turn.
TEST_F(HudCuesTest, ObjectivesArePointedAtOnTheScreenOrFromItsEdge) {
  const struct {
    Vector3 at;
    bool onScreen;
    float angle;  // of the edge arrow
    const char* distance;
  } cases[] = {
      {{0, 0, 20}, true, 0, "20 m"},
      {{40, 0, 0}, false, kPi / 2, "40 m"},
      {{-30, 0, 0}, false, -kPi / 2, "30 m"},
      {{5, 0, -30}, false, kPi / 2, "30 m"},
  };
  for (const auto& c : cases) {
    marker->transform().setLocalPosition(c.at);
    const auto& items = cues();
    ASSERT_EQ(view->markers.size(), 1u);
    const render::UiItem* diamond = labelled(items, "\u25C6");
    const render::UiItem* arrow = labelled(items, "\u25B2");
    ASSERT_NE(labelled(items, c.distance), nullptr) << c.at.x << ", " << c.at.z;
    if (c.onScreen) {
      ASSERT_NE(diamond, nullptr);
      EXPECT_NEAR(middle(*diamond).x, 640.0f, 2.0f);
      EXPECT_EQ(arrow, nullptr);
      continue;
    }
    ASSERT_NE(arrow, nullptr) << c.at.x << ", " << c.at.z;
    EXPECT_EQ(diamond, nullptr);
    EXPECT_NEAR(arrow->angle, c.angle, 0.05f) << c.at.x << ", " << c.at.z;
    EXPECT_TRUE(middle(*arrow).x < 100 || middle(*arrow).x > 1180) << "at the side edge";
  }
  marker->setActive(false);
  EXPECT_EQ(labelled(cues(), "\u25B2"), nullptr);
}

// A hit landed shows the marker round the crosshair for a moment, damage an arrow the way it came
// from, a reload its cue; without a shot, a hurt or a reload there are only the crosshair's ticks.
TEST_F(HudCuesTest, HitsDamageAndReloadsAreShownAroundTheCrosshair) {
  marker->setActive(false);
  const auto turned = [](const std::vector<render::UiItem>& items) {
    return std::count_if(items.begin(), items.end(), [](const auto& item) { return item.angle != 0.0f; });
  };
  EXPECT_EQ(cues().size(), 8u) << "four ticks and their shadows";
  EXPECT_EQ(turned(hud.items()), 0);

  kit::DamageInfo hit;
  hit.amount = 5;
  hit.attackerPosition = {10, 0, 1.6f};  // to the right
  player->applyDamage(hit);
  const render::UiItem* arrow = labelled(cues(), "\u25B2");
  ASSERT_NE(arrow, nullptr);
  EXPECT_NEAR(arrow->angle, kPi / 2, 0.2f);
  EXPECT_GT(middle(*arrow).x, 700.0f);
  for (int i = 0; i < 8; ++i) engine.tick(0.25);
  EXPECT_EQ(labelled(cues(), "\u25B2"), nullptr) << "the damage arrow fades";

  rifle->bulletsLeft = 0;
  rifle->ammo = 30;
  EXPECT_NE(labelled(cues(), "R  RELOAD"), nullptr) << "an empty clip asks for a reload";
  rifle->reload();
  EXPECT_NE(labelled(cues(), "RELOADING"), nullptr);
}

}  // namespace
}  // namespace iw::test
