#pragma once

#include <string>

#include "platform/scene/Handle.h"

namespace zd {

class Label;
class Object;

/// The parts of the match interface that several concerns share. Only the owner's copy has one; a widget that a
/// single concern uses is kept by that concern.
struct AvatarHud {
  /// Which attack buttons show.
  enum class ButtonSet { Fists, Gun, Axe, Grenade, Launcher };

  void ShowButtons(ButtonSet set) const;
  /// Widens the crosshair of a player on the move.
  void SpreadCrosshair(bool spread) const;
  /// Turns the crosshair red.
  void MarkTarget(bool onTarget) const;
  /// Shows the sprint button opaque and outlined while sprint is on.
  void LightSprintButton(bool lit) const;
  /// Writes the central banner, which may hold colour tags.
  void ShowBanner(std::string markup) const;

  // The roots.
  Handle<Object> CanvasWeaponsUI;            ///< Prompts for what is within reach.
  Handle<Object> CanvasWhatIHaveWeapons;     ///< Slots, items and building.
  Handle<Object> CanvasTextsAndBloodEffect;  ///< Counters, banner, health and the hurt overlay.
  Handle<Object> MiniMap;
  Handle<Object> JoyStickTool;  ///< The stick, the look field and the buttons under the thumbs.
  Handle<Object> ExitPanal;     ///< The settings panel.
  Handle<Object> SettingButtonn;

  // The buttons under the thumbs. Fire and fist exist twice: the first on the right, the second on the left.
  Handle<Object> Firejoystick, Firejoystick2;
  Handle<Object> handjoystick, handjoystick2;
  Handle<Object> Axejoystick, Grendlejoystick, RPGjoystick;
  Handle<Object> JumpPlayerinEarthButton1;
  Handle<Object> SpeeedButton, sprintGlow;  ///< The sprint button, and its outline.
  Handle<Object> State1UI, State2UI;        ///< Crouch and prone.
  Handle<Object> ScopeUI;

  Handle<Object> GunPoint;      ///< The crosshair.
  Handle<Object> ScopeEffect6;  ///< The view through either scope.
  Handle<Object> PanalAxe;      ///< Highlights the axe while it is in hand.
  Handle<Object> PanalRPG;      ///< Likewise the launcher.
  Handle<Object> ArrowPlayer;   ///< The player's mark on the maps.
  Handle<Label> countdown;      ///< The central banner.
};

}  // namespace zd
