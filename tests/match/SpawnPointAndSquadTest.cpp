#include <gmock/gmock.h>

#include "PiecesFixture.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/DataAssets.h"
#include "kit/SquadLeader.h"
#include "match/EnemyProfileData.h"
#include "match/NPCSpawnPoint.h"
#include "match/SquadMemberSetter.h"

namespace iw::test {
namespace {

using ::testing::ElementsAre;

class SpawnPointAndSquadTest : public PiecesTest {
 protected:
  // A sphere of radius 0.5 at `position` moving at `velocity` metres a second.
  GameObject& walker(const std::string& name, const std::string& tag, Vector3 position, Vector3 velocity) {
    GameObject& object = engine.createObject(name);
    object.setTag(tag);
    object.transform().setLocalPosition(position);
    object.addComponent<SphereCollider>().radius = 0.5f;
    object.addComponent<Rigidbody>().velocity = velocity;
    return object;
  }
};

TEST_F(SpawnPointAndSquadTest, ASpawnPointHasThePlayerOnlyWhileThePlayerIsInside) {
  GameObject& point = engine.createObject("SpawnPoint");
  auto& zone = point.addComponent<SphereCollider>();
  zone.radius = 1.0f;
  zone.isTrigger = true;
  auto& spawn = point.addComponent<NPCSpawnPoint>();
  // Inside while the centre is within 1.5 m: the player from 1.25 s to 2.75 s, the other walker
  // (half a metre aside, a metre ahead) from about 0.8 s to 2.2 s.
  walker("Player", "Player", {-4.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f});
  walker("Enemy", "Untagged", {-3.0f, 0.0f, 0.5f}, {2.0f, 0.0f, 0.0f});
  runFor(1.0);
  EXPECT_FALSE(spawn.HasPlayer);  // only the other walker is in
  runFor(0.5);
  EXPECT_TRUE(spawn.HasPlayer);
  runFor(1.0);
  EXPECT_TRUE(spawn.HasPlayer);  // the other walker has left
  runFor(1.0);
  EXPECT_FALSE(spawn.HasPlayer);
}

TEST_F(SpawnPointAndSquadTest, TheSetterHandsItsSquadToTheLeaderWhenCreated) {
  auto& leader = engine.createObject("Captain").addComponent<kit::SquadLeader>();
  auto& first = engine.createObject("First").addComponent<kit::SquadFollower>();
  auto& second = engine.createObject("Second").addComponent<kit::SquadFollower>();
  GameObject& object = engine.createObject("Squad");
  object.setActive(false);
  auto& setter = object.addComponent<SquadMemberSetter>();
  setter.captain = Handle<kit::SquadLeader>(&leader);
  setter.squadMembers = {Handle<kit::SquadFollower>(&first), Handle<kit::SquadFollower>(&second)};
  object.setActive(true);
  EXPECT_THAT(leader.followers, ElementsAre(setter.squadMembers[0], setter.squadMembers[1]));
  EXPECT_EQ(first.leader.get(), &leader);
  EXPECT_EQ(second.leader.get(), &leader);
}

TEST(EnemyProfileDataAsset, HoldsTwelveNamesPerSideWithFlagsAndIcons) {
  Engine engine;
  auto& data = engine.dataAssets().get<EnemyProfileData>("EnemyProfileData");
  EXPECT_EQ(data.playerTeamName.size(), 12u);
  EXPECT_EQ(data.enemyTeamName.size(), 12u);
  EXPECT_GE(data.flagImages.size(), 3u);
  EXPECT_GE(data.teamsIcons.size(), 3u);
  EXPECT_EQ(data.flagImages[0].name, "flag_red");
}

}  // namespace
}  // namespace iw::test
