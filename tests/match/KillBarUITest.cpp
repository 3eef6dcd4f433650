/*
 * Checks the life of one line in the kill feed: DisplayUI fills in and colours the two names, and
 * about two seconds of game time later the line is destroyed and the feed panel hidden. The panel
 * is reached through the static GameStat::instance, so one test supplies that object and the other
 * leaves it out.
 */
#include <gtest/gtest.h>

#include "PiecesFixture.h"
#include "match/GameStat.h"
#include "match/KillBarUI.h"

namespace iw::test {
namespace {

class KillBarUITest : public PiecesTest {
 protected:
  // A feed line under `feed`, named and coloured.
  KillBarUI& line(GameObject& feed) {
    GameObject& object = engine.createObject("KillBar", &feed.transform());
    auto& bar = object.addComponent<KillBarUI>();
    bar.killerText = Handle<Text>(&engine.createObject("Killer", &object.transform()).addComponent<Text>());
    bar.killedText = Handle<Text>(&engine.createObject("Killed", &object.transform()).addComponent<Text>());
    bar.DisplayUI("Player", "Enemy 3");
    return bar;
  }
};

TEST_F(KillBarUITest, NamesTheKillerInGreenAndTheKilledInRedThenHidesTheFeedAfterTwoSeconds) {
  GameObject& statObject = engine.createObject("GameStat");
  // Made inactive before the component is added, so GameStat does not run its own start-up; the
  // test sets instance and killPanel by hand.
  statObject.setActive(false);
  GameStat::instance = Handle<GameStat>(&statObject.addComponent<GameStat>());
  GameObject& feed = engine.createObject("KillPanel");
  GameStat::instance->killPanel = Handle<GameObject>(&feed);
  KillBarUI& first = line(feed);
  EXPECT_EQ(first.killerText->text, "Player");
  EXPECT_EQ(first.killerText->color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(first.killedText->text, "Enemy 3");
  EXPECT_EQ(first.killedText->color, (Color{1, 0, 0, 1}));
  // A handle turns false once its object is destroyed, whereas the reference first must not be
  // used after that.
  Handle<GameObject> firstLine(&first.gameObject());
  runFor(1.0);
  Handle<GameObject> secondLine(&line(feed).gameObject());
  engine.setTimeScale(0.0f);
  runFor(5.0);  // game time stands still
  EXPECT_TRUE(feed.activeSelf());
  engine.setTimeScale(1.0f);
  // The first line has now lived 2.05 seconds of game time and the second 1.05, so only the first
  // is due. The five paused seconds count for neither.
  runFor(1.05);
  EXPECT_FALSE(firstLine);
  EXPECT_TRUE(secondLine);
  EXPECT_FALSE(feed.activeSelf());  // the first line to go hides the whole feed
  feed.setActive(true);             // the next kill shows it again
  runFor(1.0);
  EXPECT_FALSE(secondLine);  // the hidden line still went on time
}

TEST_F(KillBarUITest, WithoutAMatchObjectTheLineStillGoes) {
  GameObject& feed = engine.createObject("KillPanel");
  Handle<GameObject> bar(&line(feed).gameObject());
  // With no match object there is no killPanel to hide, so the line goes after its two seconds and
  // the feed stays active.
  runFor(2.05);
  EXPECT_FALSE(bar);
  EXPECT_TRUE(feed.activeSelf());
}

}  // namespace
}  // namespace iw::test
