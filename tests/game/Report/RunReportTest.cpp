/*
 * Sends a health event and a coin event with NaN and infinite values through run control, then
 * reads the report back from a temporary file and parses it line by line. JSON has no such
 * numbers, so they must be written as null.
 */
#include "Report/RunReport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <limits>
#include <string>

#include "Gameplay/Scripts/Systems/Base/GameControlSystem.h"
#include "engine/ecs/DefaultWorld.h"

namespace {

TEST(RunReportTest, EveryLineIsJsonWhateverTheNumbers) {
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  core::Application app(core::FrameClock::Fixed);
  RunReport report(app, out);
  GameControlSystem& system = ecs::DefaultWorld::Reset().AddSystem<GameControlSystem>();
  app.RunFrame();  // the report finds run control

  constexpr float inf = std::numeric_limits<float>::infinity();
  // The ratio and the first two coordinates must become null, while the finite 0.5 is kept.
  system.playerHealth.Invoke(std::numeric_limits<float>::quiet_NaN(), float3(inf, -inf, 0.5f));
  system.getCoin.Invoke(inf);

  // C streams need a reposition between writing and reading.
  std::rewind(out);
  std::string lines;
  for (int c; (c = std::fgetc(out)) != EOF;) lines += static_cast<char>(c);
  std::fclose(out);
  ecs::DefaultWorld::Destroy();

  std::size_t start = 0;
  int count = 0;
  while (start < lines.size()) {
    const std::size_t end = lines.find('\n', start);
    const std::string line = lines.substr(start, end - start);
    // Passing false turns parse exceptions off; a bad line gives a discarded value and the loop
    // can report it.
    const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << line;
    if (!parsed.is_discarded() && parsed.contains("ratio")) {
      EXPECT_TRUE(parsed["ratio"].is_null()) << line;
      EXPECT_EQ(parsed["position"], nlohmann::json::parse("[null, null, 0.5]")) << line;
    }
    ++count;
    start = end + 1;
  }
  // One line for each Invoke.
  EXPECT_EQ(count, 2);
}

}  // namespace
