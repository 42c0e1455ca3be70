#pragma once

#include "platform/math/Color.h"
#include "player/presentation/Mannequin.h"

namespace zd {

/// The recipe of an outfit.
struct Costume {
  enum class Hair { Bald, Short, Long, Ponytail, Bunches, Mohawk, Afro, Bearded };
  enum class Hat {
    None,
    Cap,
    Beanie,
    Brimmed,
    Topper,
    Toque,
    Crown,
    Horned,
    Pointed,
    Tricorn,
    Band,
    Hood,
    Ears,
    Aerial
  };
  enum class Mask { None, Shades, Bandit, Scarf, Patch, Visor, Gas, Skull, Clown, Muzzle, Pumpkin, Frog };
  enum class Top { Plain, Stripes, Jacket, Suit, Vest, Dungarees, Emblem, Sash, Ribs, Belly };
  enum class Cut { Long, Tee, Summer, Skirt, Cape, Tail };

  Color skin;
  Hair hair;
  Color hairColor;
  Top top;
  Cut cut;
  Color shirt, trim, trousers, shoes;
  Hat hat = Hat::None;
  Color hatColor = kWhite;
  Mask mask = Mask::None;
  Color maskColor = kWhite;
};

Outfit Tailor(const Costume& costume);
/// The head with its face, hair and hat, and its mask, if any. The origin of both is at the neck.
MeshRef HeadMesh(const Costume& costume);
MeshRef MaskMesh(const Costume& costume);

}  // namespace zd
