/*
 * Carries requests over libcurl's multi interface, so that many run at once on the thread that
 * calls Poll. Begin sets up one easy handle per transfer, and Poll moves them all on without
 * waiting. During that call OnBytes hands arriving bytes to the transfer, and finished handles are
 * concluded and then removed. The map entry of a handle ties it to its transfer and keeps both
 * until removal.
 */
#include <curl/curl.h>

#include <map>

#include "platform/http/HttpBackend.h"
#include "platform/http/Transfer.h"

namespace zd {
namespace {

constexpr char kProtocols[] = "http,https";
constexpr long kMostRedirects = 5;
constexpr long kConnectSeconds = 8;
/// A transfer on which nothing arrives for this long has failed.
constexpr long kStallSeconds = 20;

struct Running {
  CURL* handle;
  std::shared_ptr<Transfer> transfer;
};

std::size_t OnBytes(char* bytes, std::size_t, std::size_t count, void* context) {
  const Running& running = *static_cast<Running*>(context);
  curl_off_t length = 0;
  curl_easy_getinfo(running.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  // libcurl gives -1 for an unknown length; the transfer then keeps its 0 and skips the check for
  // a cut-off reply.
  if (length > 0) running.transfer->Expect(length);
  // Returning fewer bytes than came makes libcurl abort the transfer, which is how a full text or
  // a failed write stops the download.
  return running.transfer->Receive({bytes, count}) ? count : 0;
}

class CurlBackend : public HttpBackend {
 public:
  explicit CurlBackend(std::string trustedCertificates) : trustedCertificates_(std::move(trustedCertificates)) {}

  ~CurlBackend() override {
    while (!running_.empty()) Remove(running_.begin()->first);
    curl_multi_cleanup(multi_);
  }

  void Begin(std::shared_ptr<Transfer> transfer) override {
    CURL* handle = curl_easy_init();
    if (!handle) return transfer->Fail("The request cannot be made");
    Running& running = running_[handle] = {handle, std::move(transfer)};
    curl_easy_setopt(handle, CURLOPT_URL, running.transfer->Address().c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // Together with the next option this aborts below 1 byte per second for the whole stall time.
    // There is no limit on the total time, so a slow but steady download may go on.
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    // A status of 400 or more ends the transfer without delivering its body, so an error page does
    // not land in the target file.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // The servers inside the game are out of any proxy's reach.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBytes);
    // libcurl keeps this pointer until the handle is removed. It stays valid because a std::map
    // does not move its entries when others come or go.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &running);
    // libcurl does not copy the form, so the string must stay unchanged while the request runs;
    // the entry's shared pointer keeps it alive.
    if (!running.transfer->form.empty()) curl_easy_setopt(handle, CURLOPT_POSTFIELDS, running.transfer->form.c_str());
    if (!trustedCertificates_.empty()) curl_easy_setopt(handle, CURLOPT_CAINFO, trustedCertificates_.c_str());
    curl_multi_add_handle(multi_, handle);
  }

  void Poll() override {
    if (running_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      // Conclude comes first because it still queries the handle, and the message must not be read
      // once the handle is removed.
      Conclude(running_.at(message->easy_handle), message->data.result);
      Remove(message->easy_handle);
    }
  }

 private:
  static void Conclude(const Running& running, CURLcode result) {
    long status = 0;
    curl_easy_getinfo(running.handle, CURLINFO_RESPONSE_CODE, &status);
    const char* type = nullptr;
    if (curl_easy_getinfo(running.handle, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) {
      // The text belongs to the handle and is freed with it, so it is copied here.
      running.transfer->contentType = type;
    }
    if (result == CURLE_OK || result == CURLE_HTTP_RETURNED_ERROR) {
      // An HTTP error goes to Finish too, which turns the status into a message that names the
      // number.
      running.transfer->Finish(static_cast<int>(status));
    } else {
      running.transfer->Fail(curl_easy_strerror(result));
    }
  }

  // The handle leaves the multi handle before it is freed, and the entry goes last, since
  // OnBytes's context points to it.
  void Remove(CURL* handle) {
    curl_multi_remove_handle(multi_, handle);
    curl_easy_cleanup(handle);
    running_.erase(handle);
  }

  std::string trustedCertificates_;
  CURLM* multi_ = curl_multi_init();  // Keeps connections open between requests.
  std::map<CURL*, Running> running_;
};

}  // namespace

std::unique_ptr<HttpBackend> MakeCurlBackend(std::string trustedCertificates) {
  return std::make_unique<CurlBackend>(std::move(trustedCertificates));
}

}  // namespace zd
