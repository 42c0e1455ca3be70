/*
 * Runs the relay, the web site and the clients in one process by stepping them frame by frame on
 * the link's clock. A client is known to the link and the web by its station, its index in
 * stations_. Log lines flow into lines_, and the first error that is not allowed into firstError_,
 * which Step turns into a RunFailure. Everything that waits does so through Step, so no wait can
 * pass over an error.
 */
#include "harness/Rig.h"

#include "common/Scenes.h"
#include "common/WebRequest.h"
#include "platform/device/Device.h"
#include "platform/net/Network.h"

namespace zd {
namespace {

bool Contains(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

}  // namespace

// The members are built in the order of the header: the link draws the first seed, and the relay
// and the web need the link. Clients draw theirs as they are added, so the order of adding them is
// part of what a seed replays. A line logged by the web site counts as an error at once, without a
// look at the allowed ones.
Rig::Rig(std::shared_ptr<const Catalog> catalog, RigOptions options)
    : catalog_(std::move(catalog)),
      seeds_(options.seed),
      link_(options.link, seeds_.Next()),
      relay_(link_.Listen(), [this](const std::string& line) { lines_.push_back(line); }),
      web_(link_, options.link, options.seed, [this](const std::string& line) { firstError_ = line; }) {
  web_.Config().expansionFile = EXPANSION_FILE;
  // Every way out of a match logs this as an error.
  AllowErrors("Disconnecting");
}

Client& Rig::AddClient() {
  // Slots of ended clients stay in the list as null, so a station number is never given out twice.
  const int station = static_cast<int>(stations_.size());
  Client& client = *stations_.emplace_back(std::make_unique<Client>(seeds_.Next(), catalog_));
  client.log.sink = [this, station](LogLevel level, std::string_view line) { Note(station, level, line); };
  client.Get<Network>().settings.dial = [this, station](const Endpoint&) { return link_.Dial(station); };
  client.Provide(std::make_unique<Http>(web_.Connect(station)));
  client.Get<WebAddresses>() = {MemoryWeb::kAddress, MemoryWeb::kAddress};
  client.Get<Device>().externalStorage = storage_.Path() / std::to_string(station);
  running_.push_back(&client);
  return client;
}

// The reference is dead afterwards. Not to be called from within a client's Tick, as Step is then
// walking through running_.
void Rig::Quit(Client& client) {
  std::erase(running_, &client);
  stations_[StationOf(client)].reset();
}

Client& Rig::Relaunch(Client& client) {
  // The old client must live until its values are copied. The new one has a new station but the
  // old folder: station 0 relaunched as station 1 still stores its files under "0".
  Client& again = AddClient();
  again.prefs = client.prefs;
  again.Get<Device>().externalStorage = client.Get<Device>().externalStorage;
  again.Get<Device>().language = client.Get<Device>().language;
  Quit(client);
  again.LoadScene(scenes::kStart);
  return again;
}

void Rig::Drop(Client& client) {
  // The network goes first, so that nothing the client sends while it is destroyed gets out.
  Unplug(client);
  Quit(client);
}

void Rig::Unplug(Client& client) {
  link_.Unplug(StationOf(client));
  web_.Unplug(StationOf(client));
}

void Rig::Freeze(Client& client, double seconds) {
  if (seconds * 1000 >= kPeerTimeoutMs) link_.FallSilent(StationOf(client));
  frozen_ = &client;
  Run(seconds);
  frozen_ = nullptr;
}

void Rig::Step() {
  // The clock moves first, so the relay and the clients work at the same time within a frame.
  // Errors are looked at last, when every client but a frozen one has had its tick.
  link_.Advance(kFrameSeconds);
  relay_.Update(Now());
  for (Client* client : running_) {
    if (client != frozen_) client->Tick(kFrameSeconds);
  }
  Require(firstError_.empty(), firstError_);
}

void Rig::Run(double seconds) {
  // Rounds to whole frames: 0.5 s is 25 of them, and less than half a frame runs none.
  for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) Step();
}

bool Rig::RunUntil(const std::function<bool()>& condition, double timeoutSeconds) {
  // The condition is tested before the first frame and once more after the last. One that holds
  // already costs no time, and a timeout of 0 still tests it once.
  for (const double deadline = Now() + timeoutSeconds; !condition(); Step()) {
    if (Now() >= deadline) return false;
  }
  return true;
}

void Rig::Await(std::string_view what, const std::function<bool()>& condition, double timeoutSeconds) {
  Require(RunUntil(condition, timeoutSeconds), fmt::format("not within {} s: {}", timeoutSeconds, what));
}

void Rig::AwaitAll(std::string_view what, const std::function<bool(Client&)>& condition, double timeoutSeconds) {
  const auto holds = [&](Client* client) { return condition(*client); };
  // A frozen client is asked too, and with no client running the condition holds at once.
  Await(
      what, [&] { return std::ranges::all_of(running_, holds); }, timeoutSeconds);
}

void Rig::Require(bool condition, std::string_view what) const {
  if (!condition) throw RunFailure(fmt::format("at {:.2f} s: {}", Now(), what));
}

int Rig::TimesLogged(std::string_view text) const {
  return std::ranges::count_if(lines_, [&](const std::string& line) { return Contains(line, text); });
}

int Rig::StationOf(const Client& client) const {
  const auto found = std::ranges::find(stations_, &client, &std::unique_ptr<Client>::get);
  Require(found != stations_.end(), "the client is not one of this rig's");
  return static_cast<int>(found - stations_.begin());
}

void Rig::Note(int station, LogLevel level, std::string_view line) {
  lines_.emplace_back(line);
  // The first error is kept, as later ones may be mere consequences. The line itself is stored in
  // either case, so TimesLogged counts allowed errors too.
  if (level != LogLevel::Error || !firstError_.empty()) return;
  if (std::ranges::any_of(allowedErrors_, [&](const std::string& text) { return Contains(line, text); })) return;
  firstError_ = fmt::format("client {} logged an error: {}", station, line);
}

}  // namespace zd
