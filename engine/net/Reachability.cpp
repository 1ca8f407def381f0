#include "engine/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>

#include "engine/core/Context.h"

namespace net {
namespace {

struct Pin {
  std::atomic<int> value{-1};  // -1: not pinned; otherwise the pinned value
};

// Read from the services' workers too: the program's context is current for every thread.
std::atomic<int>& PinnedValue() { return core::Context::Current().Get<Pin>().value; }

bool HasOutsideInterface() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool found = false;
  for (const ifaddrs* it = list; it != nullptr && !found; it = it->ifa_next) {
    const unsigned flags = it->ifa_flags;
    found = it->ifa_addr != nullptr && (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
  }
  freeifaddrs(list);
  return found;
}

}  // namespace

NetworkReachability Reachability::Current() {
  const int pinned = PinnedValue().load();
  if (pinned >= 0) return static_cast<NetworkReachability>(pinned);
  return HasOutsideInterface() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Reachability::Pin(std::optional<NetworkReachability> pinned) {
  PinnedValue() = pinned ? static_cast<int>(*pinned) : -1;
}

}  // namespace net
