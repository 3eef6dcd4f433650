#pragma once
// What a computer-controlled fighter perceives (on its root, next to its CharacterDamage): enemies
// inside its view cone (`viewAngle` across, level) within `sightRange` whose chest a ray from its
// eyes reaches with nothing else in the way; the noises of shots and blasts (NoiseReports.h) within
// `hearingRadius` times their loudness; the hits it takes, which tell where the shot came from however
// far; and a memory of where each enemy was last seen or heard, and when. It also carries the
// fighter's skill: its reaction time, the spread of its shots and its aggression, which the brain and
// ShotRay::cone read.
//
// Cost. A fighter looks every `lookInterval` seconds, at a phase of its own, so a crowd's looks are
// spread over the frames; a look costs one cheap distance-and-angle test per live enemy (the
// registry's table of places), at most kAttention sight rays (the nearest enemies inside the cone)
// and at most kHearing noises made out of those made since the last look, the latest first. The
// memory holds kMemory enemies; nothing allocates after start.
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/scene/FieldCodecs.h"
#include "kit/CharacterDamage.h"
#include "kit/FighterRegistry.h"

namespace iw::kit {

class PlayerCharacter;

class FighterSenses : public Behaviour {
 public:
  static constexpr std::size_t kAttention = 3;  // sight rays a look casts at most
  static constexpr std::size_t kHearing = 4;    // noises a look makes out at most, the latest first
  static constexpr std::size_t kMemory = 8;     // enemies remembered at once; the stalest gives way

  float viewAngle = 120.0f;     // degrees across the view cone
  float sightRange = 40.0f;     // metres
  float hearingRadius = 35.0f;  // metres a gunshot carries to this fighter; a louder noise carries farther
  float eyeHeight = 1.6f;       // above the fighter's position
  float chestHeight = 1.2f;     // above a figure's position: where sight rays aim
  float lookInterval = 0.25f;   // seconds of game time between looks
  float memoryTime = 20.0f;     // seconds an enemy's last known place is kept
  // Skill, which a map raises with its level.
  float reactionTime = 0.4f;  // seconds an enemy must have been in sight before it is engaged
  float spread = 1.5f;        // half angle in degrees of the fighter's shots at point blank (ShotRay::cone)
  float aggression = 0.5f;    // 0 to 1: how readily the fighter presses on rather than takes cover
  Handle<FighterRegistry> registry;
  Handle<PlayerCharacter> player;

  struct Contact {
    static constexpr double kNever = -std::numeric_limits<double>::infinity();
    Handle<GameObject> who;
    Vector3 position{0.0f};  // where it was last seen or heard
    double seenAt = kNever;
    double heardAt = kNever;
    double sightedSince = kNever;  // when the current sighting began
    bool inSight = false;          // as of the last look
    double knownAt() const { return seenAt > heardAt ? seenAt : heardAt; }
  };
  struct Noise {
    Vector3 position{0.0f};
    double time = Contact::kNever;
  };

  void start() override;
  void update() override;

  // Raises the template's skill for a harder level: at `grade` 1 (the hardest) the reaction time and
  // the spread are cut by 30 % and 30 % of the way left to full aggression is gone; 0 leaves them be.
  void train(float grade);
  // Looks and listens now (the schedule calls it; tests and benchmarks may too).
  void look();
  // Whether `figure` is inside the cone and range and in the line of sight, now.
  bool sees(const GameObject& figure) const;
  bool inCone(Vector3 point) const;
  Vector3 eye() const;
  bool isEnemy(const GameObject& figure) const;

  // The remembered enemies, in no particular order.
  const std::vector<Contact>& contacts() const { return contacts_; }
  const Contact* contact(const GameObject& figure) const;
  // The nearest enemy in sight that has been in sight for the reaction time: the one to shoot at.
  const Contact* target() const;
  // The enemy known most recently (seen or heard): where to hunt.
  const Contact* latest() const;
  // The latest noise heard (from an enemy or of unknown making, as a blast), while remembered.
  std::optional<Noise> heard() const;
  // The level direction from the fighter towards that noise: where to turn.
  std::optional<Vector3> heardDirection() const;
  // Game time of the latest hit the fighter took (as of the last look); Contact::kNever before any.
  double hurtAt() const { return hurtAt_; }

  static void reflect(FieldList<FighterSenses>& f);

 private:
  // Where and how the fighter looks, worked out once per look.
  struct View {
    Vector3 eye{0.0f};
    Vector3 here{0.0f};
    Vector3 forward{0.0f};  // level and of unit length; zero looking straight up or down
    float cosHalfAngle = 1.0f;
  };
  struct Candidate {
    GameObject* figure = nullptr;
    Vector3 point{0.0f};
    float distance = 0.0f;
  };
  void listen();
  void feelHits();
  void see(double now);
  View view() const;
  static bool inCone(const View& view, Vector3 point);
  void consider(const View& view, GameObject& figure, Vector3 position, std::array<Candidate, kAttention>& nearest,
                std::size_t& count) const;
  bool clearLine(Vector3 from, Vector3 to, const GameObject& figure) const;
  Contact& remember(GameObject& figure);
  int side() const;

  Handle<CharacterDamage> self_;
  std::vector<Contact> contacts_;
  Noise heard_;
  std::uint64_t nextNoise_ = 0;
  std::size_t hitsFelt_ = 0;
  double hurtAt_ = Contact::kNever;
  double nextLook_ = 0.0;
  double lastLook_ = Contact::kNever;
};

}  // namespace iw::kit
