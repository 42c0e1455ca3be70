#pragma once

#include <map>
#include <optional>

#include "platform/scene/Client.h"

namespace zd {

class Input;
class PlayerSettingScriptNow;

/// Plays one client as a person does, with fingers on the screen: a hidden or covered control does not answer. Every
/// action returns at once and takes effect as frames run, so any number of players can act together.
class ScriptedPlayer final : public System {
 public:
  explicit ScriptedPlayer(Client& client);

  // The screen. Controls are named by their objects.
  /// Whether a shown text holds this one.
  bool Sees(std::string_view text) const;
  bool CanPress(std::string_view control) const { return PointOn(control).has_value(); }
  /// Fails the run if no such control can be pressed.
  void Tap(std::string_view control);
  /// Taps the control under a shown text that holds this one.
  void TapText(std::string_view text);
  void Hold(std::string_view control);
  void LetGo(std::string_view control);
  void Type(std::string text);

  // The match.
  bool HasAvatar() const;
  PlayerSettingScriptNow& Avatar() const;
  Vec3 Position() const;
  /// This client's copy of another player's avatar, if it has one.
  PlayerSettingScriptNow* CopyOf(const ScriptedPlayer& other) const;
  /// Holds the stick there; zero lets it go.
  void PushStick(Vec2 direction);
  /// Keeps turning until the crosshair is on the point.
  void AimAt(Vec3 point) {
    swipe_ = Vec2(0);
    aim_ = point;
  }
  /// Drags the view by the same screen pixels every frame, as a steady thumb does; zero lifts it.
  void Swipe(Vec2 pixelsPerFrame);
  bool IsOnTarget() const;
  /// Walks straight there, and stops within `reach`.
  void WalkTo(Vec3 point, float reach = 1.5f);
  bool IsWalking() const { return goal_.has_value(); }
  /// Ends all walking and aiming.
  void Rest();
  /// Stage direction, which no player can do: puts the avatar somewhere, facing a point.
  void Place(Vec3 position, std::optional<Vec3> facing = {});

  void Run(Phase phase) override;

  Client& client;

 private:
  std::optional<Vec2> PointOn(std::string_view control) const;
  Vec2 RequirePointOn(std::string_view control) const;
  void TapAt(Vec2 point);
  /// How far the view must still turn right and tilt down.
  Vec2 AimError(Vec3 point) const;
  void Drag(Vec2 pixels);
  void Walk();
  void WorkStick();

  Input& input_;
  std::map<std::string, int, std::less<>> fingerOn_;
  int nextFinger_;
  std::optional<Vec3> aim_, goal_;
  Vec2 swipe_{0};
  float reach_ = 0;
  Vec2 stick_{0};
  bool thumbOnStick_ = false;
  std::optional<Vec2> lookFinger_;
};

inline ScriptedPlayer& PlayerOf(Client& client) { return client.Get<ScriptedPlayer>(); }

}  // namespace zd
