#pragma once

#include <set>

#include "platform/http/HttpBackend.h"
#include "platform/math/Random.h"
#include "protocol/MemoryLink.h"
#include "server/web/Site.h"

namespace zd {

/// The real web server's site, reached in memory on a link's virtual clock. A lost packet costs a round trip.
class MemoryWeb {
 public:
  static constexpr char kAddress[] = "https://web.test";

  MemoryWeb(const MemoryLink& link, LinkQuality quality, std::uint64_t seed, web::Site::Log log)
      : link_(link), quality_(quality), random_(seed), site_({}, {}, std::move(log)) {}

  /// The back end for one client, which must not outlive this.
  std::unique_ptr<HttpBackend> Connect(int station);
  void Unplug(int station) { unplugged_.insert(station); }

  /// While it is stopped every request fails. It keeps its data.
  void Stop() { running_ = false; }
  void Restart() { running_ = true; }
  web::Config& Config() { return site_.config; }

  /// Asks the site directly, as in `Ask(web::kTop5)`, and returns the reply's text.
  std::string Ask(std::string_view target) { return site_.Answer(kAddress, target, link_.Now()).text; }
  /// Makes an account.
  void SignUp(std::string_view name);
  /// How many of the clients' requests that reached the site contained this text, before decoding.
  int TimesAsked(std::string_view text) const;

  /// Downloads break off after this share of the file.
  float downloadShare = 1;
  /// Named on every reply that is not a file, as the real server does.
  std::string textType = "text/plain; charset=utf-8";
  /// May change a response before it goes back.
  std::function<void(std::string_view target, web::Response&)> tamper;

 private:
  class Backend;

  double Delay();

  const MemoryLink& link_;
  LinkQuality quality_;
  Random random_;
  web::Site site_;
  std::set<int> unplugged_;
  std::vector<std::string> asked_;
  bool running_ = true;
};

}  // namespace zd
