#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/FileManager.h"

namespace core::Obsolete {

/// The older file manager under its older names, forwarding to `core::FileManager`. Its JSON
/// files carry ".dat" after the given path (but `DeleteFile` takes the path as given).
class [[deprecated("Use Common.Utils.FileManager")]] FileManager {
 public:
  static std::filesystem::path CacheFolderPath() { return core::FileManager::CacheFolderPath(); }
  static const JsonSerializerSettings& DefaultSerializerSettings() {
    return core::FileManager::DefaultSerializerSettings();
  }

  static bool IsFileExists(std::string_view filePath) { return core::FileManager::IsFileExists(Dat(filePath)); }
  static void DeleteFile(std::string_view filePath) { core::FileManager::DeleteFile(filePath); }
  static std::string LoadJson(std::string_view filePath) { return core::FileManager::Load(Dat(filePath)); }
  static void SaveJson(std::string_view filePath, std::string_view text) {
    core::FileManager::Save(Dat(filePath), text);
  }
  template <class T>
  static std::optional<T> LoadData(std::string_view filePath, const JsonSerializerSettings* settings = nullptr) {
    return core::FileManager::Load<T>(Dat(filePath), settings);
  }
  template <class T>
  static void SaveData(std::string_view filePath, const T& data, const JsonSerializerSettings* settings = nullptr) {
    core::FileManager::Save(Dat(filePath), data, settings);
  }
  template <class T>
  static std::optional<T> LoadFromResources(std::string_view filePath, const JsonSerializerSettings* settings = nullptr) {
    return core::FileManager::LoadFromResources<T>(filePath, settings);
  }
  /// "Configs/" in front of the name when it is a configuration table.
  template <class T>
  static std::optional<T> LoadConfigFromResources(std::string_view fileName, bool isConfig,
                                                  const JsonSerializerSettings* settings = nullptr) {
    return LoadFromResources<T>((isConfig ? std::string("Configs/") : std::string()) + std::string(fileName), settings);
  }
  static void DeleteCache() { core::FileManager::DeleteCache(); }

 private:
  static std::string Dat(std::string_view filePath) { return std::string(filePath) + ".dat"; }
};

}  // namespace core::Obsolete
