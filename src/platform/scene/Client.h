#pragma once

#include <optional>

#include "platform/math/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/System.h"
#include "platform/storage/Prefs.h"

namespace zd {

/// One player's whole game: scene, clock, chance, persisted values and services. Clients share nothing that changes.
class Client {
 public:
  explicit Client(std::uint64_t seed = 1, std::shared_ptr<const Catalog> catalog = std::make_shared<Catalog>());
  Client(const Client&) = delete;
  ~Client();

  /// Runs one frame that stands for `seconds` of real time.
  void Tick(float seconds);
  /// Readies the scene for drawing.
  void Present() { Run(Phase::Present); }

  /// Replaces the scene at the end of the frame. Of several requests in one frame the last holds.
  void LoadScene(int buildIndex);
  void LoadScene(std::string_view name);
  bool IsLoadPending() const { return pendingScene_.has_value(); }
  const Catalog& GetCatalog() const { return *catalog_; }

  /// This client's one `T`. Unless provided, it is made on first use, from `Client&` or from nothing. It outlives
  /// every object; if it is a `System`, it takes part in the frame.
  template <class T>
  T& Get() {
    if (T* service = Find<T>()) return *service;
    if constexpr (std::is_constructible_v<T, Client&> && !std::is_aggregate_v<T>) {
      return Provide(std::make_unique<T>(*this));
    } else if constexpr (std::is_default_constructible_v<T>) {
      return Provide(std::make_unique<T>());
    } else {
      FailMissing(typeid(T), "was not provided to the client");
    }
  }

  template <class T>
  T* Find() const {
    for (const Service& service : services_) {
      if (service.type == kTypeKey<T>) return static_cast<T*>(service.instance.get());
    }
    return nullptr;
  }

  template <class T>
  T& Provide(std::unique_ptr<T> service) {
    if (Find<T>()) FailMissing(typeid(T), "was provided twice");
    T& provided = *service;
    if constexpr (std::is_base_of_v<System, T>) systems_.push_back(&provided);
    services_.push_back({kTypeKey<T>, {service.release(), [](void* held) { delete static_cast<T*>(held); }}});
    return provided;
  }

  Clock clock;
  Random random;
  Log log;
  Prefs prefs;
  Scene scene{*this};

 private:
  struct Service {
    TypeKey type;
    std::unique_ptr<void, void (*)(void*)> instance;
  };

  void Run(Phase phase);
  void RunFixedSteps();
  void LoadPendingScene();

  std::shared_ptr<const Catalog> catalog_;
  std::vector<Service> services_;
  std::vector<System*> systems_;
  std::optional<int> pendingScene_;
  float unsteppedTime_ = 0;
};

}  // namespace zd
