/*
 * Creates the shared log server lazily in a function-local static and hands out a reference to it.
 * Reset destroys that server, so a caller must ask for it again instead of keeping the reference.
 */
#include "Framework/Scripts/Common/UserLogServer.h"

#include "Framework/Scripts/Common/FirebaseLogServer.h"
#include "Framework/Scripts/Common/MockLogServer.h"
#include "engine/core/Context.h"

namespace {

std::unique_ptr<IUserLog>& TheLogServer() {
  static std::unique_ptr<IUserLog> logServer;
  return logServer;
}

// A new context (a test's) builds its own server.
const core::ContextReset serverReset(&UserLogServer::Reset);

}  // namespace

IUserLog& UserLogServer::LogServer() {
  auto& logServer = TheLogServer();
  if (!logServer) logServer = ServerFactory(_serverType, std::make_shared<std::vector<std::unique_ptr<IUserLog>>>());
  return *logServer;
}

// The flags are bits: 3 adds both servers, Debug first, and 0 adds none but still returns a
// fan-out, not null.
std::unique_ptr<IUserLog> UserLogServer::ServerFactory(int flags, MultiLogServer::ServerList serverList) {
  if ((flags & Debug) != 0) serverList->push_back(std::make_unique<MockLogServer>());
  if ((flags & Firebase) != 0) serverList->push_back(std::make_unique<FirebaseLogServer>());
  return std::make_unique<MultiLogServer>(std::move(serverList));
}

void UserLogServer::Reset() { TheLogServer().reset(); }
