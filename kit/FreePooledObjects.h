#pragma once
// What a pickup does with the pooled things stuck in it before it goes, so they outlive it: every
// bullet mark (Decal) below it, inactive ones included, goes back to the object pool; every arrow
// below it is set free to fall (Arrow::release).
namespace iw {
class GameObject;
}

namespace iw::kit {

void freePooledObjects(GameObject& pickup);

}  // namespace iw::kit
