/*
 * Clears flag before deactivating, so an object shown again is not hidden a second time.
 */
#include "hud/DestroyFadeImage.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void DestroyFadeImage::update() {
  iw::Image* image = getComponent<iw::Image>();
  if (image && image->color.a <= 0.0f && flag) {
    flag = false;
    gameObject().setActive(false);
  }
}
