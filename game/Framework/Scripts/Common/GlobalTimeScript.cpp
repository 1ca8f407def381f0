/*
 * Asks a web service for the time, checks the answer, sets the shared clock from it and counts a
 * day of play when the date has moved on. Start and GetDateTimeNow both run
 * GetRealDateTimeFromAPI, which passes through AskClock, ReadAnswer and ParseDateTime and stops at
 * the first step that fails, leaving the clock and the day count alone. CurrentDateTime and the
 * real time at which it was set are static and belong together, so set them through
 * SetCurrentDateTime.
 */
#include "Framework/Scripts/Common/GlobalTimeScript.h"

#include <regex>

#include "Framework/Scripts/Common/DataManager.h"
#include "engine/core/DataReader.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineWaits.h"
#include "engine/core/Saturating.h"
#include "engine/core/Time.h"
#include "engine/net/HttpFetch.h"
#include "engine/settings/SharedSettings.h"

namespace {

// The endpoint's answer on a worker thread; an address that is not allowed answers with an
// error at once, like a network failure. Stopping the routine cancels the request.
core::Routine AskClock(net::HttpResponse& answer) {
  const std::string url = GlobalTimeScript::ApiUrl();
  if (!net::HttpClient::IsHttpsOrLoopback(url)) {
    answer.error = "only https addresses are asked for the time";
    co_return;
  }
  net::HttpFetch fetch(url, {GlobalTimeScript::TIMEOUT, GlobalTimeScript::MAX_ANSWER_BYTES});
  answer = co_await core::Await(fetch.TakeAnswer());
}

}  // namespace

const core::ContextReset GlobalTimeScript::_clockReset([] {
  CurrentDateTime = localdatetime::DeviceNow();
  _currentSetAtRealtime = 0.0f;
});

std::string GlobalTimeScript::ApiUrl() {
  std::string url = settings::Shared().GetString(API_URL_KEY, API_HOST);
  // A setting written as the whole address still names the same endpoint.
  if (url.ends_with(API_PATH)) return url;
  while (url.ends_with('/')) url.pop_back();
  // API_PATH brings its own leading slash, so a host stored with no trailing slash, one or several
  // ends up with exactly one before the path.
  return url.append(API_PATH);
}

void GlobalTimeScript::SetCurrentDateTime(LocalDateTime time) {
  CurrentDateTime = time;
  _currentSetAtRealtime = core::Time::RealtimeSinceStartup();
}

void GlobalTimeScript::Start() { StartRoutine(GetRealDateTimeFromAPI()); }

core::Routine GlobalTimeScript::GetRealDateTimeFromAPI() {
  net::HttpResponse response;
  co_await AskClock(response);
  if (!response.error.empty()) {
    core::Log::Warning("Error Connect Server Time: {}", response.error);
    co_return;
  }
  const std::optional<LocalDateTime> answer = ReadAnswer(response.status, response.body);
  if (!answer) co_return;
  // The clock must be set first, because CheckTotalDaysPlayed compares the stored day with
  // CurrentDateTime. Running the check here means a failed fetch counts no day.
  SetCurrentDateTime(*answer);
  IsTimeLoaded = true;
  CheckTotalDaysPlayed();
}

std::optional<LocalDateTime> GlobalTimeScript::ReadAnswer(long status, const std::string& body) {
  if (status != 200) {
    core::Log::Warning("Server time: the service answered HTTP {}; the clock is kept", status);
    return std::nullopt;
  }
  TimeData data;
  // A DataError from reading the text or from fetching the field ends the same way: a warning and
  // no answer.
  try {
    const core::DataReader answer = core::DataReader::FromText(body, "server time answer");
    data.datetime = answer.String("datetime");
  } catch (const core::DataError& e) {
    core::Log::Warning("Server time: {}; the clock is kept", e.what());
    return std::nullopt;
  }
  const std::optional<LocalDateTime> parsed = ParseDateTime(data.datetime);
  // Year 0 only fills in for a failed parse, which the next test catches first. The bounds are
  // inclusive: 2000 and 2200 pass, 1999 and 2201 do not.
  const int year = parsed ? static_cast<int>(localdatetime::DateOf(*parsed).year()) : 0;
  if (!parsed || year < FIRST_SANE_YEAR || year > LAST_SANE_YEAR) {
    core::Log::Warning("Server time: no usable datetime in '{}'; the clock is kept", data.datetime);
    return std::nullopt;
  }
  return parsed;
}

// The date must open the text, while the time is the first match anywhere.
// "2024-03-05T14:07:09.123+02:00" becomes "2024-03-05 14:07:09": the fraction and the offset are
// dropped, so the result is the local time as the service wrote it. The patterns check digits, not
// ranges, so a month of 13 gets through to FromText.
std::optional<LocalDateTime> GlobalTimeScript::ParseDateTime(std::string_view dateTime) {
  static const std::regex datePart(R"(^\d{4}-\d{2}-\d{2})");
  static const std::regex timePart(R"(\d{2}:\d{2}:\d{2})");
  const std::string text(dateTime);
  std::smatch date;
  std::smatch time;
  if (!std::regex_search(text, date, datePart) || !std::regex_search(text, time, timePart)) return std::nullopt;
  return localdatetime::FromText(date.str() + " " + time.str());
}

LocalDateTime GlobalTimeScript::GetCurrentDateTime() {
  // Before the first answer the mark is 0, so this is the whole time since start-up, added to the
  // device time. A clock set at 12.0 s and read at 75.9 s moves on by 63 seconds, the fraction
  // being cut.
  const float elapsed = core::Time::RealtimeSinceStartup() - _currentSetAtRealtime;
  return CurrentDateTime + std::chrono::seconds(static_cast<long long>(elapsed));
}

LocalDateTime GlobalTimeScript::GetDateTimeNow() {
  StartRoutine(GetRealDateTimeFromAPI());
  // This is the clock as last set, without the elapsed seconds that GetCurrentDateTime adds.
  return CurrentDateTime;
}

core::Routine GlobalTimeScript::IsTheTimeCorrect() {
  net::HttpResponse response;
  co_await AskClock(response);
  if (!response.error.empty()) core::Log::Warning("Error Webbb: {}", response.error);
}

void GlobalTimeScript::CheckTotalDaysPlayed() {
  const std::string last = DataManager::LastTimePlayed();
  if (last.empty()) {
    CounMoreDaysPlayed();
    return;
  }
  const std::optional<LocalDateTime> stored = localdatetime::FromText(last);
  if (!stored) {
    // Written by an older form: start again from today rather than count a day twice.
    core::Log::Warning("The last day of play '{}' cannot be read; it is set to today", last);
    DataManager::SetLastTimePlayed(localdatetime::ToText(CurrentDateTime));
    return;
  }
  // Whole days are compared, not hours: from 5 March 23:50 to 6 March 00:10 counts a day, from
  // 08:00 to 22:00 on one date does not. A stored day later than the clock counts nothing, and a
  // gap of several days counts as one.
  if (std::chrono::floor<std::chrono::days>(*stored) >= std::chrono::floor<std::chrono::days>(CurrentDateTime)) return;
  CounMoreDaysPlayed();
}

void GlobalTimeScript::CounMoreDaysPlayed() {
  // Saturating, so a count at the largest int stays there instead of wrapping. Storing the clock's
  // time next makes further checks on the same date return early.
  DataManager::SetTotalDaysPlayed(core::SaturatingAdd(DataManager::TotalDaysPlayed(), 1));
  DataManager::SetLastTimePlayed(localdatetime::ToText(CurrentDateTime));
  core::Log::Error("Another day of play");
}
