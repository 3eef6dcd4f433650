/*
 * Checks the weapon catalogue that an engine's data assets load: the shipped entries, that one
 * engine returns the same object for repeated requests, and that a malformed file is refused. The
 * first two tests run on a default Engine; the last writes its own WeaponsData.json and points the
 * engine's data directory at it.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/EngineConfig.h"
#include "engine/scene/DataAssets.h"
#include "engine/scene/SceneError.h"
#include "profile/WeaponsData.h"

namespace {

using ::testing::HasSubstr;

TEST(WeaponsData, TheShippedCatalogueHasTheNamedSlotsInOrder) {
  iw::Engine engine;
  const WeaponsData& data = engine.dataAssets().get<WeaponsData>("WeaponsData");
  const char* named[] = {"SCRIFLE", "CARBINE", "SHOTGUN", "THUMPER", "CQ16",    "M64C",    "PLUSER", "HMG",
                         "SMG3",    "QK",      "PDR",     "SLUGGER", "MINIGUN", "AMRIFLE", "SNIPER", "BAZOOKA"};
  ASSERT_EQ(data.weaponsList.size(), 18u);
  // The named slots start at index 2: SCRIFLE is entry 2 and BAZOOKA, the sixteenth name, is entry
  // 17, the last of the 18 asserted above.
  for (std::size_t i = 0; i < std::size(named); ++i) EXPECT_EQ(data.weaponsList[i + 2].weaponName, named[i]);

  std::set<std::string> names;
  // Starts below zero so that a first price of 0 still counts as a rise.
  int previousPrice = -1;
  for (const WeaponsData::Weapons& w : data.weaponsList) {
    names.insert(w.weaponName);
    EXPECT_FALSE(w.weaponDisplayName.empty());
    EXPECT_FALSE(w.weaponDisplayIcon.name.empty());
    EXPECT_GT(w.priceCoins, previousPrice) << w.weaponName << ": prices rise slot by slot";
    previousPrice = w.priceCoins;
    for (float stat : {w.damageValue, w.accuracyValue, w.aimValue, w.scopeValue, w.mobility}) {
      EXPECT_GE(stat, 0.0f);
      EXPECT_LE(stat, 100.0f);
    }
  }
  EXPECT_EQ(names.size(), 18u);
  EXPECT_TRUE(data.weaponsList[0].isBought);  // the starting weapon
}

TEST(WeaponsData, IsOneSharedAssetPerEngine) {
  iw::Engine engine;
  WeaponsData& first = engine.dataAssets().get<WeaponsData>("WeaponsData");
  first.weaponsList[3].isTrialStart = true;
  // The second lookup sees the change only if it returns the object written to above.
  EXPECT_TRUE(engine.dataAssets().get<WeaponsData>("WeaponsData").weaponsList[3].isTrialStart);
}

TEST(WeaponsData, ABadCatalogueNamesTheFileAndEntry) {
  auto dir = std::filesystem::temp_directory_path() / "ironwake-weapons-test";
  std::filesystem::create_directories(dir);
  // Entry 1 has a fractional price, entry 2 an unknown field and no weaponName. All three
  // complaints must arrive in one exception, so loading cannot stop at the first.
  std::ofstream(dir / "WeaponsData.json")
      << R"({"weaponsList": [{"weaponName": "A"}, {"weaponName": "B", "priceCoins": 1.5}, {"price": 3}]})";
  iw::EngineConfig config;
  config.dataDir = dir;
  iw::Engine engine(std::move(config));
  try {
    engine.dataAssets().get<WeaponsData>("WeaponsData");
    FAIL() << "accepted a bad catalogue";
  } catch (const iw::SceneError& error) {
    EXPECT_THAT(error.what(), HasSubstr("WeaponsData.json: weaponsList[1].priceCoins: expected a whole number"));
    EXPECT_THAT(error.what(), HasSubstr("WeaponsData.json: weaponsList[2].price: unknown field"));
    EXPECT_THAT(error.what(), HasSubstr("WeaponsData.json: weaponsList[2].weaponName: required field is missing"));
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
