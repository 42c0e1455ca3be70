#pragma once

#include "common/Keys.h"

/// The profile values whose default or arithmetic several screens share.
namespace zd::profile {

inline constexpr int kStartingCoins = 100;
inline constexpr int kStartingMatchCount = 2;

int Coins(const Prefs& prefs);
void AddCoins(Prefs& prefs, int amount);
/// One level for two matches, and at least 1.
int Level(const Prefs& prefs);
/// The outfit worn in a match.
int MatchOutfit(const Prefs& prefs);

}  // namespace zd::profile
