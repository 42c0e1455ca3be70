#pragma once

#include "combat/Contacts.h"
#include "combat/Damage.h"
#include "combat/Hits.h"
#include "combat/Inventory.h"
#include "combat/Knockdown.h"
#include "combat/Medicine.h"
#include "combat/Revive.h"
#include "common/Calls.h"
#include "match/Drop.h"
#include "match/Population.h"
#include "match/Presence.h"
#include "match/Results.h"
#include "match/Squad.h"
#include "match/SquadDisplay.h"
#include "match/StartCount.h"
#include "match/hunters/HuntersEnd.h"
#include "match/hunters/HuntersRounds.h"
#include "match/hunters/HuntersStart.h"
#include "match/zone/Zone.h"
#include "platform/animation/Animator.h"
#include "platform/net/NetworkComponent.h"
#include "player/AvatarHud.h"
#include "player/Gunfire.h"
#include "player/Melee.h"
#include "player/Settings.h"
#include "player/Stance.h"
#include "player/Throwing.h"
#include "world/bots/BotWaves.h"
#include "world/building/Building.h"

namespace zd {

class AnPlayer;
class CenterPlayersInMatchScript;
class CubeForCamera;
class FxMandid;
struct RayHit;
class StateControlScript;

/// A player's avatar: its network address, its health, and the order of its set-up and frame steps. Every client
/// holds a copy; only the owner's reads input and decides. Each concern is one of the members below.
class PlayerSettingScriptNow final : public NetworkComponent {
 public:
  /// The action buttons that are held in this frame.
  struct HeldButtons {
    bool FireAxis = false, FireAxis2 = false;
    bool HandAxis = false, HandAxis2 = false;
    bool AxeAxis = false, RPGAxis = false, GrendAxis = false;
  };

  /// In the names of the avatar's templates, and so of each copy until it takes its owner's name.
  static constexpr std::string_view kTemplateMarker = "testOK24Test";

  bool IsMine() const { return isMine_; }

  /// Tells every copy, this one included, how the avatar looks now.
  template <class... Args>
  void SendLook(const Call<int, Args...>& call, const std::type_identity_t<Args>&... args) {
    View().Send(call, To::All, View().Id(), args...);
  }
  void SendOutfit();
  /// Lets go of the stick and the action buttons, whatever the fingers do.
  void ReleaseControls();
  /// Ends the sprint, and the stride of the animation.
  void StopStride();
  /// What lies under the owner's crosshair, within `length` of a point `start` ahead of the camera.
  std::optional<RayHit> LineOfSight(float length, float start = 0) const;
  /// Writes the central banner and clears it after `seconds`, by the timer of that name.
  void FlashBanner(std::string markup, float seconds, std::string_view clearer = "Stopcountdown");

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(Object& trigger) override;
  void OnTriggerExit(Object& trigger) override;

  // Set by the template.
  bool IsHuntersMode = false;
  Template Interface;                ///< Built as a child of the owner's copy only.
  Handle<CubeForCamera> camerawork;  ///< The follow camera's anchor.

  // Found at set-up.
  Handle<Animator> animator;
  Handle<CenterPlayersInMatchScript> CenterAllPlayer;
  Handle<AnPlayer> AnimPlayer;
  Handle<FxMandid> fxManeger;      ///< The effects relay, which a scene may lack.
  Handle<Object> CameraOregnal;    ///< The main camera; on the owner's copy only.
  Handle<StateControlScript> SCS;  ///< Likewise, in battle royale.

  std::string NameObject;  ///< The owner's nickname, which is also the object's name.
  float Health = 1;        ///< Knocked down at 0, eliminated at -0.5. The owner streams it.
  bool Iscontrol = false;  ///< The player may act.
  HeldButtons held;

  AvatarHud hud;
  Stance stance{*this};
  Settings settings{*this};
  Gunfire gunfire{*this};

  Melee melee{*this};
  Throwing throwing{*this};
  Inventory inventory{*this};
  Medicine medicine{*this};
  Contacts contacts{*this};
  Hits hits{*this};
  Damage damage{*this};
  Knockdown knockdown{*this};
  Revive revive{*this};
  Building building{*this};
  BotWaves botWaves{*this};

  StartCount startCount{*this};
  Drop drop{*this};
  Zone zone{*this};
  Population population{*this};
  Presence presence{*this};
  Squad squad{*this};
  SquadDisplay squadDisplay{*this};
  Results results{*this};
  HuntersStart huntersStart{*this};
  HuntersRounds huntersRounds{*this};
  HuntersEnd huntersEnd{*this};

 private:
  void TakeName();
  void SetUpOwner();
  void SetUpBattleRoyale();
  void SetUpMatch();
  void Every4Sec();
  void SetUpHunters();
  void StepBattleRoyale();
  void StepHunters();
  void StepCountdowns();

  bool isMine_ = false;
};

}  // namespace zd
