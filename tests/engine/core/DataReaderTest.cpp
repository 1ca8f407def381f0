/*
 * Feeds JSON text and files to the reader and checks that what it refuses is refused with a
 * message naming the place of the fault. One table covers numbers out of range, missing and unread
 * fields, wrong types and nesting; ErrorOf turns each exception into text to match. Two further
 * tests hold the accepted side of the limits and the refusal of files that are too large, not
 * regular or not readable. The reader remembers which keys were looked up, and RejectUnreadFields
 * reports the first kind of field that was not.
 */
#include "engine/core/DataReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using core::DataReader;
using testing::HasSubstr;

// Only DataError is caught; another exception type escapes and fails the test. A read that
// succeeds returns a text that matches none of the expected messages.
std::string ErrorOf(const std::function<void()>& read) {
  try {
    read();
  } catch (const core::DataError& e) {
    return e.what();
  }
  return "(no error)";
}

// Nested(2) is [[]]: arrays inside each other, that many levels deep.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(DataReaderTest, BadValuesFailNamingTheFileAndTheField) {
  // The reads that do nothing expect FromText itself to throw. 4294967297 is 2^32 + 1, which would
  // turn into 1 if cut to 32 bits. In the too deep case the outer object adds one level to the 48
  // arrays, which makes 49.
  const struct {
    const char* name;
    std::string text;
    std::function<void(const DataReader&)> read;
    const char* message;
  } cases[] = {
      {"int above 2^31", R"({ "n": 4294967297 })", [](const DataReader& d) { d.Int("n"); },
       "t.json: n: 4294967297 is beyond int range"},
      {"int below -2^31", R"({ "n": -2147483649 })", [](const DataReader& d) { d.Int("n"); }, "n: -2147483649 is beyond int range"},
      {"unsigned 64-bit", R"({ "n": 18446744073709551615 })", [](const DataReader& d) { d.Int("n"); }, "is beyond int range"},
      {"float beyond float", R"({ "x": 1e39 })", [](const DataReader& d) { d.Float("x"); }, "t.json: x: 1e+39 is beyond float range"},
      {"float beyond double", R"({ "x": 1e999 })", [](const DataReader&) {}, "t.json: not valid JSON"},
      {"nested float", R"({ "p": [0, -1e300, 0] })", [](const DataReader& d) { d.Float3("p"); }, "p[1]: -1e+300 is beyond float range"},
      {"required", R"({ "a": 1 })", [](const DataReader& d) { d.FloatInRange("b", 0, 1); }, "t.json: b: missing"},
      {"range", R"({ "a": 0 })", [](const DataReader& d) { d.FloatInRange("a", 1, 2); }, "a: 0 is outside 1 .. 2"},
      {"unread key", R"({ "a": 1, "b": 2 })",
       [](const DataReader& d) {
         d.Int("a");
         d.RejectUnreadFields();
       },
       "t.json: b: unknown field b"},
      {"unread key in a row", R"({ "rows": [ { "a": 1 }, { "a": 1, "z": 2 } ] })",
       [](const DataReader& d) {
         for (const DataReader& row : d["rows"].Elements()) row.Int("a");
         d.RejectUnreadFields();
       },
       "t.json: rows[1].z: unknown field z"},
      {"unread object below a read key", R"({ "o": { "deep": 1 } })",
       [](const DataReader& d) {
         // Looking up o marks o alone as read, not the deep field inside it.
         d["o"];
         d.RejectUnreadFields();
       },
       "o.deep: unknown field deep"},
      {"too deep", "{ \"a\": " + Nested(DataReader::MAX_DEPTH) + " }", [](const DataReader&) {},
       "t.json: line 1: nested deeper than 48 levels"},
      {"optional field of a number", R"({ "o": 7 })", [](const DataReader& d) { d["o"].Float("x", 1.0f); },
       "t.json: o: expected an object"},
      {"optional field of null", R"({ "o": null })", [](const DataReader& d) { d["o"].String("s", ""); },
       "t.json: o: expected an object"},
      {"optional field of an array", R"({ "o": [1] })", [](const DataReader& d) { d["o"].Has("x"); },
       "t.json: o: expected an object"},
      {"brackets in strings do not count", "{ \"a\": \"" + std::string(100, '[') + "\", \"b\": 1 }",
       [](const DataReader& d) { d.Int("c"); }, "c: missing"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(ErrorOf([&] { c.read(DataReader::FromText(c.text, "t.json")); }), HasSubstr(c.message)) << c.name;
  }
}

TEST(DataReaderTest, ReadsWhatIsWithinTheRules) {
  // 47 arrays inside the object make exactly the 48 levels allowed.
  const DataReader d = DataReader::FromText(
      "{ \"n\": 2147483647, \"m\": -2147483648, \"x\": 3.4e38, \"o\": { \"k\": true }, \"deep\": " +
          Nested(DataReader::MAX_DEPTH - 1) + " }",
      "t.json");
  EXPECT_EQ(d.Int("n"), 2147483647);
  EXPECT_EQ(d.Int("m"), -2147483647 - 1);
  EXPECT_FLOAT_EQ(d.Float("x"), 3.4e38f);
  EXPECT_TRUE(d["o"].Bool("k"));
  // Looked up just to mark it as read; otherwise RejectUnreadFields would report it.
  d["deep"];
  EXPECT_NO_THROW(d.RejectUnreadFields());
}

TEST(DataReaderTest, OnlyRegularFilesOfBoundedSizeAreRead) {
  const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "data_reader_test";
  std::filesystem::create_directories(folder);
  const std::filesystem::path large = folder / "large.json";
  // Opening the stream creates the file, which resize_file then extends to 16777217 bytes, one
  // over 16 MiB, with no need to write the contents.
  std::filesystem::resize_file((std::ofstream(large), large), core::MAX_DATA_FILE_BYTES + 1);
  EXPECT_THAT(ErrorOf([&] { DataReader::FromFile(large); }), HasSubstr(large.string() + ": 16777217 bytes, more than"));
  EXPECT_THAT(ErrorOf([&] { DataReader::FromFile(folder); }), HasSubstr(folder.string() + ": not a regular file"));
  // A device that yields bytes without end: reading until its end would not return.
  EXPECT_THAT(ErrorOf([] { DataReader::FromFile("/dev/zero"); }), HasSubstr("/dev/zero: not a regular file"));
  EXPECT_THAT(ErrorOf([&] { DataReader::FromFile(folder / "none.json"); }), HasSubstr("none.json: cannot be read"));
  const std::filesystem::path tooLong = folder / std::string(5000, 'x');
  EXPECT_THAT(ErrorOf([&] { DataReader::FromFile(tooLong); }), HasSubstr("xxxx: cannot be read"));
  std::filesystem::remove_all(folder);
}

}  // namespace
