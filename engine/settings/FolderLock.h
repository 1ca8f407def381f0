#pragma once
// An advisory lock on a settings folder, held for the life of the object: one running game
// writes a folder's settings; a second one on the same folder can tell and leave the file alone.
// The lock goes with the process, so a killed game never leaves its folder locked.
#include <filesystem>

namespace settings {

class FolderLock {
 public:
  enum class State { Held, HeldByAnother, Unavailable };

  FolderLock() = default;
  // Tries once, without waiting. Unavailable when the folder cannot be opened.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State GetState() const { return _state; }

 private:
  int _fd = -1;
  State _state = State::Unavailable;
};

}  // namespace settings
