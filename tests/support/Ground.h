#pragma once
// Level ground for tests whose characters walk: characters fall under gravity, so they need
// something to stand on.
namespace iw {
class BoxCollider;
class Engine;
}  // namespace iw

namespace iw::test {

// A static box 400 m across whose top is the plane y = 0.
BoxCollider& addGround(Engine& engine);

}  // namespace iw::test
