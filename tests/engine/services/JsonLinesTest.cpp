// The appended JSON-lines record: bounded, whole lines, and never held up by what is in its place.
#include "engine/services/JsonLines.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

std::string Folder(const std::string& name) {
  const std::string folder = ::testing::TempDir() + "json_lines_" + name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

std::string ReadText(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

TEST(JsonLinesTest, EachLineStartsOnAFreshLineAndNoneIsKeptInMemory) {
  const std::string file = Folder("fresh") + "/events.jsonl";
  std::ofstream(file) << R"({"cut":)";  // a line a crash left unfinished
  services::JsonLines lines(file);
  lines.Append({{"a", 1}});
  lines.Append({{"b", 2}});
  EXPECT_EQ(ReadText(file), "{\"cut\":\n{\"a\":1}\n{\"b\":2}\n");
  EXPECT_TRUE(lines.Lines().empty());
}

TEST(JsonLinesTest, AFullFileBecomesTheOlderOneAndANewOneBegins) {
  const std::string file = Folder("rotate") + "/events.jsonl";
  // Each line is 11 bytes with its newline: three fit under the cap of 35, a fourth would not.
  services::JsonLines lines(file, 35);
  for (int i = 0; i < 10; ++i) lines.Append({{"n", 1000 + i}});
  EXPECT_EQ(ReadText(lines.OlderFile()), "{\"n\":1006}\n{\"n\":1007}\n{\"n\":1008}\n");
  EXPECT_EQ(ReadText(file), "{\"n\":1009}\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.substr(0, file.rfind('/'))),
                          std::filesystem::directory_iterator()),
            2)
      << "one older file, no more";
}

TEST(JsonLinesTest, APipeOrAFolderInTheFilesPlaceIsLeftAloneWithoutWaiting) {
  const std::string folder = Folder("pipe");
  const std::string fifo = folder + "/events.jsonl";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string dir = folder + "/folder.jsonl";
  std::filesystem::create_directories(dir);
  for (const std::string& path : {fifo, dir}) {
    SCOPED_TRACE(path);
    services::JsonLines lines(path);
    lines.Append({{"a", 1}});  // returns: nothing reads the pipe, and nothing waits for a reader
    lines.Append({{"b", 2}});
    EXPECT_TRUE(lines.Lines().empty());
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

}  // namespace
