/*
 * Lets a stored integer simulate being offline: 0 or no entry leaves the real check in charge, so
 * it cannot fake a connection.
 */
#include "ui/EditorInternetConnection.h"

#include <utility>

#include "engine/Prefs.h"

namespace ui {

bool EditorInternetConnection::IsInternetExists() const {
  return engine::PlayerPrefs::GetInt(kCheckerPrefsKey, 0) == 0 && InternetConnection::IsInternetExists();
}

void EditorInternetConnection::ShowLostInternetMessage(core::LostInternetMessage messageType, std::function<void()> onClose) {
  ShowDialog(messageType, std::move(onClose), false);
}

}  // namespace ui
