#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace zd {

class StateControlScript;

/// Shows and hides one chunk of the map, by its distance and by the phase of the match.
class ControlPartTerrien final : public Component {
 public:
  void Start() override;

  // Set by the scene; any may be missing.
  Handle<Object> PartTerrien;
  Handle<Object> PartTerrien2;  ///< A finer look, which replaces the first one's renderer with `SupportNewTerrien`.
  Handle<Object> PartOtherIfHast;
  std::vector<MaterialRef> HighMa, LowMa;  ///< The materials of `PartTerrien`'s renderer, for near and for far.
  bool SupportNewTerrien = false;
  bool MustApper = false;  ///< Shown at any distance, until boarding.

 private:
  void Check();
  void Show(bool shown);

  Handle<StateControlScript> SCS;
};

}  // namespace zd
