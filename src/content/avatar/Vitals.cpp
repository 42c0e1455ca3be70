// Health, the counters, the dials of timed actions, and the signs of hurting and being hurt.
#include "combat/effects/EffectPickScript.h"
#include "content/avatar/Hud.h"
#include "content/screens/Kit.h"
#include "match/hud/FixedPlaces.h"
#include "player/PlayerSettingScriptNow.h"

namespace zd {
namespace {

// Used by the health bar and by the red bar of the knocked down, so the second appears exactly
// where the first is.
constexpr Placement kHealthBar = At(anchor::kBottom, {0, 12}, {440, 18});

// Clear up to a length of 0.55 from the middle and at its strongest, 0.75, from 1.35 outwards. At
// a length of 1 the smoothstep gives about 0.59, so the opacity is about 0.44.
float RimOpacity(Vec2 offset) { return 0.75f * glm::smoothstep(0.55f, 1.35f, glm::length(offset)); }

// The ring's parent serves as the panel: the icon and the seconds are hung on it too, so that
// switching it shows or hides the whole dial. Every dial made here takes the same place on the
// screen.
void AddDial(TimedAction& action, Object& layer, const char* name, Icon icon, Color color) {
  action.ring = kit::Dial(layer, name, Centered(Vec2(92), {-60, -100}), color);
  action.panel = action.ring->Self().Parent()->SetActive(false);
  kit::Symbol(*action.panel, icon, Centered(Vec2(26), {0, 17}), color);
  action.text = kit::Text(*action.panel, "Seconds", Centered({70, 28}, {0, -12}), "", theme::Outlined(24));
}

/// The medicine's dial: its parts are laid out by `Setmedice`, from the middle of the group.
void AddMedicineCounter(TimedAction& action, Object& layer) {
  constexpr Vec2 kRing(92);
  const auto ring = [](Color ink) { return Shape{.color = ink, .radius = theme::kRound, .border = 8, .hollow = true}; };
  // The group is 122 units square: the ring's 92 and 15 to spare on each side.
  Object& counter = kit::Group(layer, "CountHealing", Centered(kRing + 30.0f, {-55.5f, -158.16f}));
  // The track is the pale full circle that stays visible where the green ring above it is not yet
  // filled.
  Object& track = kit::Plate(counter, "Imagecounter", Centered(kRing), ring(theme::kGlass.color)).Self();
  kit::Symbol(track, Icon::Medicine, Centered(Vec2(26), {0, 17}), theme::kGreen);
  action.ring = kit::Plate(counter, "Imagecounter2", Centered(kRing), ring(theme::kGreen));
  action.ring->fill = Image::Fill::Clockwise;
  // Hangs from its top, just above the ring's middle.
  action.text = kit::Text(counter, "textconter", {anchor::kCenter, anchor::kCenter, anchor::kTop, Vec2(0), {70, 28}},
                          "", theme::Outlined(24));
  // Added once all the parts it lays out exist.
  counter.Add<Setmedice>();
  action.panel = counter.SetActive(false);
}

void AddHurtSigns(Damage& damage, Object& layer) {
  // Static, so the texture is drawn once and shared by every avatar built afterwards.
  static const TextureRef kRim = Stencil(128, RimOpacity);
  damage.BloodEffect = kit::Picture(layer, "BloodEffect", Stretch(), kRim, Rgb(0xe01010));
  // The stencil is square, so it has to give up its proportions to reach all four edges of a wide
  // screen.
  damage.BloodEffect->keepAspect = false;
  damage.BloodEffect->Self().SetActive(false);
  // The pointer sits at the top of a group centred on the screen, so turning the group carries the
  // pointer round the crosshair.
  damage.ArrawFire = kit::Group(layer, "ArrawFire", Centered(Vec2(300))).SetActive(false);
  kit::Symbol(*damage.ArrawFire, Icon::Pointer, At(anchor::kTop, {0, 0}, Vec2(54)), Rgb(0xff3030));
}

void AddCounters(Damage& damage, Object& layer) {
  damage.AliveText = kit::Counter(layer, "Alive", At(anchor::kTopLeft, {14, -12}, {164, 36}), Icon::Person, "ALIVE  ");
  damage.KilledText =
      kit::Counter(layer, "Killed", At(anchor::kTopLeft, {186, -12}, {164, 36}), Icon::Skull, "KILLED  ");
}

EffectPickScript& AddWoodSign(Object& layer) {
  // At rest the sign is scaled to a thousandth, which hides it while its object and animator stay
  // active. The trigger `goo` starts a pop of 0.6 seconds that swells from half size past full
  // size and settles, after which the graph returns to rest by itself over 0.1 seconds. The graph
  // is built once and shared.
  static const AnimationGraphRef kPop = [] {
    auto graph = std::make_shared<AnimationGraph>();
    graph->Triggers({"goo"}).State("Rest", Clip::Loop(1).Scale("", {Vec3(0.001f)}));
    graph->State("Pop", Clip::Once(0.6f).Scale("", {Vec3(0.5f), Vec3(1.2f), Vec3(1), Vec3(1)}));
    graph->Go("Rest", "Pop", {Param("goo")}, 0).GoAtEnd("Pop", "Rest", {}, 0.1f);
    return graph;
  }();
  // `Counter` returns the label; its parent holds the icon as well, so the animation scales both
  // together.
  Object& sign =
      *kit::Counter(layer, "WoodEffetcPick", Centered({96, 40}, {90, -60}), Icon::Wood, "+3").Self().Parent();
  sign.Add<Animator>(kPop);
  return sign.Add<EffectPickScript>();
}

}  // namespace

void AddVitals(PlayerSettingScriptNow& avatar) {
  Object& layer = *avatar.hud.CanvasTextsAndBloodEffect;
  AddHurtSigns(avatar.damage, layer);
  avatar.damage.HEALTHbar = kit::Bar(layer, "HEALTHbar", kHealthBar, kWhite);
  // Hung on the bar's parent rather than on the filling. It is 24 wide and starts 30 to the left,
  // which leaves a gap of 6.
  kit::Symbol(*avatar.damage.HEALTHbar->Self().Parent(), Icon::Heart, At(anchor::kLeft, {-30, 0}, Vec2(24)),
              theme::kRed);

  Hits& hits = avatar.hits;
  hits.ElitmedKnockDown = kit::Plate(layer, "ElitmedKnockDown", Centered({440, 44}, {0, -196})).Self().SetActive(false);
  hits.TextElitmedKnockDown = kit::Text(*hits.ElitmedKnockDown, "Text", Stretch(6), "", theme::Plain(24));
  // In hunters mode the counters, the knocked-down bar, the three dials and the wood sign are not
  // made, and their handles get no value here.
  if (avatar.IsHuntersMode) return;

  AddCounters(avatar.damage, layer);
  Knockdown& knockdown = avatar.knockdown;
  knockdown.ChickenimageBloodNages = kit::Bar(layer, "WhenChickenBloodObject", kHealthBar, theme::kRed);
  knockdown.WhenChickenBloodObject = knockdown.ChickenimageBloodNages->Self().Parent()->SetActive(false);
  AddMedicineCounter(avatar.medicine.MedicTake, layer);
  AddDial(avatar.revive.HelpFriendHurt, layer, "CountHealingFriend", Icon::Heart, theme::kBlue);
  AddDial(avatar.revive.HelpFromFriend, layer, "CountHealingHelpFromFriend", Icon::Heart, theme::kGreen);
  avatar.melee.WoodEffetcPick = AddWoodSign(layer);
}

}  // namespace zd
