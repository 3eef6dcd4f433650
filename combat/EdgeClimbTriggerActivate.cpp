/*
 * Enables a collider on contact; nothing here disables it again.
 */
#include "combat/EdgeClimbTriggerActivate.h"

void EdgeClimbTriggerActivate::onTriggerEnter(iw::Collider&) {
  if (triggerToActivate) triggerToActivate->setEnabled(true);
}
