#pragma once

#include "platform/scene/Object.h"
#include "protocol/Rooms.h"

namespace zd {

class ChangeClothesAndOther;

/// The registry of a match: every avatar copy and bot on this client, in the order they came.
class CenterPlayersInMatchScript final : public Component {
 public:
  void AddNewPlayer(Object& character) { PlayersMatch.emplace_back(character); }

  /// Counts again those still in the match.
  void SeeNumberAll();
  /// The last count, which may be three seconds old.
  int GetAllPlayer() const { return alive_; }
  int SeeMyTeam(std::string_view tag) const { return std::ssize(GetGameObjectTeamTag(tag)); }
  std::vector<Object*> GetGameObjectTeamTag(std::string_view tag) const;
  /// The character with that view id, or of that name; null if there is none.
  Object* FindByView(ViewId id) const;
  Object* FindByName(std::string_view name) const;

  // Team colours, on this client only.
  void AddToFriendBlue(int team, ViewId ownView) const;
  void RemoveFriendBlue(int team, ViewId ownView) const;
  void AddToEnimeisRed(int team) const;
  void AddToEnimeisOregnal(int team) const;

  /// Hands the camera to the first living team-mate, and lights him.
  void ShowAnyFriend(std::string_view tag, ViewId skippedView, int mapNumber) const;
  /// Hands the camera to the first living player.
  void ShowAnyPlayer() const;

  void Start() override;

  /// Never shortened: a character that is gone reads as empty.
  std::vector<Handle<Object>> PlayersMatch;

 private:
  Object* FindFirst(const std::function<bool(Object&)>& matches) const;
  void Colour(int team, ViewId skippedView, void (ChangeClothesAndOther::*paint)()) const;

  int alive_ = 0;
};

}  // namespace zd
