#pragma once
// The one analytics log server of the game, built on first use: a fan-out over the servers
// that the server-type flags select (with the flags as set, the analytics service alone).
#include <memory>
#include <vector>

#include "Framework/Scripts/Common/IUserLog.h"
#include "Framework/Scripts/Common/MultiLogServer.h"

class UserLogServer {
 public:
  enum ServerType { Debug = 1, Firebase = 2 };

  static IUserLog& LogServer();
  // Builds the servers that `flags` select: what LogServer() builds with the flags as set.
  static std::unique_ptr<IUserLog> ServerFactory(int flags, MultiLogServer::ServerList serverList);
  // Forgets the server, so the next use builds a new one (a new run, a test).
  static void Reset();

 private:
  static constexpr int _serverType = Firebase;
};
