/*
 * Replaces the log, the content switches, the monetisation type and the ad provider with objects
 * that a test can set and read directly. Code under test uses them through their interfaces, while
 * the test changes public fields, raises the public events and inspects what was recorded. Only
 * the provider's availability and its list of shows are guarded by a lock; the other records are
 * plain members, to be read when no other thread is writing them.
 */
#pragma once
// Stand-ins shared by the ads and services tests: a recording log, a content switch the test
// sets, and an ad provider the test drives (from any thread).
#include <algorithm>
#include <cctype>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "ads/IAdBehavior.h"
#include "core/IContentService.h"
#include "core/IDebugService.h"
#include "engine/Application.h"
#include "engine/Event.h"
#include "plexa/IMonetizationController.h"

namespace testing_support {

/// Keeps every line as the logging service would raise it ("TAG: message").
class RecordingDebugService : public core::IDebugService {
 public:
  engine::Sink<const std::string&> OnRawLog() override { return engine::Sink<const std::string&>(rawLog_); }
  engine::Sink<const std::string&> OnLog() override { return engine::Sink<const std::string&>(log_); }
  // Untagged messages are stored as they are, and the colour given to the next overload is
  // dropped.
  void Log(std::string_view message) override { Add(std::string(message)); }
  void Log(std::string_view message, engine::Color) override { Add(std::string(message)); }
  void Log(std::string_view tag, std::string_view message) override { Add(Tagged(tag, message)); }
  void Log(std::string_view tag, std::string_view message, engine::Color color) override {
    // Only this overload records a colour, so positions in colors do not match positions in lines
    // once other overloads have been used.
    colors.push_back(color);
    Add(Tagged(tag, message));
  }
  void Initialize() override {}
  void Dispose() override {}

  // Returns copies of the lines that start with the prefix, in the order they were logged. The
  // default empty prefix matches them all.
  std::vector<std::string> Lines(std::string_view prefix = {}) const {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
  // Compares the whole line, tag included: "DEBUG_ADS: x" is found but "x" alone is not.
  bool Has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

  // Add() extends lines and threads together, so one index in both describes the same line. There
  // is no lock, so a test that logs from another thread must join it before reading.
  std::vector<std::string> lines;
  std::vector<engine::Color> colors;
  std::vector<std::thread::id> threads;  // the thread of each line

 private:
  static std::string Tagged(std::string_view tag, std::string_view message) {
    std::string t(tag);
    // Only the tag is upper-cased, so "debug_ads" with "Ready" becomes "DEBUG_ADS: Ready". The
    // cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char& ch : t) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return t + ": " + std::string(message);
  }
  // The line is stored before the events are raised, so a handler that looks at lines already
  // finds it there. Raw listeners hear it in any build, the others only in a debug build.
  void Add(std::string line) {
    threads.push_back(std::this_thread::get_id());
    lines.push_back(line);
    rawLog_.Raise(line);
    if (engine::Application::isDebugBuild()) log_.Raise(line);
  }
  engine::Event<const std::string&> rawLog_;
  engine::Event<const std::string&> log_;
};

// Tests can switch content in two ways: assigning a field changes the answer silently, while
// UnlockAll() and DisableAds() also notify subscribers.
class FakeContentService : public core::IContentService {
 public:
  engine::Sink<> OnUnlockAll() override { return engine::Sink<>(unlockAll_); }
  engine::Sink<> OnAdsDisabled() override { return engine::Sink<>(adsDisabled_); }
  core::BuildType BuildType() const override { return buildType; }
  bool IsUnlockAll() const override { return unlockAll; }
  bool AdsEnabled() const override { return adsEnabled; }

  void UnlockAll() {
    // The flag changes before the event, so a handler that asks IsUnlockAll() gets the new answer.
    // DisableAds() keeps the same order.
    unlockAll = true;
    unlockAll_.Raise();
  }
  void DisableAds() {
    adsEnabled = false;
    adsDisabled_.Raise();
  }

  core::BuildType buildType = core::BuildType::Freemium;
  bool unlockAll = false;
  bool adsEnabled = true;

 private:
  engine::Event<> unlockAll_;
  engine::Event<> adsDisabled_;
};

/// A monetisation type the test sets.
class FakeMonetization : public plexa::IMonetizationController {
 public:
  engine::Sink<> OnMonetizationTypeUpdated() override { return engine::Sink<>(updated_); }
  plexa::MonetizationType MonetizationType() const override { return type; }
  // A forced type is ignored, so the answer stays whatever the test assigned to type. That
  // assignment raises no event.
  void SetForcedType(plexa::MonetizationType) override {}
  plexa::MonetizationType type = plexa::MonetizationType::Unknown;

 private:
  engine::Event<> updated_;
};

/// A provider whose reports the test raises, on whichever thread it likes. Subscriptions are
/// made on the main thread before a test starts raising from another one.
class FakeAdBehavior : public ads::IAdBehavior {
 public:
  // The handler moves into the matching public event, and the connection goes back to the
  // subscriber, who controls how long the subscription lasts.
  engine::Connection OnAdvertismentInit(IdHandler h) override { return init.Subscribe(std::move(h)); }
  engine::Connection OnLoaded(TypeHandler h) override { return loaded.Subscribe(std::move(h)); }
  engine::Connection OnFailedLoad(ErrorHandler h) override { return failedLoad.Subscribe(std::move(h)); }
  engine::Connection OnClosed(TypeHandler h) override { return closed.Subscribe(std::move(h)); }
  engine::Connection OnFinished(TypeHandler h) override { return finished.Subscribe(std::move(h)); }
  engine::Connection OnShowed(TagHandler h) override { return showed.Subscribe(std::move(h)); }
  engine::Connection OnFailedShowed(TypeHandler h) override { return failedShowed.Subscribe(std::move(h)); }
  engine::Connection OnClicked(TypeHandler h) override { return clicked.Subscribe(std::move(h)); }
  engine::Connection OnRewardRecieved(RewardHandler h) override { return reward.Subscribe(std::move(h)); }

  // True from the first Init() onwards. The counter also lets a test tell one start from several.
  bool Initiated() const override { return initCalls > 0; }
  void Init() override { ++initCalls; }
  bool IsAvailable(ads::AdType type) override {
    std::lock_guard lock(mutex);
    return available.count(type) > 0;
  }
  // Only records the request. No report follows by itself, so a test that needs the ad to show,
  // fail or close must raise that event.
  void Show(ads::AdType type, const std::string& tag) override {
    std::lock_guard lock(mutex);
    shows.emplace_back(type, tag);
  }
  // Recorded without the lock, unlike Show(), so calls and reads must not overlap across threads.
  void Hide(ads::AdType type) override { hides.push_back(type); }
  void SetBannerPause(bool) override {}

  void SetAvailable(std::set<ads::AdType> types) {
    // The given set replaces the old one, so passing an empty set makes every type unavailable.
    std::lock_guard lock(mutex);
    available = std::move(types);
  }
  // Returns a copy made under the lock, so the caller can go through it while another thread adds
  // shows.
  std::vector<std::pair<ads::AdType, std::string>> Shows() {
    std::lock_guard lock(mutex);
    return shows;
  }

  // The first argument is the id of the reporting source. The third is the error text in
  // failedLoad but the show's tag in showed; failedShowed carries no tag, and reward has a tag but
  // no ad type.
  engine::Event<const std::string&> init;
  engine::Event<const std::string&, ads::AdType> loaded;
  engine::Event<const std::string&, ads::AdType, const std::string&> failedLoad;
  engine::Event<const std::string&, ads::AdType> closed;
  engine::Event<const std::string&, ads::AdType> finished;
  engine::Event<const std::string&, ads::AdType, const std::string&> showed;
  engine::Event<const std::string&, ads::AdType> failedShowed;
  engine::Event<const std::string&, ads::AdType> clicked;
  engine::Event<const std::string&, const std::string&> reward;

  int initCalls = 0;
  std::vector<ads::AdType> hides;

 private:
  // Guards available and shows, the two members that may be touched while another thread is
  // calling in.
  std::mutex mutex;
  std::set<ads::AdType> available;
  std::vector<std::pair<ads::AdType, std::string>> shows;
};

}  // namespace testing_support
