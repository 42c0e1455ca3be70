/*
 * Tries the grab script and the night vision script in one bare scene. A crate is taken with the
 * left mouse button, carried before the camera and thrown with the right one. Then goggles are
 * picked up with a key, and night vision is switched on through the script's own flags.
 */
#include "prototypes/GrabKit.h"

#include "content/icons/Icons.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ImageEffects.h"
#include "playtest/scenarios/prototypes/Workshop.h"

namespace zd {

void PlayGrabKit(const Playtest& playtest) {
  Rig rig(std::make_shared<Catalog>(), playtest.rigOptions);
  Workshop shop(rig);
  auto& hands = shop.camera.Add<DragRigidbodyUse>();
  hands.playerCam = shop.camera.Get<Camera>();
  auto& reticle = shop.camera.Add<CrosshairGUI>();
  reticle.m_crosshairTexture = IconTexture(Icon::Plus);
  reticle.m_useTexture = IconTexture(Icon::Take);
  Object& crate =
      Workshop::MakeBlock(shop.scene.Create("Crate", {0, 0.5f, 2}).SetTag("Interact"), Vec3(1), Rgb(0xc39460));
  crate.Add<RigidBody>().mass = 0.1f;

  shop.camera.LookAt(crate.Position());
  shop.input.Press(InputKey::MouseLeft);
  rig.Run(0.2);
  // The camera looked down to take the crate and now looks level. From its place at (0, 2, 0) the
  // crate should follow to (0, 2, 3), three units ahead.
  shop.camera.SetRotation(kNoRotation);
  rig.Run(1);
  rig.Require(reticle.m_UseReticle && glm::distance(crate.Position(), Vec3(0, 2, 3)) < 0.2f,
              "the crate to hang in front of the camera");
  playtest.Stage(rig, "holding");
  // The left button is still down here, so the throw starts from a held crate. Both are released
  // only after a step has seen them together.
  shop.input.Press(InputKey::MouseRight);
  rig.Step();
  for (const InputKey key : {InputKey::MouseLeft, InputKey::MouseRight}) shop.input.Release(key);
  rig.Run(2);
  // The crate was held at z = 3, so it must fly at least four units. Lying on the floor, its
  // centre is at 0.5.
  rig.Require(crate.Position().z > 7 && crate.Position().y < 1, "the crate to be thrown and to fall");

  auto& vision = shop.camera.Add<NightVision>();
  vision.NightVisionLight = shop.camera.Add<Light>();
  shop.camera.Add<NoiseAndScratches>();
  shop.camera.Add<ColorCorrection>().white = Rgb(0x30ff40);
  // A handle, because using the goggles destroys them: it then tests as false, where a reference
  // would dangle.
  const Handle<Object> goggles = Workshop::MakeBlock(shop.scene.Create("Goggles", {0, 2, 2}), Vec3(0.5f), kBlack);
  goggles->Add<UseScript>().NightVisionScript = vision;
  shop.Strike(InputKey::E);
  rig.Run(1.1);
  rig.Require(vision.pickedVision && !goggles, "the goggles to be used up");
  vision.isOpenVision = vision.NightVisionAxis = true;
  rig.Run(0.2);
  rig.Require(shop.camera.Get<ColorCorrection>().IsEnabled(), "night vision to come on");
  playtest.Stage(rig, "night vision");
}

}  // namespace zd
