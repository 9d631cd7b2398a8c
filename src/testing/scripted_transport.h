#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/http_connector.h"

namespace testhost {

// The backend of unit tests: answers requests by path with scripted replies, or holds them until
// the test answers, and records what was sent.
class ScriptedTransport {
 public:
  struct Answer {
    int status = 200;
    std::string body;
  };
  struct Pending {
    HttpConnector::Request request;
    HttpConnector::Reply reply;
  };

  // Every later request to path gets this answer.
  void Answer(const std::string& path, int status, std::string body);
  // Requests to path wait until the test calls Release.
  void Hold(const std::string& path);
  // Answers the oldest held request of path; false when none is waiting.
  bool Release(const std::string& path, int status, const std::string& body);

  void Install();
  void Uninstall();

  const std::vector<HttpConnector::Request>& sent() const { return sent_; }
  size_t CountSent(const std::string& path) const;

 private:
  void Handle(const HttpConnector::Request& request, HttpConnector::Reply reply);
  std::map<std::string, struct Answer> answers_;
  std::map<std::string, bool> held_;
  std::deque<Pending> pending_;
  std::vector<HttpConnector::Request> sent_;
};

}  // namespace testhost
