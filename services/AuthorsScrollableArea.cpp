/*
 * Turns the credits data into a column of labels and sizes the scroll area to fit. Awake creates
 * the labels in reading order through Build, then starts Layout, which waits for the end of the
 * frame and places them from top to bottom. Both share _authorsList, whose order decides the
 * neighbours and so the gaps. Inject has to come before Awake, or no credits are built.
 */
#include "services/AuthorsScrollableArea.h"

#include <algorithm>

#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/Template.h"
#include "kit/Label.h"
#include "kit/ScrollableArea.h"
#include "services/AuthorsListHolder.h"

namespace services {

// Takes labels from the front and drops references whose label is gone. When none is left it
// copies the template, and without a template or the component it returns null, which Add skips.
AuthorsLabel* AuthorsScrollableArea::Buffer::GetLabel() {
  while (!_labels.empty()) {
    AuthorsLabel* label = _labels.front().get();
    _labels.erase(_labels.begin());
    if (label) return label;
  }
  if (!_originalPrefab) return nullptr;
  engine::GameObject* copy = engine::Instantiate(*_originalPrefab, _root);
  return copy ? copy->GetComponent<AuthorsLabel>() : nullptr;
}

void AuthorsScrollableArea::Buffer::Rebuild(int count) {
  // The child list is copied first, so changes to it during destruction can't disturb the loop.
  if (_root)
    for (engine::Transform* child : std::vector<engine::Transform*>(_root->children())) engine::Destroy(&child->gameObject());
  _labels.clear();
  if (!_originalPrefab) return;
  for (int i = 0; i < count; ++i)
    if (auto* copy = engine::Instantiate(*_originalPrefab, _root)) _labels.emplace_back(copy->GetComponent<AuthorsLabel>());
}

void AuthorsScrollableArea::Inject(di::Container& c) { _authorsListHolder = c.TryResolve<AuthorsListHolder>(); }

void AuthorsScrollableArea::Awake() {
  Build();
  StartRoutine(Layout());
}

void AuthorsScrollableArea::Add(Buffer& buffer, LabelType type, const std::string& text) {
  AuthorsLabel* label = buffer.GetLabel();
  if (!label) return;
  label->Init(type, text);
  if (_labelsParent) label->transform().SetParent(_labelsParent, false);
  _authorsList.emplace_back(label);
}

void AuthorsScrollableArea::Build() {
  if (!_authorsListHolder) return;
  for (const auto& category : _authorsListHolder->GetAuthorsList()) {
    const auto& posts = category.Posts;
    const bool anyName = std::any_of(posts.begin(), posts.end(), [](const auto& p) { return !p.PostName.empty(); });
    const bool anyMembers = std::any_of(posts.begin(), posts.end(), [](const auto& p) { return !p.Members.empty(); });
    if (!category.CategoryName.empty() && !posts.empty() && anyName && anyMembers)
      Add(_categoryLabelBuffer, LabelType::Category, category.CategoryName);
    for (const auto& post : posts) {
      // A role needs both a name and people; otherwise neither of its labels is made.
      if (post.PostName.empty() || post.Members.empty()) continue;
      Add(_postLabelBuffer, LabelType::Post, post.PostName);
      std::string members = post.Members.front();
      // Names share one label, a line each, so its rendered height grows with the number of
      // people.
      for (size_t i = 1; i < post.Members.size(); ++i) members += "\n" + post.Members[i];
      Add(_membersLabelBuffer, LabelType::Members, members);
    }
  }
}

float AuthorsScrollableArea::Gap(LabelType upper, LabelType lower) const {
  if (upper == LabelType::Category && lower == LabelType::Post) return _offsets.CategoryToPost();
  if (upper == LabelType::Post && lower == LabelType::Members) return _offsets.PostToMembers();
  if (upper == LabelType::Members && lower == LabelType::Post) return _offsets.MembersToPost();
  // Covers members followed by a heading, and any other pair not named above.
  return _offsets.MembersToCategory();
}

engine::Routine AuthorsScrollableArea::Layout() {
  // Rendered sizes are known only once the texts were laid out.
  auto endOfFrame = engine::EndOfFrame();
  co_await endOfFrame;
  float total = 0;
  for (size_t i = 0; i < _authorsList.size(); ++i) {
    AuthorsLabel* label = _authorsList[i].get();
    if (!label) continue;
    label->Refresh();
    engine::Vector3 p = label->transform().localPosition();
    // Downwards is negative y. With a heading 1 high and the 0.3 gap, the role under it lands at
    // -1.3; if that is 0.5 high, the 0.2 gap puts the names at -2.
    label->transform().SetLocalPosition({p.x, -total, p.z});
    AuthorsLabel* next = i + 1 < _authorsList.size() ? _authorsList[i + 1].get() : nullptr;
    total += label->GetHeight() + (next ? Gap(label->Type, next->Type) : LastElementOffset);
  }
  // The extra labels follow the credits, set off by the gap used before a heading and then spaced
  // by the role-to-names gap.
  if (!_endingAdditionalLabels.empty()) {
    total += _offsets.MembersToCategory();
    for (auto& ref : _endingAdditionalLabels) {
      kit::Label* label = ref.get();
      if (!label) continue;
      engine::Vector3 p = label->transform().localPosition();
      label->transform().SetLocalPosition({p.x, -total, p.z});
      total += label->renderedHeight() + _offsets.PostToMembers();
    }
  }
  if (auto* area = _scrollableArea.get()) {
    area->SetContentLength(total + LastElementOffset);
    // The visible length is the upper y minus the lower y, so borders at 3 and -5 give 8.
    if (_upperScrollBorder && _lowerScrollBorder)
      area->SetVisibleAreaLength(_upperScrollBorder->position().y - _lowerScrollBorder->position().y);
  }
}

}  // namespace services
