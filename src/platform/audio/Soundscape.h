#pragma once

#include <optional>
#include <vector>

#include "platform/audio/Voice.h"
#include "platform/scene/Handle.h"

namespace zd {

class AudioListener;
class AudioSource;
class Client;

/// Everything that sounds in one client: `client.Get<Soundscape>()`.
class Soundscape {
 public:
  static constexpr float kOneShotRange = 400;

  explicit Soundscape(Client& client) : client_(client) {}

  /// Plays a sound once at a fixed place; it has faded to nothing at `range`.
  void PlayAt(SoundRef sound, Vec3 position, float volume = 1, float range = kOneShotRange);
  /// Plays a sound once, from no side.
  void PlayFlat(SoundRef sound, float volume = 1);

  /// What the listener hears now.
  std::vector<Voice> Audible() const;

 private:
  friend class AudioListener;
  friend class AudioSource;

  struct Place {
    Vec3 position;
    float range;
  };

  struct OneShot {
    Voice voice;
    std::optional<Place> place;
    double startTime;
  };

  void AddOneShot(SoundRef sound, float volume, std::optional<Place> place);
  /// Notes a source that starts to play, and gives it a new voice id.
  uint64_t Admit(AudioSource& source);
  void Hear(Voice voice, const std::optional<Place>& place, std::vector<Voice>& heard) const;

  Client& client_;
  std::vector<AudioListener*> listeners_;
  std::vector<Handle<AudioSource>> sources_;
  std::vector<OneShot> oneShots_;
  uint64_t lastVoiceId_ = 0;
};

}  // namespace zd
