#include "content/bots/BotTemplate.h"

#include "common/Tags.h"
#include "content/avatar/AvatarTemplate.h"
#include "platform/navigation/NavAgent.h"
#include "world/bots/BotWaves.h"
#include "world/bots/TakeAI.h"

namespace zd {

Template BotTemplate() {
  return {BotWaves::PlayerNotReal, [](Object& root) {
            BuildFighter(root.SetTag(tags::kBot));
            root.Add<NavAgent>();
            root.Add<TakeAI>().PointFire = root.AddChild("PointFire", {0, 3.2f, 1.2f});
          }};
}

}  // namespace zd
