/*
 * Records every exchange and then settles it by path: a hold comes first, then the next queued
 * response, then the standing answer. An exchange that finds none of these waits just like a held
 * one, until ReleaseWith completes it. Scripted responses are posted to the runtime, so frames
 * have to run before the sender sees one.
 */
#include "testing/scripted_transport.h"

#include <algorithm>

#include "platform/runtime/runtime.h"

namespace testhost {

// Scripts are keyed by what follows "/api/", with %20 turned into a space: ".../api/my%20list"
// becomes "my list". Other escapes and any query string stay, and a URL without "/api/" is used
// whole.
std::string ScriptedTransport::PathOf(const std::string& url) {
  auto at = url.find("/api/");
  std::string path = at == std::string::npos ? url : url.substr(at + 5);
  std::string out;
  for (size_t i = 0; i < path.size(); ++i) {
    if (path.compare(i, 3, "%20") == 0) {
      out += ' ';
      i += 2;
    } else {
      out += path[i];
    }
  }
  return out;
}

// This also lifts a hold for later exchanges, but those already waiting still need a release, and
// queued responses still go first.
void ScriptedTransport::Answer(const std::string& path, int status, std::string body, std::string reason) {
  answers_[path] = {WireResponse::Outcome::Response, status, std::move(body), std::move(reason), ""};
  held_.erase(path);
}

void ScriptedTransport::Fail(const std::string& path, WireResponse::Outcome outcome) {
  answers_[path] = {outcome, 0, "", "", "scripted failure"};
  held_.erase(path);
}

void ScriptedTransport::Queue(const std::string& path, WireResponse response) {
  queued_[path].push_back(std::move(response));
}

void ScriptedTransport::Hold(const std::string& path) { held_[path] = true; }

// Releases the oldest waiting exchange to the path, one per call, and returns false when none
// waits. The hold itself stays on.
bool ScriptedTransport::ReleaseWith(const std::string& path, WireResponse response) {
  for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
    if (it->path != path) continue;
    auto done = it->done;
    // The entry is removed before it is completed, so whatever the result sets off finds waiting_
    // without it.
    waiting_.erase(it);
    done.SetResult(std::move(response));
    return true;
  }
  return false;
}

bool ScriptedTransport::Release(const std::string& path, int status, const std::string& body, std::string reason) {
  return ReleaseWith(path, {WireResponse::Outcome::Response, status, body, std::move(reason), ""});
}

size_t ScriptedTransport::Held(const std::string& path) const {
  return static_cast<size_t>(
      std::count_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.path == path; }));
}

size_t ScriptedTransport::CountSent(const std::string& path) const {
  return static_cast<size_t>(std::count_if(sent_.begin(), sent_.end(), [&](const Sent& s) { return s.path == path; }));
}

platform::Task<WireResponse> ScriptedTransport::Send(WireRequest request) {
  std::string path = PathOf(request.url);
  bool withToken = std::any_of(request.headers.begin(), request.headers.end(),
                               [](const auto& h) { return h.first == "Authorization"; });
  // Recording comes before any branch, so held and unanswered exchanges count as sent too.
  sent_.push_back({path, request.form, withToken, request});
  platform::TaskSource<WireResponse> done;
  if (held_.count(path)) {
    waiting_.push_back({path, done});
    return done.GetTask();
  }
  WireResponse response;
  // A used-up queue stays in the map, hence the check for empty before front().
  if (auto q = queued_.find(path); q != queued_.end() && !q->second.empty()) {
    response = std::move(q->second.front());
    q->second.pop_front();
  } else if (auto a = answers_.find(path); a != answers_.end()) {
    response = a->second;
  } else {
    // Nothing scripted: the exchange waits, as an unanswered request would.
    waiting_.push_back({path, done});
    return done.GetTask();
  }
  // Answers arrive on a later frame, as they would from the network.
  platform::Runtime::Instance().Post(
      [done, response = std::move(response)]() mutable { done.SetResult(std::move(response)); });
  return done.GetTask();
}

}  // namespace testhost
