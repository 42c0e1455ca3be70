#pragma once

#include "combat/Items.h"
#include "platform/geometry/Texture.h"
#include "platform/input/InputKey.h"
#include "platform/scene/Object.h"

/// The buttons that offer what is within the local player's reach.

namespace zd {

class Image;
class Label;

/// Presses the topmost prompt.
inline constexpr InputKey kReachKey = InputKey::F;

/// The row that offers one pickup.
class WeaponUITest final : public Component {
 public:
  void WhatisWeapon(const Item& item, Object& offered);
  void ButtonPressedTakeWeapon();

  Handle<Object> pickup;
  Handle<Label> nameWeapon, nameWeaponDes;
  Handle<Image> picture;
  TextureRef (*iconOf)(std::string_view tag) = nullptr;
};

/// Offers the loot box that was entered last.
class WeaponBoxUI final : public Component {
 public:
  void NameBox(Object& offered);
  void ButtonBoxPressed();
  /// Hides the prompt once somebody else has opened the box.
  void Update() override;

  Handle<Object> box;
  Handle<Label> WeaponBoxUITextType;
  Handle<Object> WeaponUIImage, AmmoUIImage;
};

/// Offers the door that was entered last.
class DoorStateUI final : public Component {
 public:
  void NameDoor(Object& offered);
  void ButtonDoorPressed();
  /// Follows the door, which somebody else may swing.
  void Update() override;

  Handle<Object> door;
  Handle<Label> DoorStateText;
};

}  // namespace zd
