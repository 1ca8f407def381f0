#pragma once
// The stored key-value settings: ints, floats and strings kept in one file in a folder, every
// change written through at once and atomically. A missing key, or a key holding another type,
// reads as the default the caller gives. Outside failures (unwritable folder, damaged file) are
// logged and never stop the game: it goes on with the values in memory. Main thread only.
#include "engine/settings/FolderLock.h"
#include "engine/settings/SettingsDocument.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace settings {

class Settings {
 public:
  static constexpr std::string_view FILE_NAME = "settings.json";

  // Opens (creating it if needed) the store in `folder`. An empty path keeps values in memory only.
  // The store locks the folder for its life; when another store (another running game) holds the
  // lock, this one reads the file but writes nothing, and says so once.
  // A damaged file is moved aside (see core::AtomicFile::KeepAside) and the store starts empty; if
  // it cannot be moved aside, nothing is written over it for the life of this object. Entries not
  // in the stored form are left out alone, a copy of the file kept aside. A file that cannot be
  // read is left as it is: the store runs on defaults in memory.
  explicit Settings(std::filesystem::path folder);
  // A store kept in memory only, for runs and tests that open no folder.
  Settings() = default;
  // One writer per file: copies would overwrite each other's changes.
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;
  Settings(Settings&&) = default;
  Settings& operator=(Settings&&) = default;

  // The user's data folder for this application (created by SDL), or an empty path, logged, when
  // there is none.
  static std::filesystem::path UserDataFolder(const std::string& organisation,
                                              const std::string& application);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  // Throws std::invalid_argument (and stores nothing) when the key or text is not valid UTF-8.
  void SetString(std::string_view key, std::string_view value);

  const std::filesystem::path& FilePath() const { return _file; }

  // For tests: runs during each write once the new file is on the disk, just before it replaces
  // the old one.
  void SetBeforeReplaceHook(std::function<void()> hook) { _beforeReplace = std::move(hook); }

 private:
  void Load();
  void KeepDamagedFileAside(const std::string& damage);
  static void RemoveLeftTemporaryFiles(const std::filesystem::path& folder);
  void Put(std::string_view key, SettingValue value);
  void Store();
  template <class T>
  const T* Find(std::string_view key) const;

  std::filesystem::path _file;
  FolderLock _lock;
  SettingMap _values;
  bool _canWrite = false;
  bool _lastWriteFailed = false;
  std::function<void()> _beforeReplace;
};

}  // namespace settings
