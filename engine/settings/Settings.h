#pragma once
// The stored key-value settings: ints, floats and strings kept in one file in a folder, every
// change written through at once and atomically; related changes can be made as one group, which
// lands in one replace of the file. A missing key, or a key holding another type, reads as the
// default the caller gives. Outside failures (unwritable folder, full disk, damaged file, another
// game on the folder) are logged once and never stop the game: it goes on with the values in
// memory, and each change tells its caller whether it was stored. Main thread only.
#include "engine/settings/FolderLock.h"
#include "engine/settings/SettingsDocument.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace settings {

// Changes that land together: Settings::Apply writes them in one replace of the file, so a kill at
// any moment leaves all of them stored or none. Later changes of a key replace earlier ones.
class SettingsChanges {
 public:
  SettingsChanges& SetInt(std::string_view key, int value) { return Set(key, value); }
  SettingsChanges& SetFloat(std::string_view key, float value) { return Set(key, value); }
  SettingsChanges& SetString(std::string_view key, std::string_view value) { return Set(key, std::string(value)); }
  const SettingMap& Values() const { return _values; }

 private:
  SettingsChanges& Set(std::string_view key, SettingValue value);

  SettingMap _values;
};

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

  // Each change answers whether it is stored: true once it is in the file (for a store without a
  // folder, in memory), false when it is kept in memory only, the reason logged once.
  bool SetInt(std::string_view key, int value);
  bool SetFloat(std::string_view key, float value);
  // Throws std::invalid_argument (and stores nothing) when the key or text is not valid UTF-8.
  bool SetString(std::string_view key, std::string_view value);
  // All the changes in one write; throws as SetString does, changing nothing.
  bool Apply(const SettingsChanges& changes);

  // Whether changes reach the file now: false while another game holds the folder, while the
  // file may not be written over, and from a write that failed (a full disk, a read-only folder)
  // until one succeeds. Always true for a store without a folder.
  bool IsStoring() const;

  const std::filesystem::path& FilePath() const { return _file; }

  // For tests: runs during each write once the new file is on the disk, just before it replaces
  // the old one.
  void SetBeforeReplaceHook(std::function<void()> hook) { _beforeReplace = std::move(hook); }

 private:
  void Load();
  void KeepDamagedFileAside(const std::string& damage);
  static void RemoveLeftTemporaryFiles(const std::filesystem::path& folder);
  // Tries a write of the file's size beside it, so a folder that takes no writes is known
  // before the first change is lost.
  void CheckWritable();
  bool Store();
  // A log line that says why changes are not stored, once per run of failures.
  void WriteFailed(const std::string& why);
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
