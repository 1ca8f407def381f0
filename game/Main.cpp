// Start-up of the game: flags, the shared random seed, the stored settings, then the host's loop.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "Framework/Scripts/Constants/ServiceSettings.h"
#include "GameFlags.h"
#include "GameSetup.h"
#include "Report/RunReport.h"
#include "Report/ScriptedPicks.h"
#include "Report/ScriptedPresses.h"
#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/host/CommandLine.h"
#include "engine/host/GameHost.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/ConsentOverlay.h"
#include "engine/services/OutsideServices.h"
#include "engine/settings/SharedSettings.h"

namespace {

constexpr const char* APP_VERSION = "0.1.0";
constexpr std::string_view PROGRAM = "harvest_horde";
constexpr const char* ORGANISATION = "HarvestHordeStudio";
constexpr const char* APPLICATION = "HarvestHorde";
constexpr const char* WINDOW_TITLE = "Harvest Horde";

}  // namespace

int main(int argc, char** argv) {
  // Everything that outlives a run's world lives here, and goes in its one order before main
  // returns: what the host's run made went with the host, then the outside services' workers go,
  // before the network and TLS libraries unload at exit.
  const core::Context context;
  const std::string usage = host::CommandLine::Usage(PROGRAM, GameFlags::SYNOPSIS, GameFlags::HELP);
  host::HostConfig config;
  GameFlags flags;
  try {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    flags = GameFlags::Take(args);
    config = host::CommandLine::Parse(args);
  } catch (const host::CommandLineError& e) {
    std::fprintf(stderr, "%s: %s\n%s", PROGRAM.data(), e.what(), usage.c_str());
    return 2;
  }
  if (config.showHelp) {
    std::fputs(usage.c_str(), stdout);
    return 0;
  }

  const std::uint64_t seed = config.seed ? *config.seed : std::random_device{}();
  core::Random::Shared().Seed(seed);
  core::Random::Cosmetic().Seed(~seed);
  core::Platform::SetVersion(APP_VERSION);
  core::Log::Info("Harvest Horde {} ({}, seed {})", APP_VERSION, config.headless ? "headless" : "windowed", seed);
  settings::OpenShared(config.prefDir.empty() ? settings::Settings::UserDataFolder(ORGANISATION, APPLICATION)
                                              : std::filesystem::path(config.prefDir));
  // The outside services run as local stand-ins, recording beside the stored settings. Their
  // advertisements lie over the game in every run, so a script meets them alike with a window
  // and without; the consent form is drawn only in a window.
  services::SetOutside(services::LocalServices(
      settings::Shared().FilePath().parent_path(), ServiceSettings::RemoteConfigSource(),
      std::make_shared<services::AdOverlay>(),
      config.headless ? nullptr : std::make_shared<services::ConsentOverlay>()));

  int code = 1;
  try {
    RegisterScriptedPicks();  // before the host reads the script
    RegisterScriptedPresses();
    host::GameHost gameHost(config, {HH_DATA_DIR, HH_FONT_FILE}, {WINDOW_TITLE});
    RegisterGame(flags, {&gameHost.Audio(), &gameHost.Renderer()});
    std::optional<RunReport> report;
    if (flags.report) {
      // Whole lines, so the log on the other stream never lands inside one.
      std::setvbuf(stdout, nullptr, _IOLBF, 0);
      report.emplace(gameHost.App(), stdout);
    }
    code = gameHost.Run();
  } catch (const std::exception& e) {
    core::Log::Error("The game stopped: {}", e.what());
  }
  return code;
}
