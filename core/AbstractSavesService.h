#pragma once
#include <exception>
#include <optional>
#include <string>

#include "core/FileManager.h"
#include "di/Lifecycle.h"
#include "engine/Log.h"

namespace core {

/// Empty base of the records a save service keeps. Records are plain values, copied and
/// serialised whole, so it stays an aggregate base with no virtual members.
struct AbstractSavesData {};

/// Keeps one record (T, read and written as JSON) in the cache file "Saves".
template <class T>
class AbstractSavesService : public di::IInitializable {
 public:
  using Interfaces = di::Interfaces<di::IInitializable>;

  static constexpr const char* SaveFileName = "Saves";
  /// Where an unreadable save is moved before the default replaces it.
  static constexpr const char* UnreadableSaveFileName = "Saves.unreadable";

  virtual ~AbstractSavesService() = default;

  void Initialize() override { Load(); }

  /// Reads the file; without a usable record, starts from `LoadDefault()` and writes it at once.
  virtual void Load() {
    _savesData = ProcessingSaves(ReadFile());
    if (!_savesData) {
      _savesData = LoadDefault();
      Save();
    }
  }

  /// A subclass upgrades an old record here.
  virtual std::optional<T> ProcessingSaves(std::optional<T> data) { return data; }
  /// A subclass gives the first record here.
  virtual std::optional<T> LoadDefault() { return std::nullopt; }

  /// Writes the whole record; nothing without one.
  virtual void Save() {
    if (_savesData) FileManager::Save<T>(SaveFileName, *_savesData);
  }

 protected:
  std::optional<T> _savesData;

 private:
  std::optional<T> ReadFile() {
    try {
      return FileManager::Load<T>(SaveFileName);
    } catch (const std::exception& e) {
      // The default is written over the file next, so the player's old save is kept aside.
      engine::Log::Error(std::string("Saves: unreadable save moved to ") + UnreadableSaveFileName + ": " + e.what());
      FileManager::SaveBytes(UnreadableSaveFileName, FileManager::LoadBytes(SaveFileName));
      return std::nullopt;
    }
  }
};

}  // namespace core
