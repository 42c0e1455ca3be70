/*
 * Plays tones through a mixer whose output the tests take back as samples, and judges them by the
 * peaks on the left and right. Listen lets the mixer read the scene, renders 0.1 s and then moves
 * the clock by as much, so sound and game time stay together. Settled listens twice and keeps the
 * second result.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/Soundscape.h"
#include "platform/scene/Client.h"

namespace zd {
namespace {

SoundRef Tone(float seconds) {
  Sound tone;
  for (int i = 0; i < seconds * tone.sampleRate; ++i) tone.samples.push_back(std::sin(i * 0.1f));
  return std::make_shared<Sound>(std::move(tone));
}

class Audio : public testing::Test {
 protected:
  /// The left and right peaks of the next 0.1 s.
  Vec2 Listen() {
    mixer.Update(client);
    const std::vector<float> stereo = mixer.Render(0.1f);
    client.Tick(0.1f);
    Vec2 peaks(0);
    // Samples alternate between the two sides, so an even index is left.
    for (size_t i = 0; i < stereo.size(); ++i) peaks[i % 2] = std::max(peaks[i % 2], std::abs(stereo[i]));
    return peaks;
  }
  /// Once the last change has faded in.
  Vec2 Settled() { return Listen(), Listen(); }

  Client client;
  Mixer mixer{Mixer::Output::Loopback};
  Object& ears = client.scene.Create("Ears").Add<AudioListener>().Self();
  AudioSource& source = client.scene.Create("Source", {10, 0, 0}).Add<AudioSource>(Tone(1));
};

TEST_F(Audio, ASoundIsHeardOnItsSideAndFadesWithDistance) {
  source.loop = true;
  source.Play();
  const Vec2 right = Settled();
  EXPECT_GT(right.y, std::max(0.2f, 3 * right.x));
  ears.Rotate({0, 180, 0});
  const Vec2 left = Settled();
  EXPECT_GT(left.x, std::max(0.2f, 3 * left.y));
  // The source is now 60 away instead of 10, and 210 away after the next move.
  ears.SetPosition({-50, 0, 0});
  EXPECT_LT(Settled().x, left.x / 2);
  ears.SetPosition({-200, 0, 0});
  EXPECT_LT(Settled().x, 0.001f);

  source.positional = false;
  const Vec2 flat = Settled();
  EXPECT_GT(flat.x, 0.2f);
  EXPECT_NEAR(flat.x, flat.y, 0.01f);
  source.mute = true;
  EXPECT_LT(Settled().x, 0.001f);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(Audio, ManyShotsAtOnceDoNotClipAndThenEnd) {
  const SoundRef shot = Tone(0.3f);
  // A hundred full tones added up would go far beyond 1, yet the peak has to stay within it. Three
  // windows of 0.1 s use up the 0.3 s of the shots.
  for (int i = 0; i < 100; ++i) client.Get<Soundscape>().PlayAt(shot, {1, 0, 0});
  for (int i = 0; i < 3; ++i) {
    const float peak = Listen().y;
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0001f);
  }
  EXPECT_LT(Settled().y, 0.001f);
}

TEST_F(Audio, PlayingFollowsTheClockThePitchAndTheObject) {
  source.Play();
  client.Tick(0.5f);
  source.SetPitch(2);
  client.Tick(0.2f);
  EXPECT_TRUE(source.IsPlaying());
  // Half a second was used at pitch 1 and 0.4 s in the 0.2 s at pitch 2; these 0.1 s use 0.2 s
  // more and pass the tone's end at 1 s.
  client.Tick(0.1f);
  EXPECT_FALSE(source.IsPlaying());

  source.playOnEnable = true;
  source.Self().SetActive(false);
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  source.Self().SetActive(true);
  EXPECT_GT(Listen().y, 0.2f);
  source.Self().Destroy();
  Listen();
  EXPECT_LT(Settled().y, 0.001f);
}

}  // namespace
}  // namespace zd
