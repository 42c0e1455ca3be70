#include "content/figure/CharacterGraph.h"

namespace zd {

const AnimationGraphRef& CharacterGraph() {
  static const AnimationGraphRef kGraph = [] {
    AnimationGraph graph;
    graph.Floats({"Speed_f", "leftright", "Body_Vertical_f"}).Ints({"State", "HandMoves", "TypeWeapon", "DanceNumber"});
    graph.Bools({"IsMove", "Fire", "IsRPGRocket", "Throw Grenade", "PickUpItem", "TakeHit", "Fly", "Hanging",
                 "InEarthAfterFly"});
    graph.Triggers({"Jump_b", "Grounded", "Reload", "Death"});
    return std::make_shared<const AnimationGraph>(std::move(graph));
  }();
  return kGraph;
}

const AnimationGraphRef& BystanderGraph() { return CharacterGraph(); }

}  // namespace zd
