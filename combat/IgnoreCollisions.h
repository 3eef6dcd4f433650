#pragma once
// Keeps two object trees from meeting in the physics: every collider of `a` and its descendants
// (inactive ones included) stops meeting every collider of `b` and its descendants. With
// `triggersOfA` false, a's triggers still meet b, so b can keep walking into them.
namespace iw {
class GameObject;
}

void ignoreCollisions(iw::GameObject& a, iw::GameObject& b, bool triggersOfA = true);
