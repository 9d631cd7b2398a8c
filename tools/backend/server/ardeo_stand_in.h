#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/ardeo_tasks.h"

namespace backend {

// The AI image service as the client meets it, on 127.0.0.1 beside the backend: it checks the key and the
// orders, queues each task on a clock of its own, and serves placeholder pictures of finished tasks. Tests step
// the clock and choose, per task or per route, how the service behaves; the driver runs the clock on real time.
//
// Routes: POST "/drawing", "/prompt-drawing", "/upscaling" answer {"id":N}; GET "/drawing/{id}" answers
// {"status","waiting_count","image_urls"}, GET "/upscaling/{id}" {"status","upscaled_url"}; GET
// "/images/{task}/{n}.png" the pictures. A key other than the configured one gets 401, an order that is not the
// service's JSON 422, an unknown task 404.
class ArdeoStandIn {
 public:
  struct Options {
    std::string host = "127.0.0.1";
    int port = 0;  // 0 = any free port
    // What "Authorization" must hold, bare: the client settings' ardeoAIKey.
    std::string key;
    // Above 0 the clock runs on real time at this rate (the driver's time scale); otherwise only Advance moves it.
    double realTimeScale = 0;
  };
  // How an ordered task goes.
  struct TaskPlan {
    int queue = 0;                     // waiting_count while it waits
    double secondsToDone = 10;         // on the stand-in's clock, from the order
    std::string finalStatus = "done";  // any other status ends the task without pictures
    int pictures = 4;
    bool brokenPicture = false;  // its pictures are bytes that are no PNG
  };
  // An answer a route gives in place of its own, for `times` requests (-1: all).
  struct RouteFault {
    enum Kind {
      Status,  // `status` with `body`
      Delay,   // waits `delaySeconds` of real time, then answers as usual
      Stall,   // keeps the request until ReleaseStalled or Stop, then answers as usual
      Junk,    // 200 with a body that is not JSON
      Cut,     // 200 that promises more body than it sends, then closes the connection
    } kind = Status;
    int status = 500;
    std::string body;
    double delaySeconds = 0;
    int times = -1;
  };
  struct Received {
    std::string method, path, authorization, contentType, body;
  };
  struct TaskView {
    int id = 0;
    bool upscaling = false;
    std::string status;                   // now, on the stand-in's clock
    std::vector<std::string> image_urls;  // a finished drawing's pictures, as "GET /drawing/{id}" lists them
  };

  explicit ArdeoStandIn(Options options);
  ~ArdeoStandIn();
  ArdeoStandIn(const ArdeoStandIn&) = delete;
  ArdeoStandIn& operator=(const ArdeoStandIn&) = delete;

  // Listens on a thread of its own; throws std::runtime_error when the port cannot be had or no key is set.
  void Start();
  void Stop();
  std::string baseUrl() const;  // "http://127.0.0.1:PORT"; empty while stopped

  // The clock's seconds, and stepping it (tests).
  double Now() const;
  void Advance(double seconds);

  // How tasks ordered from now on go; and how one issued task goes from now on (false for an unknown id).
  void SetNextTasks(TaskPlan plan);
  bool SetTask(int id, TaskPlan plan);
  std::optional<TaskView> FindTask(int id) const;
  int LastTaskId() const;  // 0 before the first order
  // Its drawing tasks (not upscalings), as the backend's energy charge looks them up; valid while this lives.
  ArdeoIssuedTasks DrawingTasks() const;

  // Faults by route: "POST /drawing", "GET /drawing/42"; a route ending in "*" covers every path it begins.
  void SetFault(const std::string& route, RouteFault fault);
  void ClearFaults();
  int StalledCount() const;
  void ReleaseStalled();

  // Every request received, oldest first; and a line per answer ("ardeo-service GET /drawing/42 200").
  std::vector<Received> Requests() const;
  void ClearRequests();
  void OnAnswered(std::function<void(const std::string& line)> listener);

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace backend
