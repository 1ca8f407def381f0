#pragma once
// Whether the device has a network it could reach the internet through: an interface that is
// up and is not the loopback. It says nothing about whether a given server answers. Tests and
// offline runs can pin the answer.
#include <optional>

namespace net {

enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

class Reachability {
 public:
  static NetworkReachability Current();
  // Null goes back to asking the device.
  static void Pin(std::optional<NetworkReachability> pinned);
};

}  // namespace net
