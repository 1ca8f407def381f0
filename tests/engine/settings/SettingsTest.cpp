/*
 * Exercises the settings store against a real temporary folder: values go in through one Settings
 * object and are read back through a fresh one, which stands for a restart. The fixture gives each
 * test its own folder and removes it afterwards. Crashes are real ones: RunInChild forks, a hook
 * raises SIGKILL just before the rename, and the parent then opens the same folder. For bad
 * surroundings, a test first lays down the damaged file, pipe, permission or full disk, then
 * checks values, log entries and kept copies. A LogCapture must be created before the Settings
 * whose messages it is to catch.
 */
#include "engine/settings/Settings.h"

#include "engine/core/Log.h"
#include "engine/settings/SettingsDocument.h"
#include "support/SmallDisk.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using settings::Settings;

namespace {

// Reads in binary mode so comparisons hold byte for byte. A file that cannot be opened gives an
// empty string, not an error, so a caller cannot tell it from an empty file.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Replaces whatever the file held. The stream is a temporary that closes at the end of the
// statement, so the bytes can be read through another stream once this returns.
void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// Runs `body` in a forked child that leaves through _exit (no test teardown, no exit handlers), and
// returns its wait status. The child exits 0 unless `body` throws.
template <class F>
int RunInChild(F&& body) {
  // The child works on a copy of this process's memory, so nothing it changes in captured
  // variables comes back. Only the files it wrote and its wait status do, which is why a body
  // reports trouble by throwing rather than through EXPECT.
  const pid_t pid = fork();
  if (pid == 0) {
    try {
      body();
    } catch (...) {
      _exit(1);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// Sorted because directory iteration has no fixed order. The folder must exist, or the iterator
// throws.
std::vector<fs::path> KeptAside(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with("settings.json.damaged-")) {
      found.push_back(entry.path());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

class SettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string
    // and holds the real folder name afterwards.
    std::string pattern = (fs::path(testing::TempDir()) / "settings-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  // Runs after the test body has returned, so the Settings objects local to it are already
  // destroyed when their folder goes.
  void TearDown() override { fs::remove_all(folder); }

  fs::path File() const { return folder / Settings::FILE_NAME; }

  fs::path folder;
};

}  // namespace

TEST_F(SettingsTest, MissingKeysReadAsTheirDefaults) {
  Settings store(folder);
  EXPECT_FALSE(store.HasKey("TOTAL_DAYS_PLAYING"));
  // A missing key gives the fallback passed in, or 0, 0.0f or an empty string when none is passed.
  EXPECT_EQ(store.GetInt("TOTAL_DAYS_PLAYING", 1), 1);
  EXPECT_EQ(store.GetInt("CURRENT_LEVEL"), 0);
  EXPECT_EQ(store.GetFloat("MUSIC_KEY"), 0.0f);
  EXPECT_EQ(store.GetString("LAST_TIME_PLAYED"), "");
  EXPECT_EQ(store.GetString("LAST_TIME_PLAYED", "never"), "never");
  EXPECT_FALSE(fs::exists(File()));  // reading writes nothing
}

TEST_F(SettingsTest, ValuesAndTheirTypesSurviveARestartInAnotherProcess) {
  // The writing process is gone before anything is read, so the values checked below can only have
  // come from the file.
  const int status = RunInChild([&] {
    Settings store(folder);
    store.SetInt("Coin", 250);
    store.SetInt("Low", std::numeric_limits<int>::min());
    store.SetInt("High", std::numeric_limits<int>::max());
    store.SetFloat("MUSIC_KEY", -20.25f);
    store.SetFloat("Whole", 1.0f);
    // 0.1f has no exact binary form, so the file must keep enough digits to read back the very
    // same float; the check below allows no tolerance.
    store.SetFloat("Tenth", 0.1f);
    // JSON numbers can express neither infinity nor NaN, so these two check that the file carries
    // them all the same.
    store.SetFloat("Silent", -std::numeric_limits<float>::infinity());
    store.SetFloat("Unknown", std::numeric_limits<float>::quiet_NaN());
    // Quotes, a two-byte UTF-8 character and a newline all have to come back unchanged.
    store.SetString("LAST_TIME_PLAYED", "2026-12-26T09:14:04 \"q\" \xc3\xa9\n");
    store.SetString("Empty", "");
    store.SetInt("Coin", 260);  // the last write wins
  });
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

  core::LogCapture log;
  Settings store(folder);
  EXPECT_EQ(store.GetInt("Coin"), 260);
  EXPECT_EQ(store.GetInt("Low"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.GetInt("High"), std::numeric_limits<int>::max());
  EXPECT_EQ(store.GetFloat("MUSIC_KEY"), -20.25f);
  EXPECT_EQ(store.GetFloat("Whole"), 1.0f);
  EXPECT_EQ(store.GetInt("Whole", -1), -1);  // a whole float stays a float
  EXPECT_EQ(store.GetFloat("Tenth"), 0.1f);
  EXPECT_EQ(store.GetFloat("Silent"), -std::numeric_limits<float>::infinity());
  // NaN compares unequal even to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(store.GetFloat("Unknown")));
  EXPECT_EQ(store.GetString("LAST_TIME_PLAYED"), "2026-12-26T09:14:04 \"q\" \xc3\xa9\n");
  EXPECT_TRUE(store.HasKey("Empty"));
  EXPECT_EQ(store.GetString("Empty", "x"), "");
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SettingsTest, AKeyReadAsAnotherTypeReadsTheDefault) {
  Settings store(folder);
  store.SetInt("AnInt", 1);
  store.SetFloat("AFloat", 1.0f);
  store.SetString("AString", "1");
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    std::string asString;
  };
  // In each row one column holds the stored value and the other two hold the fallbacks passed
  // below. The fallbacks differ from the stored values, so a conversion would show: GetInt on
  // AFloat must give -7, not 1.
  const std::vector<Case> cases = {
      {"AnInt", 1, -7.0f, "default"},
      {"AFloat", -7, 1.0f, "default"},
      {"AString", -7, -7.0f, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store.GetInt(c.key, -7), c.asInt);
    EXPECT_EQ(store.GetFloat(c.key, -7.0f), c.asFloat);
    EXPECT_EQ(store.GetString(c.key, "default"), c.asString);
  }
  // Writing another type replaces the value and its type.
  store.SetFloat("AnInt", 2.5f);
  EXPECT_EQ(store.GetInt("AnInt", -7), -7);
  // A second Settings may be opened while the first still lives: it reads what is on disk at that
  // moment.
  EXPECT_EQ(Settings(folder).GetFloat("AnInt"), 2.5f);
}

TEST_F(SettingsTest, DeletionsReachTheDisk) {
  {
    Settings store(folder);
    store.SetInt("Coin", 5);
    store.SetInt("BonusHp", 2);
    store.SetString("LAST_TIME_PLAYED", "x");
    store.DeleteKey("Coin");
    store.DeleteKey("NeverStored");
    EXPECT_FALSE(store.HasKey("Coin"));
    EXPECT_EQ(store.GetInt("Coin", 9), 9);
  }
  {
    // The first store has to be out of scope by now. A Settings opened while another holds the
    // folder reads but stores nothing, so this DeleteAll would never reach the disk.
    Settings store(folder);
    EXPECT_FALSE(store.HasKey("Coin"));
    EXPECT_EQ(store.GetInt("BonusHp"), 2);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("BonusHp"));
  }
  Settings store(folder);
  EXPECT_FALSE(store.HasKey("BonusHp"));
  EXPECT_FALSE(store.HasKey("LAST_TIME_PLAYED"));
}

TEST_F(SettingsTest, AWriteKilledBeforeTheReplaceLeavesTheOldValue) {
  // The temporary is destroyed at the end of this statement, which frees the folder for the
  // child's store.
  Settings(folder).SetInt("Coin", 100);

  const int status = RunInChild([&] {
    Settings store(folder);
    // SIGKILL cannot be caught, so no destructor or handler gets to tidy up: the folder stays
    // exactly as it was just before the rename.
    store.SetBeforeReplaceHook([] { raise(SIGKILL); });
    store.SetInt("Coin", 200);
  });
  // Shows that the hook really ran. Had SetInt returned, the child would have exited with 0 and
  // the checks below would prove nothing about a kill.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

  core::LogCapture log;
  Settings store(folder);
  EXPECT_EQ(store.GetInt("Coin"), 100);
  EXPECT_TRUE(KeptAside(folder).empty());
  EXPECT_TRUE(log.Entries().empty());

  // The next write goes through over whatever the killed one left behind.
  store.SetInt("Coin", 300);
  EXPECT_EQ(Settings(folder).GetInt("Coin"), 300);
}

// A purchase (coins and a bonus) and then a win (coins, play time, chapter), each one group: a
// writer killed before its first, second or no rename leaves the state before the purchase, after
// it, or after the win, never a part of one.
TEST_F(SettingsTest, AGroupLandsInOneReplaceAndAKillAtEachRenameLeavesTheOldStateOrTheNew) {
  const auto start = settings::SettingsChanges().SetInt("Coin", 500).SetInt("PlayTime", 420).SetInt("Chapter", 1);
  const auto purchase = settings::SettingsChanges().SetInt("Coin", 300).SetInt("BonusHp", 100);
  const auto win = settings::SettingsChanges().SetInt("Coin", 500).SetInt("PlayTime", 0).SetInt("Chapter", 2);
  // The columns are Coin, BonusHp, PlayTime and Chapter, with one row per value of killedAt. In
  // the first row BonusHp was never stored and reads as 0. In the last it is still 100, because
  // the win does not name it and a group leaves other keys alone.
  const std::vector<std::vector<int>> states = {{500, 0, 420, 1}, {300, 100, 420, 1}, {500, 100, 0, 2}};
  for (int killedAt = 1; killedAt <= 3; ++killedAt) {
    SCOPED_TRACE("killed before rename " + std::to_string(killedAt));
    // A group changes only the keys it names, so without this the BonusHp of an earlier round
    // would survive into the starting state.
    fs::remove(File());
    ASSERT_TRUE(Settings(folder).Apply(start));
    const int status = RunInChild([&] {
      Settings store(folder);
      int renames = 0;
      store.SetBeforeReplaceHook([&] {
        // The hook runs once before each rename, so the count tells which group is about to land:
        // 1 is the purchase, 2 the win.
        if (++renames == killedAt) raise(SIGKILL);
      });
      if (!store.Apply(purchase) || !store.Apply(win)) throw std::runtime_error("not stored");
      if (renames != 2) throw std::runtime_error("a group took more than one replace");
    });
    // Rounds 1 and 2 must end by the signal. Round 3 must not, since two groups make two renames
    // and the count never reaches 3.
    EXPECT_EQ(killedAt <= 2, WIFSIGNALED(status)) << status;
    const Settings after(folder);
    const std::vector<int> found = {after.GetInt("Coin"), after.GetInt("BonusHp"), after.GetInt("PlayTime"),
                                    after.GetInt("Chapter")};
    EXPECT_EQ(found, states[static_cast<std::size_t>(killedAt - 1)]);
  }
}


TEST_F(SettingsTest, AFullDiskOrAReadOnlyFolderIsKnownAtTheStartAndEveryChangeSaysItIsNotStored) {
  const fs::path prefs = folder / "disk";
  const support::SmallDisk disk(prefs, "64k");
  // The small disk may not be available where the test runs; a reason given here skips the test
  // instead of failing it.
  if (!disk.WhyNot().empty()) GTEST_SKIP() << disk.WhyNot();
  Settings(prefs).SetInt("Coin", 250);
  disk.Fill();
  {
    core::LogCapture log;
    Settings full(prefs);
    EXPECT_FALSE(full.IsStoring());
    EXPECT_TRUE(log.Contains("Cannot write settings file"));
    EXPECT_FALSE(full.SetInt("Coin", 450));
    disk.Free();
    EXPECT_TRUE(full.SetInt("Chapter", 1)) << "room again: the next change is stored, with the earlier one";
    EXPECT_TRUE(full.IsStoring());
  }
  // The file held 250 when the disk was full, so 450 can only come from the refused change, which
  // stayed in memory and went out with the write of Chapter.
  EXPECT_EQ(Settings(prefs).GetInt("Coin"), 450);
  ASSERT_TRUE(disk.MakeReadOnly());
  Settings readOnly(prefs);
  EXPECT_FALSE(readOnly.IsStoring());
  EXPECT_FALSE(readOnly.SetInt("Coin", 650));
  EXPECT_EQ(readOnly.GetInt("Coin"), 650) << "the game plays on with it";
}

TEST_F(SettingsTest, TheNewFileIsCompleteBeforeItReplacesTheOld) {
  Settings store(folder);
  store.SetInt("Coin", 1);
  std::vector<int> seenByARestart;
  // Set after the first write, so that only the later ones are recorded.
  store.SetBeforeReplaceHook([&] {
    seenByARestart.push_back(Settings(folder).GetInt("Coin", -1));
    // Anything in the folder besides the settings file must already contain the key at this
    // moment, so a replacement still being written, or an extra file without that text, fails
    // here.
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path() != File()) {
        EXPECT_NE(ReadBytes(entry.path()).find("\"Coin\""), std::string::npos);
      }
    }
  });
  store.SetInt("Coin", 2);
  store.SetInt("Coin", 2);  // unchanged: no write
  store.SetInt("Coin", 3);
  // While 2 is being written a restart still reads 1, and while 3 is being written it reads 2. The
  // repeated 2 adds no entry because it never reaches a replace.
  EXPECT_EQ(seenByARestart, (std::vector<int>{1, 2}));
  EXPECT_EQ(Settings(folder).GetInt("Coin"), 3);
}

TEST_F(SettingsTest, ADamagedFileGivesDefaultsAndIsKeptAsideByteForByte) {
  // None of these may yield a usable Coin. 4294967296 is 2 to the power 32, beyond an int's
  // 2147483647, and 1e300 is beyond a float's range of about 3.4e38. The entry with a leading zero
  // byte passes its length of 10, since a plain C string would end at that byte.
  const std::vector<std::string> damaged = {
      "{\"Coin\": {\"int\": 5",                     // cut short
      "",                                           // empty
      std::string("\x00\xff\x13garbage", 10),       // not text
      "[1, 2]",                                     // not an object
      "{\"Coin\": 5}",                              // a value without its type
      "{\"Coin\": {\"int\": 2.5}}",                 // a value of the wrong type
      "{\"Coin\": {\"int\": 4294967296}}",          // out of range
      "{\"Coin\": {\"float\": 1e300}}",             // out of range
      "{\"Coin\": {\"int\": 1, \"float\": 1.0}}",   // two types
      "{\"Coin\": {\"text\": \"1\"}}",              // an unknown type
  };
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes);
    // Starts each case from an empty folder, so that the single kept copy found below belongs to
    // this case.
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteBytes(File(), bytes);

    core::LogCapture log;
    Settings store(folder);
    EXPECT_FALSE(store.HasKey("Coin"));
    EXPECT_EQ(store.GetInt("Coin", 7), 7);
    // One entry has to carry everything: the path of the damaged file and, checked further down,
    // the path of its kept copy.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, core::LogLevel::Error);
    EXPECT_TRUE(log.Contains(File().string()));

    const std::vector<fs::path> aside = KeptAside(folder);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), bytes);
    EXPECT_TRUE(log.Contains(aside[0].string()));

    store.SetInt("Coin", 8);
    EXPECT_EQ(ReadBytes(aside[0]), bytes);
    EXPECT_EQ(Settings(folder).GetInt("Coin"), 8);
  }
}

TEST_F(SettingsTest, ASecondDamagedFileNeverReplacesTheFirstKeptCopy) {
  WriteBytes(File(), "first damage");
  // With braces this builds a temporary, and its constructor alone sets the damaged file aside.
  // With parentheses the statement would declare a variable named folder instead.
  Settings{folder};
  WriteBytes(File(), "second damage");
  Settings{folder};  // very likely within the same second as the first

  const std::vector<fs::path> aside = KeptAside(folder);
  ASSERT_EQ(aside.size(), 2u);
  std::vector<std::string> contents = {ReadBytes(aside[0]), ReadBytes(aside[1])};
  // The order of the file names need not be the order in which the copies were made, so the
  // contents are sorted before they are compared.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "second damage"}));
}

TEST_F(SettingsTest, AFileThatCannotBeKeptAsideIsNeverWrittenOver) {
  // A folder in the file's place cannot be read, nor moved aside by a link.
  fs::create_directories(File());
  // The inner file shows whether the folder in the way was emptied or replaced by the later write.
  WriteBytes(File() / "inside", "keep");

  core::LogCapture log;
  Settings store(folder);
  EXPECT_TRUE(log.Contains(File().string()));
  store.SetInt("Coin", 4);
  EXPECT_EQ(store.GetInt("Coin"), 4);
  EXPECT_TRUE(fs::is_directory(File()));
  EXPECT_EQ(ReadBytes(File() / "inside"), "keep");
}

TEST_F(SettingsTest, AnUnwritableFolderIsLoggedAndValuesStayInMemory) {
  // A regular file in the folder's path: the folder can never be created (whoever runs the test).
  WriteBytes(folder / "blocker", "");
  const fs::path unwritable = folder / "blocker" / "prefs";

  core::LogCapture log;
  Settings store(unwritable);
  EXPECT_FALSE(store.IsStoring()) << "known at the start, before a change is lost";
  EXPECT_FALSE(store.SetInt("Coin", 10));
  EXPECT_FALSE(store.SetFloat("SOUND_KEY", -3.0f));
  EXPECT_EQ(store.GetInt("Coin"), 10);
  EXPECT_EQ(store.GetFloat("SOUND_KEY"), -3.0f);
  int writeErrors = 0;
  // Each comparison adds 0 or 1, so this counts the entries with that text. Opening and both
  // changes run into the same trouble, yet the count must be 1.
  for (const auto& entry : log.Entries()) writeErrors += entry.text.find("Cannot write settings file") != std::string::npos;
  EXPECT_EQ(writeErrors, 1) << "once, not once per write";
  EXPECT_TRUE(log.Contains(store.FilePath().string()));
}

TEST_F(SettingsTest, TextThatIsNotUtf8IsRefusedAndStoresNothing) {
  Settings store(folder);
  store.SetString("LAST_TIME_PLAYED", "kept");
  // The byte 0xff never occurs in UTF-8, and 0xc3 below opens a two-byte character that has no
  // second byte. Keys are checked as well as values, and the refusal comes before memory or disk
  // changes.
  EXPECT_THROW(store.SetString("LAST_TIME_PLAYED", "\xff\xfe"), std::invalid_argument);
  EXPECT_THROW(store.SetInt("\xc3", 1), std::invalid_argument);
  EXPECT_EQ(store.GetString("LAST_TIME_PLAYED"), "kept");
  EXPECT_FALSE(store.HasKey("\xc3"));
  EXPECT_EQ(Settings(folder).GetString("LAST_TIME_PLAYED"), "kept");
}

TEST_F(SettingsTest, TheUserDataFolderComesFromTheDesktopsDataHome) {
  const char* previous = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer getenv returned. After this, previous only
  // tells whether the variable was set at all.
  const std::string saved = previous ? previous : "";
  setenv("XDG_DATA_HOME", folder.c_str(), 1);
  const fs::path user = Settings::UserDataFolder("Studio", "Harvest Horde");
  // The environment is shared by the whole process, so it is put back before any check. A variable
  // that was not set is removed, since an empty one is not the same as none.
  if (previous) {
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  EXPECT_TRUE(fs::is_directory(user));
  // Compared in canonical form because the temporary folder's path may run through a symbolic
  // link.
  EXPECT_EQ(fs::weakly_canonical(user), fs::weakly_canonical(folder / "Studio" / "Harvest Horde"));
}

TEST(SettingsWithoutFolderTest, KeepsValuesInMemory) {
  core::LogCapture log;
  // Braces are needed: with parentheses this line would declare a function named store.
  Settings store{fs::path()};
  EXPECT_TRUE(log.Contains("memory"));
  store.SetInt("Coin", 3);
  EXPECT_EQ(store.GetInt("Coin"), 3);
}

TEST_F(SettingsTest, ABadEntryIsLeftOutAloneAndTheFileKeptAsItWas) {
  // Coin is out of an int's range while the other two entries are well formed, so entries have to
  // be judged one at a time.
  const std::string bytes = R"({"Coin": {"int": 4294967296}, "Chapter": {"int": 2}, "Name": {"string": "a"}})";
  WriteBytes(File(), bytes);
  core::LogCapture log;
  Settings store(folder);
  EXPECT_FALSE(store.HasKey("Coin"));
  EXPECT_EQ(store.GetInt("Chapter"), 2);
  EXPECT_EQ(store.GetString("Name"), "a");
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_TRUE(log.Contains("\"Coin\"")) << "the entry left out is named";
  EXPECT_EQ(ReadBytes(File()), bytes) << "nothing is written before a change";
  const std::vector<fs::path> aside = KeptAside(folder);
  // The copy exists beside the original, which was just read unchanged: here keeping aside does
  // not take the file away.
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), bytes);
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsLeftInPlaceAndNeverWrittenOver) {
  WriteBytes(File(), R"({"Coin": {"int": 900}})");
  fs::permissions(File(), fs::perms::none);
  if (std::ifstream(File()).good()) {
    fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
    GTEST_SKIP() << "this user reads files whatever their permissions (root), so none is unreadable";
  }
  core::LogCapture log;
  Settings store(folder);
  EXPECT_TRUE(log.Contains(File().string()));
  store.SetInt("Coin", 1);
  EXPECT_EQ(store.GetInt("Coin"), 1) << "the game goes on in memory";
  // Lets the test itself read the file again. The store made its decision when it was opened and
  // has already had its change.
  fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadBytes(File()), R"({"Coin": {"int": 900}})");
  EXPECT_TRUE(KeptAside(folder).empty());
}

TEST_F(SettingsTest, APipeInTheFilesPlaceNeitherHoldsTheStartNorIsReplaced) {
  // Opening a pipe to read normally waits until some process opens it to write. None does here, so
  // a store that simply opened it would hang the test.
  ASSERT_EQ(mkfifo(File().c_str(), 0644), 0);
  core::LogCapture log;
  Settings store(folder);
  EXPECT_TRUE(log.Contains("not a regular file")) << "and the start did not wait for a writer";
  store.SetInt("Coin", 1);
  EXPECT_TRUE(fs::is_fifo(File()));
}

TEST_F(SettingsTest, ASecondGameOnTheFolderReadsItSaysOnceItStoresNothingAndWritesNothing) {
  // This store has to stay alive to the end, as it is what turns the second one into a mere
  // reader.
  Settings first(folder);
  first.SetInt("Coin", 5);
  core::LogCapture log;
  Settings second(folder);
  EXPECT_EQ(second.GetInt("Coin"), 5);
  EXPECT_FALSE(second.IsStoring());
  EXPECT_FALSE(second.SetInt("Coin", 6));
  EXPECT_FALSE(second.Apply(settings::SettingsChanges().SetInt("Chapter", 1)));
  EXPECT_TRUE(first.IsStoring());
  EXPECT_EQ(second.GetInt("Coin"), 6) << "it plays with its own values";
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_TRUE(log.Contains("none of its changes are stored"));
  // Writes the first store's own values again, after the second's refused changes. Coin must still
  // be 5 on disk, not 6.
  first.SetInt("Other", 1);
  const Settings after(folder);
  EXPECT_EQ(after.GetInt("Coin"), 5);
  EXPECT_FALSE(after.HasKey("Chapter"));
}

TEST_F(SettingsTest, TwoGamesWritingAndKilledAtRandomAlwaysLeaveAValidFile) {
  // Each child writes as fast as it can until it is killed mid-write somewhere; meanwhile this
  // process reads the file as a third game starting would.
  const auto writer = [&](int id) {
    const pid_t pid = fork();
    if (pid == 0) {
      Settings store(folder);
      for (int i = 0;; ++i) store.SetInt("Writer" + std::to_string(id), i);
    }
    return pid;
  };
  // Text that cannot be decoded throws, and bad entries are listed as dropped; either counts as
  // invalid. A replace during the read does no harm, since the open stream goes on reading the old
  // file.
  const auto valid = [&] {
    try {
      return settings::SettingsDocument::Decode(ReadBytes(File())).dropped.empty();
    } catch (const std::exception&) {
      return false;
    }
  };
  // A fixed seed repeats the same delays in each run, though the scheduler still varies where the
  // kills land.
  std::srand(13);
  int invalidReads = 0;
  for (int round = 0; round < 30; ++round) {
    const pid_t a = writer(1);
    const pid_t b = writer(2);
    // Between 2000 and 21999 microseconds, so the kills fall at varied points of a write.
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(2000 + std::rand() % 20000);
    while (std::chrono::steady_clock::now() < until) {
      // In the first round the file may not exist yet, and a missing file would read as empty and
      // count as invalid.
      if (fs::exists(File()) && !valid()) ++invalidReads;
    }
    kill(a, SIGKILL);
    usleep(static_cast<useconds_t>(std::rand() % 3000));
    kill(b, SIGKILL);
    // Both children must be gone before the folder is opened again. While one still held it, the
    // store would log that its changes are not stored and the check for an empty log would fail.
    waitpid(a, nullptr, 0);
    waitpid(b, nullptr, 0);

    core::LogCapture log;
    Settings store(folder);
    EXPECT_TRUE(log.Entries().empty()) << "round " << round << ": " << ReadBytes(File());
    EXPECT_TRUE(KeptAside(folder).empty()) << "round " << round;
  }
  EXPECT_EQ(invalidReads, 0) << "reads of a half-written file";
}
