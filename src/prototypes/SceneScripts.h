#pragma once

#include "platform/net/NetworkComponent.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

/// Scripts that each try one thing on the objects of a scene.
namespace zd {

/// Hangs a damage number over the object tagged "Air" at every click.
class TeamNow2kok final : public Component {
 public:
  void Update() override;

  Template DamageNumber;
};

/// Scatters a crowd.
class Swabpai final : public Component {
 public:
  void Start() override;

  Template AI;
};

/// Moves its object to one of a list of places.
class Scriptforplayeruahmi final : public Component {
 public:
  void Start() override;

  std::vector<Handle<Object>> Cubes;
};

/// Destroys an object at the first collision.
class Gggg final : public Component {
 public:
  void OnCollisionEnter(const Collision&) override {
    if (All) All->Destroy();
  }

  Handle<Object> All;
};

/// Joins the meshes below its object into the object's own.
class TestCombine final : public Component {
 public:
  void Start() override;
};

/// Toggles for parts of the world.
class TestOnly final : public Component {
 public:
  void TreeButton() { Trees->SetActive(isTree = !isTree); }
  void TerrienButton() { Terrien->SetActive(isTerrien = !isTerrien); }
  void BuldingButton() { isBulding = !isBulding; }

  Handle<Object> Trees, Terrien;
  bool isTree = true, isTerrien = true, isBulding = true;
};

/// Shows ten numbers, and copies the last few towards the front.
class progect final : public Component {
 public:
  void buttonStarts();
  void Update() override;

  Handle<Label> show;
  Handle<InputField> input;

 private:
  std::array<int, 10> arrayOrignal{1, 4, 5, 7, 3, 9, 1, 8, 7, 3};
};

/// Keeps an object across scene loads.
class scripttt final : public Component {
 public:
  void Awake() override { scripto->KeepAcrossLoads(); }

  Handle<Object> scripto;
};

/// Copies its object's position into three fields.
class Victo final : public Component {
 public:
  void Update() override;

  float xxxx = 0, yyyy = 0, zzzz = 0;
};

/// Keeps the vector that a network call brings.
class Victhree final : public NetworkComponent {
 public:
  static constexpr Call<Vec3> SetMyVicoo{"SetMyVicoo", From::AnyMember};

  void Awake() override {
    View().On(SetMyVicoo, *this, [this](Vec3 vector) { vicID = vector; });
  }

  Vec3 vicID{0};
};

/// Remembers that it was pressed.
class PressedBu final : public Component {
 public:
  void Presssss() { IsPress = true; }

  bool IsPress = false;
};

/// Enters its object in the registry of characters.
class testooo final : public Component {
 public:
  void Start() override;
};

}  // namespace zd
