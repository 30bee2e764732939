#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// Player preferences kept in one JSON file. Ints, floats and strings keep their type:
/// reading a key as another type gives the default. Changes live in memory until `Save`.
class PrefStore {
 public:
  /// Loads the file. A missing file is an empty store; a corrupt one is moved aside
  /// ("<file>.corrupt", or with a number after it) and the store starts empty.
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

  /// Writes the whole store atomically; false (with a log line) if the write failed.
  bool Save();
  /// True when something changed since the last load or successful save.
  bool dirty() const { return dirty_; }

 private:
  using Value = std::variant<int, float, std::string>;
  template <class T>
  const T* Find(const std::string& key) const;
  void Load();
  void MoveAside(const char* why);

  std::filesystem::path file_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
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

  /// Saves if anything changed; the world calls it at the end of every frame.
  static void FlushIfDirty();
  /// Saves if needed and forgets the store, so the next use opens it afresh
  /// (possibly under a new data path). The world calls it when it ends.
  static void Close();
  /// The open store (opening it if needed).
  static PrefStore& Store();
};

}  // namespace engine
