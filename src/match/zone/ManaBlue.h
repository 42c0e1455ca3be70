#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace zd {

class AudioSource;

/// The safe area: a trigger that its animator shrinks in six stages, on each client's own timers.
class ManaBlue final : public Component {
 public:
  struct Stage {
    float TimeToLevel;     ///< Seconds of calm before it.
    float EndMovingLevel;  ///< Seconds of shrinking.
    float divisor;         ///< Of the radius.
  };
  static constexpr std::array<Stage, 6> kStages{
      {{20, 40, 1.2f}, {60, 60, 1.2f}, {100, 120, 2}, {120, 60, 2.5f}, {60, 30, 2.666666f}, {30, 65, 30}}};

  void StartMoveZone();

  void OnTriggerEnter(Object& other) override;
  void OnTriggerStay(Object& other) override;
  void OnTriggerExit(Object& other) override;

  bool YesActiveMap = false;  ///< The timeline has started.

  // Set by the scene.
  Handle<Object> CircleRed;         ///< The zone's edge on the maps.
  Handle<Object> WhiteWhiteCircle;  ///< Where the edge will be after the next stage; a sibling of the zone.
  Handle<Object> Restricting;       ///< The warning banner.
  Handle<AudioSource> Notice;

 private:
  // Stages count from 0 here; the animator's "Level" counts them from 1.
  void Announce(std::size_t stage);
  void Level(std::size_t stage);
  void Collapse();
  void Show(bool shown);
  void Warn();
};

}  // namespace zd
