#pragma once
// Clips by name. Every clip is brought to the mixer's rate on the way in.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace audio {

class ClipBank {
 public:
  // Synthesises every *.json recipe in `folder`; throws RecipeError on the first bad one, or on
  // a *.json there that is not a regular file.
  static ClipBank LoadRecipes(const std::filesystem::path& folder);

  // Replaces a clip of the same name.
  void Add(const AudioClip& clip);
  // Empty when there is no clip of that name.
  ClipPtr Find(std::string_view name) const;
  // Throws RecipeError naming the recipe file a clip of that name would come from.
  ClipPtr Require(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, ClipPtr, std::less<>> _clips;
  std::filesystem::path _folder;
};

}  // namespace audio
