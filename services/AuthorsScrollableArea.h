#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "services/AuthorsLabel.h"

namespace engine {
struct Template;
}
namespace kit {
class Label;
class ScrollableArea;
}  // namespace kit

namespace services {

class AuthorsListHolder;

/// The credits as a scrolling column of labels taken from three pools.
class AuthorsScrollableArea : public engine::Behaviour {
 public:
  using LabelType = AuthorsLabel::LabelType;
  static constexpr float LastElementOffset = 1.0f;

  /// Labels of one kind made in advance; a copy of the template when they run out.
  struct Buffer {
    const engine::Template* _originalPrefab = nullptr;
    engine::Transform* _root = nullptr;
    std::vector<engine::Ref<AuthorsLabel>> _labels;

    AuthorsLabel* GetLabel();
    /// Authoring: `count` fresh labels under the root, the old ones gone.
    void Rebuild(int count);
  };

  /// Vertical gaps between neighbouring labels, in scene units.
  struct Offsets {
    float _categoryToPost = 0.3f;
    float _postToMembers = 0.2f;
    float _membersToCategory = 0.8f;
    float _membersToPost = 0.5f;
    float CategoryToPost() const { return _categoryToPost; }
    float PostToMembers() const { return _postToMembers; }
    float MembersToCategory() const { return _membersToCategory; }
    float MembersToPost() const { return _membersToPost; }
  };

  /// Set on the template.
  engine::Ref<kit::ScrollableArea> _scrollableArea;
  engine::Transform* _upperScrollBorder = nullptr;
  engine::Transform* _lowerScrollBorder = nullptr;
  engine::Transform* _labelsParent = nullptr;
  Buffer _categoryLabelBuffer, _postLabelBuffer, _membersLabelBuffer;
  Offsets _offsets;
  std::vector<engine::Ref<kit::Label>> _endingAdditionalLabels;

  void Inject(di::Container& c) override;
  void Awake() override;

  const std::vector<engine::Ref<AuthorsLabel>>& Labels() const { return _authorsList; }

 private:
  void Build();
  void Add(Buffer& buffer, LabelType type, const std::string& text);
  float Gap(LabelType upper, LabelType lower) const;
  engine::Routine Layout();

  AuthorsListHolder* _authorsListHolder = nullptr;
  std::vector<engine::Ref<AuthorsLabel>> _authorsList;
};

}  // namespace services
