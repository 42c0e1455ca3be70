#pragma once

#include "platform/geometry/Texture.h"

namespace zd {

/// The pictograms of the interface. All but the coin are white, to be tinted.
// clang-format off
enum class Icon {
  Fire, Fist, Axe, Jump, Sprint, Crouch, Prone, Stand, Dance, Scope, Reload, Grenade, Rocket, Medicine, Wood, Hammer,
  Wall, Stairs, Floor, Door, ZipLine, Map, Gear, Bag, Helmet, Ammo, Skull, Heart, Person, Friends, Chat, Send, Coin,
  Star, Trophy, Crown, Shop, Shirt, Chart, Globe, Plane, Parachute, Close, Tick, Plus, ArrowUp, ArrowDown, ArrowLeft,
  ArrowRight, Pointer, Play, More, Take, Exit, Eye, Lamp, Lock, Timer, Help, Spinner,
  Count
};
// clang-format on

/// Painted at first use and shared by every client.
const TextureRef& IconTexture(Icon icon);

}  // namespace zd
