/*
 * Turns a folder of recipes into named clips and looks them up. A clip's name is its file's stem,
 * so click.json is found as "click", and Require reverses that to name the absent file in its
 * error.
 */
#include "engine/audio/ClipBank.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/RecipeError.h"
#include "engine/audio/SynthRecipeLoader.h"
#include "engine/audio/Synthesizer.h"

namespace audio {

ClipBank ClipBank::LoadRecipes(const std::filesystem::path& folder) {
  // With the error code, a path that cannot be examined counts as absent and gets the RecipeError
  // instead of a filesystem exception.
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) {
    throw RecipeError(fmt::format("{}: sound recipe folder not found", folder.string()));
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    // A folder or a pipe in a recipe's place would leave its sound out without a word.
    if (!entry.is_regular_file()) throw RecipeError(fmt::format("{}: not a regular file", entry.path().string()));
    files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes the first bad recipe reported the same on each
  // run.
  std::sort(files.begin(), files.end());
  ClipBank bank;
  bank._folder = folder;
  for (const auto& file : files) {
    bank.Add(Synthesize(SynthRecipeLoader::Load(file), file.stem().string(), DEVICE_SAMPLE_RATE));
  }
  return bank;
}

void ClipBank::Add(const AudioClip& clip) {
  // Replacing an entry leaves pointers handed out earlier on the old clip.
  _clips[clip.Name()] = std::make_shared<const AudioClip>(clip.ResampledTo(DEVICE_SAMPLE_RATE));
}

ClipPtr ClipBank::Find(std::string_view name) const {
  const auto found = _clips.find(name);
  return found == _clips.end() ? nullptr : found->second;
}

ClipPtr ClipBank::Require(std::string_view name) const {
  ClipPtr clip = Find(name);
  if (!clip) throw RecipeError(fmt::format("{}: sound recipe not found", (_folder / (std::string(name) + ".json")).string()));
  return clip;
}

std::vector<std::string> ClipBank::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, clip] : _clips) names.push_back(name);
  return names;
}

}  // namespace audio
