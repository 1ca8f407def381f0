#pragma once
// Bench worlds are built by hand: a structural call that did nothing (a dead entity, a component
// added twice) means the bench would time something else, so it stops the run, saying where.
#include <source_location>
#include <stdexcept>
#include <string>

namespace bench {

inline void Must(bool changed, std::source_location at = std::source_location::current()) {
  if (!changed) {
    throw std::logic_error(std::string(at.file_name()) + ":" + std::to_string(at.line()) + ": a structural call did nothing");
  }
}

}  // namespace bench
