#include "frontend/screens/Translate_Script.h"

#include "platform/device/Device.h"
#include "platform/scene/Client.h"
#include "platform/ui/Label.h"

namespace zd {

void Translate_Script::AgainTranslate() {
  const Language language = GetClient().Get<Device>().language;
  if (language != Language::Other) Self().Get<Label>().text = NameItem[static_cast<std::size_t>(language)];
}

}  // namespace zd
