/*
 * Starts requests through the back end and polls it once in each Receive phase. Callers get a
 * read-only transfer at once and watch it, or suspend a routine on it with Finished.
 */
#include "platform/http/Http.h"

#include "platform/http/Transfer.h"

namespace zd {

std::shared_ptr<const Transfer> Http::Download(std::string address, std::filesystem::path file) {
  return Begin(std::make_shared<Transfer>(std::move(address), std::move(file)));
}

std::shared_ptr<const Transfer> Http::Post(std::string address, std::string encodedForm) {
  const auto transfer = std::make_shared<Transfer>(std::move(address));
  // Must be set before Begin, where the curl back end takes a pointer to it.
  transfer->form = std::move(encodedForm);
  return Begin(transfer);
}

std::shared_ptr<const Transfer> Http::Begin(std::shared_ptr<Transfer> transfer) {
  if (transfer->Address().starts_with("http://") || transfer->Address().starts_with("https://")) {
    backend_->Begin(transfer);
  } else {
    transfer->Fail("Only http and https addresses are followed");
  }
  return transfer;
}

void Http::Run(Phase phase) {
  if (phase == Phase::Receive) backend_->Poll();
}

void Finished::await_suspend(Routine::Coroutine waiting) const {
  const Clock* clock = waiting.promise().clock;
  // The captured pointer keeps the transfer alive during the wait. Suspended in frame 7, the
  // routine resumes in frame 8 at the earliest, even if the transfer was already done.
  waiting.promise().mayResume = [transfer = transfer_, clock, frame = clock->frameCount] {
    return clock->frameCount > frame && transfer->IsDone();
  };
}

}  // namespace zd
