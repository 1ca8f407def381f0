#pragma once
// A bad input-action document or input script. The message names the file and the field or line.
#include <stdexcept>
#include <string>

namespace input {

class InputFileError : public std::runtime_error {
 public:
  explicit InputFileError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace input
