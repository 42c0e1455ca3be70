#pragma once

#include <memory>
#include <vector>

namespace zd {

class Client;

/// Makes one client heard. It only reads the client, which runs just the same without it.
class Mixer {
 public:
  enum class Output { SoundCard, Loopback };
  static constexpr int kLoopbackRate = 44100;

  /// Without a sound card the mixer stays silent.
  explicit Mixer(Output output = Output::SoundCard);
  ~Mixer();

  /// Starts, adjusts and stops sounds to match the client. Call it once a frame.
  void Update(Client& client);
  /// What a loopback mixer plays next: left and right samples in turn.
  std::vector<float> Render(float seconds);

 private:
  class Device;
  std::unique_ptr<Device> device_;
};

}  // namespace zd
