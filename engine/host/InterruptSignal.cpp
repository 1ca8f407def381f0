#include "engine/host/InterruptSignal.h"

#include <csignal>

namespace host {
namespace {

// For the process: a signal handler may touch nothing but a flag like this, so no context holds it.
volatile std::sig_atomic_t raised = 0;

void OnSignal(int) { raised = 1; }

}  // namespace

void InterruptSignal::Install() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
}

bool InterruptSignal::Raised() { return raised != 0; }

void InterruptSignal::Clear() { raised = 0; }

}  // namespace host
