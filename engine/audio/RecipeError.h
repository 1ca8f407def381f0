#pragma once
// A sound recipe that cannot be used; the message names the file and the field.
#include <stdexcept>

namespace audio {

class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace audio
