#include "kit/FreePooledObjects.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "kit/Arrow.h"
#include "kit/Decal.h"

namespace iw::kit {

namespace {
// The components of type T on the pickup's descendants (not on the pickup itself), inactive included.
template <class T>
std::vector<Handle<T>> below(const GameObject& pickup) {
  std::vector<Handle<T>> found;
  for (Transform* child : pickup.transform().children()) {
    for (T* component : child->gameObject().getComponentsInChildren<T>(true)) found.emplace_back(component);
  }
  return found;
}
}  // namespace

void freePooledObjects(GameObject& pickup) {
  // Both lists are taken before anything moves: freeing one changes the tree the others sit in.
  std::vector<Handle<Decal>> decals = below<Decal>(pickup);
  std::vector<Handle<Arrow>> arrows = below<Arrow>(pickup);
  for (const Handle<Decal>& decal : decals) {
    if (decal && decal->stuckIn(pickup)) decal->returnToPool();
  }
  for (const Handle<Arrow>& arrow : arrows) {
    if (arrow) arrow->release();
  }
}

}  // namespace iw::kit
