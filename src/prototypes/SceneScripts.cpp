/*
 * Runs small scene experiments: spawning copies, placing an object, merging meshes, shifting
 * numbers in an array and registering a character. Most act once in Start(), while the click, the
 * number display and the position copy are handled in Update().
 */
#include "prototypes/SceneScripts.h"

#include <charconv>

#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "player/CenterPlayersInMatchScript.h"

namespace zd {

void TeamNow2kok::Update() {
  if (!GetClient().Get<Input>().WasPressed(InputKey::MouseLeft)) return;
  if (Object* air = GetScene().FindWithTag("Air"))
    GetScene().Instantiate(DamageNumber, *air).SetLocalPosition({0, 5.3f, 0});
}

void Swabpai::Start() {
  Random& random = GetClient().random;
  for (int i = 0; i < 101; ++i)
    GetScene().Instantiate(AI, {random.Float(-613, -243.3f), 264, random.Float(226.1f, 603.9f)});
}

void Scriptforplayeruahmi::Start() {
  const int place = GetClient().random.Int(1, 28);
  // A draw past the end of the list leaves the object where it is: with 10 cubes, a 12 does
  // nothing.
  if (place < std::ssize(Cubes)) Self().SetLocalPosition(Cubes[place]->LocalPosition());
}

void TestCombine::Start() {
  std::vector<const MeshRenderer*> parts;
  GetScene().ForEach<MeshRenderer>([&](const MeshRenderer& part) {
    if (part.mesh && part.Self().IsWithin(Self())) parts.push_back(&part);
  });
  Self().Get<MeshRenderer>().mesh = CombineMeshes(parts, Self());
  // The joined mesh now shows these parts, so their objects are switched off, except this one,
  // which carries it.
  for (const MeshRenderer* part : parts) part->Self().SetActive(&part->Self() == &Self());
}

void progect::buttonStarts() {
  const std::string& typed = input->text;
  const int last = std::ssize(arrayOrignal) - 1;
  int count = 0;
  const auto parsed = std::from_chars(typed.data(), typed.data() + typed.size(), count);
  // The whole text must be a number no greater than 9, so "3x" is refused. An empty field leaves
  // count at 0, and the loop does not run.
  if (parsed.ptr != typed.data() + typed.size() || count > last) return;
  // With count 3 on the initial numbers, entries 9, 8 and 7 go to 3, 2 and 1, giving 1, 8, 7, 3,
  // 3, 9, 1, 8, 7, 3. Entry 0 is never written.
  for (int j = count; j >= 1; --j) arrayOrignal[j] = arrayOrignal[last - count + j];
}

void progect::Update() { show->text = fmt::format("[ {}, ]", fmt::join(arrayOrignal, ",")); }

void Victo::Update() {
  xxxx = Self().Position().x;
  yyyy = Self().Position().y;
  zzzz = Self().Position().z;
}

void testooo::Start() {
  if (auto* registry = GetScene().FindFirst<CenterPlayersInMatchScript>()) registry->AddNewPlayer(Self());
}

}  // namespace zd
