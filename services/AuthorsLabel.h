#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace kit {
class Label;
class SlicedSprite;
}  // namespace kit

namespace services {

/// One line of the credits: a heading, a role or the names under it.
class AuthorsLabel : public engine::Behaviour {
 public:
  enum class LabelType { Category = 0, Post = 1, Members = 2 };

  /// Set on the template.
  engine::Ref<kit::Label> _label;
  engine::Ref<kit::SlicedSprite> _bg;  // optional
  float _bgDeltaSizeX = 1.5f;

  LabelType Type = LabelType::Category;

  void Init(LabelType type, const std::string& text);
  float GetHeight() const;
  /// Fits the background to the text's width.
  void Refresh();
};

}  // namespace services
