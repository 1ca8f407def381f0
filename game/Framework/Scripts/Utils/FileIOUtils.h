#pragma once
// Whole text files: read by exact name or with ".txt" added, written with one line break.
#include <optional>
#include <string>

class FileIOUtils {
 public:
  // None (and logged) when neither file exists or the read fails.
  static std::optional<std::string> ReadTextFile(const std::string& sFileName);
  static void WriteTextFile(const std::string& sFilePathAndName, const std::string& sTextContents);
};
