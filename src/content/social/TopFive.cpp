/*
 * Lays out the "TOP 5" sheet on the lobby's canvas and gives its changing parts to a Top5Player,
 * which sits on `services` and so does not depend on the sheet being shown. The labels for names
 * and points are created empty here, for that script to fill.
 */
#include "content/screens/Backdrops.h"
#include "content/screens/Kit.h"
#include "content/social/SocialScreens.h"
#include "lobby/Top5Player.h"

namespace zd::lobby {

void AddTopFive(const Lobby& lobby, Object& services) {
  auto& table = services.Add<Top5Player>();
  Object& sheet = kit::Plate(lobby.canvas, "Top5", At(anchor::kTopRight, {-20, -92}, {230, 206}),
                             {theme::kNight.WithAlpha(0.72f), 14})
                      .Self();
  // The character and launcher screens share this one sheet, so a change made through either is
  // seen by both.
  lobby.character.Top5 = lobby.launcher.Top5 = sheet;
  kit::Symbol(sheet, Icon::Trophy, Around(anchor::kTopLeft, {28, -24}, Vec2(26)), theme::kGold);
  kit::Text(sheet, "Title", TopStrip(8, 32, 50), "TOP 5", theme::Left(21, theme::kGold));
  table.Loading = kit::Spinner(sheet, Centered(Vec2(44), {0, -16}));
  table.AllText = kit::Group(sheet, "Rows").SetActive(false);
  // Each row is 28 high and starts 31 below the one before, which leaves a gap of 3: row 0 is at
  // 46, row 1 at 77.
  for (std::size_t i = 0; i < Top5Player::kRows; ++i) {
    Object& row = kit::Plate(*table.AllText, "Row", TopStrip(46 + 31 * i, 28, 8), {theme::kCard.color, 8}).Self();
    kit::Text(row, "Rank", At(anchor::kLeft, {4, 0}, {22, 28}), std::to_string(i + 1), {16, theme::kGold});
    table.names[i] = kit::Text(row, "Name", Inset(30, 0, 68, 0), "", theme::Left(16));
    table.points[i] =
        kit::Text(row, "Points", At(anchor::kRight, {-8, 0}, {58, 28}), "", theme::Right(16, theme::kMist));
  }
}

}  // namespace zd::lobby
