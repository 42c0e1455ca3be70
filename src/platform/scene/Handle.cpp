/*
 * Frees the shared life record once the target and its last handle let go.
 */
#include "platform/scene/Handle.h"

#include "platform/scene/Log.h"

namespace zd {

void Tracked::Release(Life* life) {
  if (--life->holders == 0) delete life;
}

void Tracked::FailOnEmptyHandle(const std::type_info& handle) { FailMissing(handle, "was followed while empty"); }

}  // namespace zd
