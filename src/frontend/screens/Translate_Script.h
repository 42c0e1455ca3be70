#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace zd {

/// Puts the label on its object into the device's language, if that is one of five.
class Translate_Script final : public Component {
 public:
  /// Arabic (in display form), Russian, Spanish, French and German.
  using Translations = std::array<std::string, 5>;

  explicit Translate_Script(Translations texts) : NameItem(std::move(texts)) {}

  void Start() override { AgainTranslate(); }
  void AgainTranslate();

  Translations NameItem;
};

}  // namespace zd
