// How the first chapter plays for simple bots that go through the game's own screens: they tap
// Play on the home screen and the offers of the level-up choice by name, as a script's `press`
// lines do, steer with the gamepad stick and decline the revive. Each bot plays many seeds; each
// run is this program again as a child, so the runs go side by side on every core.
//
//   still     never moves, takes the first offer
//   first     kites (walks away from the enemies close by and to the orbs near it, around a wide
//             circle or inside a boss's arena), takes the first offer
//   priority  kites the same way, takes weapons first (then damage, armour, ...)
//
// Each priority run that wins goes on to the next chapter on the same settings: at home it buys
// what the banked coins pay for (health and attack in turn), then plays the stronger chapter.
//
// The chapter's runs give the survival, win rates (a run whose clock stands longer than
// BOSS_FIGHT_FRAMES at a boss counts as lost to it: the boss outlasted the bot's weapons) and levels;
// the still bot also stands in the sturdy scene (it cannot die there) to measure how far a
// player who never moves is shoved, by the crowd alone and with the first boss's charge.
//
// Fights are timed in play seconds (frames in which the run is neither paused nor choosing), from
// the boss's arrival until it is gone; a fight the bot died in is left out of the fight times.
//
//   bench_balance [JOBS [SEEDS]]    (default: as many runs at once as the machine has cores, 20
//                                    seeds a bot)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Framework/Scripts/Constants/ServiceSettings.h"
#include "GameFlags.h"
#include "GameSetup.h"
#include "Scenes/RunScreens.h"
#include "Gameplay/Scripts/Interface/Manager/GameDataManager.h"
#include "Gameplay/Scripts/Interface/Manager/SkillManager.h"
#include "Gameplay/Scripts/Interface/Manager/UiManager.h"
#include "Gameplay/Scripts/Tags/Boss1Tag.h"
#include "Gameplay/Scripts/Tags/Boss2Tag.h"
#include "Gameplay/Scripts/Tags/BossBorderTag.h"
#include "Gameplay/Scripts/Tags/EXPTag.h"
#include "Gameplay/Scripts/Tags/EnemyTag.h"
#include "bench/support/Figures.h"
#include "bench/support/QuietSpawn.h"
#include "engine/core/Context.h"
#include "engine/core/Random.h"
#include "engine/ecs/DefaultWorld.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transform.h"
#include "engine/host/GameHost.h"
#include "engine/input/InputTimeline.h"
#include "engine/render/Camera.h"
#include "engine/services/OutsideServices.h"
#include "engine/settings/SharedSettings.h"

namespace {

constexpr int SEEDS = 20;
constexpr int BOSSES = 2;
constexpr int UPGRADE_PRICE = 200;
constexpr int SHOVE_SEEDS = 3;
constexpr int SHOVE_SECONDS = 420;
constexpr int CROWD_SECONDS = 355;  // the last second before the first boss's warning
constexpr int LEVEL_AT = 600;
// A boss fight (the clock stands) longer than this counts as lost: the boss outlasted the bot's
// weapons.
constexpr int BOSS_FIGHT_FRAMES = 60 * 170;
// A clock standing longer than this is a boss fight: a second ticks in 60 frames and a level-up
// the bot answers at once stops it for a frame or two.
constexpr int FIGHT_FROM_FRAMES = 120;
constexpr std::int64_t FRAME_LIMIT = 60 * 60 * 16;  // a safety net: the fights' limit ends runs first
// At the player's 4 u/s, a circle some 50 units across, bent away from the crowd close by: a plain
// circle walks into the crowd it drew after it and loses more runs than standing still.
constexpr float CIRCLE_PERIOD_S = 40.0f;
// Enemies closer than this push the kiting bot's stick away from them, the nearest the hardest.
constexpr float KITE_RANGE = 8.0f;
// Orbs closer than this pull it towards them, as a player walks to the experience it dropped; a
// bot that only flees leaves its orbs behind and stays weak.
constexpr float ORB_RANGE = 6.0f;
// A boss's arena is a ring of posts 10 units round the player's place at the warning: the bot
// circles inside it at this radius.
constexpr float ARENA_ORBIT = 6.5f;
constexpr std::string_view CHAPTER = "";  // the stored chapter's scene: chapter 0 on fresh settings
constexpr std::string_view STURDY = "Scenes/Tests/Sturdy";

enum class Bot { Still, First, Priority };

// Weapons first, those that hit several enemies a shot (the leaves pierce, the bananas come back)
// before the volleys; heal last.
constexpr SkillType PRIORITY[] = {SkillType::LeafKunai,  SkillType::BananaBoomerang, SkillType::CornRocket,
                                  SkillType::TomatoBomb, SkillType::ForceField,      SkillType::KniveRotate,
                                  SkillType::Fertilizer,  SkillType::Armor,      SkillType::BraveHeart,
                                  SkillType::Shoe,        SkillType::Magnet,     SkillType::TravelNote,
                                  SkillType::Heal};

int Rank(SkillType type) {
  const auto* at = std::find(std::begin(PRIORITY), std::end(PRIORITY), type);
  return static_cast<int>(at - std::begin(PRIORITY));
}

struct Outcome {
  bool won = false;
  bool lost = false;
  int seconds = 0;       // the run clock at the end
  int levelAt600 = 0;    // the level when the clock reached 600 s, else the last level
  float shove = 0.0f;    // how far the player is from where it started when the clock reached SHOVE_SECONDS
  float crowdShove = 0.0f;  // the same at CROWD_SECONDS, before any boss came
  int fightSeconds = 0;     // how long the clock stood at the last boss
  int weaponLevels = 0;     // the weapons' levels added up, at the end
  bool died = false;        // the revive was offered: the player's health ran out
  float playSeconds = 0.0f;  // frames of play, neither paused nor choosing, over 60
  float fights[BOSSES] = {-1.0f, -1.0f};  // play seconds each boss lived; -1: not met or died in its fight
  int fightFrames = 0;     // frames of play with a boss alive
  int bossShownFrames = 0;  // those with the boss's centre on the field below the HUD
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  out << o.won << ' ' << o.lost << ' ' << o.seconds << ' ' << o.levelAt600 << ' ' << o.shove << ' ' << o.crowdShove << ' '
      << o.fightSeconds << ' ' << o.weaponLevels << ' ' << o.died << ' ' << o.playSeconds;
  for (float fight : o.fights) out << ' ' << fight;
  return out << ' ' << o.fightFrames << ' ' << o.bossShownFrames << '\n';
}

std::istream& operator>>(std::istream& in, Outcome& o) {
  in >> o.won >> o.lost >> o.seconds >> o.levelAt600 >> o.shove >> o.crowdShove >> o.fightSeconds >> o.weaponLevels >> o.died >>
      o.playSeconds;
  for (float& fight : o.fights) in >> fight;
  return in >> o.fightFrames >> o.bossShownFrames;
}

// The offer this bot takes, 0 to 2.
int Choose(Bot bot, const SkillManager& choice) {
  if (bot != Bot::Priority) return 0;
  int best = 0;
  for (int i = 1; i < SkillRoll::OFFERS; ++i) {
    const SkillButton* a = choice.skillButtons[static_cast<size_t>(i)].Get();
    const SkillButton* b = choice.skillButtons[static_cast<size_t>(best)].Get();
    if (a && b && Rank(a->skillType) < Rank(b->skillType)) best = i;
  }
  return best;
}

bool Shown(const scene::Ref<scene::GameObject>& panel) { return panel && panel->ActiveSelf(); }

// The kiting bot's stick: around the circle (or, in a boss's arena, around its centre, clear of
// its posts), turned away from the enemies close to the player and towards the nearest orb.
float2 Kite(float2 player, int walked) {
  ecs::World& world = ecs::DefaultWorld::Get();
  const float angle = 2.0f * 3.14159265f * static_cast<float>(walked) / (CIRCLE_PERIOD_S * 60.0f);
  float2 circle = float2(std::cos(angle), std::sin(angle));
  world.Query<ecs::LocalTransform>().With<BossBorderTag>().ForEach([&](const ecs::LocalTransform& border) {
    const float2 out = player - float2(border.position.x, border.position.y);
    const float distance = std::max(glm::length(out), 1e-3f);
    const float2 radial = out / distance;
    circle = float2(-radial.y, radial.x) + radial * (ARENA_ORBIT - distance) * 0.5f;
    if (distance > ARENA_ORBIT) circle -= radial * (distance - ARENA_ORBIT) * 4.0f;
  });
  float2 away(0.0f);
  world.Query<ecs::LocalTransform>().With<EnemyTag>().ForEach([&](const ecs::LocalTransform& enemy) {
    const float2 from = player - float2(enemy.position.x, enemy.position.y);
    const float distance = glm::length(from);
    if (distance > 1e-3f && distance < KITE_RANGE) away += from / (distance * distance);
  });
  float2 toOrb(0.0f);
  float nearest = ORB_RANGE;
  world.Query<ecs::LocalTransform>().With<EXPTag>().ForEach([&](const ecs::LocalTransform& orb) {
    const float2 to = float2(orb.position.x, orb.position.y) - player;
    const float distance = glm::length(to);
    if (distance > 1e-3f && distance < nearest) {
      nearest = distance;
      toOrb = to / distance * 0.5f;
    }
  });
  const float2 stick = circle * 0.25f + away + toOrb;
  return glm::length(stick) > 1e-3f ? glm::normalize(stick) : float2(0.0f);
}

// One run in this process, driven through the screens frame by frame.
// Where a boss stands, if one of `Tag` lives.
template <class Tag>
std::optional<float3> BossAt() {
  std::optional<float3> at;
  ecs::DefaultWorld::Get().Query<ecs::LocalTransform>().With<Tag>().ForEach(
      [&](const ecs::LocalTransform& boss) { at = boss.position; });
  return at;
}

// Whether a point shows on the field: inside the camera's view and below the HUD's top band.
bool OnField(float3 at) {
  const render::Camera& camera = ecs::DefaultWorld::Get().Singleton<render::Camera>();
  const float2 screen = camera.WorldToScreen(at);
  return screen.x >= 0.0f && screen.x <= camera.viewportSize.x && screen.y >= RUN_HUD_BAND_HEIGHT &&
         screen.y <= camera.viewportSize.y;
}

// At home, the banked coins buy health and attack in turn, then Play.
void Shop(int frame, int& bought, int& coinsBefore, input::InputDevices& devices) {
  const int coins = GameDataManager::GetCoin();
  if (coins < coinsBefore) ++bought;
  coinsBefore = coins;
  if (coins < UPGRADE_PRICE) {
    devices.PressNamed("Play");
    return;
  }
  devices.PressNamed(frame % 2 == 0 ? "AgreeButton" : (bought % 2 == 0 ? "UpgradeHp" : "UpgradeAtk"));
}

Outcome Play(Bot bot, std::uint64_t seed, std::string_view scene, int stopAt, bool shop, const std::filesystem::path& prefDir) {
  // As the game's main: what outlives the run goes with the game, before the program's statics.
  const core::Context context;
  host::HostConfig config;
  config.headless = true;
  config.seed = seed;
  config.frames = FRAME_LIMIT;
  config.prefDir = prefDir.string();
  config.threads = 1;
  core::Random::Shared().Seed(seed);
  settings::OpenShared(prefDir);
  services::SetOutside(services::LocalServices(prefDir, ServiceSettings::RemoteConfigSource(), nullptr, nullptr));
  host::GameHost gameHost(config, {HH_DATA_DIR, HH_FONT_FILE});
  GameFlags flags;
  flags.scene = std::string(scene);
  RegisterGame(flags, {&gameHost.Audio(), &gameHost.Renderer()});

  Outcome outcome;
  bool reached600 = false;
  std::optional<float3> start;
  int walked = 0;  // frames of play, for the circle
  int clockAt = -1;   // the run clock's last reading
  int standing = 0;   // frames it has read so
  int bought = 0;     // upgrades bought at home
  int coinsBefore = std::numeric_limits<int>::max();
  int fightFrames[BOSSES] = {0, 0};
  bool bossSeen[BOSSES] = {false, false};
  gameHost.Script()->SetDriver([&](int frame, input::InputDevices& devices) {
    UiManager* run = UiManager::instance.Get();
    if (run == nullptr) {
      // Fresh settings open with the consent box: agree, then Play once the home screen takes
      // taps; a tap on a control not shown is ignored.
      if (shop) {
        Shop(frame, bought, coinsBefore, devices);
      } else {
        devices.PressNamed(frame % 2 == 0 ? "AgreeButton" : "Play");
      }
      return;
    }
    // A boss that was met and is gone was beaten (or outlasted the bot, which ends the run).
    const std::optional<float3> bosses[BOSSES] = {BossAt<Boss1Tag>(), BossAt<Boss2Tag>()};
    for (int k = 0; k < BOSSES; ++k) {
      bossSeen[k] = bossSeen[k] || bosses[k].has_value();
      if (bossSeen[k] && !outcome.died) outcome.fights[k] = static_cast<float>(fightFrames[k]) / 60.0f;
    }
    outcome.seconds = run->gameTime;
    if (!reached600) {
      outcome.levelAt600 = run->experience.level;
      reached600 = run->gameTime >= LEVEL_AT;
    }
    if (run->playerHealth) {
      const float3 at = run->playerHealth->transform.localPosition;
      if (!start && run->IsLoaded()) start = at;
      if (start && run->gameTime <= SHOVE_SECONDS) outcome.shove = glm::length(at - *start);
      if (start && run->gameTime <= CROWD_SECONDS) outcome.crowdShove = outcome.shove;
    }
    standing = run->gameTime == clockAt ? standing + 1 : 0;
    clockAt = run->gameTime;
    if (standing > FIGHT_FROM_FRAMES) outcome.fightSeconds = standing / 60;
    const SkillManager* skills = run->upgratePanel ? run->upgratePanel->GetComponent<SkillManager>() : nullptr;
    if (skills && skills->roll) {
      outcome.weaponLevels = 0;
      for (const SkillHolder& owned : skills->roll->activeSkills) outcome.weaponLevels += owned.level;
    }
    if (run->gameTime >= stopAt || standing > BOSS_FIGHT_FRAMES) {
      outcome.lost = standing > BOSS_FIGHT_FRAMES;
      for (int k = 0; k < BOSSES; ++k) {
        if (bosses[k]) outcome.fights[k] = static_cast<float>(fightFrames[k]) / 60.0f;
      }
      gameHost.App().RequestQuit();
      return;
    }
    if (Shown(run->winPanel) || Shown(run->losePanel)) {
      outcome.won = Shown(run->winPanel);
      outcome.lost = !outcome.won;
      gameHost.App().RequestQuit();
      return;
    }
    if (Shown(run->revivePanel)) {
      // The fight the bot died in says nothing of how long the boss lasts.
      for (int k = 0; k < BOSSES; ++k) {
        if (bosses[k]) outcome.fights[k] = -1.0f;
      }
      outcome.died = true;
      devices.PressNamed("NoThanks");
      return;
    }
    if (Shown(run->upgratePanel)) {
      if (const SkillManager* choice = run->upgratePanel->GetComponent<SkillManager>()) {
        devices.PressNamed("Skill" + std::to_string(Choose(bot, *choice) + 1));
      }
      return;
    }
    ++outcome.playSeconds;
    for (int k = 0; k < BOSSES; ++k) {
      if (!bosses[k]) continue;
      ++fightFrames[k];
      ++outcome.fightFrames;
      if (OnField(*bosses[k])) ++outcome.bossShownFrames;
    }
    float2 stick(0.0f);
    if (bot != Bot::Still && run->playerHealth) {
      const float3 at = run->playerHealth->transform.localPosition;
      stick = Kite(float2(at.x, at.y), walked++);
    }
    devices.SetGamepadStick(input::InputTimeline::SCRIPTED_GAMEPAD, input::GamepadStick::Left, stick);
  });
  gameHost.Run();
  outcome.playSeconds /= 60.0f;
  return outcome;
}

struct Job {
  std::string bot;
  std::uint64_t seed;
  std::string scene;
  std::filesystem::path out;
  std::filesystem::path prefs;
  bool nextChapter = false;  // plays on the settings a won run left, after shopping
};

pid_t Start(const std::string& self, const Job& job) {
  const std::vector<std::string> args = {self, "--play", job.bot, std::to_string(job.seed),
                                         job.scene.empty() ? "-" : job.scene, job.out.string(), job.prefs.string(),
                                         job.nextChapter ? "shop" : "-"};
  return bench::SpawnQuiet(args);
}

std::optional<Outcome> Read(const Job& job) {
  Outcome o;
  std::ifstream in(job.out);
  if (!(in >> o)) return std::nullopt;
  return o;
}

// The largest share of the deaths that fell in one minute of the clock.
double WorstMinuteShare(const std::vector<Outcome>& runs) {
  std::map<int, int> perMinute;
  int deaths = 0;
  for (const Outcome& o : runs) {
    if (!o.died) continue;
    ++perMinute[o.seconds / 60];
    ++deaths;
  }
  int worst = 0;
  for (const auto& [minute, count] : perMinute) worst = std::max(worst, count);
  return deaths == 0 ? 0.0 : static_cast<double>(worst) / deaths;
}

Bot BotNamed(std::string_view name) {
  if (name == "still") return Bot::Still;
  if (name == "first") return Bot::First;
  return Bot::Priority;
}

int PlayChild(char** argv) {
  const std::string scene = argv[4] == std::string_view("-") ? "" : argv[4];
  const std::filesystem::path prefDir = std::filesystem::path(argv[6]);
  std::filesystem::create_directories(prefDir);
  // The sturdy scene's player cannot die: its run stops once the shove is measured.
  const Bot bot = BotNamed(argv[2]);
  const int stopAt = !scene.empty() ? SHOVE_SECONDS + 1 : std::numeric_limits<int>::max();
  const bool shop = argv[7] == std::string_view("shop");
  std::ofstream(argv[5]) << Play(bot, std::stoull(argv[3]), scene, stopAt, shop, prefDir);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 8 && argv[1] == std::string_view("--play")) return PlayChild(argv);
  // scripts/bench hands every benchmark the same flags: only plain numbers are taken.
  const auto number = [&](int at) {
    return argc > at && std::string_view(argv[at]).find_first_not_of("0123456789") == std::string_view::npos
               ? std::optional<int>(std::max(1, std::atoi(argv[at])))
               : std::nullopt;
  };
  const int jobs = number(1).value_or(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
  const int seeds = bench::Times(number(1) ? number(2).value_or(SEEDS) : SEEDS);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("bench_balance_" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);

  std::vector<Job> queue;
  for (const char* bot : {"still", "first", "priority"}) {
    for (int seed = 1; seed <= seeds; ++seed) {
      const std::string name = std::string(bot) + "_" + std::to_string(seed);
      queue.push_back({bot, static_cast<std::uint64_t>(seed), std::string(CHAPTER), folder / (name + ".txt"),
                       folder / ("prefs_" + name)});
    }
  }
  for (int seed = 1; seed <= bench::Times(SHOVE_SEEDS); ++seed) {
    const std::string name = "shove_" + std::to_string(seed);
    queue.push_back({"still", static_cast<std::uint64_t>(seed), std::string(STURDY), folder / (name + ".txt"),
                     folder / ("prefs_" + name)});
  }
  // The longest runs first, so the last ones to finish are short.
  std::stable_sort(queue.begin(), queue.end(), [](const Job& a, const Job& b) { return (a.bot != "still") > (b.bot != "still"); });

  std::map<pid_t, size_t> running;
  size_t next = 0;
  bool failed = false;
  while (next < queue.size() || !running.empty()) {
    while (next < queue.size() && static_cast<int>(running.size()) < jobs) {
      const pid_t pid = Start(argv[0], queue[next]);
      if (pid < 0) {
        failed = true;
        break;
      }
      running[pid] = next++;
    }
    int status = 0;
    const pid_t done = wait(&status);
    if (done < 0) break;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) failed = true;
    const Job finished = queue[running[done]];
    running.erase(done);
    const std::optional<Outcome> o = Read(finished);
    if (finished.bot == "priority" && finished.scene.empty() && !finished.nextChapter && o && o->won) {
      Job following = finished;
      following.nextChapter = true;
      following.out = folder / ("chapter2_" + std::to_string(finished.seed) + ".txt");
      queue.push_back(following);
    }
  }

  std::map<std::string, std::vector<Outcome>> results;
  for (const Job& job : queue) {
    const std::optional<Outcome> o = Read(job);
    if (!o) {
      std::fprintf(stderr, "bench_balance: the %s run of seed %llu left no result\n", job.bot.c_str(),
                   static_cast<unsigned long long>(job.seed));
      failed = true;
      continue;
    }
    results[job.nextChapter ? "chapter2" : (job.scene.empty() ? job.bot : "shove")].push_back(*o);
  }
  std::filesystem::remove_all(folder);
  if (failed) return 1;

  const auto values = [&](const std::string& name, auto field) {
    std::vector<double> v;
    for (const Outcome& o : results[name]) v.push_back(field(o));
    return v;
  };
  const auto winRate = [&](const std::string& name) {
    const std::vector<double> wins = values(name, [](const Outcome& o) { return o.won ? 1.0 : 0.0; });
    double total = 0.0;
    for (double w : wins) total += w;
    return wins.empty() ? 0.0 : total / static_cast<double>(wins.size());
  };
  // Each run: won, lost (D: died) or cut off, at which second (and how long the last fight
  // took), the level at 600 s, the weapons' levels at the end and the fights' play seconds.
  for (const auto& [name, outcomes] : results) {
    std::printf("%-8s", name.c_str());
    for (const Outcome& o : outcomes) {
      std::printf(" %s%d", o.won ? "W" : (o.died ? "D" : (o.lost ? "L" : "-")), o.seconds);
      if (o.fightSeconds > 0) std::printf("+%d", o.fightSeconds);
      std::printf("/%d/%d", o.levelAt600, o.weaponLevels);
      for (float fight : o.fights) {
        if (fight >= 0.0f) std::printf(":%.0f", static_cast<double>(fight));
      }
    }
    std::printf("\n");
  }
  std::vector<double> fights;
  double fightFrames = 0.0;
  double bossShownFrames = 0.0;
  for (const Outcome& o : results["priority"]) {
    for (float fight : o.fights) {
      if (fight >= 0.0f) fights.push_back(fight);
    }
    fightFrames += o.fightFrames;
    bossShownFrames += o.bossShownFrames;
  }
  std::vector<double> winTimes;
  for (const Outcome& o : results["priority"]) {
    if (o.won) winTimes.push_back(o.playSeconds);
  }
  std::vector<Outcome> firstChapter;
  for (const char* bot : {"still", "first", "priority"}) {
    firstChapter.insert(firstChapter.end(), results[bot].begin(), results[bot].end());
  }
  bench::PrintFigure("balance_still_survival_median_s",
                     bench::Median(values("still", [](const Outcome& o) { return static_cast<double>(o.seconds); })), "s", 0);
  bench::PrintFigure("balance_still_shove_420s_median_units",
                     bench::Median(values("shove", [](const Outcome& o) { return static_cast<double>(o.shove); })), "units", 1);
  bench::PrintFigure("balance_still_shove_before_bosses_median_units",
                     bench::Median(values("shove", [](const Outcome& o) { return static_cast<double>(o.crowdShove); })), "units", 1);
  bench::PrintFigure("balance_still_win_rate", winRate("still"), "ratio");
  bench::PrintFigure("balance_first_pick_win_rate", winRate("first"), "ratio");
  bench::PrintFigure("balance_priority_win_rate", winRate("priority"), "ratio");
  bench::PrintFigure("balance_priority_level_at_600s",
                     bench::Median(values("priority", [](const Outcome& o) { return static_cast<double>(o.levelAt600); })),
                     "level", 1);
  bench::PrintFigure("balance_priority_boss_fight_median_s", bench::Median(fights), "s", 0);
  bench::PrintFigure("balance_boss_on_screen_share", fightFrames > 0.0 ? bossShownFrames / fightFrames : 0.0, "ratio");
  bench::PrintFigure("balance_priority_win_time_median_s", bench::Median(winTimes), "s", 0);
  bench::PrintFigure("balance_worst_minute_death_share", WorstMinuteShare(firstChapter), "ratio");
  bench::PrintFigure("balance_chapter2_priority_win_rate", winRate("chapter2"), "ratio");
  return 0;
}
