/*
 * Attaches a crowd of small scripts to objects in one shared scene and checks the few effects that
 * can be seen from outside. Attach gives each script its own place, and four functions then cover
 * movement, cameras and labels, scene scripts, and services. They run in turn on the same
 * Workshop, so objects, labels and input left by one are still there for the next.
 */
#include "common/Tags.h"
#include "platform/device/Device.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/MeshRenderer.h"
#include "player/CenterPlayersInMatchScript.h"
#include "playtest/scenarios/prototypes/Workshop.h"
#include "prototypes/BigWallSc.h"
#include "prototypes/Inert.h"
#include "prototypes/KeyBindings.h"
#include "prototypes/Movers.h"
#include "prototypes/Overlays.h"
#include "prototypes/SceneScripts.h"
#include "prototypes/ServiceScripts.h"

namespace zd {
namespace {

// Ball has a body and falls, while Mark is an empty object that serves only to be counted. Their
// copies are looked up by these names with "(Clone)" added.
const Template kBall{"Ball", [](Object& root) { Workshop::MakeBlock(root, Vec3(0.5f), kWhite).Add<RigidBody>(); }};
const Template kMark{"Mark", [](Object&) {}};

/// Puts a script on an object of its own, clear of the others.
template <class Script>
Script& Attach(Workshop& shop) {
  // The count is taken before the new object exists, so the scripts stand at x = 0, -3, -6 and so
  // on. Objects made here must keep the name "Script", or they would pile up in one place.
  Object& object = shop.scene.Create("Script", {-3.0f * shop.scene.Named("Script").size(), 1, 20});
  Workshop::Animate(object);
  return object.Add<Script>();
}

// The fold over the comma runs from left to right, so scripts are attached in the order in which
// they are listed.
template <class... Scripts>
void AttachAll(Workshop& shop) {
  (Attach<Scripts>(shop), ...);
}

void TryMovers(Workshop& shop) {
  auto& character = Attach<MoveNewCharTest>(shop);
  character.Self().Add<CharacterController>();
  character.Grendle = kBall;
  character.LocaGrendle = character.Self().AddChild("Hand", {0, 5, 2});
  const auto& walker = Attach<MovePlayer>(shop);
  Attach<AICubeControl>(shop).Self().Add<CharacterController>();
  auto& machine = Attach<movemacing>(shop);
  machine.prop = machine.prop2 = machine.Self().AddChild("Rotor");
  Attach<scriptTestWeapon>(shop).bullett = kMark;
  auto& thrower = Attach<Testeuler>(shop);
  thrower.GrendleIbject = kBall;
  // Throws one ball by a direct call. The other of the two counted below has to come from the
  // character, the only other holder of kBall here.
  thrower.Whroww();
  auto& flincher = Attach<Testhart>(shop);
  flincher.Neck = flincher.Self().AddChild("Neck");
  flincher.Shoot = true;

  for (const InputKey key : {InputKey::G, InputKey::C, InputKey::Space}) shop.Strike(key);
  for (const InputKey key : {InputKey::W, InputKey::MouseLeft}) shop.input.Press(key);
  shop.rig.Run(1.5);
  // Attach put both at z = 20, so each must walk more than ten units.
  shop.rig.Require(character.Self().Position().z > 30 && walker.Self().Position().z > 30,
                   "both keyboard characters to walk");
  shop.rig.Require(shop.scene.Named("Ball(Clone)").size() == 2 && shop.scene.Find("Mark(Clone)"),
                   "two throws and some shots");
  // The input is shared with the functions that follow, and a key left down would go on driving
  // the characters.
  for (const InputKey key : {InputKey::W, InputKey::MouseLeft}) shop.input.Release(key);
}

void TryOverlays(Workshop& shop) {
  Object& subject = shop.scene.Create("name Ann", {5, 0, 40}).SetTag(tags::kBot);
  const Label& rate = *(Attach<MoveMove>(shop).Fps = shop.AddLabel());
  Attach<GetInfo>(shop);
  Attach<TextInworld_Test_Only>(shop).Player1_yellow = shop.AddLabel().Self();
  Attach<testonlypleaseDeleteMe>(shop).Rt = shop.AddLabel().Self();
  auto& spectator = Attach<CameraSpector>(shop);
  spectator.CameraPlayerspec = spectator.Self();
  spectator.FriendList = {"Ann"};
  spectator.gowhere = 7;
  spectator.WhatplayerSpec(true);
  auto& orbit = Attach<CameroColoo>(shop);
  auto& fixed = Attach<CameraPlayerScript>(shop);
  orbit.target = fixed.Player = fixed.spine = subject;
  shop.rig.Run(3);
  // Either text will do, as a measured rate can fall just short of 50.
  shop.rig.Require(rate.text == "50 fps" || rate.text == "49 fps", "the frame rate to show");
  for (const Object* rig : {&spectator.Self(), &orbit.Self(), &fixed.Self()}) {
    // The cameras start at z = 20 and the subject stands at z = 40, so none of them passes without
    // moving.
    shop.rig.Require(glm::distance(rig->Position(), subject.Position()) < 6, "every camera to reach its subject");
  }
}

void TrySceneScripts(Workshop& shop) {
  Scene& scene = shop.scene;
  const auto& registry = scene.Create("Air").SetTag("Air").Add<CenterPlayersInMatchScript>();
  Attach<TeamNow2kok>(shop).DamageNumber = kMark;
  // Borrows Mark's empty builder under another name, so that the crowd can be counted apart from
  // the marks.
  Attach<Swabpai>(shop).AI = {"Crowd", kMark.build};
  Attach<Scriptforplayeruahmi>(shop).Cubes.assign(29, shop.camera);
  // The ball drops from a height of 2 onto the floor, and that collision is to destroy the victim.
  // The handle shows it by becoming empty.
  const Handle<Object> victim = scene.Instantiate(kBall, {9, 2, 9}).Add<Gggg>().All = scene.Create("Victim");
  Object& whole = Workshop::MakeBlock(Attach<TestCombine>(shop).Self(), Vec3(1), kWhite);
  Workshop::MakeBlock(whole.AddChild("Part", kUp), Vec3(1), kWhite);
  auto& toggles = Attach<TestOnly>(shop);
  toggles.Trees = toggles.Terrien = scene.Create("Trees");
  toggles.TreeButton();
  auto& numbers = Attach<progect>(shop);
  numbers.show = shop.AddLabel();
  numbers.input = scene.Create("Input").Add<InputField>();
  // The typed 2 is how many numbers move from the end of the list to its front, which puts 1,7
  // first in the text checked below.
  numbers.input->Insert("2");
  numbers.buttonStarts();
  scene.Build([&] {
    Attach<scripttt>(shop).scripto = toggles.Trees;
    Attach<Victhree>(shop).Self().Add<NetworkView>(1);
    auto& mirror = Attach<KeyMIrror>(shop);
    mirror.TextOri = numbers.show;
    mirror.TextDest = shop.AddLabel();
  });
  Attach<PressedBu>(shop).Presssss();
  auto& walls = Attach<BigWallSc>(shop);
  for (const float x : {-2.0f, 2.0f}) {
    Object& wall = walls.Self().AddChild("Wall", {x, 0, 0});
    // Starts disabled, or the check that EnableWallBox made the walls solid would pass without it.
    wall.Add<BoxCollider>().SetEnabled(false);
    walls.Walls.push_back(wall);
  }
  walls.EnableWallBox();
  // These need no fields set by hand. They run along for the six seconds below, beside the scripts
  // whose effects are checked.
  AttachAll<Victo, testooo, CameraScri, PlayerManager2, gravityChar, MinimapScriptforarrow, TestindexNum, LookHead,
            AnalyticsController, mycamera, CameraWorks, PlayerAnimatorManager, Hhhhhhhh, Testonlyyyy, TestCullinggGroup,
            MaterialType>(shop);
  shop.Strike(InputKey::MouseLeft);
  shop.rig.Run(6);
  shop.rig.Require(numbers.show->text == "[ 1,7,3,7,3,9,1,8,7,3, ]", "the last two numbers at the front");
  shop.rig.Require(scene.Named("Crowd(Clone)").size() == 101 && !victim && registry.PlayersMatch.size() == 1,
                   "the crowd, the collision and the entry");
  // Each block is one unit high and the part sits one unit above the whole, so the joined mesh
  // reaches from -0.5 to 1.5.
  shop.rig.Require(whole.Get<MeshRenderer>().mesh->bounds.Size().y == 2, "one mesh of two blocks");
  shop.rig.Require(
      std::ranges::all_of(walls.Walls, [](const Handle<Object>& wall) { return wall->Get<BoxCollider>().IsEnabled(); }),
      "both walls made solid");
}

void TryServices(Workshop& shop) {
  auto& adverts = Attach<AdTestOnly>(shop);
  adverts.InfoTextt = shop.AddLabel();
  adverts.Startnow();
  AttachAll<ZelpharTring, TestDuun>(shop);
  // Both lines are expected from these services and must be allowed before the run that logs them.
  for (const char* line : {"Start Download", "404"}) shop.rig.AllowErrors(line);
  const auto folder = Attach<Fid>(shop).folder = std::filesystem::temp_directory_path();
  shop.rig.Run(3);
  // Cleans up the temporary folder before the checks, so that a failing check leaves nothing
  // behind. Removing a file that does not exist is no error.
  std::filesystem::remove(folder / (shop.client.Get<Device>().appIdentifier + "tees"));
  shop.rig.Require(adverts.InfoTextt->text == "Ad Loaded!!!" && shop.client.Get<Device>().restartsRequested == 1,
                   "an advert and a restart");
  shop.rig.Require(shop.rig.Web().TimesAsked("zelphartry") == 1 && shop.rig.Web().TimesAsked("main.obb") == 1,
                   "both web requests");
}

}  // namespace

void PlaySmallScripts(const Playtest& playtest) {
  Rig rig(std::make_shared<Catalog>(), playtest.rigOptions);
  Workshop shop(rig);
  // One Workshop serves all four, so the spacing in Attach goes on from one function to the next.
  for (const auto attempt : {TryMovers, TryOverlays, TrySceneScripts, TryServices}) attempt(shop);
  playtest.Stage(rig, "small scripts");
}

}  // namespace zd
