#pragma once

#include <string>

#include "platform/render/Material.h"
#include "platform/scene/Object.h"

namespace zd {

class BoxCollider;
class ChangeBodyMat;
class CharacterController;
class Mannequin;
class ParticleSystem;
class SoundsSrcipt;

/// A character's looks on every client: its outfit, the knocked-down chicken, the zip-line hook and team colours.
class ChangeClothesAndOther final : public Component {
 public:
  void ChangeClothespls(int outfit);
  /// Knocked down: the chicken appears once the figure has fallen.
  void ChickenPls();
  /// Eliminated: nothing is left to see, hit or walk into.
  void HideChicNow();
  /// Revived. The outfit comes back with the next `ChangeClothespls`.
  void ReturnHuman();
  void HandleZipLine();
  void HideZipLine();
  void SetTag(std::string tag);
  void TurnOnSpotLight() { SpotLight->SetActive(true); }
  void TurnOffSpotLight() { SpotLight->SetActive(false); }

  // Team colours, on this client only.
  void AddToFriendBluee();
  void RemoveFriendBluee();
  void AddToEnimeisRedd();
  void AddToEnimeisOregnall();

  int LevelPlayer = 1;  ///< For the Vorezod Ured team panel.

  Handle<Mannequin> body;  ///< Its object is active while the outfit and its mask show.
  Handle<Object> Chicken;
  Handle<Object> ScarOb;  ///< Takes the team colours even while hidden.
  Handle<Object> SpotLight;
  Handle<Object> ZipLineMagnatic;  ///< The hook.
  Handle<Object> HurtObject;       ///< The revive zone; may be empty.
  Handle<ParticleSystem> ChicEffect, KillChicEffect;
  Handle<BoxCollider> BoxPlayer;                      ///< May be empty.
  Handle<CharacterController> Charchercontrolplayer;  ///< May be empty.
  Handle<SoundsSrcipt> SoundsManager;
  MaterialRef BlueFriends;

 private:
  void ChicNow();
  void DropZipLine();
  void ShowBody(bool shown);
  void ShowHook(bool shown);
  std::vector<ChangeBodyMat*> TeamColoured() const;
};

}  // namespace zd
