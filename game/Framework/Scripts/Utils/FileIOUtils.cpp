/*
 * Reads and writes whole files in binary mode, so line breaks pass through unchanged. Failures go
 * to the log; a failed write is not reported to the caller.
 */
#include "Framework/Scripts/Utils/FileIOUtils.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

std::optional<std::string> FileIOUtils::ReadTextFile(const std::string& sFileName) {
  std::string path = sFileName;
  if (!std::filesystem::is_regular_file(path)) path += ".txt";
  if (!std::filesystem::is_regular_file(path)) {
    core::Log::Info("Could not find file '{}'.", sFileName);
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  // An empty file marks only text as failed, not file, so it returns an empty string rather than
  // none.
  if (!file) {
    core::Log::Warning("Something went wrong with read.  {}", "the file could not be read");
    return std::nullopt;
  }
  return text.str();
}

void FileIOUtils::WriteTextFile(const std::string& sFilePathAndName, const std::string& sTextContents) {
  std::ofstream file(sFilePathAndName, std::ios::binary | std::ios::trunc);
  file << sTextContents << '\n';
  // Flushing first lets the check below see errors from buffered output.
  file.flush();
  if (!file) core::Log::Warning("Could not write '{}'", sFilePathAndName);
}
