#pragma once
// Whole-file reads and crash-safe whole-file replacement. A replacement writes a temporary file of
// its own in the same folder, flushes it to the disk, renames it over the old file and flushes the folder, so
// a crash at any moment leaves either the old contents or the new ones, never a mix.
// Failures throw std::system_error naming the file.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/DataFile.h"

namespace core::AtomicFile {

// Opens `file` with `flags` (O_NONBLOCK and O_CLOEXEC added), so that a pipe or device in its
// place can neither hold the caller up nor be used: anything but a regular file fails with EINVAL.
// The caller closes the descriptor.
int OpenRegular(const std::filesystem::path& file, int flags, unsigned mode = 0644);

// Writes all of `contents` to `fd`, through short writes and interruptions; throws naming `file`.
void WriteAll(int fd, std::string_view contents, const std::filesystem::path& file);

// The file's bytes, or nothing when it does not exist; only a regular file of at most `maxBytes`
// is read, without waiting (a pipe in its place fails with EINVAL, a larger file with EFBIG).
std::optional<std::string> Read(const std::filesystem::path& file, std::size_t maxBytes = MAX_DATA_FILE_BYTES);

// `beforeReplace` runs once the temporary file is complete on the disk, just before the rename.
void Replace(const std::filesystem::path& file, std::string_view contents,
             const std::function<void()>& beforeReplace = {});

// Writes `contents` beside `file` as Replace would, then removes it again: whether a replacement
// can be written now. Throws as Replace does.
void CheckReplaceable(const std::filesystem::path& file, std::string_view contents);

// Moves `file` aside to "<name>.damaged-<UTC time>" (with "-2", "-3"... if that name is taken,
// never replacing an existing file) and returns the new path.
std::filesystem::path KeepAside(const std::filesystem::path& file);
// Writes `contents` under such a name beside `file`, leaving `file` in place.
std::filesystem::path CopyAside(const std::filesystem::path& file, std::string_view contents);

}  // namespace core::AtomicFile
