/*
 * Does its work once in awake, and nothing without a captain.
 */
#include "match/SquadMemberSetter.h"

void SquadMemberSetter::awake() {
  if (captain) captain->setFollowers(squadMembers);
}
