/*
 * Runs a client's frames, swaps its scenes and takes it apart in a fixed order. Tick weaves the
 * systems' phases between the scene's own steps. LoadScene only notes an index, so the running
 * scene stays whole until the frame has been sent; a bad request is logged and leaves an earlier
 * one standing.
 */
#include "platform/scene/Client.h"

#include <algorithm>

namespace zd {

Client::Client(std::uint64_t seed, std::shared_ptr<const Catalog> catalog)
    : random(seed), catalog_(std::move(catalog)) {}

Client::~Client() {
  scene.Clear(true);
  // The routines of the objects just destroyed may hold parts of a service: let them go first.
  scene.scheduler_.Run();
  // Newest first: a service may use those that it was made from.
  while (!services_.empty()) {
    // Taken off the list before it is destroyed, so a lookup made by its destructor no longer
    // finds it.
    const Service last = std::move(services_.back());
    services_.pop_back();
  }
}

void Client::Tick(float seconds) {
  clock.unscaledDeltaTime = seconds;
  clock.unscaledTime += seconds;
  // Clamped before scaling: a stall of 1 second at half speed moves game time by 0.125.
  clock.deltaTime = std::min(seconds, Clock::kLongestFrame) * clock.timeScale;
  clock.time += clock.deltaTime;
  ++clock.frameCount;

  Run(Phase::Receive);
  Run(Phase::Input);
  scene.StartNew();
  RunFixedSteps();
  scene.RunStep(Component::kUpdate);
  scene.scheduler_.Run();
  Run(Phase::Animate);
  scene.RunStep(Component::kLateUpdate);
  scene.DestroyDoomed();
  Run(Phase::Send);
  if (pendingScene_) LoadPendingScene();
}

void Client::LoadScene(int buildIndex) {
  if (buildIndex >= 0 && buildIndex < std::ssize(catalog_->scenes)) {
    pendingScene_ = buildIndex;
  } else {
    log.Error("There is no scene {}", buildIndex);
  }
}

void Client::LoadScene(std::string_view name) {
  const auto found = std::ranges::find(catalog_->scenes, name, &SceneRecipe::name);
  if (found != catalog_->scenes.end()) {
    pendingScene_ = static_cast<int>(found - catalog_->scenes.begin());
  } else {
    log.Error("There is no scene named {}", name);
  }
}

void Client::Run(Phase phase) {
  // By index: a service may bring in another.
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->Run(phase);
}

void Client::RunFixedSteps() {
  // Components read `deltaTime` during these steps, so it holds the fixed step until the loop is
  // done. The remainder carries over: a frame of 0.05 runs two steps and leaves about 0.01.
  const float frameTime = std::exchange(clock.deltaTime, Clock::kFixedStep);
  for (unsteppedTime_ += frameTime; unsteppedTime_ >= Clock::kFixedStep; unsteppedTime_ -= Clock::kFixedStep) {
    scene.RunStep(Component::kFixedUpdate);
    Run(Phase::FixedStep);
  }
  clock.deltaTime = frameTime;
}

void Client::LoadPendingScene() {
  // Cleared first, so that a load requested while this one runs stays pending for the next frame.
  const int index = *std::exchange(pendingScene_, std::nullopt);
  scene.Clear(false);
  Run(Phase::SceneUnloaded);
  scene.Load(index, catalog_->scenes[index]);
  Run(Phase::SceneLoaded);
}

}  // namespace zd
