#pragma once

#include "platform/render/gl/DrawQueue.h"

namespace zd {

/// The sun's disc, the clouds and the stars: meshes on a dome about the eye, just inside the far plane.
class SkyProps {
 public:
  SkyProps();

  void Queue(const View& view, DrawQueue& queue) const;

 private:
  MeshRef sun_, halo_, stars_;
  std::vector<MeshRef> clouds_;
};

}  // namespace zd
