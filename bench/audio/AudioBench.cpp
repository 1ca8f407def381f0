// Cost of the mixer per device buffer and of synthesising the sound set at start.
#include <benchmark/benchmark.h>

#include "support/Figures.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipBank.h"

namespace {

// Times two things with the benchmark library: mixing one buffer with 1, 8 or 32 looping sources,
// and loading the whole sound set from its recipes. The mixing run loads the bank and starts its
// sources before the timed loop, so only Render is measured. After the runs, main looks results up
// by registered name plus argument, so those strings must stay in step with the BENCHMARK lines.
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
    // Without looping, a clip could end during the many timed iterations and later buffers would
    // have fewer voices to mix.
    sources.back().SetLoop(true);
    sources.back().SetPitch(1.0f + 0.01f * static_cast<float>(i));  // off the whole-frame path
    sources.back().Play();
  }
  // Two floats per frame, so 512 frames take 1024.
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

}  // namespace

int main(int argc, char** argv) {
  bench::FigureReporter reporter;
  bench::RunAll(argc, argv, reporter);
  // A 512-frame buffer lasts 10.7 ms at 48 kHz; the mix must take a small share of that.
  const double bufferSeconds = static_cast<double>(BUFFER_FRAMES) / audio::DEVICE_SAMPLE_RATE;
  for (const std::string voices : {"1", "8", "32"}) {
    const bench::Result* r = reporter.Find("BM_MixBuffer/" + voices);
    if (r == nullptr) continue;
    bench::PrintFigure(("audio_mix_buffer_" + voices + "_voices").c_str(), r->seconds * 1e6, "us");
    // Percent of the buffer's playing time: a mix of 0.107 ms against 10.7 ms gives about 1%.
    bench::PrintFigure(("audio_mix_buffer_" + voices + "_voices_share").c_str(), 100.0 * r->seconds / bufferSeconds,
                       "%", 3);
  }
  if (const bench::Result* r = reporter.Find("BM_SynthesizeSoundSet")) {
    bench::PrintFigure("audio_synthesize_sound_set", r->seconds * 1e3, "ms", 1);
  }
  return 0;
}
