#pragma once

#include <string>

#include "platform/scene/Handle.h"
#include "player/AvatarPart.h"

namespace zd {

class Label;
class Object;

/// The shooter's side of a hit: it decides from its own copy of the target's health, announces, scores and sends.
class Hits : public AvatarPart {
 public:
  using AvatarPart::AvatarPart;

  /// Whether this is a player or bot whom this player may hurt.
  bool IsEnemy(const Object& target) const;
  /// Lands one hit of any weapon. Anything but an enemy comes to no harm.
  void Strike(const Object& target);
  /// Writes the notice line for a few seconds.
  void ShowNotice(std::string markup);

  float damagee = 0.4f;  ///< Of one hit.
  /// The last victims announced. A victim's health is slow to arrive, so the same hit seems to land several times.
  /// They start as texts that no avatar is named, so the first of each is announced.
  std::string IsKnockoutBefore = "kkkkkkkkkkkkkamfol", IsKillBefo = "kkkkAdoamfol";

  Handle<Object> ElitmedKnockDown;
  Handle<Label> TextElitmedKnockDown;

 private:
  /// True if it announced a kill.
  bool Announce(const std::string& victim, float health);
  void ScoreKill(const std::string& shownName);
};

}  // namespace zd
