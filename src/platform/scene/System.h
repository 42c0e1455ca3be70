#pragma once

namespace zd {

/// The points of a frame at which services act, in order.
enum class Phase {
  Receive,        ///< Network calls and web replies come in.
  Input,          ///< Pointers and keys reach the controls. New components start after this.
  FixedStep,      ///< After the components' fixed steps, once for each 0.02 s. Then frame steps, timers and routines.
  Animate,        ///< Animation and navigation. Then late steps.
  Send,           ///< After destruction: what the frame produced goes out.
  SceneUnloaded,  ///< The old scene's objects are gone and the new one is about to be built.
  SceneLoaded,    ///< The new scene is built and awake.
  Present,        ///< Only before a picture is drawn: work that nothing but the eye depends on.
};

/// A per-client service that takes part in the frame.
class System {
 public:
  virtual ~System() = default;
  virtual void Run(Phase phase) = 0;
};

}  // namespace zd
