/*
 * Serves the HTTP requests of simulated clients from an in-process site, timed by the memory
 * link's clock. A request waits out one delay, is answered by the site, waits out another, and is
 * then handed over in pieces, each poll moving it by one step at most. All backends share their
 * owner's site, request log and connection settings, so pulling a station's plug also fails its
 * transfers already under way.
 */
#include "harness/MemoryWeb.h"

#include <list>
#include <sstream>

#include "platform/http/Transfer.h"

namespace zd {
namespace {

// The most that one poll hands over: a body of 100 KiB takes four polls.
constexpr std::size_t kBytesPerFrame = 32 * 1024;

std::string BodyOf(const web::Response& response) {
  if (response.file.empty()) return response.text;
  std::ostringstream bytes;
  bytes << std::ifstream(response.file, std::ios::binary).rdbuf();
  return bytes.str();
}

}  // namespace

class MemoryWeb::Backend : public HttpBackend {
 public:
  Backend(MemoryWeb& web, int station) : web_(web), station_(station) {}

  void Begin(std::shared_ptr<Transfer> transfer) override {
    flights_.push_back({std::move(transfer), web_.link_.Now() + web_.Delay()});
  }

  void Poll() override {
    for (Flight& flight : flights_) {
      if (web_.link_.Now() < flight.due) continue;
      // Checked only when a flight is due, so a missing connection shows after the delay and not
      // at once. Addresses outside the site fail in the same way.
      if (!web_.running_ || web_.unplugged_.contains(station_) || !flight.transfer->Address().starts_with(kAddress)) {
        flight.transfer->Fail("No connection");
      } else if (flight.status == 0) {
        Arrive(flight);
      } else {
        Deliver(flight);
      }
    }
    // Done after the loop, so that the list does not change while it is being walked.
    flights_.remove_if([](const Flight& flight) { return flight.transfer->IsDone(); });
  }

 private:
  struct Flight {
    std::shared_ptr<Transfer> transfer;
    double due;
    int status = 0;  // 0 until the request has arrived.
    std::string body;
  };

  void Arrive(Flight& flight) {
    const std::string target = flight.transfer->Address().substr(std::size(kAddress) - 1);
    web_.asked_.push_back(target);
    web::Response response = web_.site_.Answer(kAddress, target, web_.link_.Now());
    // Runs before the status and body are taken, so whatever it changes is what the client
    // receives.
    if (web_.tamper) web_.tamper(target, response);
    flight.due = web_.link_.Now() + web_.Delay();
    flight.status = response.status;
    flight.body = BodyOf(response);
    // Announces the full size before a file is cut to its share. With a share of 0.5, a file of
    // 1000 bytes is announced as 1000 but ends after 500, like a broken download.
    flight.transfer->Expect(flight.body.size());
    if (response.file.empty()) flight.transfer->contentType = web_.textType;
    if (!response.file.empty()) flight.body.resize(flight.body.size() * double{web_.downloadShare});
  }

  static void Deliver(const Flight& flight) {
    Transfer& transfer = *flight.transfer;
    // Continues from the count of bytes already received. An empty body passes an empty piece and
    // can finish in the same poll.
    if (!transfer.Receive(std::string_view(flight.body).substr(transfer.BytesReceived(), kBytesPerFrame))) return;
    if (transfer.BytesReceived() == flight.body.size()) transfer.Finish(flight.status);
  }

  MemoryWeb& web_;
  int station_;
  std::list<Flight> flights_;
};

std::unique_ptr<HttpBackend> MemoryWeb::Connect(int station) { return std::make_unique<Backend>(*this, station); }

void MemoryWeb::SignUp(std::string_view name) {
  Ask(fmt::format("{}?name=%22{}%22&gender=%22Male%22", web::kWriteNewPlayer, web::PercentEncode(name)));
}

// Requests are logged on arrival, so one that failed on its way out is not counted.
int MemoryWeb::TimesAsked(std::string_view text) const {
  return std::ranges::count_if(asked_, [&](const std::string& target) { return target.find(text) != target.npos; });
}

// At a latency of 100 ms one way takes 37.5 to 62.5 ms, and a loss adds a full round trip of 100
// ms, as if sent again. The draw starts at 1, so a loss of 0 percent never strikes and 100 always
// does.
double MemoryWeb::Delay() {
  const double roundTrip = quality_.latencyMs / 1000.0;
  const double oneWay = roundTrip / 2 * random_.Float(0.75f, 1.25f);
  return random_.Int(1, 100) <= quality_.lossPercent ? oneWay + roundTrip : oneWay;
}

}  // namespace zd
