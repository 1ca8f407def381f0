/*
 * Loads a whole file into a string and reports its failures as DataError. Type and size are
 * checked before the open, because opening a pipe for reading could already block.
 */
#include "engine/core/DataFile.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

namespace core {

std::string ReadDataFile(const std::filesystem::path& file) {
  const std::string name = file.string();
  std::error_code error;
  // Follows symbolic links, so a link to a regular file is accepted.
  const std::filesystem::file_status status = std::filesystem::status(file, error);
  if (error || !std::filesystem::exists(status)) throw DataError(fmt::format("{}: cannot be read", name));
  if (!std::filesystem::is_regular_file(status)) throw DataError(fmt::format("{}: not a regular file", name));
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) throw DataError(fmt::format("{}: cannot be read: {}", name, error.message()));
  if (size > MAX_DATA_FILE_BYTES) {
    throw DataError(fmt::format("{}: {} bytes, more than the {} a data file may hold", name, size, MAX_DATA_FILE_BYTES));
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(fmt::format("{}: cannot be read", name));
  // A file that grows after its size was taken is read up to that size.
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // If the file shrank after its size was taken, the read comes up short and the string is cut to
  // what arrived. That sets eofbit and failbit but not badbit, so the check below fires only on a
  // real read error.
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) throw DataError(fmt::format("{}: cannot be read", name));
  return text;
}

}  // namespace core
