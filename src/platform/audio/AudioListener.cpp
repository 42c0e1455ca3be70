/*
 * Keeps the client's enabled listeners in the order of enabling, which lets Soundscape hear
 * through the last.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/Soundscape.h"
#include "platform/scene/Client.h"

namespace zd {

void AudioListener::OnEnable() { GetClient().Get<Soundscape>().listeners_.push_back(this); }

void AudioListener::OnDisable() { std::erase(GetClient().Get<Soundscape>().listeners_, this); }

}  // namespace zd
