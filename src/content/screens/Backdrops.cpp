/*
 * Paints four landscapes pixel by pixel and builds the ornaments that go with them. A picture is
 * made from back to front: the sky with its sun and stars, then four ranges of hills that come
 * closer to the land's colour as they get nearer. The random numbers are seeded by the picture's
 * number. Each picture is painted when first asked for and shared from then on.
 */
#include "content/screens/Backdrops.h"

#include "frontend/screens/LoadingScript.h"
#include "platform/math/Random.h"

namespace zd::kit {
namespace {

constexpr int kWidth = 1024, kHeight = 576;

struct Mood {
  Color zenith, horizon, sun, land;
  Vec2 sunPlace;  ///< In pixels, y down.
  int stars;
};

// The index is the backdrop's number. A new mood also needs a higher kBackdropCount and an entry
// in kPainters.
constexpr Mood kMoods[kBackdropCount] = {
    {Rgb(0x2F86E6), Rgb(0xC9EEFB), Rgb(0xFFF8D6), Rgb(0x17644A), {830, 250}, 0},
    {Rgb(0x4B3F9E), Rgb(0xFFB27A), Rgb(0xFFE9A8), Rgb(0x2A1B4D), {250, 318}, 0},
    {Rgb(0x0B1036), Rgb(0x3F62A8), Rgb(0xEEF2FF), Rgb(0x0A1230), {850, 235}, 160},
    {Rgb(0x1E9DB4), Rgb(0xFFE7AE), Rgb(0xFFFDF0), Rgb(0x124058), {760, 312}, 0},
};

/// A range of hills, by its mean level and how far it rises and falls, in pixels.
struct Range {
  // `stride` is the distance between two knots of the outline, and a `pineHeight` of 0 leaves the
  // hills bare.
  float level, swing, stride;
  float pineHeight;
};
// From far to near, since each range is painted over the ones before it.
constexpr Range kRanges[] = {{335, 62, 74, 0}, {392, 38, 96, 0}, {452, 22, 150, 20}, {522, 20, 220, 46}};

// Callers rely on the clamp: the sun's disc and the edges of the hills pass shares far outside 0
// to 1.
Color Mix(Color from, Color to, float share) { return from + (to - from) * std::clamp(share, 0.0f, 1.0f); }

void PaintSky(Texture& picture, const Mood& mood, Random& random) {
  constexpr float kSunRadius = 42, kGlowRadius = 230, kHorizon = 380;
  for (int y = 0; y < kHeight; ++y) {
    const Color air = Mix(mood.zenith, mood.horizon, y / kHorizon);
    for (int x = 0; x < kWidth; ++x) {
      const float distance = glm::distance(Vec2(x, y), mood.sunPlace);
      const float glow = std::max(0.0f, 1 - distance / kGlowRadius);
      // The first term gives the disc an edge one pixel wide: 1 or more up to a distance of 41,
      // 0.5 at 41.5 and 0 at 42, where the glow takes over.
      picture.At(x, y) = Pack(Mix(air, mood.sun, std::max(kSunRadius - distance, glow * glow * 0.55f)));
    }
  }
  for (int i = 0; i < mood.stars; ++i) {
    Rgba8& pixel = picture.At(random.Int(0, kWidth - 1), random.Int(0, kHeight / 2));
    pixel = Pack(Mix(pixel.Unpacked(), kWhite, random.Float(0.4f, 1)));
  }
}

/// The range's top in each column.
std::vector<float> Skyline(const Range& range, Random& random) {
  std::vector<float> knots, line;
  // The two extra knots keep `knot + 1` in range. With a stride of 74 there are 16 knots, and the
  // last column, 1023, reads knots 13 and 14.
  for (int i = 0; i < kWidth / range.stride + 2; ++i) {
    // Even knots are peaks and odd ones valleys, as y points down. For level 335 and swing 62,
    // peaks lie between 273 and about 329, valleys between 335 and about 385.
    knots.push_back(range.level + range.swing * random.Float(i % 2 ? 0 : -1, i % 2 ? 0.8f : -0.1f));
  }
  for (int x = 0; x < kWidth; ++x) {
    const float along = x / range.stride;
    const auto knot = static_cast<std::size_t>(along);
    line.push_back(std::lerp(knots[knot], knots[knot + 1], along - knot));
  }
  // Pines stand on this copy of the bare hills; measured from `line`, they would pile up on each
  // other.
  const std::vector<float> ground = line;
  // The test for height comes first because 1500 / 0 would give a count without end. A height of
  // 20 gives 75 pines, one of 46 gives 33.
  for (int pine = 0; range.pineHeight > 0 && pine < 1500 / range.pineHeight; ++pine) {
    const int foot = random.Int(0, kWidth - 1);
    const float tip = ground[foot] - range.pineHeight * random.Float(0.6f, 1.2f);
    // The sides of a pine fall 3 pixels for each column, and the minimum keeps whichever outline
    // is higher.
    for (int x = 0; x < kWidth; ++x) line[x] = std::min(line[x], tip + std::abs(x - foot) * 3.0f);
  }
  return line;
}

void PaintRange(Texture& picture, const std::vector<float>& line, float level, Color color, Color haze) {
  for (int x = 0; x < kWidth; ++x) {
    const float slope = std::abs(line[std::min(x + 1, kWidth - 1)] - line[std::max(x - 1, 0)]) / 2;
    for (int y = static_cast<int>(line[x]); y < kHeight; ++y) {
      const Color ink = Mix(color, haze, (y - level + 20) / 420);
      // The share smooths the edge. On level ground with the line at 400.25, row 400 gets 0.75 and
      // row 401 is covered fully; a steep slope spreads the blend over more rows.
      picture.At(x, y) = Pack(Mix(picture.At(x, y).Unpacked(), ink, (y + 1 - line[x]) / std::max(slope, 1.0f)));
    }
  }
}

TextureRef PaintLandscape(int number) {
  const Mood& mood = kMoods[number];
  // Stars and hills draw from this one sequence in turn, so a change in the number of stars moves
  // the hills too.
  Random random(number + 7);
  Texture picture{kWidth, kHeight, std::vector<Rgba8>(kWidth * kHeight)};
  PaintSky(picture, mood, random);
  const Color far = Mix(mood.horizon, mood.zenith, 0.45f);
  float nearness = 0.12f;
  for (const Range& range : kRanges) {
    const Color color = Mix(far, mood.land, nearness);
    // Nearness runs through 0.12, 0.41, 0.70 and 0.99, so only the last range has its own colour
    // for haze, which means none.
    PaintRange(picture, Skyline(range, random), range.level, color, nearness < 0.9f ? mood.horizon : color);
    nearness += 0.29f;
  }
  return std::make_shared<const Texture>(std::move(picture));
}

// Each number is a separate function with its own static, so only the pictures in use are painted.
template <int number>
const TextureRef& Painted() {
  static const TextureRef kPicture = PaintLandscape(number);
  return kPicture;
}

}  // namespace

const TextureRef& Landscape(int number) {
  constexpr std::array kPainters{Painted<0>, Painted<1>, Painted<2>, Painted<3>};
  // `at` throws std::out_of_range for a number outside 0 to 3.
  return kPainters.at(number)();
}

Object& Backdrop(Object& parent, int number) {
  Image& image = Picture(parent, "Backdrop", Stretch(), Landscape(number));
  image.keepAspect = false;
  image.blocksPointer = true;
  Object& backdrop = image.Self();
  const Color ink = kWhite.WithAlpha(0.9f);
  Symbol(backdrop, Icon::Plane, Around({0.1f, 0.88f}, Vec2(0), Vec2(92)), ink).Self().SetLocalRotation(Euler(0, 0, 80));
  // The first two values are the anchor, the third is the size.
  for (const Vec3 jumper : {Vec3(0.17f, 0.76f, 30), Vec3(0.09f, 0.66f, 42), Vec3(0.91f, 0.84f, 52)}) {
    Symbol(backdrop, Icon::Parachute, Around(Vec2(jumper), Vec2(0), Vec2(jumper.z)), ink);
  }
  return backdrop;
}

Object& Logo(Object& parent, Vec2 anchorPoint, Vec2 offset, float height) {
  Object& logo = Group(parent, "Logo", Around(anchorPoint, offset, Vec2(6.6f, 1.4f) * height));
  const Placement behind{.anchorMin = Vec2(0), .anchorMax = Vec2(1), .position = {0, -0.07f * height}};
  // Both texts must spell the same name, as this one is the shadow of the other. At a height of
  // 110 it is shifted by 7.7.
  Text(logo, "Depth", behind, "ZANDRIFT", theme::Outlined(height, theme::kNight));
  Text(logo, "Face", Stretch(), "<color=#FFC53AFF>ZAN</color>DRIFT", theme::Outlined(height));
  return logo;
}

Object& Spinner(Object& parent, const Placement& where) {
  return Symbol(parent, Icon::Spinner, where).Self().Add<LoadingScript>().Self();
}

Object& LoadingSign(Object& parent) {
  Object& sign =
      Plate(parent, "LoadingText", At(anchor::kBottom, {0, 56}, {270, 60}), {theme::kGlass.color, theme::kRound})
          .Self();
  Spinner(sign, Around(anchor::kLeft, {36, 0}, Vec2(36)));
  Text(sign, "Caption", Inset(64, 4, 20, 4), "Loading..", theme::Plain(26));
  return sign;
}

}  // namespace zd::kit
