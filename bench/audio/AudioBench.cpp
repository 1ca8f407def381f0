// Cost of the mixer per device buffer and of synthesising the sound set at start.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipBank.h"

namespace {

constexpr int BUFFER_FRAMES = 512;
const char* const RECIPES = HH_DATA_DIR "/Audio";

void BM_MixBuffer(benchmark::State& state) {
  const auto bank = audio::ClipBank::LoadRecipes(RECIPES);
  auto mixer = std::make_shared<audio::AudioMixer>();
  std::vector<audio::AudioSource> sources;
  const auto voices = static_cast<int>(state.range(0));
  for (int i = 0; i < voices; ++i) {
    sources.emplace_back(mixer, i == 0 ? audio::MixerGroup::Music : audio::MixerGroup::Sound);
    sources.back().SetClip(bank.Find(i == 0 ? "music_game" : "explosion"));
    sources.back().SetLoop(true);
    sources.back().SetPitch(1.0f + 0.01f * static_cast<float>(i));  // off the whole-frame path
    sources.back().Play();
  }
  std::vector<float> buffer(BUFFER_FRAMES * 2);
  for (auto _ : state) {
    mixer->Render(buffer);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetItemsProcessed(state.iterations() * BUFFER_FRAMES);
}
BENCHMARK(BM_MixBuffer)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

void BM_SynthesizeSoundSet(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(audio::ClipBank::LoadRecipes(RECIPES));
}
BENCHMARK(BM_SynthesizeSoundSet)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration (in its display unit) for the FIGURE lines.
class FigureReporter : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> times;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // A 512-frame buffer lasts 10.7 ms at 48 kHz; the mix must take a small share of that.
  const double bufferMicroseconds = 1e6 * BUFFER_FRAMES / audio::DEVICE_SAMPLE_RATE;
  for (const char* voices : {"1", "8", "32"}) {
    const auto found = reporter.times.find(std::string("BM_MixBuffer/") + voices);
    if (found == reporter.times.end()) continue;
    std::printf("FIGURE audio_mix_buffer_%s_voices %.2f us\n", voices, found->second);
    std::printf("FIGURE audio_mix_buffer_%s_voices_share %.3f %%\n", voices,
                100.0 * found->second / bufferMicroseconds);
  }
  if (const auto found = reporter.times.find("BM_SynthesizeSoundSet"); found != reporter.times.end()) {
    std::printf("FIGURE audio_synthesize_sound_set %.1f ms\n", found->second);
  }
}
