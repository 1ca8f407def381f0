/*
 * Keeps typed values in a map and mirrors the whole map to one file. Reads look only at the map;
 * changes edit it first, and then Store encodes all of it and replaces the file. The constructor
 * fixes the order everything else relies on: lock, clean up, load, probe for writing. Two flags
 * carry the outcome: _canWrite says whether the file may be replaced at all, and _lastWriteFailed
 * whether the latest attempt or probe failed. A store without a folder skips all of this and works
 * on the map alone.
 */
#include "engine/settings/Settings.h"

#include "engine/core/Log.h"
#include "engine/core/AtomicFile.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace settings {

Settings::Settings(std::filesystem::path folder) {
  if (folder.empty()) {
    core::Log::Error("Settings have no folder; values are kept in memory only");
    return;
  }
  _file = folder / FILE_NAME;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    core::Log::Error("Cannot create settings folder {}: {}", folder.string(), error.message());
  }
  // The lock comes before anything in the folder is deleted or read, because both the clean-up and
  // Load depend on who holds it. When the state is Unavailable neither branch below runs, so
  // temporary files are left where they are.
  _lock = FolderLock(folder);
  if (_lock.GetState() == FolderLock::State::HeldByAnother) {
    core::Log::Warning("Settings folder {} is in use by another running game: this one reads it, but "
                       "none of its changes are stored",
                       folder.string());
  } else if (_lock.GetState() == FolderLock::State::Held) {
    RemoveLeftTemporaryFiles(folder);
  }
  Load();
  // Probed only when Load allowed writing. A failed probe marks the store as not storing but
  // leaves _canWrite true, so later changes still try the file and can recover.
  if (_canWrite) CheckWritable();
}

void Settings::RemoveLeftTemporaryFiles(const std::filesystem::path& folder) {
  // Only the holder of the lock writes, so a temporary file found now was left by a killed run.
  const std::string prefix = std::string(FILE_NAME) + ".tmp-";
  std::error_code error;
  // If the folder cannot be listed, the error overload gives an end iterator and the loop does
  // nothing. A file that cannot be removed is passed over without a log line.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().filename().string().starts_with(prefix)) std::filesystem::remove(entry.path(), error);
  }
}

std::filesystem::path Settings::UserDataFolder(const std::string& organisation,
                                               const std::string& application) {
  char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
  if (path == nullptr) {
    core::Log::Error("No user data folder for {}/{}: {}", organisation, application,
                     SDL_GetError());
    // The constructor takes this empty path as a request for a memory-only store, so the result
    // can be handed straight to it.
    return {};
  }
  // Copies SDL's string, so it has to be built before SDL_free releases the buffer.
  std::filesystem::path folder(path);
  SDL_free(path);
  return folder;
}

// Fills _values and decides _canWrite, which starts false: a return that does not set it leaves
// the file protected. An unreadable file keeps it false, a damaged one makes it true only once
// moved aside, and a decoded one follows the lock unless entries were dropped and no copy could be
// kept.
void Settings::Load() {
  // Unavailable counts as ours: only a lock seen to be held by another store forbids writing.
  const bool mine = _lock.GetState() != FolderLock::State::HeldByAnother;
  std::optional<std::string> text;
  try {
    text = core::AtomicFile::Read(_file);
  } catch (const std::system_error& e) {
    // Unreadable is not damaged: the file may be fine for its owner, so it stays as it is.
    core::Log::Error("Settings file {} cannot be read ({}); the game runs on defaults and leaves it as it is",
                     _file.string(), e.what());
    return;
  }
  // No text and no exception means there is nothing to preserve, so the map stays empty and the
  // first change may create the file.
  if (!text) {
    _canWrite = mine;
    return;
  }
  SettingsDocument::Decoded decoded;
  try {
    decoded = SettingsDocument::Decode(*text);
  } catch (const std::exception& damage) {
    if (mine) {
      KeepDamagedFileAside(damage.what());
    } else {
      core::Log::Error("Settings file {} is damaged ({}); starting on defaults", _file.string(), damage.what());
    }
    return;
  }
  // Taken over before the dropped entries are dealt with, so the good values are in use whether or
  // not a copy can be kept.
  _values = std::move(decoded.values);
  _canWrite = mine;
  if (decoded.dropped.empty()) return;
  std::string dropped;
  for (const std::string& entry : decoded.dropped) dropped += (dropped.empty() ? "" : "; ") + entry;
  if (!mine) {
    core::Log::Error("Settings file {}: entries left out: {}", _file.string(), dropped);
    return;
  }
  try {
    // Store encodes only what is in _values, so the next write would erase the dropped entries for
    // good. The copy is made from the text already read, before any change can reach the file.
    const std::filesystem::path copy = core::AtomicFile::CopyAside(_file, *text);
    core::Log::Error("Settings file {}: entries left out, the others kept: {}; the file as it was is kept as {}",
                     _file.string(), dropped, copy.string());
  } catch (const std::exception& e) {
    core::Log::Error("Settings file {}: entries left out: {}; no copy could be kept ({}), so it is not written over",
                     _file.string(), dropped, e.what());
    // Takes back the permission given above: without a copy, the original is the only place the
    // dropped entries still exist.
    _canWrite = false;
  }
}

// Called by Load only when no other store holds the lock. Writing is allowed only after the move
// succeeds; on failure _canWrite keeps its false, and later changes stay in memory.
void Settings::KeepDamagedFileAside(const std::string& damage) {
  try {
    const std::filesystem::path aside = core::AtomicFile::KeepAside(_file);
    core::Log::Error("Settings file {} is damaged ({}); kept as {}; starting on defaults", _file.string(), damage,
                     aside.string());
    _canWrite = true;
  } catch (const std::exception& e) {
    core::Log::Error(
        "Settings file {} is damaged ({}) and cannot be kept aside ({}); starting on defaults that stay in memory",
        _file.string(), damage, e.what());
  }
}

template <class T>
const T* Settings::Find(std::string_view key) const {
  // The map compares with std::less<>, so a string_view is looked up without building a string. A
  // value of another type gives null just as a missing key does: with "Coin" stored as int 250,
  // HasKey is true but GetFloat returns its default.
  const auto found = _values.find(key);
  return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool Settings::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

int Settings::GetInt(std::string_view key, int defaultValue) const {
  const int* value = Find<int>(key);
  return value ? *value : defaultValue;
}

float Settings::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = Find<float>(key);
  return value ? *value : defaultValue;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

SettingsChanges& SettingsChanges::Set(std::string_view key, SettingValue value) {
  _values.insert_or_assign(std::string(key), std::move(value));
  return *this;
}

// The single setters are groups of one, so they share Apply's change test, rollback and error
// text.
bool Settings::SetInt(std::string_view key, int value) { return Apply(SettingsChanges().SetInt(key, value)); }

bool Settings::SetFloat(std::string_view key, float value) { return Apply(SettingsChanges().SetFloat(key, value)); }

bool Settings::SetString(std::string_view key, std::string_view value) {
  return Apply(SettingsChanges().SetString(key, value));
}

// The answer from Store is not passed on; a caller can ask IsStoring. If the write does not
// happen, the key is gone from memory but still in the file, and returns at the next load.
void Settings::DeleteKey(std::string_view key) {
  const auto found = _values.find(key);
  if (found == _values.end()) return;
  _values.erase(found);
  Store();
}

void Settings::DeleteAll() {
  if (_values.empty()) return;
  _values.clear();
  Store();
}

// The folder-less case is tested first because such a store never gets _canWrite set, yet has no
// file to fall behind.
bool Settings::IsStoring() const { return _file.empty() || (_canWrite && !_lastWriteFailed); }

bool Settings::Apply(const SettingsChanges& changes) {
  // Variants compare by type as well as value, so replacing int 1 with float 1.0 counts as a
  // change. One differing entry is enough to write the group; an empty group changes nothing.
  const bool changed = std::any_of(changes.Values().begin(), changes.Values().end(), [this](const auto& change) {
    const auto found = _values.find(change.first);
    return found == _values.end() || found->second != change.second;
  });
  // Sliders set the same value every frame; an unchanged value needs no write.
  if (!changed) return IsStoring();
  // The whole map is copied because a group can both add keys and overwrite old ones. It is
  // restored only when encoding refuses a text; after a failed disk write the new values stay in
  // memory.
  const SettingMap before = _values;
  for (const auto& [key, value] : changes.Values()) _values.insert_or_assign(key, value);
  try {
    return Store();
  } catch (const std::invalid_argument& e) {
    _values = before;
    std::string keys;
    // Names the keys of the group for the caller, as in: settings "A", "B": a key or text is not
    // valid UTF-8.
    for (const auto& [key, value] : changes.Values()) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    throw std::invalid_argument((changes.Values().size() == 1 ? "setting " : "settings ") + keys + ": " + e.what());
  }
}

bool Settings::Store() {
  // Encoded before the early returns, so invalid text is refused even when nothing will be
  // written. That keeps the map encodable, and a bad value cannot surface later in the write of
  // some other key.
  const std::string text = SettingsDocument::Encode(_values);
  if (_file.empty()) return true;
  if (!_canWrite) return false;
  try {
    core::AtomicFile::Replace(_file, text, _beforeReplace);
    if (_lastWriteFailed) core::Log::Info("Settings file {} is written again", _file.string());
    _lastWriteFailed = false;
    // Reached only after Replace returned, so true means this map is in the file. System errors
    // become false below; the std::invalid_argument from Encode is left to reach Apply.
    return true;
  } catch (const std::system_error& e) {
    WriteFailed(e.what());
    return false;
  }
}

// Encodes the loaded values so the probe has the size of a real write. A failure sets
// _lastWriteFailed, making IsStoring false before any change; the first Store that succeeds clears
// it.
void Settings::CheckWritable() {
  try {
    core::AtomicFile::CheckReplaceable(_file, SettingsDocument::Encode(_values));
  } catch (const std::system_error& e) {
    WriteFailed(e.what());
  }
}

void Settings::WriteFailed(const std::string& why) {
  // Logged once per run of failures: a slider may write every frame.
  if (!_lastWriteFailed) {
    core::Log::Error("Cannot write settings file {} ({}); changes are kept in memory only and are lost at exit",
                     _file.string(), why);
  }
  _lastWriteFailed = true;
}

}  // namespace settings
