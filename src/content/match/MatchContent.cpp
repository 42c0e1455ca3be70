/*
 * Puts together what a battle royale adds to an island and to the interface of a player's avatar.
 * `AddBattleRoyale` works on the scene: it makes the `StateControlScript` first, with the big map
 * and the kill feed, then sets up the chunks, the aeroplane and the zone. `AddBattleRoyaleHud`
 * works on one avatar, and `AddSpectating` on a camera. The scene and the avatar meet in
 * `avatar.SCS`, which the small map asks to show the big one. `AddChart` and `AddMiniMapLine` also
 * serve other parts of the match, such as the aeroplane's route.
 */
#include "content/match/MatchContent.h"

#include "common/Layers.h"
#include "content/island/IslandLayout.h"
#include "content/island/IslandMap.h"
#include "content/island/Skies.h"
#include "content/match/Chart.h"
#include "content/models/Palette.h"
#include "content/screens/Kit.h"
#include "content/sounds/Sounds.h"
#include "match/StateControlScript.h"
#include "match/hud/FixedPlaces.h"
#include "match/hud/KnockOrEliment.h"
#include "match/hud/LightSet.h"
#include "match/hud/SetNamePlayerISaw.h"
#include "match/scenery/ActiveFaMap.h"
#include "match/scenery/ChangeSun.h"
#include "match/scenery/ControlPartTerrien.h"
#include "platform/audio/AudioSource.h"
#include "platform/geometry/MeshBuilder.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

/// The order of canvases, among those of the avatar's interface.
enum Order { kNotices = 2, kBigMap = 10 };

/// While players wait, they see the land around the airstrip this far, beyond the usual reach of the chunks.
constexpr float kWaitingView = 900;

void BuildFeedRow(Object& row) {
  row.Add<AnchoredRect>(Around(anchor::kBottomLeft, Vec2(0), {308, 30}));
  row.Add<Image>(theme::kGlass);
  row.Add<KnockOrEliment>().textt = kit::Text(row, "Text", Inset(10, 2, 10, 2), "", theme::Left(16));
}

Object& AddBigMap(Scene& scene, StateControlScript& state) {
  Object& layer = kit::Layer(scene, "BigMap", kBigMap);
  // A little below the middle: clear of the counters at the top, and over all of the weapon bar's key signs.
  Object& frame = AddChart(layer, "BigMapFrame", Centered(Vec2(640), {0, -8}));
  // A click on the frame closes the map, as do the cross and the M key.
  frame.Add<Button>(kit::Invoke(state, &StateControlScript::HideMap));
  // `AddChart` makes the chart the first child of the frame, and this line depends on that.
  Object& chart = *frame.Children().front();
  for (const IslandLayout::Hamlet& hamlet : IslandLayout::Get().hamlets) {
    // Anchors count upwards but the map's v downwards, hence 1 - v below: a hamlet at v = 0.1,
    // near the top, gets the anchor 0.9. Its name stands 20 units above the spot.
    const Vec2 uv = IslandMapUv(hamlet.spot.position);
    kit::Text(chart, "Hamlet", Around({uv.x, 1 - uv.y}, {0, 20}, {140, 20}), hamlet.name, theme::Outlined(14));
  }
  kit::IconButton(frame, "CloseMap", At(anchor::kTopRight, {-12, -12}, Vec2(50)), Icon::Close,
                  kit::Invoke(state, &StateControlScript::HideMap), InputKey::M,
                  theme::Raised(theme::kRed, theme::kRound));
  return layer;
}

StateControlScript& AddMatchState(Scene& scene) {
  auto& state = scene.Create("StateControl").SetTag(tags::kStateControl).Add<StateControlScript>();
  state.Sky_Sun = kDaySky;
  state.Sky_Sun1 = kDuskSky;
  state.Sky_Sun2 = kNightSky;
  state.bigMap = AddBigMap(scene, state);
  // Rows are 30 high, so a height of 122 has room for four.
  state.CanvasNotice =
      kit::Group(kit::Layer(scene, "KillFeed", kNotices), "Rows", At(anchor::kTopLeft, {14, -200}, {308, 122}));
  state.NoticeOneKillOneObject = {"KillFeedRow", BuildFeedRow};
  return state;
}

void AddMapDetail(Scene& scene, const IslandObjects& island) {
  island.sun->Add<ChangeSun>();
  island.substituteMap->Add<ActiveFaMap>().Map.assign(island.substituteParts.begin(), island.substituteParts.end());
  const Vec3 waitingArea(IslandLayout::kAirstrip.Center().x, 0, IslandLayout::kAirstrip.Center().y);
  for (const IslandObjects::Chunk& chunk : island.chunks) {
    auto& control = chunk.root->Add<ControlPartTerrien>();
    control.PartTerrien = chunk.look;
    control.PartOtherIfHast = chunk.otherLook;
    control.HighMa = island.roadsNear;
    control.LowMa = island.roadsFar;
    // Measured along the ground to the chunk's root, not to its edge. A root 700 along x and 500
    // along z from the airstrip is 860 away and counts; 700 and 600 make 922 and do not.
    control.MustApper = glm::distance(Flat(chunk.root->Position()), Flat(waitingArea)) <= kWaitingView;
  }
  // Under the sea and beyond its rim, for those who glide far out.
  static const MeshRef kDeep = MeshBuilder().Paint(palette::kDeepSea).Box(Vec3(0), {16000, 1, 16000}).Build();
  // Centred under the middle of the aeroplane's route, at x = 1600 and z = -300, and reaching 8000
  // each way from there.
  Object& deep = scene.Create("DeepWater", {1600, -60, -300}).SetTag(tags::kGlideScenery);
  deep.Add<MeshRenderer>(kDeep).castsShadow = false;
}

void AddJumpButton(PlayerSettingScriptNow& avatar, Object& layer) {
  // The action keeps a reference to the avatar, which therefore has to outlive the button.
  Object& button = kit::IconButton(
                       layer, "JumpButton", Around(anchor::kBottomRight, {-190, 190}, Vec2(196)), Icon::Parachute,
                       [&avatar] { avatar.drop.Jump(); }, InputKey::Space, theme::Raised(theme::kGold, theme::kRound))
                       .Self();
  button.FindChild("Icon")->SetLocalScale(Vec3(0.8f));
  button.Add<Setpostionjump>();
  kit::Text(button, "jumpText", Centered({120, 28}), "JUMP", theme::Outlined(22));
  avatar.drop.JumpButton = button.SetActive(false);
  avatar.drop.ManWithParashot = Parachutist();
  avatar.drop.JumpSound = SoundOf(Sfx::Jump);
  avatar.drop.OpenGlider = SoundOf(Sfx::Glider);
}

}  // namespace

void AddBattleRoyale(Scene& scene, const IslandObjects& island) {
  StateControlScript& state = AddMatchState(scene);
  AddMapDetail(scene, island);
  // It flies in over the waiting area a little after the players arrive.
  state.NewMap = AddAeroplane(scene).SetActive(false);
  AddZone(scene);
}

void AddSpectating(Object& camera) {
  Object& layer = kit::Layer(camera, "CanvasShowFriendName", kNotices).SetActive(false);
  auto& name = camera.Add<SetNamePlayerISaw>();
  name.CanvasShowFriendName = layer;
  name.namePlayer = kit::Counter(layer, "Watched", At(anchor::kBottom, {0, 130}, {300, 46}), Icon::Eye, "");

  auto& set = camera.Add<LightSet>();
  // The field holds the lamp's object, which starts switched off, and not the light on it.
  set.Lightttt = camera.AddChild("Lamp").SetActive(false).Add<Light>(Light::Kind::Point, kWhite, 1.0f, 35.0f).Self();
  // Pairing the address of a field with its sound lets one body set up both loops. They are not
  // positional, so they sound the same wherever the camera goes.
  for (const auto& [source, sound] : {std::pair(&set.EnSound1, Sfx::Night), std::pair(&set.EnSound2, Sfx::Wind)}) {
    *source = camera.Add<AudioSource>(SoundOf(sound));
    (*source)->loop = true;
    (*source)->positional = false;
    (*source)->volume = 0.3f;
  }
}

void AddBattleRoyaleHud(PlayerSettingScriptNow& avatar, Object& root) {
  AvatarHud& hud = avatar.hud;
  avatar.presence.Ping = kit::Counter(*hud.CanvasTextsAndBloodEffect, "Ping",
                                      At(anchor::kTopRight, {-276, -26}, {84, 32}), Icon::Globe, "");
  // Found through the arrow, which therefore has to stay a direct child of the small map's chart.
  Object& chart = *hud.ArrowPlayer->Parent();
  // `SCS` is read at the click, so it may be set after this call. M opens the big map here, and
  // the big map's own button closes it with the same key.
  chart.Add<Button>([&avatar] { avatar.SCS->ShowMap(); }).key = InputKey::M;
  kit::IconButton(chart, "HideMineMap", At(anchor::kBottomLeft, {4, 4}, Vec2(40)), Icon::Close,
                  [&avatar] { avatar.drop.HideMineMap(); });
  // A child of `hud.MiniMap`, so the pin takes its place and heading from that object.
  hud.MiniMap->AddChild("Pin").Add<ChartPin>(IconTexture(Icon::Pointer), theme::kGold, 24.0f);
  AddJumpButton(avatar, kit::Layer(root, "Aboard", kNotices));
  AddSquadDisplay(avatar);
  AddResultsPanel(avatar, kit::Layer(root, "Results", kResultsOrder));
}

Object& AddChart(Object& parent, std::string name, const Placement& where) {
  Object& frame = kit::Plate(parent, std::move(name), where, {theme::kNight, 14, 1, 2, kWhite.WithAlpha(0.6f)}).Self();
  // The chart lies 4 units inside the frame, which leaves the border free.
  kit::Group(frame, "Chart", Stretch(4)).Add<Chart>();
  return frame;
}

void AddMiniMapLine(Object& object, std::vector<Vec3> points, Color color) {
  constexpr float kOverTheHills = 400;
  auto& line = object.AddChild("Line", kUp * kOverTheHills).SetLayer(layers::kMapMarks).Add<LineRenderer>();
  line.positions = std::move(points);
  // The points are in the child's space, so the line moves with its object and stays 400 above it,
  // clear of the hills.
  line.useWorldSpace = false;
  line.width = 6;
  line.color = color;
}

}  // namespace zd
