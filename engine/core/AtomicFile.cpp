/*
 * Reads, replaces and sets aside whole files through POSIX calls, with failures reported from
 * errno. Both opening for others and Read go through OpenRegular, so the file type is checked in
 * one place. A replacement runs in a fixed order: WriteTemporary flushes the new contents, the
 * caller's hook runs, rename swaps the name, and SyncFolder makes the swap durable. Setting a file
 * aside goes through ClaimAsideName, which leaves it to the claim to create the name and test it
 * in one step.
 */
#include "engine/core/AtomicFile.h"

#include "engine/core/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <system_error>

namespace core::AtomicFile {
namespace {

// Takes its reason from errno, so nothing that may change errno can come between the failing call
// and this one. Checks that fail without a system call set errno themselves first.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file) {
  throw std::system_error(errno, std::generic_category(), what + " " + file.string());
}

// Closes on scope exit so every failure path releases the descriptor.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : _fd(fd) {}
  ~FileDescriptor() {
    // Negative covers a failed open as well as a descriptor already released or closed.
    if (_fd >= 0) ::close(_fd);
  }
  // A copy would close the same number a second time, when it may already belong to another open
  // file.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return _fd; }
  // Hands the descriptor over: this no longer closes it.
  void Release() { _fd = -1; }
  // Close reports errors (a delayed write failure can surface here), so it is checked.
  int Close() {
    const int result = ::close(_fd);
    // Forgotten even when close fails, so the destructor does not close it again.
    _fd = -1;
    return result;
  }

 private:
  int _fd;
};

// A rename or link changes the folder's entries, which an fsync of the file itself does not cover.
void SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0 || ::fsync(fd.Get()) != 0) Fail("cannot flush folder", folder);
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // The stamp takes 16 characters and a terminator, so 32 leaves room.
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

void WriteAll(int fd, std::string_view contents, const std::filesystem::path& file) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write", file);
    }
    // After a short write only the accepted part is dropped: 10 bytes with 4 written leaves 6 for
    // the next pass.
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
}

int OpenRegular(const std::filesystem::path& file, int flags, unsigned mode) {
  FileDescriptor fd(::open(file.c_str(), flags | O_CLOEXEC | O_NONBLOCK, static_cast<mode_t>(mode)));
  if (fd.Get() < 0) Fail("cannot open", file);
  struct stat status {};
  // Asks the open descriptor, not the path, so the file checked is the one the caller gets even if
  // the path is changed meanwhile.
  if (::fstat(fd.Get(), &status) != 0) Fail("cannot read", file);
  if (!S_ISREG(status.st_mode)) {
    errno = EINVAL;
    Fail("not a regular file:", file);
  }
  const int descriptor = fd.Get();
  // Ownership passes to the caller only here; a throw further up still closes the descriptor.
  fd.Release();
  return descriptor;
}

std::optional<std::string> Read(const std::filesystem::path& file, std::size_t maxBytes) {
  int descriptor = -1;
  try {
    descriptor = OpenRegular(file, O_RDONLY);
  } catch (const std::system_error& e) {
    // ENOTDIR means a parent in the path is not a folder, so the file cannot exist either. Other
    // errors, such as a denied permission, go on up, so an unreadable file is not taken for an
    // absent one.
    if (e.code().value() == ENOENT || e.code().value() == ENOTDIR) return std::nullopt;
    throw;
  }
  FileDescriptor fd(descriptor);
  struct stat status {};
  if (::fstat(fd.Get(), &status) != 0) Fail("cannot read", file);
  if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
    errno = EFBIG;
    Fail("too large to read:", file);
  }
  std::string contents;
  char buffer[8192];
  for (;;) {
    const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail("cannot read", file);
    }
    if (got == 0) return contents;
    contents.append(buffer, static_cast<std::size_t>(got));
    // The size taken earlier may be out of date if the file grows during the read, so the limit is
    // checked again on what has arrived.
    if (contents.size() > maxBytes) {
      errno = EFBIG;
      Fail("too large to read:", file);
    }
  }
}

namespace {

// `contents` complete on the disk in a temporary file beside `file`, of a name of its own per
// write, so two writers never share (and truncate) one.
std::filesystem::path WriteTemporary(const std::filesystem::path& file, std::string_view contents) {
  std::string name = file.string() + ".tmp-XXXXXX";
  FileDescriptor fd(::mkostemp(name.data(), O_CLOEXEC));
  // mkostemp fills in the six X characters inside `name`, so the path is copied after the call.
  const std::filesystem::path temporary = name;
  if (fd.Get() < 0) Fail("cannot create", temporary);
  try {
    // mkostemp creates the file readable by its owner alone; fchmod sets the mode regardless of
    // the umask.
    if (::fchmod(fd.Get(), 0644) != 0) Fail("cannot set the mode of", temporary);
    WriteAll(fd.Get(), contents, temporary);
    if (::fsync(fd.Get()) != 0) Fail("cannot flush", temporary);
    if (fd.Close() != 0) Fail("cannot close", temporary);
  } catch (...) {
    ::unlink(temporary.c_str());
    // The exception already holds its error code, so the unlink cannot alter what is reported.
    throw;
  }
  return temporary;
}

}  // namespace

// Goes through the full write and flush, so a full disk or an unwritable folder shows here; the
// rename itself is not tried.
void CheckReplaceable(const std::filesystem::path& file, std::string_view contents) {
  ::unlink(WriteTemporary(file, contents).c_str());
}

void Replace(const std::filesystem::path& file, std::string_view contents,
             const std::function<void()>& beforeReplace) {
  const std::filesystem::path temporary = WriteTemporary(file, contents);
  if (beforeReplace) beforeReplace();
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    // The unlink may overwrite errno, so the rename's reason is kept and put back for Fail.
    const int error = errno;
    ::unlink(temporary.c_str());
    errno = error;
    Fail("cannot rename " + temporary.string() + " to", file);
  }
  // A bare name such as "save.json" has an empty parent, which stands for the current folder.
  SyncFolder(file.parent_path().empty() ? "." : file.parent_path());
}

namespace {

// Calls `claim` with "<file>.damaged-<UTC time>", then with "-2", "-3"... appended, until it
// creates one (true) rather than finding it taken (false).
template <class Claim>
std::filesystem::path ClaimAsideName(const std::filesystem::path& file, Claim&& claim) {
  const std::string base = file.string() + ".damaged-" + UtcStamp();
  for (int attempt = 1;; ++attempt) {
    const std::filesystem::path aside = attempt == 1 ? base : base + "-" + std::to_string(attempt);
    // Nothing else ends this loop, so a claim must throw on any failure other than a taken name.
    if (claim(aside)) return aside;
  }
}

}  // namespace

std::filesystem::path KeepAside(const std::filesystem::path& file) {
  const std::filesystem::path aside = ClaimAsideName(file, [&](const std::filesystem::path& name) {
    // A hard link fails on an existing name where rename would silently replace it.
    if (::link(file.c_str(), name.c_str()) == 0) return true;
    if (errno != EEXIST) Fail("cannot keep aside", file);
    return false;
  });
  // Removed only once the link exists: until then both names lead to the same contents, so a crash
  // in between loses nothing.
  if (::unlink(file.c_str()) != 0) Fail("cannot remove", file);
  SyncFolder(file.parent_path().empty() ? "." : file.parent_path());
  return aside;
}

std::filesystem::path CopyAside(const std::filesystem::path& file, std::string_view contents) {
  return ClaimAsideName(file, [&](const std::filesystem::path& name) {
    // O_EXCL makes the open fail on an existing name, so an earlier copy is not overwritten.
    FileDescriptor fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.Get() < 0) {
      if (errno != EEXIST) Fail("cannot keep a copy of", file);
      return false;
    }
    WriteAll(fd.Get(), contents, name);
    if (::fsync(fd.Get()) != 0 || fd.Close() != 0) Fail("cannot flush", name);
    return true;
  });
}

}  // namespace core::AtomicFile
