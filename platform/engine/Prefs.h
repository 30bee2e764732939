#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// Player preferences kept in one JSON file. Ints, floats and strings keep their type:
/// reading a key as another type gives the default. Changes live in memory until `Save`.
class PrefStore {
 public:
  /// Removes temporaries a killed save left behind, then loads the file. A missing file is an
  /// empty store; a corrupt one is moved aside ("<file>.corrupt", or with a number after it), an
  /// unreadable one likewise ("<file>.unreadable"), and the store starts empty. A value that
  /// cannot be held (a float or int out of range) is dropped with a log line, the rest kept.
  /// When the file can be neither read nor moved aside, the store lives in memory only.
  explicit PrefStore(std::filesystem::path file);

  const std::filesystem::path& file() const { return file_; }

  bool HasKey(const std::string& key) const;
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value);
  /// Non-finite values cannot be kept in the file: they are refused with a log line.
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  void DeleteAll();

  /// Writes the whole store atomically; false if the write failed (with a log line, once for
  /// the same failure repeated) or the store is in memory only. A killed process loses nothing
  /// it saved; a power cut may, until `Sync`.
  bool Save();
  /// Save, backing off after failures: the next try waits twice as many calls as the last.
  void SaveWhenDue();
  /// Makes every save so far durable (fsync of the file and its folder); false if that failed.
  bool Sync();
  /// Sync when a save is not yet durable and the last fsync is a second old or more, so a
  /// store saved every frame pays for one a second.
  void SyncWhenDue();
  /// False when the store keeps to memory (its file could be neither read nor moved aside).
  bool writable() const { return writable_; }
  /// True when something changed since the last load or successful save.
  bool dirty() const { return dirty_; }

 private:
  using Value = std::variant<int, float, std::string>;
  template <class T>
  const T* Find(const std::string& key) const;
  void Load();
  void MoveAside(const char* suffix, const char* why);

  std::filesystem::path file_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  bool writable_ = true;
  int wait_ = 0, waited_ = 0;  // calls to skip before the next try, and skipped so far
  std::string lastError_;  // of the last failed save, so a repeat is not logged again
  bool unsynced_ = false;  // saved since the last fsync
  std::chrono::steady_clock::time_point lastSync_{};  // wall clock: it paces disk work only
  std::string lastSyncError_;
};

/// The app-wide store at `<PersistentDataPath>/prefs.json`, opened on first use.
/// Main thread only.
class PlayerPrefs {
 public:
  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static bool Save();

  /// Saves if anything changed; the world calls it at the end of every frame. After a failed
  /// save it waits a growing number of calls (frames) before the next try. The saves become
  /// durable at most a second (of wall-clock time) apart.
  static void FlushIfDirty();
  /// Saves if anything changed and makes every save durable now, whatever the pacing: for
  /// a pause, a scene change and a handled signal.
  static void FlushNow();
  /// Saves if needed, durably, and forgets the store, so the next use opens it afresh
  /// (possibly under a new data path). The world calls it when it ends.
  static void Close();
  /// The open store (opening it if needed).
  static PrefStore& Store();
};

}  // namespace engine
