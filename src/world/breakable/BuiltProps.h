#pragma once

#include "platform/scene/Object.h"

/// The health of the wooden props that players build. Each `GetDamage` or `MathDamage` tells whether it has run out.
namespace zd {

/// A forward prop: one upright panel with a box collider.
class DamProp final : public Component {
 public:
  bool GetDamage(float damage);
  void DestoryThis();
  bool IsBroken() const { return broken_; }

  Handle<Object> Expotion;
  float health = 0.2f;

 private:
  void DisableBox();

  bool broken_ = false;
};

/// The main object of an up or square prop, which is hit through its pieces.
class DamMasPropTw final : public Component {
 public:
  bool GetDamage(float damage);
  void Destoryyy();
  bool IsBroken() const { return broken_; }

  Handle<Object> Expotion, Expotion2;
  float health = 0.3f;

 private:
  bool broken_ = false;
};

/// One piece of an up or square prop.
class DamagePropTwo final : public Component {
 public:
  bool MathDamage(float damage) { return Master->Get<DamMasPropTw>().GetDamage(damage); }
  const std::string& NameObject() const { return Master->Name(); }
  void Destorythis() { Master->Get<DamMasPropTw>().Destoryyy(); }

  Handle<Object> Master;
};

}  // namespace zd
