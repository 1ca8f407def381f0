#include "engine/host/InterruptSignal.h"

#include <csignal>

namespace host {
namespace {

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
