// The framework's helpers, as tables of inputs and what they give.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>

#include "Framework/Scripts/Utils/FileIOUtils.h"
#include "Framework/Scripts/Utils/MathUtils.h"
#include "Framework/Scripts/Utils/OstrelUtils.h"
#include "Framework/Scripts/Utils/StringUtils.h"
#include "Framework/Scripts/Utils/TimerCountDown.h"
#include "FrameworkTest.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

// Coin texts cut digits and do not round: 1,999,999 gives 1.99M. Millions keep at most two
// decimals and lose trailing zeros, so 1,009,999.9 becomes 1.00 and then 1M. Thousands keep their
// decimals, as in 12.345K, and smaller amounts are printed as they are.
TEST(UtilsTest, CoinsAndChipsReadAsCounters) {
  const struct {
    float coin;
    const char* text;
  } coins[] = {
      {2'000'000.0f, "2M"},      {1'234'567.0f, "1.23M"},   {1'050'000.0f, "1.05M"}, {1'999'999.0f, "1.99M"},
      {1'050.0f, "1.05K"},       {12'345.0f, "12.345K"},    {3'000.0f, "3K"},        {999.0f, "999"},
      {0.0f, "0"},               {12.5f, "12.5"},           {0.1f, "0.1"},           {999.9f, "999.9"},
      {1'234.3f, "1.2343K"},     {1'000.5f, "1.0005K"},     {2'500'000.5f, "2.5M"},  {1'009'999.9f, "1M"},
      {123'456'790.0f, "123.45M"}, {-12.25f, "-12.25"},
  };
  for (const auto& c : coins) EXPECT_EQ(OstrelUtils::FormatCoin(c.coin), c.text) << c.coin;
  const struct {
    float chip;
    const char* text;
  } chips[] = {{5.0f, "05"}, {1234.6f, "1,235"}, {0.0f, "00"}, {1'000'000.0f, "1,000,000"}, {-1234.0f, "-1,234"}};
  // Chips, unlike coins, are rounded to a whole number, so 1234.6 gives 1,235. They are padded to
  // two digits and grouped by commas.
  for (const auto& c : chips) EXPECT_EQ(OstrelUtils::FormatChip(c.chip), c.text) << c.chip;
}

TEST(UtilsTest, NumbersRoundClampAndMax) {
  const struct {
    float value;
    int numZero;
    int rounded;
  } rounds[] = {{1234.9f, 2, 1200}, {-15.5f, 1, -10}, {7.9f, 0, 7}, {99.0f, 3, 0}};
  // The last numZero digits become zeros by cutting toward zero: -15.5 with one digit gives -10,
  // where rounding down would give -20. Asking for more digits than the number has gives 0.
  for (const auto& r : rounds) EXPECT_EQ(MathUtils::RoundValue(r.value, r.numZero), r.rounded) << r.value;
  EXPECT_EQ(MathUtils::Clamp(-3, 0, 10), 0);
  EXPECT_EQ(MathUtils::Clamp(30, 0, 10), 10);
  EXPECT_EQ(MathUtils::Clamp(4, 0, 10), 4);
  const std::array<float, 3> negatives{-3.0f, -1.0f, -2.0f};
  // The search starts from 0, so an array of negatives gives 0 and not its largest element, -1.
  EXPECT_EQ(MathUtils::Max(negatives), 0.0f);
  const std::array<float, 3> mixed{-3.0f, 4.5f, 2.0f};
  EXPECT_EQ(MathUtils::Max(mixed), 4.5f);
}

// The second index is where the element ends up. Moving 1 to 3 takes out the value 1, slides 2 and
// 3 down one place and puts it after them; moving 3 to 0 slides the first three up instead.
TEST(UtilsTest, ShiftingMovesOneElementAndKeepsTheOthersInOrder) {
  const struct {
    int from, to;
    std::array<int, 5> after;
  } shifts[] = {{1, 3, {0, 2, 3, 1, 4}}, {3, 0, {3, 0, 1, 2, 4}}, {2, 2, {0, 1, 2, 3, 4}}};
  for (const auto& s : shifts) {
    // The shift works in place, so each case needs a new array.
    std::array<int, 5> values{0, 1, 2, 3, 4};
    MathUtils::ShiftElement(std::span<int>(values), s.from, s.to);
    EXPECT_EQ(values, s.after) << s.from << " -> " << s.to;
  }
}

TEST(UtilsTest, LinesCrossWhereTheyMeetAndParallelOnesGiveZero) {
  // Each line is given as a direction and then a point: y = 2 through (0, 2) meets x = 3 through
  // (3, 0) at (3, 2).
  EXPECT_EQ(MathUtils::GetPointCut({1, 0}, {0, 2}, {0, 1}, {3, 0}), float2(3, 2));
  EXPECT_EQ(MathUtils::GetPointCut({1, 1}, {0, 0}, {2, 2}, {1, 0}), float2(0, 0));
  float3 at{9.0f};
  // Here the point comes first and the direction second, the reverse of GetPointCut: the x axis
  // meets the vertical line through (2, -1) at (2, 0).
  EXPECT_TRUE(MathUtils::LineLineIntersection(at, {0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {0, 1, 0}));
  EXPECT_EQ(at, float3(2, 0, 0));
  EXPECT_FALSE(MathUtils::LineLineIntersection(at, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}));
  // The failed call overwrites the output with zero, so the (2, 0, 0) from the call before does
  // not survive. Callers must go by the returned bool, since zero is also a valid crossing.
  EXPECT_EQ(at, float3(0.0f));
  const float3 turned = MathUtils::RotateAround({2, 0, 0}, {1, 0, 0}, {0, 0, 1}, 90.0f);
  EXPECT_NEAR(turned.x, 1.0f, 1e-5f);
  EXPECT_NEAR(turned.y, 1.0f, 1e-5f);
  // A zero vector has no direction to follow, so the point comes back unchanged whatever the
  // distance.
  EXPECT_EQ(MathUtils::GetPointDistanceFromObject(5.0f, {0, 0, 0}, {1, 1, 0}), float3(1, 1, 0));
  EXPECT_EQ(MathUtils::GetPointDistanceFromObject(3.0f, {2, 0, 0}, {1, 1, 0}), float3(5, 1, 0));
  // From the origin to (0, 1) is 90 degrees, and the last argument is added on top: 90 + 10 = 100.
  EXPECT_FLOAT_EQ(MathUtils::Angle({0, 0, 0}, {0, 1, 0}, 10.0f).z, 100.0f);
}

TEST(UtilsTest, TextsSplitTrimAndReverse) {
  // A punctuation mark joins the character before it, as in "i,". The leading dot has none before
  // it and is dropped, while a space is an element of its own.
  EXPECT_EQ(StringUtils::SplitString(".Hi, yo!"),
            (std::vector<std::string>{"H", "i,", " ", "y", "o!"}));
  // Only the line feed goes; the carriage return stays in the text.
  EXPECT_EQ(StringUtils::RemoveEnter("a\r\nb\n"), "a\rb");
  EXPECT_EQ(StringUtils::Reverse("abc"), "cba");
  // Characters, not bytes: each stays whole UTF-8 ("é" is two bytes, "🌽" four).
  EXPECT_EQ(StringUtils::SplitString("é!🌽,x"), (std::vector<std::string>{"é!", "🌽,", "x"}));
  EXPECT_EQ(StringUtils::Reverse("maïs 🌽"), "🌽 sïam");
  EXPECT_TRUE(StringUtils::CheckNullOrEmpty(std::nullopt));
  EXPECT_TRUE(StringUtils::CheckNullOrEmpty(std::string()));
  EXPECT_FALSE(StringUtils::CheckNullOrEmpty(std::string("x")));
}

// Positive angles turn clockwise here: 90 degrees takes right to down. The point passed as the
// third argument does not shift the result, which is a direction of length 1.
TEST(UtilsTest, DirectionsTurnByTheirAngle) {
  const float3 right{1, 0, 0};
  const struct {
    float angle;
    float3 turned;
  } turns[] = {{0, {1, 0, 0}}, {90, {0, -1, 0}}, {180, {-1, 0, 0}}, {360, {0, 1, 0}}, {45, {0.7071068f, -0.7071068f, 0}}};
  for (const auto& t : turns) {
    const float3 d = MathUtils::GetDirectionFromAngle(right, t.angle, {5, 5, 0});
    EXPECT_NEAR(d.x, t.turned.x, 1e-5f) << t.angle;
    EXPECT_NEAR(d.y, t.turned.y, 1e-5f) << t.angle;
  }
  // Past a right angle the tangent changes sign; the second form turns the reversed vector there.
  const float3 past = MathUtils::GetDirectionFromAngle(right, 135.0f, {});
  // The tangent of 135 degrees is -1, so the vector is (1, 1) before it is scaled to length 1,
  // which leaves 0.7071068 on each axis.
  EXPECT_NEAR(past.x, 0.7071068f, 1e-5f);
  EXPECT_NEAR(past.y, 0.7071068f, 1e-5f);
  const float3 back = MathUtils::GetDirectionFromAngle_2(right, 135.0f, {});
  EXPECT_NEAR(back.x, -0.7071068f, 1e-5f);
  EXPECT_NEAR(back.y, -0.7071068f, 1e-5f);
  // The third form turns the other way: 45 degrees gives a positive y where the first form gives a
  // negative one.
  const float3 left = MathUtils::GetDirectionFromAngle_3(right, 45.0f, {});
  EXPECT_NEAR(left.x, 0.7071068f, 1e-5f);
  EXPECT_NEAR(left.y, 0.7071068f, 1e-5f);
  // A zero vector comes back as zero, not as the NaN that dividing by its length would give.
  EXPECT_EQ(MathUtils::GetDirectionFromAngle(float3(0.0f), 90.0f, {}), float3(0.0f));
}

// The text is turned from UTF-8 into UTF-16 before hashing, so even plain ASCII gives a different
// digest from hashing its bytes. The last case is a four-byte character, which takes a surrogate
// pair in UTF-16.
TEST(UtilsTest, HashesAreOfTheUtf16TextAndPasswordsUseTheirAlphabets) {
  const struct {
    const char* text;
    const char* hash;
  } hashes[] = {
      {"abc", "13e228567e8249fce53337f25d7970de3bd68ab2653424c7b8f9fd05e33caedf"},
      {"h\xC3\xA9llo", "7f72dcf08ef92c0582b018a06d8a1bebf1e5098b5c72c8ad53db57def1bf8bdb"},
      {"\xF0\x9F\x98\x80", "81c96284b596ed3155a3f0f11da0dd13494dc91618323a3bff4c9701229015cc"},
  };
  for (const auto& h : hashes) EXPECT_EQ(MathUtils::getHashSha256(h.text), h.hash) << h.text;
  // The alphabet leaves out lowercase l and uppercase I, so a plain password containing either
  // fails the check below.
  const std::string letters = "abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNOPQRSTUVWXYZ0123456789";
  const std::string plain = MathUtils::PasswordGenerator(40, false);
  EXPECT_EQ(plain.size(), 40u);
  EXPECT_EQ(plain.find_first_not_of(letters), std::string::npos);
  const std::string strong = MathUtils::PasswordGenerator(12, true);
  EXPECT_EQ(strong.size(), 12u);
  EXPECT_EQ(letters.find(strong[0]), std::string::npos) << "position 0 always takes a mark";
}

TEST(UtilsTest, TextFilesAreReadByNameOrWithTxtAndWrittenWithALineBreak) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "utils_test_files";
  std::filesystem::create_directories(folder);
  const std::string notes = (folder / "notes").string();
  FileIOUtils::WriteTextFile(notes + ".txt", "line one");
  EXPECT_EQ(FileIOUtils::ReadTextFile(notes + ".txt"), "line one\n");
  // No file is called just "notes", so the read falls back to the name with .txt added.
  EXPECT_EQ(FileIOUtils::ReadTextFile(notes), "line one\n");
  core::LogCapture log;
  EXPECT_EQ(FileIOUtils::ReadTextFile((folder / "missing").string()), std::nullopt);
  EXPECT_TRUE(log.Contains("Could not find file '"));
  std::filesystem::remove_all(folder);
}

class CountdownTest : public frameworktest::FrameworkTest {};

TEST_F(CountdownTest, ACountdownReportsAtOnceThenEachSecondAndFinishesOnceRunOut) {
  using namespace std::chrono;
  using SimpleTimer::TimerCountDown;
  const auto start = system_clock::time_point(seconds(1'000'000));
  // The clock is built from the engine's real time, so running frames moves it and the test does
  // not have to wait.
  auto now = [start] { return start + milliseconds(static_cast<long long>(core::Time::RealtimeSinceStartup() * 1000.0f)); };
  std::vector<long long> reported;
  int finished = 0;
  // Ticks land a few milliseconds off the full second, so the time left is rounded to the nearest
  // one before it is compared.
  TimerCountDown countdown(now, seconds(3), [&](milliseconds left) { reported.push_back(std::lround(static_cast<double>(left.count()) / 1000.0)); },
                           [&] { ++finished; });
  countdown.Start();
  EXPECT_EQ(countdown.Status(), TimerCountDown::CountStatus::Counting);
  // Paused game: the countdown goes on in real time.
  core::Time::SetTimeScale(0.0f);
  // At 60 frames a second this is a little over five seconds, well past the three-second end, so a
  // second finish call would show up in the counter.
  Frames(60 * 5 + 5);
  // A tick that lands on the very end still reports 0 left; the next one finishes.
  ASSERT_GE(reported.size(), 3u);
  EXPECT_EQ(std::vector<long long>(reported.begin(), reported.begin() + 3), (std::vector<long long>{3, 2, 1}));
  EXPECT_LE(reported.size(), 4u);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(countdown.Status(), TimerCountDown::CountStatus::Finished);
}

TEST_F(CountdownTest, ACountdownThatBeganLongAgoFinishesAtStart) {
  using namespace std::chrono;
  const auto now = [] { return system_clock::time_point(seconds(100)); };
  int finished = 0;
  // It began at 90 and lasts 3, so it ended at 93 while the clock already says 100. Start must
  // finish it on the spot, since no frame runs here, and the missing tick callback is accepted.
  SimpleTimer::TimerCountDown late(now, seconds(3), system_clock::time_point(seconds(90)), nullptr, [&] { ++finished; });
  late.Start();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(late.Status(), SimpleTimer::TimerCountDown::CountStatus::Finished);
}

}  // namespace
