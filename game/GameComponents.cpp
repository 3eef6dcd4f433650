/*
 * Builds the table that lets a scene file name a component by a string and get the matching C++
 * type. One call runs the engine's registration, then the kit's, then the game's own, all into the
 * registry the caller passes in, and adds startGameScene as the hook for scene starts. Each game
 * entry pairs a class with its scene-file name. No component is created here, as the code hands
 * over types and names only, so the receivers that links and reports look for appear only once a
 * scene brings them.
 */
#include "game/GameComponents.h"

#include "analytics/OrbelAllPluginsDemo.h"
#include "analytics/OrbelAnalyticsDemo.h"
#include "analytics/OrbelAnalyticsManager.h"
#include "analytics/OrbelLogsManager.h"
#include "combat/AmmoPickup.h"
#include "combat/AnimatorIK.h"
#include "combat/Bullet.h"
#include "combat/BulletCamController.h"
#include "combat/BulletsAllpickup.h"
#include "combat/CameraFollow.h"
#include "combat/CoinPickup.h"
#include "combat/CustomAIController.h"
#include "combat/CustomCharacterController.h"
#include "combat/EdgeClimbTriggerActivate.h"
#include "combat/GamePlayWeaponSelection.h"
#include "combat/GrenadeObject.h"
#include "combat/MaterialType.h"
#include "combat/MissileAddForce.h"
#include "combat/PickupCoins.h"
#include "combat/Player.h"
#include "combat/Respawn.h"
#include "combat/RocketLauncher.h"
#include "combat/SmoothMouseLook.h"
#include "combat/TimeScaleController.h"
#include "combat/WeaponBoxGift.h"
#include "combat/WeaponImpacts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EngineComponents.h"
#include "frontend/CashBundlesScreen.h"
#include "frontend/DailyRewardClaim.h"
#include "frontend/GernadeMedicSelection.h"
#include "frontend/ItemSelectionManager.h"
#include "frontend/LevelManager.h"
#include "frontend/LevelSelection.h"
#include "frontend/MainMenuController.h"
#include "frontend/ModeSelection.h"
#include "frontend/NewLevelSelection.h"
#include "frontend/NewPrivacyPolicy.h"
#include "frontend/RateUsPanelNew.h"
#include "frontend/ScreenNote.h"
#include "frontend/SettingsPanel.h"
#include "frontend/TalentsManager.h"
#include "frontend/TeamSelection.h"
#include "game/SceneStart.h"
#include "hud/BarAnim.h"
#include "hud/CoinAnimate.h"
#include "hud/ComponentEnable.h"
#include "hud/DestroyAfterSomeTime.h"
#include "hud/DestroyFadeImage.h"
#include "hud/DestryGameObject.h"
#include "hud/FailPanelInfinitMode.h"
#include "hud/FixedStepEvents.h"
#include "hud/GamePlayPanel.h"
#include "hud/ItemRotationScript.h"
#include "hud/OnAnimationOnStart.h"
#include "hud/RotateGlow.h"
#include "hud/ScriptToClose.h"
#include "hud/SelfHidingPanel.h"
#include "hud/ShowHideEvents.h"
#include "hud/ShowScore.h"
#include "hud/TopBarGameplay.h"
#include "hud/TutorialManager.h"
#include "hud/fps3.h"
#include "hud/showFPS1.h"
#include "kit/KitComponents.h"
#include "levels/AutomateLevelManager.h"
#include "levels/GameController.h"
#include "levels/LevelController.h"
#include "levels/LevelSettings.h"
#include "levels/UIController.h"
#include "match/CheckEnemyType.h"
#include "match/CountDownScript.h"
#include "match/CutSceneScript.h"
#include "match/DecreaseEnemyCounter.h"
#include "match/EnemyCounter.h"
#include "match/GameStat.h"
#include "match/KillBarUI.h"
#include "match/MyNPCWaveManager.h"
#include "match/NPCSpawnPoint.h"
#include "match/OnObjectives.h"
#include "match/RebornCountdown.h"
#include "match/SquadMemberSetter.h"
#include "match/StroyModeManager.h"
#include "match/versusScreenScript.h"
#include "profile/GameConfiguration.h"
#include "profile/ItemAttributes.h"
#include "startup/GenericPopup.h"
#include "startup/Internet_Check_Script.h"
#include "startup/Loading.h"
#include "startup/OrbelAllPluginsDonotDestroy.h"
#include "startup/OrbelSoundManager.h"
#include "startup/QualitySettingsAdjusterScript.h"
#include "startup/SplashScreen.h"

// The registry belongs to the caller and is only filled here, so this has to run before a scene
// file that uses game types is loaded. A new component type needs its header included above and
// one add line below.
void registerGameComponents(iw::ComponentRegistry& registry) {
  iw::registerEngineComponents(registry);
  iw::kit::registerKitComponents(registry);
  // The hook lets a scene load reach game code without the engine naming it. The links and reports
  // it connects look up their receivers when they are called, so none of the types below has to
  // exist as an object when the hook runs.
  registry.addSceneStartHook(startGameScene);
  // The strings are data shared with the scene files. They repeat the class names letter for
  // letter, odd spellings included, so renaming a class must leave its string alone unless the
  // scene files change with it.
  registry.add<GameConfiguration>("GameConfiguration");
  registry.add<ItemAttributes>("ItemAttributes");
  // The five types of this namespace carry it in their scene name with a dot where C++ writes two
  // colons. BulletActionCam::Player is therefore "BulletActionCam.Player", not plain "Player".
  registry.add<BulletActionCam::BulletCamController>("BulletActionCam.BulletCamController");
  registry.add<BulletActionCam::Bullet>("BulletActionCam.Bullet");
  registry.add<BulletActionCam::CameraFollow>("BulletActionCam.CameraFollow");
  registry.add<BulletActionCam::TimeScaleController>("BulletActionCam.TimeScaleController");
  registry.add<BulletActionCam::Player>("BulletActionCam.Player");
  registry.add<SmoothMouseLook>("SmoothMouseLook");
  registry.add<AmmoPickup>("AmmoPickup");
  registry.add<BulletsAllpickup>("BulletsAllpickup");
  // PickupCoins and CoinPickup are separate classes with separate headers, so neither name can
  // stand in for the other.
  registry.add<PickupCoins>("PickupCoins");
  registry.add<CoinPickup>("CoinPickup");
  registry.add<RocketLauncher>("RocketLauncher");
  registry.add<MissileAddForce>("MissileAddForce");
  registry.add<GrenadeObject>("GrenadeObject");
  registry.add<CustomAIController>("CustomAIController");
  registry.add<AnimatorIK>("AnimatorIK");
  registry.add<EdgeClimbTriggerActivate>("EdgeClimbTriggerActivate");
  registry.add<Respawn>("Respawn");
  registry.add<MaterialType>("MaterialType");
  registry.add<WeaponImpacts>("WeaponImpacts");
  // The weapon link, several match reports and the infinite-mode failure panel reach this type
  // through its static instance, and each copes with there being none.
  registry.add<CustomCharacterController>("CustomCharacterController");
  registry.add<GamePlayWeaponSelection>("GamePlayWeaponSelection");
  registry.add<WeaponBoxGift>("WeaponBoxGift");
  registry.add<OrbelLogsManager>("OrbelLogsManager");
  registry.add<OrbelAnalyticsManager>("OrbelAnalyticsManager");
  registry.add<OrbelAnalyticsDemo>("OrbelAnalyticsDemo");
  registry.add<OrbelAllPluginsDemo>("OrbelAllPluginsDemo");
  // CoinAnimate and ComponentEnable ask this type whether sound is on, and both take a missing
  // instance as sound off.
  registry.add<OrbelSoundManager>("OrbelSoundManager");
  registry.add<GenericPopup>("GenericPopup");
  registry.add<Loading>("Loading");
  registry.add<SplashScreen>("SplashScreen");
  registry.add<Internet_Check_Script>("Internet_Check_Script");
  registry.add<OrbelAllPluginsDonotDestroy>("OrbelAllPluginsDonotDestroy");
  registry.add<QualitySettingsAdjusterScript>("QualitySettingsAdjusterScript");
  registry.add<ScriptToClose>("ScriptToClose");
  // This name differs from the one above only in the case of its first letter, and they are two
  // types. Names must keep their exact case, and a lookup that ignored case could not tell them
  // apart.
  registry.add<scriptToClose>("scriptToClose");
  registry.add<DestroyAfterSomeTime>("DestroyAfterSomeTime");
  // Unlike its neighbours, this type deactivates its object instead of destroying it, so the
  // object can be shown again.
  registry.add<DestroyFadeImage>("DestroyFadeImage");
  // It does the same work as DestroyAfterSomeTime, but its delay field is called destroyTime
  // instead of TimeToDestroy. Merging the two would have to keep both type names and both field
  // names readable.
  registry.add<DestryGameObject>("DestryGameObject");
  registry.add<ComponentEnable>("ComponentEnable");
  registry.add<OnAnimationOnStart>("OnAnimationOnStart");
  registry.add<ShowHideEvents>("ShowHideEvents");
  registry.add<RotateGlow>("RotateGlow");
  registry.add<ItemRotationScript>("ItemRotationScript");
  registry.add<fps3>("fps3");
  registry.add<showFPS1>("showFPS1");
  registry.add<TutorialManager>("TutorialManager");
  registry.add<TopBarGameplay>("TopBarGameplay");
  registry.add<GamePlayPanel>("GamePlayPanel");
  registry.add<CoinAnimate>("CoinAnimate");
  registry.add<BarAnim>("BarAnim");
  registry.add<ShowScore>("ShowScore");
  registry.add<FailPanelInfinitMode>("FailPanelInfinitMode");
  // The match reports treat a scene without this type as one where fighters may shoot, and they
  // send a player's death in waves to GameController instead.
  registry.add<GameStat>("GameStat");
  registry.add<MyNPCWaveManager>("MyNPCWaveManager");
  registry.add<KillBarUI>("KillBarUI");
  registry.add<RateUsPanelNew>("RateUsPanelNew");
  registry.add<MainMenuController>("MainMenuController");
  registry.add<CashBundlesScreen>("CashBundlesScreen");
  registry.add<DailyRewardClaim>("DailyRewardClaim");
  registry.add<ModeSelection>("ModeSelection");
  registry.add<NewLevelSelection>("NewLevelSelection");
  registry.add<LevelSelection>("LevelSelection");
  registry.add<LevelManager>("LevelManager");
  registry.add<TeamSelection>("TeamSelection");
  registry.add<ItemSelectionManager>("ItemSelectionManager");
  registry.add<TalentsManager>("TalentsManager");
  registry.add<GernadeMedicSelection>("GernadeMedicSelection");
  registry.add<SettingsPanel>("SettingsPanel");
  registry.add<NewPrivacyPolicy>("NewPrivacyPolicy");
  registry.add<ScreenNote>("ScreenNote");
  registry.add<OnObjectives>("OnObjectives");
  registry.add<CountDownScript>("CountDownScript");
  registry.add<versusScreenScript>("versusScreenScript");
  registry.add<RebornCountdown>("RebornCountdown");
  registry.add<CutSceneScript>("CutSceneScript");
  registry.add<EnemyCounter>("EnemyCounter");
  registry.add<DecreaseEnemyCounter>("DecreaseEnemyCounter");
  registry.add<NPCSpawnPoint>("NPCSpawnPoint");
  registry.add<SquadMemberSetter>("SquadMemberSetter");
  registry.add<CheckEnemyType>("CheckEnemyType");
  registry.add<FixedStepEvents>("FixedStepEvents");
  // The report that places the player at the spawn calls both this type and MyNPCWaveManager,
  // whichever of them are present.
  registry.add<StroyModeManager>("StroyModeManager");
  registry.add<GameController>("GameController");
  registry.add<LevelController>("LevelController");
  registry.add<UIController>("UIController");
  registry.add<LevelSettings>("LevelSettings");
  registry.add<AutomateLevelManager>("AutomateLevelManager");
}
