/*
 * Each drawing function builds one pictogram from overlapping shapes on a 100 by 100 canvas,
 * painting solids and, where needed, cutting gaps and holes with `Erase`. Erasing lasts until the
 * next `Ink`, which is why `Ink(kWhite)` turns up in the middle of chains. `IconTexture` looks the
 * function up in `kDrawings` by the icon's number, runs it on a fresh painter and keeps the
 * texture, so no ink or turn leaks from one icon into the next.
 */
#include "content/icons/Icons.h"

#include <array>
#include <mutex>

#include "content/icons/IconPainter.h"

namespace zd {
namespace {

// The strip cut from 39 to 44 parts the bullet from its case, and the bare space between 82 and 85
// parts the case from its rim.
void DrawFire(IconPainter& p) {
  p.Turn(45)
      .Box({37, 44}, {63, 82})
      .Box({34, 85}, {66, 93})
      .Oval({50, 38}, {12, 32})
      .Erase()
      .Box({30, 39}, {70, 44}, 0);
}

void DrawFist(IconPainter& p) {
  p.Box({20, 36}, {82, 74}, 14).Box({32, 66}, {72, 90}, 4);
  for (float x : {27.f, 43.f, 59.f, 75.f}) p.Line({{x, 24}, {x, 44}}, 14);
  p.Erase();
  // The fingers are 14 wide and 16 apart, which leaves 2 between them. These cuts widen that to 3
  // and carry it down into the palm.
  for (float x : {35.f, 51.f, 67.f}) p.Line({{x, 14}, {x, 46}}, 3);
  p.Line({{16, 50}, {52, 50}, {57, 56}, {52, 63}, {40, 63}}, 3.5f);
}

void DrawAxe(IconPainter& p) {
  p.Turn(30)
      .Line({{56, 12}, {56, 92}}, 9)
      .Polygon({{68, 20}, {44, 20}, {24, 10}, {18, 30}, {24, 52}, {44, 38}, {68, 38}});
}

void DrawJump(IconPainter& p) {
  p.Disc({54, 16}, 10)
      .Line({{52, 34}, {47, 54}}, 15)
      .Line({{24, 20}, {34, 34}, {52, 33}, {70, 36}, {80, 22}}, 8)
      .Line({{24, 70}, {40, 74}, {47, 55}, {66, 56}, {62, 76}}, 10)
      .Line({{28, 92}, {72, 92}}, 5);
}

void DrawSprint(IconPainter& p) {
  p.Disc({70, 17}, 10)
      .Line({{61, 35}, {50, 56}}, 15)
      .Line({{36, 42}, {46, 31}, {61, 34}, {71, 48}, {85, 44}}, 8)
      .Line({{22, 76}, {41, 74}, {50, 56}, {66, 68}, {60, 88}}, 10)
      .Line({{8, 32}, {26, 32}}, 4)
      .Line({{10, 56}, {30, 56}}, 4);
}

void DrawCrouch(IconPainter& p) {
  p.Disc({56, 23}, 11)
      .Line({{49, 42}, {38, 63}}, 17)
      .Line({{50, 42}, {62, 52}, {78, 48}}, 8)
      .Line({{18, 84}, {40, 84}, {38, 64}, {64, 66}, {62, 85}}, 11);
}

void DrawProne(IconPainter& p) {
  p.Disc({79, 42}, 11)
      .Line({{62, 56}, {42, 64}}, 16)
      .Line({{42, 65}, {10, 67}}, 11)
      .Line({{63, 56}, {70, 69}, {90, 68}}, 8);
}

void DrawStand(IconPainter& p) {
  p.Disc({50, 16}, 10)
      .Line({{50, 37}, {50, 56}}, 18)
      .Line({{30, 58}, {38, 34}, {62, 34}, {70, 58}}, 8)
      .Line({{40, 90}, {45, 58}, {55, 58}, {60, 90}}, 10);
}

void DrawDance(IconPainter& p) {
  p.Disc({28, 74}, 14)
      .Disc({70, 66}, 14)
      .Line({{38, 74}, {38, 24}}, 8)
      .Line({{80, 66}, {80, 16}}, 8)
      .Polygon({{37, 22}, {81, 12}, {81, 26}, {37, 36}});
}

void DrawScope(IconPainter& p) {
  p.Ring({50, 50}, 32, 7).Disc({50, 50}, 5);
  // `Turn` sets the angle afresh, so the list holds absolute angles, not steps.
  for (float turn : {0, 90, 180, 270}) p.Turn(turn).Line({{50, 8}, {50, 32}}, 7);
}

// The arc ends at 385, which is 25 past the top, because `to` has to be larger than `from`. The
// arrowhead sits on that end, near (64, 23).
void DrawReload(IconPainter& p) { p.Arc({50, 52}, 32, 11, 90, 385).Polygon({{84, 36}, {56, 38}, {72, 11}}); }

// The upper groove is cut to x = 74.5, just past the body, and so misses the lever, whose edge is
// near 78 at that height.
void DrawGrenade(IconPainter& p) {
  p.Oval({47, 62}, {27, 31})
      .Box({37, 14}, {57, 34})
      .Line({{50, 16}, {68, 20}, {83, 54}}, 7)
      .Ring({27, 21}, 9, 4)
      .Erase()
      .Line({{18, 52}, {73, 52}}, 3)
      .Line({{18, 72}, {76, 72}}, 3)
      .Oval({47, 63}, {11, 31}, 3);
}

// The hull reaches down to 82, so the last cut trims its tail at 78 and opens a gap before the
// flame.
void DrawRocket(IconPainter& p) {
  p.Turn(45)
      .Oval({50, 40}, {16, 42})
      .Polygon({{38, 50}, {24, 76}, {76, 76}, {62, 50}})
      .Polygon({{44, 86}, {56, 86}, {50, 102}})
      .Erase()
      .Disc({50, 32}, 7)
      .Box({20, 78}, {80, 83}, 0);
}

void DrawMedicine(IconPainter& p) {
  p.Box({34, 14}, {66, 40}, 7)
      .Erase()
      .Box({41, 21}, {59, 30}, 2)
      .Ink(kWhite)
      .Box({10, 29}, {90, 86}, 10)
      .Erase()
      .Box({43, 39}, {57, 77}, 2)
      .Box({31, 51}, {69, 65}, 2);
}

void DrawWood(IconPainter& p) {
  // Each log starts with `Ink`, since the one before it ended erasing. The centres are about 42
  // apart against a radius of 20, which leaves a gap of 2.
  for (Vec2 log : {Vec2(29, 68), Vec2(71, 68), Vec2(50, 32)})
    p.Ink(kWhite).Disc(log, 20).Erase().Arc(log, 11, 3.5f, 30, 320).Disc(log, 3);
}

void DrawHammer(IconPainter& p) { p.Turn(40).Line({{50, 30}, {50, 92}}, 12).Box({24, 10}, {76, 36}, 5); }

void DrawWall(IconPainter& p) {
  // Planks 15 wide every 19 leave gaps of 4, bridged by the two rails.
  for (float x : {14, 33, 52, 71}) p.Box({x, 14}, {x + 15, 86});
  p.Box({10, 28}, {90, 36}).Box({10, 64}, {90, 72});
}

void DrawStairs(IconPainter& p) {
  p.Polygon({{12, 86}, {12, 68}, {31, 68}, {31, 50}, {50, 50}, {50, 32}, {69, 32}, {69, 14}, {88, 14}, {88, 86}});
}

void DrawFloor(IconPainter& p) {
  // The cuts run past the slab's upper and lower edges but end above 70, so the board below stays
  // whole.
  p.Polygon({{26, 32}, {74, 32}, {92, 64}, {8, 64}})
      .Box({6, 70}, {94, 78})
      .Erase()
      .Line({{42, 28}, {35, 67}}, 3)
      .Line({{58, 28}, {65, 67}}, 3);
}

void DrawDoor(IconPainter& p) {
  // The opening is cut to 95, past the frame's foot at 90, so the frame has no sill.
  p.Box({22, 10}, {78, 90})
      .Erase()
      .Box({29, 17}, {71, 95}, 1)
      .Ink(kWhite)
      .Polygon({{28, 16}, {58, 24}, {58, 92}, {28, 87}})
      .Erase()
      .Disc({50, 57}, 4);
}

void DrawZipLine(IconPainter& p) {
  p.Line({{6, 12}, {94, 34}}, 5)
      .Disc({52, 23}, 8)
      .Line({{52, 24}, {50, 42}, {44, 58}}, 7)
      .Disc({32, 46}, 9)
      .Line({{41, 61}, {46, 76}}, 14)
      .Line({{46, 77}, {64, 75}, {72, 90}}, 9);
}

void DrawMap(IconPainter& p) {
  p.Polygon({{10, 24}, {33, 15}, {33, 76}, {10, 85}}, 1)
      .Polygon({{39, 15}, {61, 24}, {61, 85}, {39, 76}}, 1)
      .Polygon({{67, 24}, {90, 15}, {90, 76}, {67, 85}}, 1);
}

void DrawGear(IconPainter& p) {
  // Each bar passes through the centre and makes two teeth, so four turns give eight. The discs
  // that follow are round about the centre, so the last turn of 135 doesn't affect them.
  for (float turn : {0, 45, 90, 135}) p.Turn(turn).Box({41, 8}, {59, 92}, 4);
  p.Disc({50, 50}, 32).Erase().Disc({50, 50}, 14);
}

void DrawBag(IconPainter& p) {
  // The pocket is cut 4 larger on each side than the box painted back into it, which leaves an
  // outline.
  p.Ring({50, 22}, 11, 6)
      .Box({22, 22}, {78, 90}, 16)
      .Box({10, 54}, {19, 82}, 4)
      .Box({81, 54}, {90, 82}, 4)
      .Erase()
      .Box({32, 54}, {68, 81}, 6)
      .Ink(kWhite)
      .Box({36, 58}, {64, 77});
}

void DrawHelmet(IconPainter& p) {
  // The arc comes after the cut that clears everything below 62, or its lower part would be lost.
  p.Disc({50, 56}, 37)
      .Erase()
      .Box({0, 62}, {100, 100}, 0)
      .Ink(kWhite)
      .Box({6, 56}, {94, 66}, 4)
      .Arc({50, 60}, 26, 6, 100, 260);
}

void DrawAmmo(IconPainter& p) {
  for (float x : {24, 50, 76}) p.Oval({x, 40}, {9, 28}).Box({x - 10, 42}, {x + 10, 88});
  p.Erase().Box({0, 39}, {100, 43}, 0).Box({0, 77}, {100, 80}, 0);
}

void DrawSkull(IconPainter& p) {
  p.Oval({50, 43}, {37, 33})
      .Box({30, 60}, {70, 90}, 6)
      .Erase()
      .Disc({35, 47}, 10)
      .Disc({65, 47}, 10)
      .Polygon({{50, 60}, {45, 68}, {55, 68}}, 1)
      .Line({{43, 80}, {43, 92}}, 4)
      .Line({{57, 80}, {57, 92}}, 4);
}

void DrawHeart(IconPainter& p) {
  p.Disc({32, 37}, 22).Disc({68, 37}, 22).Polygon({{18, 52}, {50, 38}, {82, 52}, {50, 86}});
}

void DrawPerson(IconPainter& p) { p.Disc({50, 30}, 19).Oval({50, 88}, {35, 34}).Erase().Box({0, 88}, {100, 110}, 0); }

// Order matters. The figure behind is painted first, then an oval 4 to 5 larger than the front
// body is cut from it, so a gap shows between the two. The front figure follows, and the last cut
// gives both a flat base at 82.
void DrawFriends(IconPainter& p) {
  p.Disc({69, 34}, 13)
      .Oval({70, 80}, {25, 28})
      .Erase()
      .Oval({38, 84}, {35, 36})
      .Ink(kWhite)
      .Disc({37, 32}, 16)
      .Oval({37, 84}, {31, 31})
      .Erase()
      .Box({0, 82}, {100, 120}, 0);
}

void DrawChat(IconPainter& p) {
  p.Box({8, 14}, {92, 72}, 16).Polygon({{26, 68}, {48, 68}, {24, 89}}).Erase();
  for (float x : {30, 50, 70}) p.Disc({x, 43}, 6);
}

void DrawSend(IconPainter& p) {
  p.Polygon({{14, 16}, {90, 50}, {14, 84}, {26, 50}}).Erase().Line({{20, 50}, {54, 50}}, 5);
}

void DrawCoin(IconPainter& p) {
  p.Ink(Rgb(0xE09A14))
      .Disc({50, 50}, 44)
      .Ink(Rgb(0xFFD44A))
      .Disc({50, 50}, 37)
      .Ink(Rgb(0xE09A14))
      .Line({{37, 33}, {63, 33}, {37, 67}, {63, 67}}, 9);
}

void DrawStar(IconPainter& p) {
  // Five points 72 degrees apart. Their bases lie 4 from the centre, and the disc fills the hole
  // left in the middle.
  for (float turn : {0, 72, 144, 216, 288}) p.Turn(turn).Polygon({{50, 9}, {63, 46}, {37, 46}}, 3);
  p.Disc({50, 50}, 15);
}

void DrawTrophy(IconPainter& p) {
  p.Oval({50, 28}, {24, 36})
      .Erase()
      .Box({0, -20}, {100, 12}, 0)
      .Ink(kWhite)
      .Arc({27, 32}, 14, 6, 170, 360)
      .Arc({73, 32}, 14, 6, 0, 190)
      .Box({44, 58}, {56, 80})
      .Box({29, 77}, {71, 90});
}

void DrawCrown(IconPainter& p) {
  p.Polygon({{18, 68}, {10, 28}, {33, 46}, {50, 18}, {67, 46}, {90, 28}, {82, 68}}).Box({16, 75}, {84, 85});
}

void DrawShop(IconPainter& p) {
  p.Line({{8, 16}, {21, 16}, {34, 68}, {80, 68}}, 7)
      .Polygon({{25, 28}, {90, 28}, {81, 55}, {32, 55}})
      .Disc({39, 84}, 8)
      .Disc({74, 84}, 8);
}

void DrawShirt(IconPainter& p) {
  p.Polygon({{34, 15}, {66, 15}, {92, 31}, {82, 48}, {71, 42}, {71, 86}, {29, 86}, {29, 42}, {18, 48}, {8, 31}})
      .Erase()
      .Disc({50, 12}, 13);
}

void DrawChart(IconPainter& p) { p.Box({12, 54}, {33, 88}).Box({40, 14}, {61, 88}).Box({68, 36}, {89, 88}); }

void DrawGlobe(IconPainter& p) {
  p.Ring({50, 50}, 39, 6).Oval({50, 50}, {17, 39}, 5).Line({{15, 37}, {85, 37}}, 5).Line({{15, 63}, {85, 63}}, 5);
}

void DrawPlane(IconPainter& p) {
  p.Line({{50, 13}, {50, 78}}, 14)
      .Polygon({{50, 32}, {92, 56}, {92, 62}, {50, 52}, {8, 62}, {8, 56}})
      .Polygon({{50, 75}, {67, 89}, {50, 86}, {33, 89}});
}

void DrawParachute(IconPainter& p) {
  // `Erase` is still on for the inner oval, so it cuts seams into the canopy. The cords need `Ink`
  // again and meet at (50, 82).
  p.Oval({50, 46}, {42, 38})
      .Erase()
      .Box({0, 46}, {100, 100}, 0)
      .Oval({50, 46}, {16, 41}, 3)
      .Ink(kWhite)
      .Line({{11, 46}, {50, 82}, {89, 46}}, 4)
      .Line({{36, 46}, {50, 82}, {64, 46}}, 4)
      .Disc({50, 84}, 9);
}

void DrawClose(IconPainter& p) { p.Line({{24, 24}, {76, 76}}, 14).Line({{76, 24}, {24, 76}}, 14); }

void DrawTick(IconPainter& p) { p.Line({{18, 53}, {40, 75}, {83, 27}}, 15); }

void DrawPlus(IconPainter& p) { p.Line({{50, 19}, {50, 81}}, 15).Line({{19, 50}, {81, 50}}, 15); }

void DrawArrowUp(IconPainter& p) { p.Line({{22, 64}, {50, 34}, {78, 64}}, 15); }

void DrawArrowDown(IconPainter& p) { p.Line({{22, 36}, {50, 66}, {78, 36}}, 15); }

void DrawArrowLeft(IconPainter& p) { p.Line({{64, 22}, {34, 50}, {64, 78}}, 15); }

void DrawArrowRight(IconPainter& p) { p.Line({{36, 22}, {66, 50}, {36, 78}}, 15); }

void DrawPointer(IconPainter& p) { p.Polygon({{50, 10}, {82, 86}, {50, 68}, {18, 86}}, 3); }

void DrawPlay(IconPainter& p) { p.Polygon({{30, 20}, {82, 50}, {30, 80}}, 6); }

void DrawMore(IconPainter& p) {
  for (float x : {20, 50, 80}) p.Disc({x, 50}, 10);
}

void DrawTake(IconPainter& p) {
  p.Line({{50, 12}, {50, 46}}, 13)
      .Polygon({{29, 42}, {71, 42}, {50, 66}})
      .Line({{14, 62}, {14, 85}, {86, 85}, {86, 62}}, 9);
}

void DrawExit(IconPainter& p) {
  p.Line({{50, 14}, {16, 14}, {16, 86}, {50, 86}}, 9)
      .Line({{40, 50}, {72, 50}}, 12)
      .Polygon({{68, 31}, {91, 50}, {68, 69}});
}

void DrawEye(IconPainter& p) { p.Oval({50, 50}, {44, 27}).Erase().Disc({50, 50}, 20).Ink(kWhite).Disc({50, 50}, 11); }

void DrawLamp(IconPainter& p) {
  p.Disc({50, 38}, 28).Box({37, 54}, {63, 75}).Box({39, 80}, {61, 91}, 5).Erase().Arc({50, 38}, 17, 5, 280, 350);
}

void DrawLock(IconPainter& p) {
  // The shackle is a whole oval ring, and the body, painted over it from 43 down, hides its lower
  // part.
  p.Oval({50, 38}, {19, 24}, 9).Box({18, 43}, {82, 90}, 8).Erase().Disc({50, 62}, 7).Line({{50, 62}, {50, 77}}, 6);
}

void DrawTimer(IconPainter& p) {
  p.Ring({50, 55}, 33, 8).Line({{50, 36}, {50, 56}, {63, 63}}, 7).Line({{40, 10}, {60, 10}}, 8);
}

void DrawHelp(IconPainter& p) {
  // The hook's arc ends at 150 degrees, near (59.5, 49.5), and the stem starts at (59, 50) to join
  // it.
  p.Arc({50, 33}, 19, 13, -80, 150).Line({{59, 50}, {50, 57}, {50, 63}}, 13).Disc({50, 85}, 8);
}

// The open 80 degrees make its turning visible.
void DrawSpinner(IconPainter& p) { p.Arc({50, 50}, 36, 12, 0, 280); }

using Drawing = void (*)(IconPainter&);
/// In the order of `Icon`.
constexpr Drawing kDrawings[] = {
    DrawFire,       DrawFist,      DrawAxe,    DrawJump,    DrawSprint,  DrawCrouch,   DrawProne,     DrawStand,
    DrawDance,      DrawScope,     DrawReload, DrawGrenade, DrawRocket,  DrawMedicine, DrawWood,      DrawHammer,
    DrawWall,       DrawStairs,    DrawFloor,  DrawDoor,    DrawZipLine, DrawMap,      DrawGear,      DrawBag,
    DrawHelmet,     DrawAmmo,      DrawSkull,  DrawHeart,   DrawPerson,  DrawFriends,  DrawChat,      DrawSend,
    DrawCoin,       DrawStar,      DrawTrophy, DrawCrown,   DrawShop,    DrawShirt,    DrawChart,     DrawGlobe,
    DrawPlane,      DrawParachute, DrawClose,  DrawTick,    DrawPlus,    DrawArrowUp,  DrawArrowDown, DrawArrowLeft,
    DrawArrowRight, DrawPointer,   DrawPlay,   DrawMore,    DrawTake,    DrawExit,     DrawEye,       DrawLamp,
    DrawLock,       DrawTimer,     DrawHelp,   DrawSpinner};
// Checks the count only. Swapped entries still compile and show the wrong picture, so change the
// list and `Icon` together.
static_assert(std::size(kDrawings) == static_cast<size_t>(Icon::Count));

}  // namespace

const TextureRef& IconTexture(Icon icon) {
  // One flag per icon lets threads paint different icons at the same time, while those asking for
  // the same one wait for it.
  static std::array<std::once_flag, std::size(kDrawings)> painted;
  static std::array<TextureRef, std::size(kDrawings)> textures;
  // `Icon::Count` isn't a picture and lies past the end of the arrays.
  const auto index = static_cast<size_t>(icon);
  std::call_once(painted[index], [index] {
    IconPainter painter;
    kDrawings[index](painter);
    textures[index] = painter.Finish();
  });
  return textures[index];
}

}  // namespace zd
