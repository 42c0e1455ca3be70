#pragma once

#include <array>

#include "platform/render/Environment.h"
#include "platform/scene/Catalog.h"
#include "platform/scene/Component.h"

namespace zd {

/// The state of a battle-royale match on this client: the flags by which its phases switch each other's effects, the
/// kill feed, the big map, and the passing of day and night.
class StateControlScript final : public Component {
 public:
  static constexpr int kFeedRows = 4;

  /// Shows a line in the highest free row of the kill feed; with none free the line is lost.
  void OneKillOne(std::string_view killer, std::string_view target, bool isDead);
  void ShowMap();
  void HideMap();
  /// Sets the days and nights going, for as long as the scene lasts.
  void StartChangeSkybox();

  void Awake() override;

  bool IsCanNoticeZone = true;
  bool IsCanNoticeOneKillOne = true;
  bool IsCanHidePartsMap = true;       ///< Distant chunks may be hidden.
  bool IsHideAll = false;              ///< The substitute map stands in for all chunks.
  bool IsStartCreateFaPlayer = false;  ///< The waiting area may fill with its extras.
  bool IsStartNagesPlayers = false;    ///< The simulated population may start to fall.

  // Set by the scene.
  Sky Sky_Sun, Sky_Sun1, Sky_Sun2;  ///< Day, late day and night.
  Handle<Object> NewMap;            ///< Optional; switched on after a few seconds.
  Handle<Object> bigMap;
  Handle<Object> CanvasNotice;      ///< The parent of the kill feed's rows.
  Template NoticeOneKillOneObject;  ///< One row, with a `KnockOrEliment`.

 private:
  void AwaitSkyChange(std::size_t index, float seconds);

  Handle<Object> SunLight;
  std::array<bool, kFeedRows> CanPut{true, true, true, true};
};

}  // namespace zd
