#pragma once
// The player controller in a small match: the match object with the panels and bars the controller
// drives (capture bar, gift panel, pickup banner with its label, zoom overlay, weapon panel), the
// player with a character controller, weapons 0, 1 and 6, a health bar, crosshair and on-screen element, and the
// controller with its pickup buttons. The wave manager stays unregistered. Frames are one physics
// step long, so contact times count in whole steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CustomCharacterController.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "match/MatchFixture.h"

namespace iw::test {

class PlayerGlueTest : public MatchFixture {
 protected:
  static constexpr double kStep = 0.02;                      // one physics step a frame
  static constexpr const char* kFlagClip = "LevelCOmplete";  // the flag capture's audio player plays it

  void SetUp() override {
    choose(0);
    build();
    GameObject& bar = object("FlagFill");
    flagBar = &bar.addComponent<Image>();
    flagBar->fillAmount = 0.0f;
    stat->flagImage = Handle<Image>(flagBar);
    stat->weaponGiftPanel = panel("GiftPanel");
    stat->weaponSelectionPanel = panel("WeaponPanel");
    stat->zoomImage = panel("ZoomOverlay");
    GameObject& banner = object("PickupBanner");
    bannerImage = &banner.addComponent<Image>();
    stat->onPickupShow = Handle<GameObject>(&banner);
    bannerLabel = &object("Collected", false, &banner.transform()).addComponent<Text>();
    stat->CollectedText = Handle<Text>(bannerLabel);

    GameObject& body = player->gameObject();
    auto& capsule = body.addComponent<CharacterController>();
    capsule.center = {0, 1, 0};
    GameObject& weapons = object("Weapons", true, &body.transform());
    inventory = &weapons.addComponent<kit::WeaponInventory>();
    player->inventory = Handle<kit::WeaponInventory>(inventory);
    for (int number : {0, 1, 6}) {
      object("Weapon" + std::to_string(number), true, &weapons.transform()).addComponent<kit::Weapon>().weaponNumber =
          number;
    }
    player->healthBar = Handle<Image>(&object("HealthBar", true).addComponent<Image>());
    player->crosshair = panel("Crosshair");
    player->onScreenElement = panel("OnScreen");

    controller = &body.addComponent<CustomCharacterController>();
    controller->fpSPlayer = Handle<kit::PlayerCharacter>(player);
    controller->playerWeapons = Handle<kit::WeaponInventory>(inventory);
    controller->medicKitText = text("MedicKits");
    controller->pickupHealthBtn = button("PickupHealth");
    controller->pickupGrenadeBtn = button("PickupGrenade");
    controller->pickUpWeaponBtn = button("PickupWeapon");
    controller->onPickupImages = {Sprite{"coin"}, Sprite{"grenade"}, Sprite{"healthkit"}};
    auto& sound = object("FlagSound", true).addComponent<AudioPlayer>();
    sound.clip = engine.audio().clip(kFlagClip);
    controller->flagCapturedSound = Handle<AudioPlayer>(&sound);

    engine.addNoteListener([this](std::string_view kind, std::string_view note) {
      notes.push_back(std::string(kind) + " " + std::string(note));
    });
    startMatch();
    stat->gameObject().setActive(true);
    EnemyCounter::instance = Handle<EnemyCounter>(counter);
    step();
  }

  Handle<Button> button(const std::string& name) { return Handle<Button>(&object(name).addComponent<Button>()); }

  // A trigger volume of one unit tagged `tag`, `at` a point (the player stands at the origin).
  GameObject& volume(const std::string& tag, Vector3 at = Vector3{0.0f}) {
    GameObject& o = object(tag, true);
    o.setTag(tag);
    o.transform().localPosition = at;
    o.addComponent<BoxCollider>().isTrigger = true;
    return o;
  }
  void walkTo(Vector3 at) {
    player->transform().setPosition(at);
    step();
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.tick(kStep);
  }
  int storedMedicKits() const { return GameConfiguration::GetIntegerKeyValue(GameConfiguration::KEY_MEDIKIT, -1); }
  int clipStarts(const std::string& clip) {
    int count = 0;
    for (const AudioEvent& e : engine.audio().journal()) count += e.kind == AudioEvent::Kind::Start && e.clip == clip;
    return count;
  }

  CustomCharacterController* controller = nullptr;
  kit::WeaponInventory* inventory = nullptr;
  Image* flagBar = nullptr;
  Image* bannerImage = nullptr;
  Text* bannerLabel = nullptr;
  std::vector<std::string> notes;
};

}  // namespace iw::test
