/*
 * Holds the wardrobe as a table of compact costume descriptions and turns it, once, into the
 * outfits that figures wear. A row's place in the table is its outfit number: row 1 is the hiker,
 * 6 the rambler and 19 the commando, so a row put in or taken out before the end renumbers those
 * behind it. The first request runs each row through Tailor in table order. Later requests get a
 * view of that same finished list.
 */
#include "content/figure/Outfits.h"

#include "content/figure/Character.h"
#include "content/figure/Costume.h"
#include "content/models/Palette.h"

namespace zd {
namespace {

using namespace palette;
using Hair = Costume::Hair;
using Hat = Costume::Hat;
using Mask = Costume::Mask;
using Top = Costume::Top;
using Cut = Costume::Cut;

// In the table these four stand only in the first column, which other rows fill with a palette
// colour, such as kSteel for the robot. A constant declared here hides one of the same name in the
// palette instead of clashing with it, so a new name should be checked against the palette first.
constexpr Color kFair = Rgb(0xfbd3b0), kTanned = Rgb(0xe6ac7c), kBronze = Rgb(0xbd8053), kDeep = Rgb(0x8a5636);
// kBlond and kGinger are used only as the colour after a Hair value. kJet and kBrown also colour
// clothes, hats and masks, so a new shade of either changes many rows that have other hair.
constexpr Color kJet = Rgb(0x2a2a33), kBrown = Rgb(0x6b4226), kBlond = Rgb(0xf2cb5a), kGinger = Rgb(0xd9622b);
// Shared between rows: kNavy, for example, serves the hiker, constable, builder, sailor, wizard
// and astronaut. To change one costume, give its row another colour, as the punk's hair does with
// its own Rgb value.
constexpr Color kNavy = Rgb(0x2b4177), kDenim = Rgb(0x4470ad), kKhaki = Rgb(0xc4ab72), kArmy = Rgb(0x62793d);
// kLime is one of the punk's colours and four of the frog's, among them its hood and mask, which
// must stay equal for the frog to look like one piece.
constexpr Color kPurple = Rgb(0x7b48bd), kMint = Rgb(0x8fe0c0), kWine = Rgb(0x9c2740), kLime = Rgb(0x8ed63f);

// Sign-up gives outfit 1 to a woman and 6 to a man, a player without one wears 19, and bots wear 0 to 19.
// clang-format off
constexpr std::array<Costume, kOutfitCount> kCostumes{{
    /* farmer */      {kTanned, Hair::Short, kGinger, Top::Dungarees, Cut::Tee, kRed, kYellow, kDenim, kBrown, Hat::Brimmed, kWheat},
    /* hiker */       {kFair, Hair::Long, kGinger, Top::Jacket, Cut::Long, kTeal, kChalk, kNavy, kBrown},
    /* soldier */     {kBronze, Hair::Short, kJet, Top::Vest, Cut::Long, kArmy, kKhaki, kArmy, kJet, Hat::Cap, kArmy},
    /* constable */   {kDeep, Hair::Short, kJet, Top::Suit, Cut::Tee, kBlue, kNavy, kNavy, kJet, Hat::Cap, kNavy, Mask::Shades, kJet},
    /* burglar */     {kFair, Hair::Short, kBrown, Top::Stripes, Cut::Long, kChalk, kJet, kCharcoal, kJet, Hat::Beanie, kCharcoal, Mask::Bandit, kJet},
    /* runner */      {kDeep, Hair::Bunches, kJet, Top::Emblem, Cut::Summer, kYellow, kPurple, kPurple, kChalk, Hat::Band, kPink},
    /* rambler */     {kTanned, Hair::Short, kBrown, Top::Jacket, Cut::Long, kOrange, kChalk, kDenim, kBrown},
    /* cook */        {kFair, Hair::Bearded, kBrown, Top::Plain, Cut::Long, kChalk, kRed, kSteel, kJet, Hat::Toque, kChalk},
    /* punk */        {kFair, Hair::Mohawk, Rgb(0xff3fa4), Top::Jacket, Cut::Tee, kJet, kLime, kWine, kJet},
    /* medic */       {kBronze, Hair::Ponytail, kJet, Top::Emblem, Cut::Tee, kMint, kChalk, kMint, kChalk, Hat::None, kWhite, Mask::Scarf, kChalk},
    /* builder */     {kTanned, Hair::Bearded, kJet, Top::Vest, Cut::Tee, kSteel, kOrange, kNavy, kTimber, Hat::Cap, kYellow},
    /* agent */       {kFair, Hair::Short, kBlond, Top::Suit, Cut::Long, kJet, kRed, kJet, kCharcoal, Hat::None, kWhite, Mask::Shades, kJet},
    /* tourist */     {kTanned, Hair::Long, kBlond, Top::Stripes, Cut::Summer, kPink, kYellow, kShallows, kChalk, Hat::None, kWhite, Mask::Shades, kWine},
    /* outlaw */      {kTanned, Hair::Short, kJet, Top::Jacket, Cut::Long, kDarkTimber, kSand, kDenim, kBrown, Hat::Brimmed, kBrown, Mask::Scarf, kRed},
    /* skier */       {kFair, Hair::Long, kBrown, Top::Sash, Cut::Long, kPurple, kMint, kChalk, kPink, Hat::Beanie, kTeal},
    /* sailor */      {kBronze, Hair::Bearded, kChalk, Top::Stripes, Cut::Tee, kChalk, kBlue, kNavy, kJet, Hat::Cap, kChalk},
    /* disco */       {kDeep, Hair::Afro, kJet, Top::Suit, Cut::Long, Rgb(0xd94fd0), kYellow, kChalk, kYellow, Hat::None, kWhite, Mask::Shades, kYellow},
    /* firefighter */ {kBronze, Hair::Short, kBrown, Top::Stripes, Cut::Long, kWine, kYellow, kWine, kJet, Hat::Brimmed, kRed},
    /* skater */      {kTanned, Hair::Bald, kBrown, Top::Emblem, Cut::Long, kLeaf, kChalk, kCharcoal, kRed, Hat::Hood, kLeaf},
    /* commando */    {kTanned, Hair::Short, kJet, Top::Sash, Cut::Tee, kKhaki, kBrown, kArmy, kJet, Hat::Band, kRed},
    /* pirate */      {kTanned, Hair::Bearded, kGinger, Top::Sash, Cut::Long, kRed, kYellow, kJet, kBrown, Hat::Tricorn, kJet, Mask::Patch, kJet},
    /* ninja */       {kFair, Hair::Bald, kJet, Top::Sash, Cut::Long, kCharcoal, kRed, kCharcoal, kJet, Hat::Hood, kCharcoal, Mask::Scarf, kJet},
    /* raider */      {kFair, Hair::Bearded, kBlond, Top::Vest, Cut::Summer, kNeedle, kBark, kBrown, kBark, Hat::Horned, kSteel},
    /* princess */    {kBronze, Hair::Long, kBrown, Top::Plain, Cut::Skirt, kPink, kChalk, Rgb(0xf06fa8), kChalk, Hat::Crown, kYellow},
    /* wizard */      {kFair, Hair::Bearded, kChalk, Top::Emblem, Cut::Cape, kNavy, kLavender, kNavy, kBrown, Hat::Pointed, kNavy},
    /* clown */       {kChalk, Hair::Afro, kRed, Top::Dungarees, Cut::Long, kYellow, kRed, kTeal, kRed, Hat::None, kWhite, Mask::Clown, kRed},
    /* cleaner */     {kCharcoal, Hair::Bald, kJet, Top::Emblem, Cut::Long, kYellow, kJet, kYellow, kJet, Hat::Hood, kYellow, Mask::Gas, kCharcoal},
    /* astronaut */   {kChalk, Hair::Bald, kChalk, Top::Vest, Cut::Long, kChalk, kOrange, kChalk, kSteel, Hat::Hood, kChalk, Mask::Visor, kNavy},
    /* skeleton */    {kChalk, Hair::Bald, kJet, Top::Ribs, Cut::Long, kJet, kChalk, kJet, kChalk, Hat::None, kWhite, Mask::Skull, kChalk},
    /* fox */         {kOrange, Hair::Bald, kBrown, Top::Belly, Cut::Tail, kOrange, kChalk, kOrange, kBrown, Hat::Ears, kOrange, Mask::Muzzle, kChalk},
    /* robot */       {kSteel, Hair::Bald, kSteel, Top::Ribs, Cut::Long, kSteel, kShallows, kAsphalt, kCharcoal, Hat::Aerial, kRed, Mask::Visor, kShallows},
    /* frog */        {kFair, Hair::Bald, kBrown, Top::Belly, Cut::Long, kLime, kSand, kLime, kOrange, Hat::Hood, kLime, Mask::Frog, kLime},
    /* scarecrow */   {kWheat, Hair::Bald, kJet, Top::Dungarees, Cut::Long, kPurple, kWheat, kBark, kJet, Hat::None, kWhite, Mask::Pumpkin, kOrange},
    /* conjuror */    {kDeep, Hair::Long, kChalk, Top::Suit, Cut::Cape, kCharcoal, kWine, kCharcoal, kChalk, Hat::Topper, kJet, Mask::Bandit, kYellow},
    /* monarch */     {kDeep, Hair::Bearded, kJet, Top::Sash, Cut::Cape, kYellow, kRed, kChalk, kWine, Hat::Crown, kYellow},
}};
// clang-format on

}  // namespace

// The span points into a list that lives until the program's statics are destroyed, so callers may
// keep it but must not use it from the destructor of a static that outlives the list.
std::span<const Outfit> Outfits() {
  // Being a local static, the list is made by the first call, and the language makes threads that
  // call at the same time wait for it. If tailoring throws, nothing is kept and the next call
  // starts again.
  static const std::vector<Outfit> kOutfits = [] {
    std::vector<Outfit> outfits;
    // Appending in table order is what keeps the position in the list equal to the outfit number.
    for (const Costume& costume : kCostumes) outfits.push_back(Tailor(costume));
    return outfits;
  }();
  // The vector is const and never grows, so its elements stay where they are and earlier spans
  // remain valid.
  return kOutfits;
}

}  // namespace zd
