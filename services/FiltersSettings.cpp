/*
 * Pairs each analytics tag with a button that switches it, and decides from those switches which
 * log lines show. Init binds the buttons and turns their tags on; a click flips the entry in
 * TagsAvailability, which Shows reads on its next call.
 */
#include "services/FiltersSettings.h"

#include "engine/GameObject.h"
#include "services/DebugBaseButton.h"

namespace services {

namespace {
std::string FilterLabel(const std::string& tag, bool on) { return tag + " module: " + (on ? "enabled" : "disabled"); }
}  // namespace

void FiltersSettings::Init(std::function<void()> logViewRefresh) {
  for (const std::string& tag : AnalyticsTags) {
    DebugBaseButton* found = nullptr;
    // The first button in list order whose object name contains the tag wins.
    for (const auto& ref : _filterButtons)
      if (DebugBaseButton* b = ref.get(); b && b->gameObject().name.find(tag) != std::string::npos) {
        found = b;
        break;
      }
    if (!found) continue;
    TagsAvailability[tag] = true;
    found->SetLabel(FilterLabel(tag, true));
    engine::Ref<DebugBaseButton> button(found);
    // The action works on this object's map through a bare this, so the object has to outlive the
    // buttons' actions.
    found->SetAction([this, tag, button, logViewRefresh] {
      bool& on = TagsAvailability[tag];
      on = !on;
      if (DebugBaseButton* b = button.get()) b->SetLabel(FilterLabel(tag, on));
      // Runs after the flip, so a refresh that calls Shows sees the new state.
      if (logViewRefresh) logViewRefresh();
    });
  }
}

bool FiltersSettings::Shows(const std::string& line) const {
  // One enabled tag is enough: a line with two tags stays visible until both are off.
  for (const auto& [tag, on] : TagsAvailability)
    if (on && line.find(tag) != std::string::npos) return true;
  return false;
}

}  // namespace services
