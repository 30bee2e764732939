#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace sdk {

/// A stand-in network's full-screen ad: its own screen in front of all others, with a
/// blocking collider, that gets an `AdCloseButton` once the ad has played. While it is up
/// the app is paused (focus first), as on a device; frames go on running underneath.
/// Main thread only.
class FullScreenAdScreen : public engine::Behaviour {
 public:
  /// The layer its camera alone draws and hit-tests.
  static constexpr int Layer = 30;

  /// Opens the screen of one ad. `onPlayed` runs when the ad has played `adSeconds` of game
  /// time, before the close button appears; `onGone` when a tap on that button has taken the
  /// screen away and the app has resumed.
  static FullScreenAdScreen* Open(const std::string& title, double adSeconds, std::function<void()> onPlayed,
                                  std::function<void()> onGone);
  /// The screen up now, or null.
  static FullScreenAdScreen* Current();

  void Update() override;

  /// Taps are the player's way; tests may close it the same way through this.
  void Close();

 private:
  double _remaining = 0;
  bool _played = false;
  bool _closed = false;
  std::function<void()> _onPlayed;
  std::function<void()> _onGone;
  engine::Connections _connections;
};

}  // namespace sdk
