/*
 * Takes an exclusive flock on a folder without waiting and holds it through the open descriptor;
 * closing that on destruction or reassignment releases the lock.
 */
#include "engine/settings/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace settings {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  _fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (_fd < 0) return;
  if (::flock(_fd, LOCK_EX | LOCK_NB) == 0) {
    _state = State::Held;
    return;
  }
  // errno is read before close, which could overwrite it.
  _state = errno == EWOULDBLOCK ? State::HeldByAnother : State::Unavailable;
  ::close(_fd);
  _fd = -1;
}

FolderLock::~FolderLock() {
  if (_fd >= 0) ::close(_fd);
}

// The source is left with -1, so the descriptor is closed only once.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : _fd(std::exchange(other._fd, -1)), _state(std::exchange(other._state, State::Unavailable)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (_fd >= 0) ::close(_fd);
    _fd = std::exchange(other._fd, -1);
    _state = std::exchange(other._state, State::Unavailable);
  }
  return *this;
}

}  // namespace settings
