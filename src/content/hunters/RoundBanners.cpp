/*
 * Builds the announcements of the hunters mode, all hidden at first, and gives them to one
 * NotichRounds component that shows them. Round, win and lose messages share one kind of band
 * across the screen; the end table has a headline and a score card for each side. Texts that
 * depend on the result start empty.
 */
#include "content/hunters/HuntersScreens.h"
#include "content/screens/Kit.h"
#include "content/sounds/Sounds.h"
#include "match/hunters/NotichRounds.h"
#include "platform/audio/AudioSource.h"

namespace zd {
namespace {

constexpr int kAboveTheControls = 10;

/// A hidden band across the screen, with a headline.
Object& AddBand(Object& parent, std::string headline, Color color, float raise = 0) {
  // All bands have this same place, so they would cover one another if shown together.
  const Placement across{anchor::kLeft, anchor::kRight, anchor::kCenter, {0, 110}, {0, 130}};
  Object& band = kit::Plate(parent, "Band", across, {theme::kNight.WithAlpha(0.75f)}).Self().SetActive(false);
  kit::Plate(band, "Edge", TopStrip(0, 3), {color});
  kit::Plate(band, "Edge", BottomStrip(0, 3), {color});
  kit::Text(band, "Headline", Centered({900, 80}, {0, raise}), std::move(headline), theme::Outlined(62, color));
  return band;
}

// Needs a band whose headline is raised, or the two texts run into each other.
Label& AddSubline(Object& band) { return kit::Text(band, "Subline", BottomStrip(8, 34), "", {26}); }

Label& AddScore(Object& table, float x, const char* side, Color color) {
  Object& card = kit::Plate(table, "Side", At(anchor::kBottom, {x, 20}, {220, 130}), theme::Raised(color)).Self();
  kit::Text(card, "Name", TopStrip(8, 30), side, {20});
  return kit::Text(card, "Wins", BottomStrip(6, 84), "", {68});
}

AudioSource& AddFlatSound(Object& root, Sfx sound) {
  auto& source = root.Add<AudioSource>(SoundOf(sound));
  // Heard alike wherever the listener stands, as suits an announcement.
  source.positional = false;
  return source;
}

}  // namespace

void AddRoundBanners(Scene& scene) {
  Object& root = kit::Layer(scene, "CanvasNotichRounds", kAboveTheControls);
  auto& banners = root.Add<NotichRounds>();
  // The number of bands follows the component's array: index 0 reads ROUND 1.
  for (std::size_t i = 0; i < banners.roundBanners.size(); ++i)
    banners.roundBanners[i] = AddBand(root, fmt::format("ROUND {}", i + 1), theme::kGold);
  banners.Win = AddBand(root, "YOUR TEAM WINS", theme::kGreen, 16);
  banners.WinRound = AddSubline(*banners.Win);
  banners.Lose = AddBand(root, "YOUR TEAM LOSES", theme::kRed, 16);
  banners.LoseRound = AddSubline(*banners.Lose);

  // Spans 5 below the middle to 245 above it, which leaves room for the owner's results panel,
  // whose top is at -20.
  Object& table = kit::Panel(root, "EndTable", Centered({620, 250}, {0, 120})).SetActive(false);
  banners.EndTable = table;
  banners.WinOrLoseText = kit::Text(table, "WinOrLoseText", TopStrip(14, 70, 20), "", {52, theme::kGold});
  banners.ResultMyTeam = AddScore(table, -140, "YOUR TEAM", theme::kBlue);
  banners.ResultEnimies = AddScore(table, 140, "ENEMIES", theme::kRed);
  banners.WinOrLoseFX = AddFlatSound(root, Sfx::Fanfare);
  banners.NewRoundFX = AddFlatSound(root, Sfx::Warning);
}

}  // namespace zd
