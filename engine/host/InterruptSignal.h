#pragma once
// Ctrl-C and a polite kill end the run through the normal quit path, so settings are saved
// and the last frame finishes.

namespace host {

class InterruptSignal {
 public:
  // Installs the SIGINT and SIGTERM handlers.
  static void Install();
  static bool Raised();
  // Forgets an earlier signal (a new run in the same process).
  static void Clear();
};

}  // namespace host
