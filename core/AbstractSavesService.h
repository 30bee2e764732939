#pragma once
#include <exception>
#include <optional>
#include <string>

#include "core/FileManager.h"
#include "di/Lifecycle.h"
#include "engine/Files.h"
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

  /// Removes what a killed save left behind, then loads.
  void Initialize() override {
    if (auto path = FileManager::CacheFilePath(SaveFileName)) engine::Files::RemoveStaleTemporaries(*path);
    Load();
  }

  /// Reads the file; without a usable record, starts from `LoadDefault()` and writes it at once.
  /// Never throws: a failure is logged and the record lives on in memory.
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

  /// Writes the whole record; nothing without one. Never throws: a failed write is logged and
  /// the record stays in memory for the next save.
  virtual void Save() {
    if (!_savesData) return;
    try {
      FileManager::Save<T>(SaveFileName, *_savesData);
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Saves: could not be written: ") + e.what());
    }
  }

 protected:
  std::optional<T> _savesData;

 private:
  std::optional<T> ReadFile() {
    try {
      return FileManager::Load<T>(SaveFileName);
    } catch (const std::exception& e) {
      // The default is written over the file next, so the player's old save is kept aside: by
      // rename, which needs no read of a file that may not be readable.
      std::string error;
      auto path = FileManager::CacheFilePath(SaveFileName);
      auto aside = path ? engine::Files::MoveAside(*path, ".unreadable", &error) : std::nullopt;
      if (aside) {
        engine::Log::Error("Saves: unreadable save moved to " + aside->filename().string() + ": " + e.what());
      } else {
        engine::Log::Error(std::string("Saves: unreadable save (") + e.what() + ") could not be kept aside: " + error);
      }
      return std::nullopt;
    }
  }
};

}  // namespace core
