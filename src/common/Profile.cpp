#include "common/Profile.h"

#include <algorithm>

namespace zd::profile {

int Coins(const Prefs& prefs) { return prefs.Get(keys::PlayerCoins, kStartingCoins); }

void AddCoins(Prefs& prefs, int amount) { prefs.Add(keys::PlayerCoins, amount, kStartingCoins); }

int Level(const Prefs& prefs) { return std::max(prefs.Get(keys::MatchCounts, kStartingMatchCount) / 2, 1); }

int MatchOutfit(const Prefs& prefs) { return prefs.Get(keys::PlayerCharacter, 19); }

}  // namespace zd::profile
