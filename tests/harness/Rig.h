#pragma once

#include <stdexcept>

#include "harness/MemoryWeb.h"
#include "harness/TemporaryFolder.h"
#include "platform/scene/Client.h"
#include "protocol/MemoryLink.h"
#include "server/relay/Relay.h"

namespace zd {

/// Ends a test or a playtest as failed.
struct RunFailure : std::runtime_error {
  using runtime_error::runtime_error;
};

struct RigOptions {
  std::uint64_t seed = 1;
  LinkQuality link;
};

/// Both servers and any number of clients in one process, on one virtual clock. The same seed replays the same run.
///
/// An error in any client's log throws RunFailure at the end of that frame, unless it was allowed.
class Rig {
 public:
  static constexpr float kFrameSeconds = 0.02f;

  explicit Rig(std::shared_ptr<const Catalog> catalog, RigOptions options = {});

  /// A client with no scene loaded, which finds the web server, and the relay in every region.
  Client& AddClient();
  /// The running clients, oldest first.
  const std::vector<Client*>& Clients() const { return running_; }
  /// Ends the client as closing the game does.
  void Quit(Client& client);
  /// Quits, and starts the game again on the same device: a new client with the old one's files and persisted values.
  Client& Relaunch(Client& client);
  /// Ends the client without a word to anyone, as a dead battery does.
  void Drop(Client& client);
  /// Cuts the client's network for good, and lets it run on.
  void Unplug(Client& client);
  /// Leaves the client unticked for this long while the others and the link run on, as a stopped process is. Stopped
  /// for the relay's silence limit or longer, it loses its connection, and finds that out as it runs again.
  void Freeze(Client& client, double seconds);
  MemoryWeb& Web() { return web_; }

  /// One frame of every client.
  void Step();
  void Run(double seconds);
  /// False if the time ran out first.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double timeoutSeconds);
  /// RunUntil, which fails the run when the time is up.
  void Await(std::string_view what, const std::function<bool()>& condition, double timeoutSeconds);
  /// The same for a condition that must hold for all running clients at once.
  void AwaitAll(std::string_view what, const std::function<bool(Client&)>& condition, double timeoutSeconds);
  /// Fails the run unless `condition` holds.
  void Require(bool condition, std::string_view what) const;
  double Now() const { return link_.Now(); }

  /// Errors that contain this text no longer fail the run.
  void AllowErrors(std::string text) { allowedErrors_.push_back(std::move(text)); }
  /// How many lines that contain this text the clients and the relay have logged.
  int TimesLogged(std::string_view text) const;
  std::size_t BytesReceivedBy(const Client& client) { return link_.BytesReceivedBy(StationOf(client)); }

 private:
  int StationOf(const Client& client) const;
  void Note(int station, LogLevel level, std::string_view line);

  std::shared_ptr<const Catalog> catalog_;
  TemporaryFolder storage_;
  Random seeds_;
  std::vector<std::string> lines_;
  std::vector<std::string> allowedErrors_;
  std::string firstError_;
  MemoryLink link_;
  relay::Relay relay_;
  MemoryWeb web_;
  std::vector<std::unique_ptr<Client>> stations_;  // Null for a client that has ended.
  std::vector<Client*> running_;
  const Client* frozen_ = nullptr;
};

}  // namespace zd
