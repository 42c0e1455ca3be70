/*
 * Collects a reply in memory or in a file and settles once as finished or failed.
 */
#include "platform/http/Transfer.h"

#include <fmt/format.h>

namespace zd {
namespace {

constexpr std::size_t kLongestText = 1 << 20;
constexpr int kFirstErrorStatus = 400;

}  // namespace

bool Transfer::Receive(std::string_view bytes) {
  bytesReceived_ += bytes.size();
  if (path_.empty()) {
    text_ += bytes;
    // Exactly 1048576 bytes still fit; one more fails the transfer and drops the text.
    if (text_.size() > kLongestText) Fail("The reply is too long");
  } else {
    if (!file_.is_open()) file_.open(path_, std::ios::binary);
    // Flushing each piece brings a full disk to light here, while the transfer can still fail.
    if (!file_.write(bytes.data(), std::ssize(bytes)).flush()) Fail(fmt::format("Cannot write {}", path_.string()));
  }
  return !done_;
}

void Transfer::Finish(int status) {
  if (status >= kFirstErrorStatus) return Fail(fmt::format("HTTP status {}", status));
  // With no announced length the expected count is 0, and this test passes.
  if (bytesReceived_ < bytesExpected_) return Fail("The reply was cut off");
  file_.close();
  done_ = true;
}

void Transfer::Fail(std::string reason) {
  // The first reason stands: after a refused write, libcurl's own error arrives here second.
  if (done_) return;
  error_ = std::move(reason);
  text_.clear();
  file_.close();
  done_ = true;
}

}  // namespace zd
