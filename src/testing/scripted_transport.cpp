#include "testing/scripted_transport.h"

#include <algorithm>

#include "platform/runtime/runtime.h"

namespace testhost {

void ScriptedTransport::Answer(const std::string& path, int status, std::string body) {
  answers_[path] = {status, std::move(body)};
  held_.erase(path);
}

void ScriptedTransport::Hold(const std::string& path) { held_[path] = true; }

bool ScriptedTransport::Release(const std::string& path, int status, const std::string& body) {
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->request.path != path) continue;
    auto reply = it->reply;
    pending_.erase(it);
    reply(status, body);
    return true;
  }
  return false;
}

void ScriptedTransport::Install() {
  HttpConnector::Instance().SetTransport(
      [this](const HttpConnector::Request& request, HttpConnector::Reply reply) { Handle(request, std::move(reply)); });
}

void ScriptedTransport::Uninstall() { HttpConnector::Instance().SetTransport(nullptr); }

size_t ScriptedTransport::CountSent(const std::string& path) const {
  return static_cast<size_t>(
      std::count_if(sent_.begin(), sent_.end(), [&](const HttpConnector::Request& r) { return r.path == path; }));
}

void ScriptedTransport::Handle(const HttpConnector::Request& request, HttpConnector::Reply reply) {
  sent_.push_back(request);
  if (held_.count(request.path)) {
    pending_.push_back({request, std::move(reply)});
    return;
  }
  auto it = answers_.find(request.path);
  if (it == answers_.end()) {
    pending_.push_back({request, std::move(reply)});
    return;
  }
  // Replies arrive on a later frame, as they would from the network.
  struct Answer a = it->second;
  platform::Runtime::Instance().Post([reply, a] { reply(a.status, a.body); });
}

}  // namespace testhost
