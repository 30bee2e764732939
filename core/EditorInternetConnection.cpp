/*
 * Adds a stored switch to the connection test: a nonzero kCheckerPrefsKey value reports offline
 * without asking the base class, and lost-internet messages go to ShowDialog.
 */
#include "core/EditorInternetConnection.h"

#include <utility>

#include "engine/Prefs.h"

namespace core {

bool EditorInternetConnection::IsInternetExists() const {
  return engine::PlayerPrefs::GetInt(kCheckerPrefsKey, 0) == 0 && InternetConnection::IsInternetExists();
}

void EditorInternetConnection::ShowLostInternetMessage(LostInternetMessage messageType, std::function<void()> onClose) {
  ShowDialog(messageType, std::move(onClose), false);
}

}  // namespace core
