#pragma once

#include "common/Keys.h"

/// The profile values whose default or arithmetic several screens share.
namespace zd::profile {

inline constexpr int kStartingCoins = 100;
inline constexpr int kStartingMatchCount = 2;

/// The nickname as it is shown and recorded.
std::string Name(const Prefs& prefs);
/// The nickname as the friends and party services are told it: without one, a name that is nobody's.
std::string AccountName(const Prefs& prefs);

int Coins(const Prefs& prefs);
void AddCoins(Prefs& prefs, int amount);
/// False, with nothing changed, if the player has too few coins.
bool Spend(Prefs& prefs, int price);
/// One level for two matches, and at least 1.
int Level(const Prefs& prefs);
/// The outfit worn in a match.
int MatchOutfit(const Prefs& prefs);

}  // namespace zd::profile
