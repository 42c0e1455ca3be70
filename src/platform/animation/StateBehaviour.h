#pragma once

namespace zd {

class Animator;

/// A reaction attached to a state of a graph. Every animator shares it, so it keeps nothing between calls.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;

  virtual void OnStateEnter(Animator&) const {}
  /// Runs in every frame after the one in which the state was entered.
  virtual void OnStateUpdate(Animator&) const {}
  /// Runs before the next state's OnStateEnter.
  virtual void OnStateExit(Animator&) const {}
};

}  // namespace zd
