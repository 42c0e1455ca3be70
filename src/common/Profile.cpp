/*
 * Reads and changes the stored profile values, giving each read a fallback for a key that is not
 * there yet.
 */
#include "common/Profile.h"

#include <algorithm>

namespace zd::profile {

std::string Name(const Prefs& prefs) { return prefs.Get(keys::PlayerName, "Player9563"); }

std::string AccountName(const Prefs& prefs) { return prefs.Get(keys::PlayerName, "jhgfdfgtyhuj655621"); }

int Coins(const Prefs& prefs) { return prefs.Get(keys::PlayerCoins, kStartingCoins); }

void AddCoins(Prefs& prefs, int amount) { prefs.Add(keys::PlayerCoins, amount, kStartingCoins); }

bool Spend(Prefs& prefs, int price) {
  if (Coins(prefs) < price) return false;
  AddCoins(prefs, -price);
  return true;
}

// Whole-number division drops the half: a count of 2 or 3 is level 1 and 5 is level 2, while 0 or
// 1 is raised to 1.
int Level(const Prefs& prefs) { return std::max(prefs.Get(keys::MatchCounts, kStartingMatchCount) / 2, 1); }

int MatchOutfit(const Prefs& prefs) { return prefs.Get(keys::PlayerCharacter, 19); }

}  // namespace zd::profile
