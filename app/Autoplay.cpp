#include "app/Autoplay.h"

#include <chrono>

#include "app/autoplay/CrosspromoStrategy.h"
#include "app/autoplay/EndPopupStrategy.h"
#include "app/autoplay/FactoryBakingStrategy.h"
#include "app/autoplay/FactoryBoxStrategy.h"
#include "app/autoplay/FactoryDecorStrategy.h"
#include "app/autoplay/FactoryDoughColorStrategy.h"
#include "app/autoplay/FactoryDoughCookingStrategy.h"
#include "app/autoplay/FactoryDoughFormStrategy.h"
#include "app/autoplay/FactoryFillingStrategy.h"
#include "app/autoplay/FactoryGlazeStrategy.h"
#include "app/autoplay/FactoryPalletStrategy.h"
#include "app/autoplay/FactoryStrewStrategy.h"
#include "app/autoplay/FirstRunStrategy.h"
#include "app/autoplay/GateStrategy.h"
#include "app/autoplay/MenuStrategy.h"
#include "app/autoplay/ParentVisitStrategy.h"
#include "app/autoplay/PopupButtonStrategy.h"
#include "app/autoplay/RunnerStrategy.h"
#include "app/autoplay/TabletStrategy.h"
#include "app/autoplay/TesterStrategy.h"
#include "engine/World.h"

namespace app {

Autoplay::Autoplay(double pauseSeconds, bool gatePass, const std::vector<AutoplayVisit>& visits) : _finger(pauseSeconds) {
  // Most specific first: the first one whose screen shows plays. A gate and the
  // cross-promotion's views lie over everything else.
  _strategies.push_back(std::make_unique<autoplay::GateStrategy>(gatePass));
  _strategies.push_back(std::make_unique<autoplay::CrosspromoStrategy>());
  _strategies.push_back(std::make_unique<autoplay::FirstRunStrategy>());
  // A visit goes before the screens it passes through (the debug canvas lies over them all).
  for (AutoplayVisit visit : visits)
    if (visit == AutoplayVisit::Tester) _strategies.push_back(std::make_unique<autoplay::TesterStrategy>());
  _strategies.push_back(std::make_unique<autoplay::EndPopupStrategy>());
  // The end of the cycle: once its continue button has grown in.
  _strategies.push_back(std::make_unique<autoplay::PopupButtonStrategy>("PopupGameEnd", "ContinueButton", 0.99f));
  _strategies.push_back(std::make_unique<autoplay::PopupButtonStrategy>("PopupUnlockContent", "CloseButton", 0.5f));
  // Asked for reminders: yes. Asked to rate: the happiest smile (a mail would put the date
  // in the trace).
  _strategies.push_back(std::make_unique<autoplay::PopupButtonStrategy>("PopupPush", "ConfirmButton", 0.5f));
  _strategies.push_back(std::make_unique<autoplay::PopupButtonStrategy>("PopupRate", "SmileButton5", 0.5f));
  // A parent's visit plays the first menu before the child does.
  for (AutoplayVisit visit : visits)
    if (visit == AutoplayVisit::Parent) _strategies.push_back(std::make_unique<autoplay::ParentVisitStrategy>());
  _strategies.push_back(std::make_unique<autoplay::TabletStrategy>("PopupZindlesTablet", "ZindleButton"));
  _strategies.push_back(std::make_unique<autoplay::TabletStrategy>("PopupPeopleTablet", "ClientButton"));
  _strategies.push_back(std::make_unique<autoplay::RunnerStrategy>());
  // The factory's phases, told apart by the panel, tool or machine on screen.
  _strategies.push_back(std::make_unique<autoplay::FactoryGlazeStrategy>());
  _strategies.push_back(std::make_unique<autoplay::FactoryStrewStrategy>());
  _strategies.push_back(std::make_unique<autoplay::FactoryDecorStrategy>());
  _strategies.push_back(std::make_unique<autoplay::FactoryPalletStrategy>());
  _strategies.push_back(std::make_unique<autoplay::FactoryBoxStrategy>("ColorsPanel", "ColorButton_"));
  _strategies.push_back(std::make_unique<autoplay::FactoryBoxStrategy>("PatternsPanel", "PatternButton_"));
  _strategies.push_back(std::make_unique<autoplay::FactoryDoughCookingStrategy>());
  _strategies.push_back(std::make_unique<autoplay::FactoryDoughColorStrategy>());
  _strategies.push_back(std::make_unique<autoplay::FactoryDoughFormStrategy>());
  _strategies.push_back(std::make_unique<autoplay::FactoryFillingStrategy>());
  _strategies.push_back(std::make_unique<autoplay::FactoryBakingStrategy>());
  // Last: the menu's play button, whenever no popup stands in front of it.
  _strategies.push_back(std::make_unique<autoplay::MenuStrategy>());
}

namespace {
// Read by the benchmarks only; the steady clock costs no system call, a CPU clock would.
std::chrono::steady_clock::duration g_inside{};
struct Inside {
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  ~Inside() { g_inside += std::chrono::steady_clock::now() - start; }
};
}  // namespace

double Autoplay::SecondsInside() { return std::chrono::duration<double>(g_inside).count(); }

void Autoplay::Update(engine::World& world) {
  const Inside inside;
  const double now = world.time().unscaledTime;
  if (_finger.Settle(now)) return;
  _screen.Look(world);
  // A child waits out a scene change: nothing under the load screen can be touched.
  if (_screen.Loading()) return;
  autoplay::AutoplayStrategy* showing = nullptr;
  for (auto& s : _strategies)
    if (s->Applies(_screen)) {
      showing = s.get();
      break;
    }
  if (_current && _current != showing) _current->Leave(_screen, _finger);
  _current = showing;
  if (showing && _finger.Free(now)) showing->Play(_screen, _finger);
}

}  // namespace app
