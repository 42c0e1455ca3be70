/*
 * Carries the voices of a Soundscape to OpenAL. Each Update takes the audible voices, keeps the
 * loudest and hands them to Device, which compares their ids with its sources: unknown ids start,
 * known ones are adjusted and missing ones stop. Distance and direction are already worked out, so
 * OpenAL only pans and mixes.
 */
#include "platform/audio/Mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <map>

#include "platform/audio/Soundscape.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

constexpr size_t kMostVoices = 48;  // The quietest beyond these are left out.
constexpr float kMasterGain = 0.7f;
// A sound that began this recently is played from its start, so that it keeps its attack.
constexpr float kLateStartSeconds = 0.1f;

// The attributes are pairs of name and value, closed by a 0. A loopback device has no hardware
// format to follow, so its format is spelled out.
ALCcontext* CreateContext(ALCdevice* device, Mixer::Output output) {
  std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
  if (output == Mixer::Output::Loopback) {
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT, ALC_FREQUENCY, Mixer::kLoopbackRate});
  }
  attributes.push_back(0);
  return alcCreateContext(device, attributes.data());
}

}  // namespace

/// An open OpenAL device with a source for each voice and a buffer for each sound heard so far.
class Mixer::Device {
 public:
  Device(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
    alcMakeContextCurrent(context_);
    // Voice::gain already includes distance; a distance model would fade sounds twice.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, kMasterGain);
  }

  ~Device() {
    // Deletes every source first, because OpenAL refuses to delete a buffer that a source still
    // uses.
    Play({});
    for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
  }

  void Play(const std::vector<Voice>& voices) {
    // The current context is shared by the whole process, so another mixer may have changed it.
    alcMakeContextCurrent(context_);
    std::erase_if(sources_, [&](const auto& entry) {
      const bool ended = std::ranges::find(voices, entry.first, &Voice::id) == voices.end();
      if (ended) alDeleteSources(1, &entry.second);
      return ended;
    });
    for (const Voice& voice : voices) {
      const auto [entry, isNew] = sources_.try_emplace(voice.id);
      if (isNew) alGenSources(1, &entry->second);
      // Comes before Start, so that the first samples already have the right gain and direction.
      Adjust(entry->second, voice);
      if (isNew) Start(entry->second, voice);
    }
  }

  void Render(std::vector<float>& stereo) { alcRenderSamplesSOFT(device_, stereo.data(), stereo.size() / 2); }

 private:
  static void Adjust(ALuint source, const Voice& voice) {
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcef(source, AL_PITCH, voice.pitch);
    alSourcei(source, AL_LOOPING, voice.loop);
    // OpenAL's listener looks along -z.
    alSource3f(source, AL_POSITION, voice.direction.x, voice.direction.y, -voice.direction.z);
  }

  void Start(ALuint source, const Voice& voice) {
    alSourcei(source, AL_BUFFER, BufferOf(voice.sound));
    // A voice that becomes audible late joins where it would be by now: at 3 s it seeks, at 0.05 s
    // it plays from the start.
    if (voice.offsetSeconds > kLateStartSeconds) alSourcef(source, AL_SEC_OFFSET, voice.offsetSeconds);
    alSourcePlay(source);
  }

  // Uploads a sound on first use. The key holds a reference to the sound, so its address can't
  // pass to another one while the buffer exists.
  ALuint BufferOf(const SoundRef& sound) {
    const auto [entry, isNew] = buffers_.try_emplace(sound);
    if (isNew) {
      alGenBuffers(1, &entry->second);
      alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, sound->samples.data(), sound->samples.size() * sizeof(float),
                   sound->sampleRate);
    }
    return entry->second;
  }

  ALCdevice* device_;
  ALCcontext* context_;
  std::map<uint64_t, ALuint> sources_;
  std::map<SoundRef, ALuint> buffers_;
};

Mixer::Mixer(Output output) {
  ALCdevice* device = output == Output::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  // With no device_, Update does nothing and Render returns silence.
  if (!device) return;
  if (ALCcontext* context = CreateContext(device, output)) {
    device_ = std::make_unique<Device>(device, context);
  } else {
    alcCloseDevice(device);
  }
}

// Defined here because the unique_ptr needs the complete Device to delete it.
Mixer::~Mixer() = default;

void Mixer::Update(Client& client) {
  if (!device_) return;
  std::vector<Voice> voices = client.Get<Soundscape>().Audible();
  // Stable, so that equally loud voices keep their order and don't trade places at the cut.
  std::ranges::stable_sort(voices, std::greater{}, &Voice::gain);
  if (voices.size() > kMostVoices) voices.resize(kMostVoices);
  device_->Play(voices);
}

std::vector<float> Mixer::Render(float seconds) {
  // Half a second gives 22050 frames, or 44100 floats. The cast comes before the doubling, so the
  // count stays even.
  std::vector<float> stereo(2 * static_cast<size_t>(seconds * kLoopbackRate));
  if (device_) device_->Render(stereo);
  return stereo;
}

}  // namespace zd
