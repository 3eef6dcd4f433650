/*
 * Loads a small scene written as JSON text and checks that the values reach the match components.
 * In the text "@id" points to an object, "@id/Type" to one of its components and "clip:" to a
 * sound. The test saves the text to a temporary file, loads it, ticks one frame and then reads the
 * components through their static instances or by searching the scene. Only a sample of the fields
 * is compared; the others are covered just by the load going through without an exception.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/GameComponents.h"
#include "match/CheckEnemyType.h"
#include "match/CountDownScript.h"
#include "match/CutSceneScript.h"
#include "match/EnemyCounter.h"
#include "match/OnObjectives.h"
#include "match/SquadMemberSetter.h"
#include "support/Frames.h"
#include "support/TempDir.h"

namespace iw::test {
namespace {

// Every scene-configured field of the match pieces, as a scene file names it.
constexpr const char* kScene = R"({"objects": [
  {"id": "panel", "name": "ObjectivePanel", "active": false},
  {"id": "versus", "name": "Versus", "active": false, "components": [{"type": "versusScreenScript"}]},
  {"id": "objectives", "name": "Objectives", "components": [
    {"type": "OnObjectives", "fields": {"ObjectivePanel": "@panel"}}]},
  {"id": "count", "name": "CountDown", "active": false, "components": [
    {"type": "AudioPlayer"}, {"type": "Text"},
    {"type": "CountDownScript", "fields": {"text": "@count/Text", "audioSource": "@count/AudioPlayer",
      "VersusScreen": "@versus", "countDownClips": ["clip:count_1", "clip:count_2"]}}]},
  {"id": "reborn", "name": "Reborn", "components": [{"type": "Text"},
    {"type": "RebornCountdown", "fields": {"text": "@reborn/Text"}}]},
  {"id": "cut", "name": "CutScene", "components": [{"type": "CutSceneScript", "fields": {
    "CutSceneObject": "@panel", "GamePlayUI": "@panel", "Camera1OfLevels": ["@panel"], "Camera2OfLevels": ["@versus"],
    "LevelCutScenes": [], "TimeToOnSecondCamera": 1.5, "TimeToOnGamePlayObjects": 2, "RealTime": 1, "RealTime2": 2,
    "FadeImage": "@panel", "FadeImage2": "@panel", "FireButton": "@panel", "LevelAssetGroup": "@panel",
    "OnCutscene": true, "BankCutscene": null, "CutTime": 3.5}}]},
  {"id": "grenade", "name": "Grenade", "components": [{"type": "Weapon"}, {"type": "Text"}, {"type": "Animator"},
    {"type": "Image"}]},
  {"id": "match", "name": "Match", "components": [{"type": "EnemyCounter", "fields": {
    "ak47PickUp_Weapon": "@grenade", "scriflePickUp_Weapon": "@grenade", "gernadeWeaaponBehaviour": "@grenade",
    "gernadeLeftText": "@grenade", "LevelEnemies": [12, 15], "captureFlagInicator": "@panel",
    "isDisableFlagIndicator": true, "flagDisableTime": 4, "flagPrefab": null, "levelFlags": ["@panel"],
    "RemainingText": "@reborn/Text", "medicKitBtnAnimation": "@grenade", "medicKitImage": "@grenade"}}]},
  {"id": "leader", "name": "Leader", "components": [{"type": "SquadLeader"}]},
  {"id": "follower", "name": "Follower", "components": [{"type": "SquadFollower"}, {"type": "CheckEnemyType",
    "fields": {"IsFriend": true}}, {"type": "NPCSpawnPoint"}, {"type": "DecreaseEnemyCounter"}]},
  {"id": "squad", "name": "Squad", "components": [{"type": "SquadMemberSetter", "fields": {
    "captain": "@leader", "squadMembers": ["@follower"]}}]}
]})";

TEST(MatchSceneFile, EveryPieceLoadsWithItsFieldsFromAScene) {
  // The scene names its components by type, so the types have to be registered before the load can
  // create them.
  registerGameComponents(ComponentRegistry::global());
  Engine engine;
  TempDir dir;
  std::ofstream(dir / "match.json") << kScene;
  engine.loadSceneFile(dir / "match.json", {6, "Match"});
  // Some values checked below are not fields of the scene but results of running it, such as the
  // enemies left and the leader's followers, so a frame has to pass first.
  engine.tick(kFrameDelta);

  // The instances and pointers are dereferenced right after their checks, so these are assertions
  // that end the test.
  ASSERT_TRUE(OnObjectives::instance);
  // The id "panel" and the name "ObjectivePanel" differ, so the name shows that the reference was
  // resolved to the object.
  EXPECT_EQ(OnObjectives::instance->ObjectivePanel->name(), "ObjectivePanel");
  // The CountDown object is inactive in the scene, so the search has to be told to include
  // inactive objects.
  auto* count = engine.findFirstObjectOfType<CountDownScript>(true);
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->countDownClips.size(), 2u);
  ASSERT_TRUE(CutSceneScript::instance);
  EXPECT_FLOAT_EQ(CutSceneScript::instance->CutTime, 3.5f);
  ASSERT_TRUE(EnemyCounter::instance);
  // LevelEnemies is [12, 15] and the match plays level 0, so the count starts from the first
  // entry.
  EXPECT_EQ(EnemyCounter::instance->RemainingEnemies, 12);
  EXPECT_TRUE(engine.findFirstObjectOfType<CheckEnemyType>()->IsFriend);
  auto* leader = engine.findFirstObjectOfType<kit::SquadLeader>();
  // The leader has no fields in the scene. Its one follower comes from SquadMemberSetter, which
  // links its squadMembers to its captain.
  ASSERT_EQ(leader->followers.size(), 1u);
  EXPECT_EQ(leader->followers[0]->gameObject().name(), "Follower");
}

}  // namespace
}  // namespace iw::test
