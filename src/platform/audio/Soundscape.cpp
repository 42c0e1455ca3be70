/*
 * Gathers everything that sounds in a client and turns it into voices as the listener hears them.
 * One-shots are stored here with their start time, while sources are only referred to and asked
 * for their state. Audible changes nothing: it skips what has ended, and the lists are tidied when
 * something new is added.
 */
#include "platform/audio/Soundscape.h"

#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Client.h"
#include "platform/scene/Object.h"

namespace zd {

void Soundscape::PlayAt(SoundRef sound, Vec3 position, float volume, float range) {
  AddOneShot(std::move(sound), volume, Place{position, range});
}

void Soundscape::PlayFlat(SoundRef sound, float volume) { AddOneShot(std::move(sound), volume, std::nullopt); }

void Soundscape::AddOneShot(SoundRef sound, float volume, std::optional<Place> place) {
  if (!sound) return;
  const double now = client_.clock.unscaledTime;
  std::erase_if(oneShots_, [&](const OneShot& shot) { return now - shot.startTime >= shot.voice.sound->Seconds(); });
  oneShots_.push_back({{.id = ++lastVoiceId_, .sound = std::move(sound), .gain = volume}, place, now});
}

uint64_t Soundscape::Admit(AudioSource& source) {
  // Also removes the source's own earlier entry, or a restarted source would be heard twice.
  std::erase_if(sources_, [&](const auto& other) { return !other || other.Get() == &source || !other->IsPlaying(); });
  sources_.emplace_back(source);
  // Sources and one-shots share the counter, so their ids never clash; the first is 1, which
  // leaves 0 to mean stopped.
  return ++lastVoiceId_;
}

std::vector<Voice> Soundscape::Audible() const {
  std::vector<Voice> heard;
  for (const Handle<AudioSource>& source : sources_) {
    if (!source || !source->IsPlaying() || source->mute) continue;
    // Played counts all loops: 7.5 s of a 2 s sound is an offset of 1.5 s.
    const float offset = std::fmod(source->Played(), source->sound->Seconds());
    std::optional<Place> place;
    if (source->positional) place = {source->Self().Position(), source->range};
    Hear({source->voiceId_, source->sound, offset, source->loop, source->Pitch(), source->volume}, place, heard);
  }
  for (const OneShot& shot : oneShots_) {
    Voice voice = shot.voice;
    voice.offsetSeconds = client_.clock.unscaledTime - shot.startTime;
    if (voice.offsetSeconds < voice.sound->Seconds()) Hear(std::move(voice), shot.place, heard);
  }
  return heard;
}

void Soundscape::Hear(Voice voice, const std::optional<Place>& place, std::vector<Voice>& heard) const {
  if (place) {
    if (listeners_.empty()) return;
    const Object& ears = listeners_.back()->Self();
    const Vec3 offset = place->position - ears.Position();
    // At 25 of a range of 100, nearness is 0.75 and the gain is multiplied by 0.5625.
    const float nearness = Clamp01(1 - glm::length(offset) / place->range);
    voice.gain *= nearness * nearness;
    // The conjugate undoes the listener's rotation, which turns the world offset into its own
    // axes.
    voice.direction = Normalized(glm::conjugate(ears.Rotation()) * offset);
  }
  // A silent voice takes up no place in the mixer. Its time runs on, so it returns under the same
  // id at the right offset.
  if (voice.gain > 0) heard.push_back(std::move(voice));
}

}  // namespace zd
