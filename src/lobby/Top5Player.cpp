/*
 * Requests the best players' names and then their points, and writes each reply into its column of
 * labels. The loading sign gives way to the table after both replies, whether or not they failed.
 */
#include "lobby/Top5Player.h"

#include "common/WebRequest.h"
#include "platform/text/Arabic.h"
#include "platform/ui/Label.h"

namespace zd {
namespace {

using Placeholders = std::array<const char*, Top5Player::kRows>;
constexpr Placeholders kNames{"Drifter", "Nightjar", "Pinecone", "Sandpiper", "Tumbleweed"};
constexpr Placeholders kPoints{"20600", "19200", "13700", "11200", "10300"};

void Show(const Top5Player::Column& column, const WebReply& reply, const Placeholders& placeholders) {
  // Slots is asked for one entry per label, which the loop's index relies on.
  const std::vector<std::string> slots = reply.Slots(column.size());
  for (std::size_t i = 0; i < column.size(); ++i)
    column[i]->text = reply.Failed() ? placeholders[i] : DisplayText(slots[i]);
}

}  // namespace

Routine Top5Player::Fill() {
  Show(names, co_await WebRequest(GetClient(), web::kTop5).Send(), kNames);
  Show(points, co_await WebRequest(GetClient(), web::kTop5Points).Send(), kPoints);
  Loading->SetActive(false);
  AllText->SetActive(true);
}

}  // namespace zd
