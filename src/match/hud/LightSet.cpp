/*
 * Switches the lamp and name for watching a team-mate on and off together, and starts or stops two
 * ambient sounds as a pair.
 */
#include "match/hud/LightSet.h"

#include "match/hud/SetNamePlayerISaw.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Light.h"

namespace zd {

void LightSet::TurnOnLightShowFriend(std::string_view name, int mapNumber) {
  // Map 1 gives a range of 35 and map 2 gives 130. The test in front keeps other numbers from
  // falling into the second case.
  if (mapNumber == 1 || mapNumber == 2) Lightttt->Get<Light>().range = mapNumber == 1 ? 35 : 130;
  Lightttt->SetActive(true);
  Self().Get<SetNamePlayerISaw>().ShowNameFriend(name);
}

void LightSet::TurnOffLightShowFriend() {
  Lightttt->SetActive(false);
  Self().Get<SetNamePlayerISaw>().CanvasShowFriendName->SetActive(false);
}

void LightSet::StarrtEvSounds() {
  EnSound1->Play();
  EnSound2->Play();
}

void LightSet::StopEvSounds() {
  EnSound1->Stop();
  EnSound2->Stop();
}

}  // namespace zd
