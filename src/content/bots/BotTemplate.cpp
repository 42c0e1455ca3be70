/*
 * Describes the networked bot: a fighter from `BuildFighter`, adjusted for a bot and given
 * navigation, AI and an effects relay.
 */
#include "content/bots/BotTemplate.h"

#include "common/Tags.h"
#include "content/avatar/AvatarTemplate.h"
#include "content/combat/Effects.h"
#include "match/TeamNumber.h"
#include "platform/navigation/NavAgent.h"
#include "player/LookReceiver.h"
#include "world/WorldLink.h"
#include "world/bots/BotWaves.h"
#include "world/bots/TakeAI.h"

namespace zd {

Template BotTemplate() {
  return {BotWaves::PlayerNotReal, [](Object& root) {
            // Must run first: the `LookReceiver` and `WorldLink` fetched below have to be on the
            // object already.
            BuildFighter(root.SetTag(tags::kBot));
            root.Get<LookReceiver>().ForBot = true;
            root.Get<WorldLink>().BoomWood = nullptr;  // What a bot breaks makes no sound.
            root.Add<NavAgent>();
            root.Add<TeamMemberAI>();
            AddEffectsRelay(root);  // For a scene without one.
            root.Add<TakeAI>().PointFire = root.AddChild("PointFire", {0, 3.2f, 1.2f});
          }};
}

}  // namespace zd
