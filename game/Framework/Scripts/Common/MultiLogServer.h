/*
 * Lets a group of log servers stand where one is expected: it is an IUserLog itself and holds a
 * shared list of others, which its overrides walk through ForEach.
 */
#pragma once
// Sends each call on to every server of its list, in list order.
#include <memory>
#include <vector>

#include "Framework/Scripts/Common/IUserLog.h"

class MultiLogServer final : public IUserLog {
 public:
  using ServerList = std::shared_ptr<std::vector<std::unique_ptr<IUserLog>>>;
  // The list is shared, not copied, so a server added to it by another holder gets the calls made
  // after that. It must not be null.
  explicit MultiLogServer(ServerList serverList) : _serverList(std::move(serverList)) {}

  void LogEvent(const std::string& key) override;
  void LogEvent(const std::string& name, const std::vector<LogParameter>& parameters) override;
  void LogEvent(const std::string& name, const std::string& parameterName, int parameterValue) override;
  void LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue) override;
  void LogEvent(const std::string& name, const std::string& param1, const std::string& value1,
                const std::string& param2, const std::string& value2) override;
  void LogScene(const std::string& sceneName) override;
  void SetUserProperty(const std::string& name, const std::string& val) override;
  void InitComplete(bool isComplete) override;

 private:
  template <class Call>
  void ForEach(Call&& call) {
    // Entries must not be null, and a server must not add to or remove from this list during a
    // call, as that would break the loop.
    for (const auto& server : *_serverList) call(*server);
  }

  ServerList _serverList;
};
