#pragma once

#include "platform/ui/Label.h"

/// The colours, panel shapes and text styles that all screens share.
namespace zd::theme {

inline constexpr Color kNight = Rgb(0x121C33);
inline constexpr Color kSlate = Rgb(0x41557F);
inline constexpr Color kGold = Rgb(0xFFB92E);
inline constexpr Color kBlue = Rgb(0x3399F0);
inline constexpr Color kGreen = Rgb(0x48C45F);
inline constexpr Color kRed = Rgb(0xEE5050);
inline constexpr Color kMist = Rgb(0xB4C3DE);

inline constexpr float kRound = 9999;

/// A window or sheet.
inline constexpr Shape kPanel{Rgb(0x24365E), 20, 0.65f, 2, Rgb(0x5873AB), false, 14};
/// A backing that lets the game show through.
inline constexpr Shape kGlass{kNight.WithAlpha(0.55f), 12};
/// A row or tile on a panel.
inline constexpr Shape kCard{kWhite.WithAlpha(0.09f), 12};
/// A hollow in a panel, for lists and fields.
inline constexpr Shape kWell{kBlack.WithAlpha(0.3f), 12};
/// A round control of the HUD.
inline constexpr Shape kDisc{kNight.WithAlpha(0.45f), kRound, 1, 2.5f, kWhite.WithAlpha(0.55f)};

constexpr Shape Raised(Color color, float radius = 14) {
  return {color, radius, 0.78f, 2, color + Color{0.15f, 0.15f, 0.15f, 0}, false, 5};
}

constexpr TextStyle Plain(float size, Color color = kWhite, Vec2 align = anchor::kCenter) {
  return {size, color, align};
}
constexpr TextStyle Left(float size, Color color = kWhite) { return {size, color, anchor::kLeft}; }
constexpr TextStyle Right(float size, Color color = kWhite) { return {size, color, anchor::kRight}; }
/// For text straight over the game.
constexpr TextStyle Outlined(float size, Color color = kWhite, Vec2 align = anchor::kCenter) {
  return {size, color, align, TextEdge::Outline};
}
constexpr TextStyle Paragraph(float size, Color color = kWhite, Vec2 align = anchor::kCenter) {
  return {size, color, align, TextEdge::Shadow, true};
}
/// For a nickname in a narrow plate: a long one shrinks only so far, and then ends in "…".
constexpr TextStyle Nickname(TextStyle style) {
  style.smallestSize = 14;
  return style;
}

}  // namespace zd::theme
