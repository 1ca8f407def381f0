// The built program, run as a player or a script would run it.
#include <gtest/gtest.h>

#include <sys/mount.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/settings/Settings.h"
#include "support/DisplayProcess.h"
#include "support/LocalHttpServer.h"
#include "support/PngPixels.h"
#include "support/SmallDisk.h"

namespace {

struct Outcome {
  int exitCode;
  std::string output;
};

// Tests run side by side as separate processes, so each names its files after itself.
std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "e2e_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
}

// The program the two whole-game tests play, tens of thousands of frames each: the one built
// with these tests, or the optimised build that HH_LONG_RUN_GAME names (CI's, to keep the suite
// short; a run plays the same in either).
std::string LongRunGame() {
  const char* optimised = std::getenv("HH_LONG_RUN_GAME");
  return optimised != nullptr && *optimised != '\0' ? optimised : HH_GAME_EXE;
}

Outcome RunGame(std::vector<std::string> args, const std::vector<std::string>& extraEnv = {}, bool withDisplay = false,
                const std::string& program = HH_GAME_EXE) {
  args.insert(args.begin(), program);
  if (withDisplay) args = support::WithDisplay(args);
  const std::string log = TempPath("output.txt");
  Outcome outcome{support::RunProcess(args, extraEnv, log), {}};
  std::ifstream in(log);
  outcome.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return outcome;
}

bool Mentions(const Outcome& outcome, const std::string& text) { return outcome.output.find(text) != std::string::npos; }

constexpr int RUN_STARTED = 200;  // Play pressed once the home screen is up, the run loaded

// The shipped chapter's player health, as its scene file writes it.
const std::string PLAYER_HEALTH = R"("maxHealth": 150)";

std::string MutatedChapter(const std::string& name, const std::string& from, const std::string& to);

// The chapter with a frail gardener, whom the first bursts wear down while it stands still.
std::string FrailChapter(const std::string& name) { return MutatedChapter(name, PLAYER_HEALTH, R"("maxHealth": 30)"); }

// A player who answers the first launch's consent box, presses Play, then takes the first offer
// of every level-up (pressing where the first offer shows every 20 frames until `frames`), and
// otherwise plays `moves`: a timeline whose frames count from the start of the run.
std::string PlayAndPickScript(int frames, const std::string& moves = "",
                              std::vector<std::pair<long, std::string>> atHome = {}) {
  std::vector<std::pair<long, std::string>> lines = {{10, "press AgreeButton"}, {60, "press Play"}};
  lines.insert(lines.end(), atHome.begin(), atHome.end());
  for (int frame = RUN_STARTED; frame < frames; frame += 20) lines.push_back({frame, "press Skill1"});
  std::ifstream in(moves);
  for (std::string line; moves.size() && std::getline(in, line);) {
    const std::size_t space = line.find(' ');
    if (line.empty() || line[0] == '#' || space == std::string::npos) continue;
    lines.push_back({std::stol(line.substr(0, space)) + RUN_STARTED, line.substr(space + 1)});
  }
  std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::string script = TempPath("play_and_pick.input");
  std::ofstream out(script);
  for (const auto& [frame, input] : lines) out << frame << ' ' << input << '\n';
  return script;
}

TEST(ExecutableTest, AHeadlessRunPlaysItsFramesAndEndsCleanly) {
  const std::string prefs = TempPath("prefs");
  std::filesystem::remove_all(prefs);
  const Outcome run = RunGame({"--headless", "--frames", "120", "--seed", "1", "--pref-dir", prefs, "--threads", "2"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Mentions(run, "headless, seed 1")) << run.output;
}

// The report's JSON lines (the log's lines start with its time stamp).
std::string ReportLines(const Outcome& outcome) {
  std::string lines;
  std::size_t start = 0;
  while (start < outcome.output.size()) {
    const std::size_t end = std::min(outcome.output.find('\n', start), outcome.output.size());
    if (outcome.output[start] == '{') lines += outcome.output.substr(start, end - start + 1);
    start = end + 1;
  }
  return lines;
}

TEST(ExecutableTest, AReportedRunIsTheSameAtAnyThreadCountAndEndsInItsOutcome) {
  auto report = [](const std::string& threads) {
    const std::string prefs = TempPath("prefs" + threads);
    std::filesystem::remove_all(prefs);
    return RunGame({"--headless", "--seed", "7", "--frames", "3000", "--report", "--threads", threads, "--pref-dir", prefs,
                    "--scene", FrailChapter("frail_threads"), "--script", PlayAndPickScript(3000)});
  };
  const Outcome single = report("1");
  const Outcome many = report("8");
  ASSERT_EQ(single.exitCode, 0) << single.output;
  ASSERT_EQ(many.exitCode, 0) << many.output;
  const std::string lines = ReportLines(single);
  EXPECT_EQ(lines, ReportLines(many));
  EXPECT_EQ(lines, ReportLines(report("8"))) << "a second run with the same seed";
  // A frail player who never moves is worn down by the first bursts, turns the revive down by letting
  // its countdown run out, and the lose panel ends the run.
  EXPECT_NE(lines.find(R"("event":"home","coins":0,"chapter":0,"playTime":0)"), std::string::npos) << lines.substr(0, 400);
  EXPECT_NE(lines.find(R"("event":"gameData","seconds":1,"kills":0)"), std::string::npos) << lines.substr(0, 400);
  EXPECT_NE(lines.find(R"("event":"levelUp","level":2)"), std::string::npos);
  EXPECT_NE(lines.find(R"("event":"pick")"), std::string::npos);
  const std::size_t loss = lines.find(R"("event":"loseGame")");
  ASSERT_NE(loss, std::string::npos);
  EXPECT_LT(loss, lines.find(R"("event":"panel","name":"Revive")"));
  EXPECT_LT(lines.find(R"("event":"panel","name":"Revive")"), lines.find(R"("event":"panel","name":"Lose")"));
  EXPECT_TRUE(lines.ends_with("\"outcome\":\"lost\"}\n")) << lines.substr(lines.size() - std::min<std::size_t>(lines.size(), 200));
}

TEST(ExecutableTest, AnotherSceneReplacesTheChapter) {
  const std::string prefs = TempPath("prefs");
  std::filesystem::remove_all(prefs);
  // The first chapter with a player who cannot fall: the same bursts, no loss.
  const Outcome sturdy = RunGame({"--headless", "--seed", "7", "--frames", "1800", "--report", "--scene",
                                  "Scenes/Tests/Sturdy", "--pref-dir", prefs, "--script", PlayAndPickScript(1800)});
  ASSERT_EQ(sturdy.exitCode, 0) << sturdy.output;
  const std::string lines = ReportLines(sturdy);
  EXPECT_NE(lines.find(R"("event":"gameData","seconds":20,)"), std::string::npos) << lines.substr(0, 400);
  EXPECT_EQ(lines.find(R"("event":"loseGame")"), std::string::npos);
  EXPECT_TRUE(lines.ends_with("\"outcome\":\"unfinished\"}\n"));
}

// The frames of the report's events of one kind, in order.
std::vector<long> FramesOf(const std::string& lines, const std::string& event) {
  std::vector<long> frames;
  std::size_t at = 0;
  while ((at = lines.find("\"event\":\"" + event + "\"", at)) != std::string::npos) {
    const std::size_t start = lines.rfind("{\"frame\":", at) + 9;
    frames.push_back(std::stol(lines.substr(start, lines.find(',', start) - start)));
    ++at;
  }
  return frames;
}

TEST(ExecutableTest, EveryWeaponAtItsTopKillsEachBossWithinAMinuteOfItsArrivalAndWinsTheSturdyScene) {
  auto run = [](const std::string& threads, std::vector<std::string> extra = {}) {
    const std::string prefs = TempPath("prefs" + threads);
    std::filesystem::remove_all(prefs);
    std::vector<std::string> args = {"--headless", "--seed", "7", "--report", "--scene", "Scenes/Tests/Sturdy",
                                     "--script", PlayAndPickScript(40000, "tests/e2e/AllWeaponsPicks.input"),
                                     "--threads", threads, "--pref-dir", prefs};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunGame(args, {}, false, LongRunGame());
  };
  // The same at any thread count while every weapon is picked and raised to its top (the whole
  // run is long under the sanitizers: once is enough for the bosses).
  const std::vector<std::string> armed = {"--frames", "4400"};
  const Outcome single = run("1", armed);
  const Outcome many = run("8", armed);
  ASSERT_EQ(single.exitCode, 0) << single.output.substr(0, 2000);
  ASSERT_EQ(many.exitCode, 0) << many.output.substr(0, 2000);
  EXPECT_EQ(ReportLines(single), ReportLines(many));

  const Outcome whole = run("8");
  ASSERT_EQ(whole.exitCode, 0) << whole.output.substr(0, 2000);
  const std::string lines = ReportLines(whole);
  ASSERT_TRUE(lines.ends_with("\"outcome\":\"won\"}\n")) << lines.substr(lines.size() - std::min<std::size_t>(lines.size(), 300));
  // The clock stands from a boss's arrival to its fight's end: the last clock report before each
  // reward is the arrival's frame, give or take one.
  const std::vector<long> clocks = FramesOf(lines, "gameData");
  const std::vector<long> rewards = FramesOf(lines, "getCoin");
  ASSERT_EQ(rewards.size(), 2u);
  for (const long reward : rewards) {
    const auto arrival = std::lower_bound(clocks.begin(), clocks.end(), reward) - 1;
    EXPECT_LE(reward - *arrival, 60 * 60 + 1) << "boss killed " << reward - *arrival << " frames after it came";
  }
  // Both bosses' coins are stored as they are paid, the win opens the next chapter, and the next
  // start's home screen shows both.
  EXPECT_NE(lines.find(R"("event":"coinsStored","gain":200,"coins":400)"), std::string::npos);
  EXPECT_NE(lines.find(R"("event":"panel","name":"Win")"), std::string::npos);
  const std::string prefs = TempPath("prefs8");
  const Outcome next = RunGame({"--headless", "--frames", "5", "--report", "--pref-dir", prefs});
  EXPECT_NE(ReportLines(next).find(R"("event":"home","coins":400,"chapter":1,"playTime":0)"), std::string::npos)
      << ReportLines(next);
}

TEST(ExecutableTest, ALossOffersARevivePlayedForAVideoThenTheNextLossEndsTheRunAndIsStored) {
  const std::string prefs = TempPath("prefs");
  std::filesystem::remove_all(prefs);
  // The frail gardener stands still and takes the first offer of each level-up; the first loss
  // comes at frame 1347, and the revive button is pressed at 1363; the video plays for five
  // seconds.
  const std::string moves = TempPath("revive.input");
  std::ofstream(moves) << "1163 press Revive\n";
  const Outcome run = RunGame({"--headless", "--seed", "7", "--frames", "6000", "--report", "--pref-dir", prefs,
                               "--scene", FrailChapter("frail_revive"), "--script", PlayAndPickScript(6000, moves)});
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
  const std::string lines = ReportLines(run);
  const std::vector<long> losses = FramesOf(lines, "loseGame");
  const std::vector<long> revives = FramesOf(lines, "revived");
  ASSERT_EQ(losses.size(), 2u) << lines.substr(lines.size() - std::min<std::size_t>(lines.size(), 600));
  ASSERT_EQ(revives.size(), 1u);
  EXPECT_GE(revives[0] - 1363, 5 * 60) << "the reward comes when the video ends";
  EXPECT_LT(revives[0], losses[1]);
  EXPECT_EQ(FramesOf(lines, "panel").size(), FramesOf(lines, "levelUp").size() + 2) << "level-ups, one revive, one lose";
  EXPECT_TRUE(lines.ends_with("\"outcome\":\"lost\"}\n"));
  const Outcome next = RunGame({"--headless", "--frames", "5", "--report", "--pref-dir", prefs});
  const std::string home = ReportLines(next);
  EXPECT_NE(home.find(R"("event":"home","coins":0,"chapter":0,"playTime":)"), std::string::npos) << home;
  EXPECT_EQ(home.find(R"("playTime":0})"), std::string::npos) << "the loss's clock is stored";
}

// On a first launch keys reach only the consent box over the loading screen: four steps down and
// Enter answer it (the first control, Agree, is selected when it opens) and press nothing under
// it; once home is up, Play is selected, and Enter starts the run.
TEST(ExecutableTest, KeysAnswerAFirstLaunchsConsentBoxAndTouchNothingUnderItThenPlay) {
  const std::string prefs = TempPath("prefs");
  std::filesystem::remove_all(prefs);
  const std::string script = TempPath("keys.input");
  std::ofstream out(script);
  for (int frame = 20; frame < 28; frame += 2) out << frame << " key downArrow down\n" << frame + 1 << " key downArrow up\n";
  out << "30 key enter down\n31 key enter up\n200 key enter down\n201 key enter up\n";
  out.close();
  const Outcome run = RunGame({"--headless", "--frames", "400", "--report", "--pref-dir", prefs, "--script", script});
  ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
  EXPECT_EQ(settings::Settings(prefs).GetInt("GDPR_IRONSOURCE", 0), 1) << "the consent box was answered";
  const std::vector<long> clock = FramesOf(ReportLines(run), "gameData");
  ASSERT_FALSE(clock.empty()) << "Enter at home plays";
  EXPECT_GT(clock.front(), 200) << "and nothing under the box started a run";
}

TEST(ExecutableTest, BadFlagsExitWithTheReasonAndTheUsage) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--headless", "--speed", "2"}, "unknown flag '--speed'"},
      {{"--frames", "ten"}, "--frames needs a whole number, got 'ten'"},
      {{"--headless", "--screenshot", "x.png"}, "--screenshot needs a window"},
      {{"--threads", "0"}, "--threads needs 1 or more"},
  };
  for (const auto& c : cases) {
    const Outcome bad = RunGame(c.args);
    EXPECT_EQ(bad.exitCode, 2) << c.message;
    EXPECT_TRUE(Mentions(bad, c.message)) << bad.output;
    EXPECT_TRUE(Mentions(bad, "usage:")) << bad.output;
  }
}

TEST(ExecutableTest, AScriptIsPlayedAndABadOneStopsTheStartNamingItsLine) {
  const std::string script = TempPath("walk.input");
  std::ofstream(script) << "0 key d down\n30 key d up\n40 stick 0.5 -0.25\n";
  const Outcome good = RunGame({"--headless", "--frames", "60", "--script", script});
  EXPECT_EQ(good.exitCode, 0) << good.output;

  const std::string broken = TempPath("broken.input");
  std::ofstream(broken) << "0 key d down\n10 key nope down\n";
  const Outcome bad = RunGame({"--headless", "--frames", "60", "--script", broken});
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_TRUE(Mentions(bad, "broken.input:2")) << bad.output;

  const std::string badPick = TempPath("pick.input");
  std::ofstream(badPick) << "0 key d down\n10 pick Sword\n";
  const Outcome unknownSkill = RunGame({"--headless", "--frames", "60", "--script", badPick});
  EXPECT_EQ(unknownSkill.exitCode, 1);
  EXPECT_TRUE(Mentions(unknownSkill, "pick.input:2: unknown skill 'Sword'")) << unknownSkill.output;

  const Outcome missing = RunGame({"--headless", "--script", TempPath("none.input")});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_TRUE(Mentions(missing, "none.input")) << missing.output;
}

std::string ReadText(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped chapter with `from` replaced by `to` once, written where a test may play it.
std::string MutatedChapter(const std::string& name, const std::string& from, const std::string& to) {
  std::string text = ReadText(HH_DATA_DIR "/Scenes/Chapter0.json");
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  const std::string file = TempPath(name + ".json");
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

TEST(ExecutableTest, ASceneOrTemplateThatFailsToLoadStopsTheStartNamingTheFileAndField) {
  const std::string player = R"("name": "Player",)";
  const std::string nested = std::string(200, '[') + std::string(200, ']');
  const struct {
    std::string scene;
    std::string file;
    std::string field;
  } cases[] = {
      {MutatedChapter("cut", "\"objects\": [", "\"objects\": [ {"), "cut.json", "not valid JSON"},
      {MutatedChapter("template", "Prefabs/Enemies/Potato", "Prefabs/Enemies/Turnip"), "template.json",
       "no template Prefabs/Enemies/Turnip"},
      {MutatedChapter("long", "Prefabs/Enemies/Potato", "Prefabs/Enemies/" + std::string(5000, 'x')), "long.json",
       "no template Prefabs/Enemies/xxxx"},
      {MutatedChapter("type", PLAYER_HEALTH, "\"maxHealth\": \"100\""), "type.json",
       "objects[0].PlayerAuthoring.maxHealth: expected a number"},
      {MutatedChapter("misspelt", "\"movementSpeed\"", "\"movementSped\""), "misspelt.json",
       "objects[0].PlayerAuthoring.movementSpeed: missing"},
      {MutatedChapter("stray", "\"xpGain\": 1", "\"xpGain\": 1, \"speed\": 3"), "stray.json",
       "objects[0].PlayerAuthoring.speed: unknown field"},
      {MutatedChapter("dead", PLAYER_HEALTH, "\"maxHealth\": 0"), "dead.json",
       "objects[0].PlayerAuthoring.maxHealth: 0 is outside"},
      {MutatedChapter("float", PLAYER_HEALTH, "\"maxHealth\": 1e39"), "float.json",
       "objects[0].PlayerAuthoring.maxHealth: 1e+39 is beyond float range"},
      {MutatedChapter("double", PLAYER_HEALTH, "\"maxHealth\": 1e999"), "double.json", "not valid JSON"},
      {MutatedChapter("deep", player, player + R"( "deep": )" + nested + ","), "deep.json", "nested deeper than"},
      {MutatedChapter("inactive", player, player + R"( "active": false,)"), "inactive.json",
       "objects[0]: the player object and its parents must be active"},
      {MutatedChapter("twice", "\"objects\": [", "\"objects\": [ { \"name\": \"Second\", \"PlayerAuthoring\": "
                                               "{ \"maxHealth\": 1, \"movementSpeed\": 1 } },"),
       "twice.json", "objects: a chapter scene needs exactly one object with PlayerAuthoring, not 2"},
      {TempPath("missing.json"), "missing.json", "cannot be read"},
      {"Scenes/NoSuchChapter", "Scenes/NoSuchChapter.json", "cannot be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // No frame limit: a run that went on without its scene would never end.
    const Outcome run = RunGame(
        {"--headless", "--report", "--scene", c.scene, "--pref-dir", TempPath("prefs"), "--script", PlayAndPickScript(0)});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(Mentions(run, c.file + ": " + c.field) || (Mentions(run, c.file) && Mentions(run, c.field))) << run.output;
  }
}

TEST(ExecutableTest, BadScriptsStopTheStartNamingTheLine) {
  const struct {
    std::string text;
    std::string message;
  } cases[] = {
      {"0 stick nan 0\n", "bad.input:1: x 'nan' is not a finite number"},
      {"0 key d down\n5 key jump down\n", "bad.input:2: unknown key 'jump' (one of a, b, "},
      {"10 press AgreeButton\n60 press play\n", "bad.input:2: unknown control 'play' (one of AgreeButton, "},
  };
  for (const auto& c : cases) {
    const std::string script = TempPath("bad.input");
    std::ofstream(script) << c.text;
    const Outcome run = RunGame({"--headless", "--frames", "10", "--script", script});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(Mentions(run, c.message)) << run.output;
  }
  const Outcome folder = RunGame({"--headless", "--frames", "10", "--script", ::testing::TempDir()});
  EXPECT_EQ(folder.exitCode, 1) << folder.output;
  EXPECT_TRUE(Mentions(folder, "not a regular file")) << folder.output;
}

TEST(ExecutableTest, ASceneFileOutsideTheDataFolderIsPlayed) {
  const std::string scene = MutatedChapter("copy", PLAYER_HEALTH, "\"maxHealth\": 100000000");
  const Outcome run = RunGame({"--headless", "--seed", "7", "--frames", "320", "--report", "--scene", scene,
                               "--pref-dir", TempPath("prefs"), "--script", PlayAndPickScript(320)});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(ReportLines(run).find(R"("event":"gameData","seconds":1,)"), std::string::npos) << run.output;
}

TEST(ExecutableTest, AWindowedStartWithoutADisplaySaysHowToRun) {
  const std::string log = TempPath("output.txt");
  const int code = support::RunProcess({"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                                        HH_GAME_EXE, "--frames", "5", "--pref-dir", TempPath("prefs")},
                                       {}, log);
  const std::string output = ReadText(log);
  EXPECT_EQ(code, 1) << output;
  EXPECT_NE(output.find("no display found"), std::string::npos) << output;
  EXPECT_NE(output.find("--headless"), std::string::npos) << output;
  EXPECT_NE(output.find("xvfb-run"), std::string::npos) << output;
}

// The software path keeps the GL driver out of the process, so the leak check of the whole
// program stays on; the GL path is drawn by the host and render tests.
const std::vector<std::string> SOFTWARE_WINDOW = {"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"};

TEST(ExecutableTest, AWindowedRunSavesItsLastFrameAndGoesOnWithoutSound) {
  if (support::WithDisplay({"true"}).empty()) GTEST_SKIP() << "no DISPLAY and no xvfb-run: cannot open a window";
  const std::string shot = TempPath("shot.png");
  std::filesystem::remove(shot);
  std::vector<std::string> env = SOFTWARE_WINDOW;
  env.push_back("SDL_AUDIODRIVER=no-such-driver");  // as on a machine without a sound card
  const Outcome run = RunGame({"--frames", "30", "--screenshot", shot, "--pref-dir", TempPath("prefs")}, env, true);
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(Mentions(run, "playing without sound")) << run.output;
  EXPECT_TRUE(Mentions(run, "Screenshot of frame 30")) << run.output;

  const support::Surface png = support::LoadRgba(shot);
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 540);
  EXPECT_EQ(png->h, 960);
  // The picture area is drawn (the clear colour at least), not left black.
  EXPECT_NE(support::PixelOf(*png, 270, 480), (support::Rgb{0, 0, 0}));
}

// The home screen's video: Play pressed while it plays meets the video, not the button under
// it; once it is over, Play starts the run, at the same frame with a window and without.
TEST(ExecutableTest, OneScriptPlaysOneRunThroughARewardedVideoWithAWindowAndWithout) {
  if (support::WithDisplay({"true"}).empty()) GTEST_SKIP() << "no DISPLAY and no xvfb-run: cannot open a window";
  const std::string answered = TempPath("answered");
  std::filesystem::remove_all(answered);
  const std::string consent = TempPath("consent.input");
  std::ofstream(consent) << "10 press AgreeButton\n";
  ASSERT_EQ(RunGame({"--headless", "--frames", "30", "--pref-dir", answered, "--script", consent}).exitCode, 0);
  const std::string script = TempPath("video.input");
  std::ofstream(script) << "30 press Reward\n40 press YesButton\n100 press Play\n400 press Play\n";
  auto report = [&](bool windowed) {
    const std::string prefs = TempPath(windowed ? "windowed" : "headless");
    std::filesystem::remove_all(prefs);
    std::filesystem::copy(answered, prefs, std::filesystem::copy_options::recursive);
    std::vector<std::string> args = {"--frames", "480", "--report", "--pref-dir", prefs, "--script", script};
    if (!windowed) args.insert(args.begin(), "--headless");
    const Outcome run = RunGame(args, SOFTWARE_WINDOW, windowed);
    EXPECT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
    return ReportLines(run);
  };
  const std::string headless = report(false);
  const std::vector<long> started = FramesOf(headless, "gameData");
  ASSERT_FALSE(started.empty()) << headless;
  EXPECT_GT(started.front(), 400) << "the press at 100 met the video";
  EXPECT_EQ(report(true), headless);
}

TEST(ExecutableTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
  if (support::WithDisplay({"true"}).empty()) GTEST_SKIP() << "no DISPLAY and no xvfb-run: cannot open a window";
  const Outcome run = RunGame({"--frames", "2", "--screenshot", "/no-such-folder/shot.png", "--pref-dir",
                               TempPath("prefs")},
                              SOFTWARE_WINDOW, true);
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(Mentions(run, "/no-such-folder/shot.png")) << run.output;
}

TEST(ExecutableTest, AScreenshotToAFullDiskFailsTheRunAndLeavesNoPartFile) {
  if (support::WithDisplay({"true"}).empty()) GTEST_SKIP() << "no DISPLAY and no xvfb-run: cannot open a window";
  const std::string disk = TempPath("full");
  std::filesystem::create_directories(disk);
  if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno) << "): needs root with CAP_SYS_ADMIN";
  }
  {
    // A full disk: the picture can be opened but not written.
    std::ofstream filler(disk + "/filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) filler.flush();
  }
  const Outcome run = RunGame({"--frames", "2", "--screenshot", disk + "/shot.png", "--pref-dir", TempPath("prefs")},
                              SOFTWARE_WINDOW, true);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(disk)) left.push_back(entry.path().filename().string());
  umount(disk.c_str());
  EXPECT_EQ(run.exitCode, 1) << run.output;
  EXPECT_TRUE(Mentions(run, disk + "/shot.png")) << run.output;
  EXPECT_EQ(left, (std::vector<std::string>{"filler"})) << "no picture, not even a part of one";
}

// The lines of `text` that hold any of `fragments`, in the order they came.
std::vector<std::string> InOrder(const std::string& text, const std::vector<std::string>& fragments) {
  std::vector<std::string> found;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string line = text.substr(start, end - start);
    for (const std::string& fragment : fragments) {
      if (line.find(fragment) != std::string::npos) found.push_back(fragment);
    }
    start = end + 1;
  }
  return found;
}

// Stored settings of a player who has played before (so interstitials may show), with the
// remote values' source set.
std::string PlayedBeforePrefs(const std::string& name, const std::string& source) {
  const std::string prefs = TempPath("prefs_" + name);
  std::filesystem::remove_all(prefs);
  settings::Settings stored(prefs);
  stored.SetString("REMOTE_CONFIG_SOURCE", source);
  stored.SetInt("IS_PLAYED", 1);
  return prefs;
}

// The analytics lines of a run, each as its event (or user property) with its parameters'
// values; impressions, which come when the advertisement service says, are left out.
std::vector<std::string> AnalyticsOf(const std::string& prefs) {
  std::vector<std::string> events;
  std::ifstream in(prefs + "/analytics.jsonl");
  for (std::string line; std::getline(in, line);) {
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(line, nullptr, false);
    if (json.is_discarded()) {
      events.push_back("unreadable: " + line);
    } else if (json.contains("userProperty")) {
      events.push_back(json["userProperty"].get<std::string>() + " " + json["value"].get<std::string>());
    } else if (json["event"] != "ad_impression_ironsource") {
      std::string event = json["event"].get<std::string>();
      for (const auto& [name, value] : json["parameters"].items()) event += " " + name + "=" + value.get<std::string>();
      events.push_back(event);
    }
  }
  return events;
}

// What the interstitial client and the rewarded client send as they show one.
std::vector<std::string> InterstitialShown(const std::string& at) {
  return {"watch_video type=intertisial location=" + at, "monetize_show_interstitial_normal location=" + at,
          "interstitial_show level=0 placement=" + at};
}
std::vector<std::string> RewardedShown(const std::string& at) {
  return {"watch_video type=reward location=" + at, "monetize_show_video_reward location=" + at,
          "rewarded_video_show level=0 placement=" + at};
}

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Answer the consent box, play a gardener of 40 health (frail, but alive at the second level-up)
// and take the first offer of the first level-up (frame 866); at the second (frame 1408) ask for a
// reroll's video and pick once it has played (frame 1740); at the loss (frame 1989) revive for a
// video once the interstitial after the pick has gone; once revived, pause and go home.
std::string VideosAndHomeScript() {
  const std::string script = TempPath("videos_and_home.input");
  std::ofstream out(script);
  out << "10 press AgreeButton\n60 press Play\n";
  for (int frame = RUN_STARTED; frame <= 1400; frame += 20) out << frame << " press Skill1\n";
  out << "1416 press Reroll\n";
  for (int frame = 1740; frame <= 1820; frame += 20) out << frame << " press Skill1\n";
  out << "2110 press Revive\n2440 press Pause\n2450 press Home\n";
  return script;
}

TEST(ExecutableTest, ServicesStartInOrderAndARunsAnalyticsFollowTheRemoteValuesOrTheirDefaults) {
  support::LocalHttpServer uncapped("/config", support::LocalHttpServer::Answer(200, R"({"cappingtimeinter": 0})"));
  support::LocalHttpServer hourCap("/config", support::LocalHttpServer::Answer(200, R"({"cappingtimeinter": 3600})"));
  support::LocalHttpServer garbage("/config", support::LocalHttpServer::Answer(200, "<html>"));
  std::string down;
  {
    support::LocalHttpServer gone("/config", support::LocalHttpServer::Answer(200, "{}"));
    down = gone.Url("/config");
  }
  const std::vector<std::string> start = {"install_version 0.1.0", "days_playing 1", "level_reach 0"};
  // Without a cap every video and interstitial the run asks for shows: an interstitial after
  // each pick, the reroll's video, the revive's video, an interstitial on the way home.
  const std::vector<std::string> everyShow =
      Joined({start, InterstitialShown("ChoiceSkill"), RewardedShown("RollSkill"), InterstitialShown("ChoiceSkill"),
              RewardedShown("Revive"), InterstitialShown("ReturnHome")});
  // Capped (for 15 s by default), only the first interstitial: each later one comes within the
  // cap of the close of a video.
  const std::vector<std::string> capped =
      Joined({start, InterstitialShown("ChoiceSkill"), RewardedShown("RollSkill"), RewardedShown("Revive")});
  const struct {
    const char* name;
    std::string source;
    const char* outcome;
    std::vector<std::string> analytics;
  } cases[] = {
      {"served without a cap", uncapped.Url("/config"), "Remote data loaded and ready", everyShow},
      {"served with an hour's cap", hourCap.Url("/config"), "Remote data loaded and ready", capped},
      {"garbage: the defaults", garbage.Url("/config"), "Fetch failed for unknown reason", capped},
      {"down: the defaults", down, "Fetch failed for unknown reason", capped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string prefs = PlayedBeforePrefs(std::to_string(&c - cases), c.source);
    const Outcome run = RunGame({"--headless", "--frames", "2700", "--seed", "7", "--report", "--pref-dir", prefs, "--scene",
                                 MutatedChapter("frail_services", PLAYER_HEALTH, R"("maxHealth": 40)"), "--script",
                                 VideosAndHomeScript()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> order = {"Service UMPAdmob registered", "Service FirebaseService registered",
                                            "Service CollapseBannerAdmob registered",
                                            "Service services::AttributionStartup registered", "aaaaa ConsentInformation",
                                            "UMP Request Ads", "Service AdmobAppOpenService registered",
                                            "Firebase initialize : True", "Fetching data...", c.outcome};
    EXPECT_EQ(InOrder(run.output, order), order) << run.output;
    EXPECT_FALSE(Mentions(run, c.source)) << "the source is a setting, not a log line";
    const std::string lines = ReportLines(run);
    // If the run's frames move (new data), the script's presses must move with them.
    ASSERT_EQ(FramesOf(lines, "pick").size(), 2u) << lines;
    ASSERT_EQ(FramesOf(lines, "revived").size(), 1u) << lines;
    ASSERT_EQ(FramesOf(lines, "home").size(), 2u) << "the run went home at its end\n" << lines;
    EXPECT_EQ(AnalyticsOf(prefs), c.analytics);
  }
}

// From start-up through the loading screen and the home screen to a run's end, whatever the
// network and the web clock's server do: no network at all (when the machine lets a process go
// without one), the server gone, too slow to wait for, or answering garbage. What the player did
// is stored (an upgrade bought, the consent answered, how far the lost run got), nothing else of
// theirs is lost.
TEST(ExecutableTest, AWholeGameFromStartUpKeepsTheStoredCoinsAndChapterWhateverTheNetworkDoes) {
  support::LocalHttpServer slow("/api/ip", support::LocalHttpServer::Answer(
                                               200, R"({"datetime":"2031-05-06T07:08:09.1+02:00"})",
                                               std::chrono::milliseconds(7000)));
  support::LocalHttpServer garbage("/api/ip", support::LocalHttpServer::Answer(200, "<html>no clock here</html>"));
  std::string gone;
  {
    support::LocalHttpServer closed("/api/ip", support::LocalHttpServer::Answer(200, "{}"));
    gone = closed.Url("/api/ip");
  }
  // A network namespace of its own: no interface but a loopback that is down.
  const std::vector<std::string> noNetwork = {"unshare", "-n"};
  const bool canCutNetwork = support::RunProcess({"unshare", "-n", "true"}, {}, TempPath("unshare.txt")) == 0;
  const struct {
    const char* name;
    std::string clock;
    bool offline;
  } cases[] = {{"offline", gone, true},
               {"gone", gone, false},
               {"slow", slow.Url("/api/ip"), false},
               {"garbage", garbage.Url("/api/ip"), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.offline && !canCutNetwork) {
      std::cout << "no network namespace here (needs root): the offline case is not played\n";
      continue;
    }
    const std::string prefs = TempPath(std::string("prefs_") + c.name);
    std::filesystem::remove_all(prefs);
    {
      settings::Settings before(prefs);
      before.SetInt("Coin", 500);
      before.SetInt("Chapter", 1);
      before.SetString("WEB_CLOCK_URL", c.clock);
      before.SetString("REMOTE_CONFIG_SOURCE", gone);
      before.SetString("CONNECTIVITY_CHECK_URL", gone);
    }
    std::vector<std::string> args = {LongRunGame(), "--headless", "--seed", "7", "--frames", "13000", "--report",
                                     "--pref-dir", prefs, "--script",
                                     PlayAndPickScript(13000, "", {{50, "press UpgradeHp"}})};
    if (c.offline) args.insert(args.begin(), noNetwork.begin(), noNetwork.end());
    const std::string log = TempPath(std::string("output_") + c.name + ".txt");
    const int exitCode = support::RunProcess(args, {}, log);
    const Outcome run{exitCode, ReadText(log)};
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 3000);
    const std::string lines = ReportLines(run);
    EXPECT_NE(lines.find(R"("event":"home","coins":500,"chapter":1,)"), std::string::npos) << lines.substr(0, 400);
    EXPECT_NE(lines.find(R"("event":"gameData","seconds":1,)"), std::string::npos) << "the run started";
    ASSERT_TRUE(lines.ends_with("\"outcome\":\"lost\"}\n")) << lines.substr(lines.size() - std::min<std::size_t>(lines.size(), 300));
    if (c.offline) {
      EXPECT_TRUE(Mentions(run, "NoInternetBox")) << "the watchdog saw no network";
    }

    const settings::Settings after(prefs);
    EXPECT_EQ(after.GetInt("Coin", -1), 300) << "500 less the upgrade's 200; a loss pays nothing";
    EXPECT_EQ(after.GetInt("BonusHp", -1), 100) << "one health upgrade";
    EXPECT_EQ(after.GetInt("Chapter", -1), 1) << "a loss keeps the chapter";
    EXPECT_GT(after.GetInt("PlayTime", 0), 0) << "how far the lost run got";
    EXPECT_EQ(after.GetInt("GDPR_IRONSOURCE", 0), 1) << "the consent box was answered";
    EXPECT_EQ(after.GetInt("TOTAL_DAYS_PLAYING", 0), 2) << "the first day counted once, by the device's clock";
    EXPECT_EQ(after.GetString("WEB_CLOCK_URL"), c.clock);
  }
}


// A run lost on a folder that takes its changes, and on one that does not: a full disk, a
// read-only folder, a folder another game holds. The report says which of the end's writes were
// stored, and the next start finds what the report says.
TEST(ExecutableTest, ARunOnAFolderThatCannotTakeItsChangesReportsThemAsNotStored) {
  const struct {
    const char* name;
    const char* stored;
  } cases[] = {{"writable", "true"}, {"held by another game", "false"}, {"full", "false"}, {"read-only", "false"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string prefs = TempPath(std::string("prefs_") + c.name);
    std::filesystem::remove_all(prefs);
    const std::string kind = c.name;
    std::optional<support::SmallDisk> disk;
    if (kind == "full" || kind == "read-only") {
      disk.emplace(prefs);
      if (!disk->WhyNot().empty()) {
        std::cout << kind << " folder not played: " << disk->WhyNot() << "\n";
        continue;
      }
    }
    { settings::Settings(prefs).SetInt("PlayTime", 7); }
    std::optional<settings::Settings> otherGame;
    if (kind == "held by another game") otherGame.emplace(prefs);
    if (kind == "full") disk->Fill();
    if (kind == "read-only") {
      ASSERT_TRUE(disk->MakeReadOnly());
    }
    const Outcome run = RunGame({"--headless", "--seed", "7", "--frames", "3000", "--report", "--pref-dir", prefs,
                                 "--scene", FrailChapter("frail_stored"), "--script", PlayAndPickScript(3000)});
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 2000);
    const std::string lines = ReportLines(run);
    ASSERT_TRUE(lines.ends_with("\"outcome\":\"lost\"}\n")) << lines.substr(lines.size() - std::min<std::size_t>(lines.size(), 400));
    const std::string end = "\"event\":\"runStored\",\"chapter\":0,\"playTime\":";
    const std::size_t at = lines.find(end);
    ASSERT_NE(at, std::string::npos) << lines.substr(lines.size() - std::min<std::size_t>(lines.size(), 400));
    EXPECT_NE(lines.find(std::string("\"stored\":") + c.stored + "}", at), std::string::npos) << lines.substr(at, 120);
    otherGame.reset();
    const settings::Settings after(prefs);
    EXPECT_EQ(after.GetInt("PlayTime", 0) == 7, std::string(c.stored) == "false") << "the file holds what was reported";
  }
}

}  // namespace
