#include "backend/server/ardeo_stand_in.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace backend {
namespace {

using nlohmann::json;
constexpr const char* kKey = "StandKey01";
// A valid order: two keys with two multipliers, one written as a fraction and one as an integer,
// since both must pass as numbers.
constexpr const char* kPreset =
    R"({"style":"s","gender":"g","template_keys":["a","b"],"template_multipliers":[1.0,2],"lang":"ko"})";

// Leaves times at -1, so the fault lasts until it is replaced or cleared.
ArdeoStandIn::RouteFault Kind(ArdeoStandIn::RouteFault::Kind kind) {
  ArdeoStandIn::RouteFault fault;
  fault.kind = kind;
  return fault;
}

// A fresh service for each test, so task ids start at 1 every time. client_ is declared last and
// thus destroyed first, closing its connection before the service stops.
class ArdeoStandInTest : public ::testing::Test {
 protected:
  ArdeoStandInTest() : service_(Options()) {
    service_.Start();
    // Created after Start because the free port is known only then.
    client_ = std::make_unique<httplib::Client>(service_.baseUrl());
    // Bounds a request that gets no answer to five seconds instead of letting the test hang.
    client_->set_read_timeout(5, 0);
  }
  static ArdeoStandIn::Options Options() {
    ArdeoStandIn::Options o;
    o.key = kKey;
    return o;
  }
  httplib::Result Post(const std::string& path, const std::string& body, const std::string& key = kKey) {
    return client_->Post(path, {{"Authorization", key}}, body, "application/json");
  }
  httplib::Result Get(const std::string& path, const std::string& key = kKey) {
    return client_->Get(path, {{"Authorization", key}});
  }
  // Returns 0, an id that is never issued, when no response arrives.
  int Order() {
    auto r = Post("/drawing", kPreset);
    EXPECT_TRUE(r && r->status == 200);
    return r ? json::parse(r->body)["id"].get<int>() : 0;
  }

  ArdeoStandIn service_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(ArdeoStandInTest, ChecksTheKeyAndTheOrdersForm) {
  struct Case {
    const char* path;
    std::string body;
    std::string key;
    int status;
  } cases[] = {
      {"/drawing", kPreset, kKey, 200},
      {"/drawing", kPreset, "", 401},
      {"/drawing", kPreset, "Bearer StandKey01", 401},
      {"/drawing", R"({"style":"s","gender":"g","template_keys":["a"],"template_multipliers":[],"lang":"ko"})", kKey,
       422},
      {"/drawing", "not json", kKey, 422},
      {"/prompt-drawing", R"({"style":"s","prompt":"고양이","rating":"safe","lang":"ko"})", kKey, 200},
      {"/prompt-drawing", R"({"style":"s","prompt":"  ","rating":"safe","lang":"ko"})", kKey, 422},
      {"/prompt-drawing", R"({"style":"s","prompt":"고양이","rating":"adult","lang":"ko"})", kKey, 422},
      {"/upscaling", R"({"image_url":"http://x/1.png"})", kKey, 200},
      {"/upscaling", R"({"image_url":3})", kKey, 422},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + c.body);
    auto r = Post(c.path, c.body, c.key);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, c.status);
  }
  // Task 1 exists from the first case, so the 401 shows that the key is checked before the task is
  // looked up.
  auto r = Get("/drawing/1", "wrong");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->status, 401);
  EXPECT_EQ(Get("/drawing/999")->status, 404);
  EXPECT_EQ(Get("/upscaling/1")->status, 404) << "a drawing is no upscaling";
}

// Checks the edge of the duration: at 29.5 of 30 seconds the task still waits, at exactly 30 it is
// done.
TEST_F(ArdeoStandInTest, TasksFollowTheirPlanOnTheSteppedClock) {
  ArdeoStandIn::TaskPlan plan;
  plan.queue = 19;
  plan.secondsToDone = 30;
  plan.pictures = 2;
  service_.SetNextTasks(plan);
  const int id = Order();
  auto status = [&](int task) { return json::parse(Get("/drawing/" + std::to_string(task))->body); };
  EXPECT_EQ(status(id)["status"], "waiting");
  EXPECT_EQ(status(id)["waiting_count"], 19);
  service_.Advance(29.5);
  EXPECT_EQ(status(id)["status"], "waiting");
  service_.Advance(0.5);
  json done = status(id);
  EXPECT_EQ(done["status"], "done");
  ASSERT_EQ(done["image_urls"].size(), 2u);
  const std::string url = done["image_urls"][0];
  // The client already holds host and port, so the base URL is cut off to leave the path. No key
  // is sent, as pictures need none.
  auto picture = client_->Get(url.substr(service_.baseUrl().size()));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->status, 200);
  // A PNG begins with the byte 0x89 followed by the letters "PNG", hence the substring from index
  // 1.
  EXPECT_EQ(picture->body.substr(1, 3), "PNG");

  ArdeoStandIn::TaskPlan failed;
  // Zero seconds ends the task at its order time, so no Advance is needed.
  failed.secondsToDone = 0;
  failed.finalStatus = "failed";
  ASSERT_TRUE(service_.SetTask(id, failed));
  EXPECT_EQ(status(id)["status"], "failed");
  EXPECT_TRUE(status(id)["image_urls"].empty());
  // The link that worked a moment ago now fails, because pictures are served only while the status
  // is "done".
  EXPECT_EQ(client_->Get(url.substr(service_.baseUrl().size()))->status, 404);

  ArdeoStandIn::TaskPlan broken;
  broken.secondsToDone = 0;
  broken.brokenPicture = true;
  service_.SetNextTasks(broken);
  const int second = Order();
  const std::string brokenUrl = status(second)["image_urls"][0];
  EXPECT_NE(client_->Get(brokenUrl.substr(service_.baseUrl().size()))->body.substr(1, 3), "PNG");
  EXPECT_EQ(service_.FindTask(second)->status, "done");
  EXPECT_FALSE(service_.FindTask(99));
}

TEST_F(ArdeoStandInTest, RouteFaultsAnswerInPlaceOfTheRoute) {
  const int id = Order();
  const std::string path = "/drawing/" + std::to_string(id);
  ArdeoStandIn::RouteFault once;
  once.status = 503;
  once.body = R"({"detail":"busy"})";
  once.times = 1;
  service_.SetFault("GET " + path, once);
  EXPECT_EQ(Get(path)->status, 503);
  EXPECT_EQ(Get(path)->status, 200) << "the fault was for one request";
  // The single-use fault on the exact path is spent by now, so only the wildcard applies.
  service_.SetFault("GET /drawing/*", Kind(ArdeoStandIn::RouteFault::Junk));
  EXPECT_TRUE(json::parse(Get(path)->body, nullptr, false).is_discarded());
  // Same route key, so this replaces the Junk fault.
  service_.SetFault("GET /drawing/*", Kind(ArdeoStandIn::RouteFault::Cut));
  EXPECT_FALSE(Get(path)) << "a cut body is no whole answer";
  service_.ClearFaults();
  EXPECT_EQ(Get(path)->status, 200);

  std::mutex mutex;
  std::vector<std::string> lines;
  // The listener runs on a server thread, hence the mutex. It refers to locals, so no request may
  // follow once they are gone.
  service_.OnAnswered([&](const std::string& line) {
    std::lock_guard lock(mutex);
    lines.push_back(line);
  });
  Get(path);
  std::lock_guard lock(mutex);
  // One line only, because the listener was set after the earlier requests. No wait is needed: the
  // line is reported before the response goes out.
  EXPECT_EQ(lines, (std::vector<std::string>{"ardeo-service GET " + path + " 200"}));
  EXPECT_EQ(service_.Requests().back().authorization, kKey);
}

}  // namespace
}  // namespace backend
