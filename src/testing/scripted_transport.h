#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "net/http_sender.h"

namespace testhost {

// The backend of unit tests, under the real REST client: answers exchanges by path with scripted
// replies or failures, or holds them until the test answers, and records what was sent.
class ScriptedTransport : public HttpSender {
 public:
  struct Sent {
    std::string path;
    std::vector<std::pair<std::string, std::string>> form;
    bool withToken = false;
    WireRequest request;
  };

  // Every later exchange to path gets this answer.
  void Answer(const std::string& path, int status, std::string body, std::string reason = "OK");
  // Every later exchange to path fails in transport.
  void Fail(const std::string& path, WireResponse::Outcome outcome);
  // The next exchanges to path get these answers in turn, then the standing answer.
  void Queue(const std::string& path, WireResponse response);
  // Exchanges to path wait until the test releases them.
  void Hold(const std::string& path);
  bool Release(const std::string& path, int status, const std::string& body, std::string reason = "OK");
  bool ReleaseWith(const std::string& path, WireResponse response);
  size_t Held(const std::string& path) const;

  platform::Task<WireResponse> Send(WireRequest request) override;

  const std::vector<Sent>& sent() const { return sent_; }
  size_t CountSent(const std::string& path) const;
  void Clear() { sent_.clear(); }

  static std::string PathOf(const std::string& url);

 private:
  struct Waiting {
    std::string path;
    platform::TaskSource<WireResponse> done;
  };
  std::map<std::string, WireResponse> answers_;
  std::map<std::string, std::deque<WireResponse>> queued_;
  std::map<std::string, bool> held_;
  std::deque<Waiting> waiting_;
  std::vector<Sent> sent_;
};

}  // namespace testhost
