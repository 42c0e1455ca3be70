#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace zd {

/// One request and what has come of it so far. A back end fills it in.
class Transfer {
 public:
  /// With a file, the body is written there as it arrives and not kept.
  explicit Transfer(std::string address, std::filesystem::path file = {})
      : address_(std::move(address)), path_(std::move(file)) {}

  /// If not empty, this encoded form is posted.
  std::string form;
  /// The reply's content type, as the server named it, or empty.
  std::string contentType;

  const std::string& Address() const { return address_; }
  bool IsDone() const { return done_; }
  /// Why it failed: no connection, a cut-off reply, or a status of 400 or more. Empty if it has not.
  const std::string& Error() const { return error_; }
  const std::string& Text() const { return text_; }
  std::uint64_t BytesReceived() const { return bytesReceived_; }
  /// The length that the server announced, or 0.
  std::uint64_t BytesExpected() const { return bytesExpected_; }

  void Expect(std::uint64_t bytes) { bytesExpected_ = bytes; }
  /// False if the transfer must be given up.
  bool Receive(std::string_view bytes);
  void Finish(int status);
  void Fail(std::string reason);

 private:
  std::string address_;
  std::filesystem::path path_;
  std::ofstream file_;
  std::string text_;
  std::string error_;
  std::uint64_t bytesReceived_ = 0;
  std::uint64_t bytesExpected_ = 0;
  bool done_ = false;
};

}  // namespace zd
