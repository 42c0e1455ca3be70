/*
 * Renders small scenes offscreen and judges them by the colours of chosen pixels. A shared fixture
 * sets up a floor, a block, a sun and a camera; tests change these, capture a frame and look at
 * the pixel where a point of the world lands. Several tests capture the same still scene a number
 * of times before changing it, so that anything kept from earlier frames has to be renewed. The
 * tables of changes feed two parameterised tests, one for a chart drawn by a second camera and one
 * for shadows.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/geometry/MeshBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Quality.h"
#include "platform/render/Screen.h"
#include "platform/render/Terrain.h"
#include "platform/render/gl/Offscreen.h"
#include "platform/scene/Client.h"
#include "platform/text/Arabic.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace zd {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
/// Points of the floor on either side of the block, under the sun of the pictures below.
constexpr Vec3 kInShadow{4, 0, 0};
constexpr Vec3 kInSun{-6, 0, 0};

/// A grey floor with a red block on it, under a sun that throws the block's shadow to the right.
class Picture : public testing::Test {
 protected:
  Picture() {
    client.Get<Screen>().size = {320, 180};
    client.scene.Create("Floor").Add<MeshRenderer>(
        MeshBuilder().Paint(Rgb(0x909090)).Box({0, -1, 0}, {4000, 2, 4000}).Build());
  }

  /// The colour that the screen shows at a point of the world.
  Color ColorAt(Vec3 point) {
    // Each call draws a new frame, so calling this repeatedly is also how tests let a scene stand
    // still.
    const Texture picture = offscreen.Capture(client);
    const Vec3 pixel = camera.WorldToScreen(point);
    // Screen y counts from the bottom and picture rows from the top, hence the flip: in a picture
    // 180 high, y 0 is row 179.
    return picture.At(pixel.x, picture.height - 1 - static_cast<int>(pixel.y)).Unpacked();
  }

  /// An object on a canvas of its own. A canvas unit is a quarter of a pixel here.
  Object& AddWidget(const Placement& placement) {
    Object& canvas = client.scene.Create("Canvas");
    canvas.Add<Canvas>();
    Object& widget = canvas.AddChild("Widget");
    widget.Add<AnchoredRect>(placement);
    return widget;
  }

  /// A chart of the floor from above, with north up, shown in the screen's top left 64 pixels.
  void AddMap() {
    // Half the view's height is 10, so 20 units fill 64 pixels, or 3.2 pixels a unit, with z -5 in
    // the middle row. The block at z 0 is therefore centred 16 pixels above the middle, at (32,
    // 16). Tests that read the chart depend on these numbers.
    Camera& map = client.scene.Create("Map", {0, 50, -5}, Euler(90, 0, 0)).Add<Camera>();
    map.orthographic = true;
    map.orthographicSize = 10;
    map.target = std::make_shared<Texture>(Texture{64, 64});
    AddWidget(At(anchor::kTopLeft, Vec2(0), Vec2(256))).Add<Image>(map.target);
  }

  static constexpr Vec3 kBlockFront{0, 2, -2};

  Offscreen offscreen;
  // Must come before the members below, whose initialisers create objects in its scene.
  Client client;
  Camera& camera = client.scene.Create("Camera", {0, 9, -20}, Euler(15, 0, 0)).Add<Camera>();
  // It shines to the right and 45 degrees down, so a shadow is as long as its caster is high: the
  // block's runs from x 2 to 6, with kInShadow in the middle of it.
  Light& sun = client.scene.Create("Sun", Vec3(0), Euler(45, 90, 0)).Add<Light>(Light::Kind::Directional);
  MeshRenderer& block =
      client.scene.Create("Block").Add<MeshRenderer>(MeshBuilder().Paint(kRed).Box({0, 2, 0}, Vec3(4)).Build());
};

TEST_F(Picture, TheSunLightsAndShadowsAndFogMeetsTheSky) {
  EXPECT_GT(ColorAt(kBlockFront).r, 0.4f);
  EXPECT_LT(ColorAt(kBlockFront).g, 0.05f);
  EXPECT_LT(ColorAt(kInShadow).g, ColorAt(kInSun).g - 0.15f);
  const Color horizon = client.Get<Environment>().sky.horizon;
  // The far floor and the sky just above it must both come close to the horizon's colour, or a
  // seam would show between them.
  EXPECT_NEAR(ColorAt({0, 0, 960}).r, horizon.r, 0.1f);
  EXPECT_NEAR(ColorAt({0, 15, 960}).r, horizon.r, 0.1f);
}

TEST_F(Picture, AShadowLeavesAndComesBackWithItsCasterAtOnceAfterItStoodStill) {
  const float sunlit = ColorAt(kInSun).g;
  for (int frame = 0; frame < 3; ++frame) ASSERT_LT(ColorAt(kInShadow).g, sunlit - 0.15f);
  block.Self().SetPosition({-100, 0, 0});
  // Checked in two frames running, since a stale shadow might be drawn in the first or come back
  // in the second.
  EXPECT_NEAR(ColorAt(kInShadow).g, sunlit, 0.02f);
  EXPECT_NEAR(ColorAt(kInShadow).g, sunlit, 0.02f);
  block.Self().SetPosition({0, 0, 0});
  EXPECT_LT(ColorAt(kInShadow).g, sunlit - 0.15f);
  EXPECT_LT(ColorAt(kInShadow).g, sunlit - 0.15f);
}

TEST_F(Picture, InTheDarkOnlyLampsShowAnything) {
  sun.SetEnabled(false);
  client.Get<Environment>().ambientIntensity = 0;
  client.scene.Create("Spot", kInSun + kUp * 8.0f, Euler(90, 0, 0)).Add<Light>(Light::Kind::Spot, kGreen, 1, 30);
  client.scene.Create("Lamp", {9, 2, 0}).Add<Light>(Light::Kind::Point, kBlue, 1, 6);
  EXPECT_GT(ColorAt(kInSun).g, 0.4f);
  EXPECT_GT(ColorAt({9, 0, 0}).b, 0.4f);
  // The point is 10 from the spot and about 37 degrees off its axis, and more than 15 from the
  // lamp, whose range is 6.
  EXPECT_EQ(ColorAt(kInSun + Vec3(0, 0, -6)), kBlack);  // Within the spot's range, outside its cone.
}

TEST_F(Picture, LayersAreMaskedAndCulledByDistance) {
  block.Self().SetLayer(3);
  // The block is some 20 away, so a limit of 10 removes it and the multiplier, which raises the
  // limit to 100, brings it back. While it is gone, the pixel of its front shows the grey floor
  // behind, at about z 3.
  camera.layerCullDistances[3] = 10;
  EXPECT_GT(ColorAt(kBlockFront).g, 0.3f);
  camera.cullDistanceMultiplier = 10;
  EXPECT_LT(ColorAt(kBlockFront).g, 0.05f);
  camera.layerMask = ~(1u << 3);
  EXPECT_GT(ColorAt(kBlockFront).g, 0.3f);
}

TEST_F(Picture, AnExtraMaterialOverlaysTheWholeMeshAndLimbsFollowTheirJoints) {
  // The empty first slot leaves the mesh its own red, and the second material adds blue on top, so
  // both channels are bright at once. The limb draws the same mesh at the joint, 8 to the left,
  // with the same overlay.
  block.materials = {nullptr, MakeMaterial({.color = kBlack, .emission = kBlue, .blend = Material::Blend::Additive})};
  block.limbs = {{block.mesh, client.scene.Create("Joint", {-8, 0, 0})}};
  for (const Vec3 point : {kBlockFront, kBlockFront + Vec3(-8, 0, 0)}) {
    EXPECT_GT(ColorAt(point).r, 0.4f);
    EXPECT_GT(ColorAt(point).b, 0.9f);
  }
}

TEST_F(Picture, LinesAndParticlesShowUnlessSomethingHidesThem) {
  auto& line = client.scene.Create("Line").Add<LineRenderer>();
  line.positions = {{-10, 1, 3}, {10, 1, 3}};
  line.width = 1;
  line.color = kGreen;
  const ParticleEffect puff{.speed = 0, .startSize = 3, .startColor = kBlue};
  client.scene.Create("Puff", {8, 6, 0}).Add<ParticleSystem>(puff).Play();
  // Exact equality holds because lines and particles take no light from the sun. At x 0 the same
  // line runs behind the block and is hidden.
  EXPECT_EQ(ColorAt({-7, 1, 3}), kGreen);
  EXPECT_LT(ColorAt({0, 1, 3}).g, 0.05f);
  EXPECT_EQ(ColorAt({8, 6, 0}), kBlue);
}

TEST_F(Picture, TerrainShowsItsGroundAndMayHideItsFoliage) {
  const MeshRef bush = MeshBuilder().Paint(kGreen).Box({8, 2, 3}, Vec3(2)).Build();
  // The ground is flat at 0.5, just above the floor, so blue covers the grey. The last function is
  // asked for foliage area by area and gives the bush for one that contains its place, and nothing
  // elsewhere.
  auto& terrain = client.scene.Create("Terrain").Add<Terrain>(std::make_shared<TerrainLook>(
      TerrainLook{std::make_shared<Heightfield>(Heightfield{{-50, -50}, 5, 21, 21, std::vector(21 * 21, 0.5f)}),
                  [](Vec3, Vec3) { return kBlue; },
                  [&](const Rect& area) {
                    return area.Contains({8, 3}) ? bush : nullptr;
                  }}));
  EXPECT_GT(ColorAt({8, 2, 2}).g, 0.4f);
  terrain.drawTreesAndFoliage = false;
  EXPECT_LT(ColorAt({8, 2, 2}).g, 0.05f);
  EXPECT_GT(ColorAt({8, 2, 2}).b, 0.4f);
}

TEST_F(Picture, TheInterfaceShowsWhatASecondCameraSeesTheRightWayUp) {
  AddMap();
  const Texture picture = offscreen.Capture(client);
  // In a chart drawn upside down, the block and the bare floor would change places between these
  // two rows.
  EXPECT_EQ(picture.At(32, 16).g, 0);  // The block, north of the map's centre.
  EXPECT_GT(picture.At(32, 48).g, 80);
}

TEST_F(Picture, AChartThatStaysStillShowsWhatMovesOnItWithinAFewFrames) {
  AddMap();
  LineRenderer& line = client.scene.Create("Line").Add<LineRenderer>();
  line.positions = {{-20, 1, -12}, {20, 1, -12}};
  line.width = 1;
  line.color = kBlue;
  const Texture before = offscreen.Capture(client);
  ASSERT_EQ(before.At(32, 16).g, 0);
  // The line at z -12 is 7 south of the chart's centre, which is 22 pixels below the middle row.
  // Column 12 lies well to the left of the block.
  ASSERT_GT(before.At(12, 54).b, 200);

  // The line alone moves, over the same solids; then the block.
  const auto fewFramesLater = [&] {
    Texture picture;
    // The last picture alone counts, so the chart may lag by a few frames but no more.
    for (int frame = 0; frame < 5; ++frame) picture = offscreen.Capture(client);
    return picture;
  };
  line.positions = {{-20, 1, 2}, {20, 1, 2}};
  const Texture lineMoved = fewFramesLater();
  EXPECT_GT(lineMoved.At(12, 10).b, 200);
  EXPECT_LT(lineMoved.At(12, 54).b, 200);
  EXPECT_EQ(lineMoved.At(32, 16).g, 0);

  block.Self().SetPosition({0, 0, -8});
  const Texture blockMoved = fewFramesLater();
  EXPECT_GT(blockMoved.At(32, 16).g, 80);  // The floor, where the block was.
  // At z -8 the block covers rows 35 to 48.
  EXPECT_EQ(blockMoved.At(32, 40).g, 0);
  EXPECT_GT(blockMoved.At(12, 10).b, 200);
}

/// A test's name from the change that it makes.
constexpr auto NameOfChange = [](const auto& info) {
  std::string name = info.param.change;
  // GoogleTest allows no spaces in test names, so "renderer off" becomes "rendereroff". Changes
  // within one table need different names for the same reason: the names must be unique.
  std::erase(name, ' ');
  return name;
};

/// What a change may reach.
struct Parts {
  Client& client;
  MeshRenderer& block;
  Light& sun;
};

/// Pictures that kept what stood still: each change to it shows within a few frames.
struct KeptPictureCase {
  const char* change;
  std::function<void(const Parts&)> make;
  std::function<bool(Color)> shows;
  glm::ivec2 pixel{32, 16};  ///< The block's middle.
};

class KeptPicture : public Picture, public testing::WithParamInterface<KeptPictureCase> {
 protected:
  // Draws six frames and reads the last, which gives a kept chart time to settle, both before a
  // change and after it.
  Color ChartAt(glm::ivec2 pixel) {
    Texture picture;
    for (int frame = 0; frame < 6; ++frame) picture = offscreen.Capture(client);
    return picture.At(pixel.x, pixel.y).Unpacked();
  }
};

// Finds the camera by its object's name, so AddMap must have run first.
Camera& MapCamera(Client& client) { return *client.scene.Find("Map")->Find<Camera>(); }

// The floor is told by being grey, with red and green nearly equal, and bright enough not to be
// taken for an unlit surface.
const auto kFloor = [](Color c) { return c.g > 0.3f && std::abs(c.r - c.g) < 0.1f; };
const auto kRedBlock = [](Color c) { return c.r > 0.3f && c.g < 0.05f; };
// The bound is higher than for a lit green mesh because this surface glows by itself.
const auto kGreenSurface = [](Color c) { return c.g > 0.6f && c.r < 0.05f; };

const KeptPictureCase kChartChanges[] = {
    {"colour", [](const Parts& p) { p.block.materials = {MakeMaterial({.color = kBlack, .emission = kGreen})}; },
     kGreenSurface},
    {"hidden", [](const Parts& p) { p.block.Self().SetActive(false); }, kFloor},
    {"renderer off", [](const Parts& p) { p.block.SetEnabled(false); }, kFloor},
    {"layer",
     [](const Parts& p) {
       p.block.Self().SetLayer(3);
       MapCamera(p.client).layerMask = ~(1u << 3);
     },
     kFloor},
    {"mesh",
     [](const Parts& p) {
       p.block.mesh = MeshBuilder().Paint(kGreen).Box({0, 2, 0}, Vec3(4)).Build();
     },
     [](Color c) { return c.g > 0.3f && c.r < 0.05f; }},
    {"scale", [](const Parts& p) { p.block.Self().SetLocalScale(Vec3(4)); }, kRedBlock, {32, 40}},
    {"destroyed",
     [](const Parts& p) {
       p.block.Self().Destroy();
       p.client.Tick(0.02f);
     },
     kFloor},
    {"made",
     [](const Parts& p) {
       // It spans heights 3.5 to 6.5 and so rises above the block's top at 4, where the camera
       // overhead sees it first.
       p.client.scene.Create("Bush").Add<MeshRenderer>(MeshBuilder().Paint(kGreen).Box({0, 5, 0}, Vec3(3)).Build());
     },
     [](Color c) { return c.g > 0.3f && c.r < 0.05f; }},
    {"sun and sky",
     [](const Parts& p) {
       p.sun.SetEnabled(false);
       p.client.Get<Environment>().ambientIntensity = 0;
     },
     [](Color c) { return c.r < 0.05f; }},
    {"far plane", [](const Parts& p) { MapCamera(p.client).farClip = 30; }, [](Color c) { return !kRedBlock(c); }},
};

TEST_P(KeptPicture, AStillChartShowsTheChange) {
  AddMap();
  // These two make sure that the chart shows the old scene first. Without them, a case could pass
  // on a pixel that had the expected colour all along.
  ASSERT_PRED1(kRedBlock, ChartAt({32, 16}));
  ASSERT_PRED1(kFloor, ChartAt({32, 40}));
  GetParam().make({client, block, sun});
  EXPECT_PRED1(GetParam().shows, ChartAt(GetParam().pixel)) << GetParam().change;
}

INSTANTIATE_TEST_SUITE_P(Chart, KeptPicture, testing::ValuesIn(kChartChanges), NameOfChange);

/// A change to what casts, or to the sun's view, with the point where the shadow is looked for and whether it is
/// there after the change.
struct KeptShadowCase {
  const char* change;
  std::function<void(const Parts&)> make;
  Vec3 point;
  bool shaded;
};

class KeptShadow : public Picture, public testing::WithParamInterface<KeptShadowCase> {};

// The small block and mesh still cast shadows, but these end before x 1 and leave kInShadow in the
// sun. The cases on quality go the other way: the shadow has to survive a change of level.
const KeptShadowCase kShadowChanges[] = {
    {"scale", [](const Parts& p) { p.block.Self().SetLocalScale(Vec3(0.1f)); }, kInShadow, false},
    {"mesh",
     [](const Parts& p) {
       p.block.mesh = MeshBuilder().Box({0, 0.1f, 0}, Vec3(0.2f)).Build();
     },
     kInShadow, false},
    {"casts no more", [](const Parts& p) { p.block.castsShadow = false; }, kInShadow, false},
    {"hidden", [](const Parts& p) { p.block.Self().SetActive(false); }, kInShadow, false},
    {"destroyed",
     [](const Parts& p) {
       p.block.Self().Destroy();
       p.client.Tick(0.02f);
     },
     kInShadow, false},
    {"made",
     [](const Parts& p) {
       // This wall spans x from -12 to -8, so its shadow runs from -8 to -4 and falls on kInSun.
       p.client.scene.Create("Wall").Add<MeshRenderer>(MeshBuilder().Box({-10, 2, 0}, Vec3(4)).Build());
     },
     kInSun, true},
    {"sun turned", [](const Parts& p) { p.sun.Self().SetRotation(Euler(45, -90, 0)); }, kInShadow, false},
    {"low quality", [](const Parts& p) { p.client.Get<Quality>().level = Quality::kLow; }, kInShadow, true},
    {"high quality", [](const Parts& p) { p.client.Get<Quality>().level = Quality::kHigh; }, kInShadow, true},
};

TEST_P(KeptShadow, ShadowsOfCastersThatStoodStillFollowTheChange) {
  const float sunlit = ColorAt(kInSun).g;
  for (int frame = 0; frame < 4; ++frame) ASSERT_LT(ColorAt(kInShadow).g, sunlit - 0.15f);
  GetParam().make({client, block, sun});
  // Unlike a chart, a shadow gets no time to catch up: it has to be right in the first frame after
  // the change and stay so.
  for (int frame = 0; frame < 4; ++frame) {
    const float seen = ColorAt(GetParam().point).g;
    if (GetParam().shaded) {
      EXPECT_LT(seen, sunlit - 0.15f) << "frame " << frame;
    } else {
      EXPECT_NEAR(seen, sunlit, 0.02f) << "frame " << frame;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Casters, KeptShadow, testing::ValuesIn(kShadowChanges), NameOfChange);

TEST_F(Picture, LatinAndJoinedArabicTextLieOverTheLitScene) {
  // Counts pixels that are exactly the text's colour, so blended edges are left out. The 45 rows
  // are the strip's 180 canvas units.
  const auto inkIn = [](const Texture& picture, int fromX, int toX) {
    int count = 0;
    for (int y = 0; y < 45; ++y) {
      for (int x = fromX; x < toX; ++x) count += picture.At(x, y) == Pack(kGreen);
    }
    return count;
  };
  auto& label = AddWidget(TopStrip(0, 180))
                    .Add<Label>("Hello " + DisplayText("سلام"), TextStyle{.fontSize = 130, .color = kGreen});
  const Texture shown = offscreen.Capture(client);
  EXPECT_GT(inkIn(shown, 0, 160), 300);
  EXPECT_GT(inkIn(shown, 185, 320), 100);
  EXPECT_GT(ColorAt(kBlockFront).r, 0.4f);

  // Four letters make three characters here, since the lam and the alef share one joined form.
  // Equal pictures show that DisplayText both joins the letters and puts them in the order of
  // drawing.
  label.text = "Hello \uFEE1\uFEFC\uFEB3";  // The joined forms, from left to right.
  EXPECT_EQ(offscreen.Capture(client).pixels, shown.pixels);
  // The same forms in the opposite order must look different, or the comparison above would prove
  // nothing about order.
  label.text = "Hello \uFEB3\uFEFC\uFEE1";
  EXPECT_NE(offscreen.Capture(client).pixels, shown.pixels);
}

TEST_F(Picture, NamesInEastAsianScriptsAndEmojiDrawAsGlyphsNotBoxes) {
  auto& label = AddWidget(TopStrip(0, 180)).Add<Label>("", TextStyle{.fontSize = 100});
  // No face has this character: as many of it as a name has characters draw as that many of the main face's boxes.
  const auto boxes = [&](std::string_view name) {
    label.text.clear();
    for (const char byte : name) {
      // Bytes of the form 10xxxxxx continue a UTF-8 character, so counting the others counts
      // characters: three Korean syllables take nine bytes and give three boxes.
      if ((byte & 0xc0) != 0x80) label.text += "\U0010FFFD";
    }
    return offscreen.Capture(client).pixels;
  };
  std::vector<std::vector<Rgba8>> names;
  for (const char* name : {"张伟", "李娜", "さくら", "김민준", "🙂🎮", "★♛"}) {
    const std::vector<Rgba8> unknown = boxes(name);
    label.text = name;
    names.push_back(offscreen.Capture(client).pixels);
    EXPECT_NE(names.back(), unknown) << name;
  }
  // Both names have two characters, so a placeholder drawn alike for any character would make them
  // equal.
  EXPECT_NE(names[0], names[1]);
}

TEST_F(Picture, ClientsAndSmoothedViewsTakeTurns) {
  const Texture first = offscreen.Capture(client);
  Client empty;
  // This pixel lies outside the first client's 320 by 180, so the picture must take its size from
  // the client being drawn. With no camera, it is black.
  EXPECT_EQ(offscreen.Capture(empty).At(1000, 700), Pack(kBlack));
  const Texture smooth = Offscreen(Offscreen::Edges::Smooth).Capture(client);
  // Smoothing has to change some pixels but leave this one as it was.
  EXPECT_EQ(smooth.At(160, 100), first.At(160, 100));
  EXPECT_NE(smooth.pixels, first.pixels);
  // Drawing another client, and this one with smoothed edges, must leave nothing behind that
  // alters a later picture.
  EXPECT_EQ(offscreen.Capture(client).pixels, first.pixels);
}

}  // namespace
}  // namespace zd
