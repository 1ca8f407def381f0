#pragma once
// The one way a data file comes off the disk: a regular file of bounded size, so a few bytes of
// path cannot make a loader wait on a pipe or read a device forever.
#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace core {

// Bad data; the message names the file and the field or line.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Far above any file the game ships, far below what hurts.
inline constexpr std::size_t MAX_DATA_FILE_BYTES = 16u << 20;

// The file's bytes; throws DataError naming the file when it is missing, not a regular file,
// larger than MAX_DATA_FILE_BYTES or unreadable.
std::string ReadDataFile(const std::filesystem::path& file);

}  // namespace core
