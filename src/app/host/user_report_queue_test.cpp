/*
 * Follows reports from AddUserReport to what the local report service records: the target filter,
 * contents and order, one upload at a time, failures, the journal, idle cost and loss on stop.
 * Tests add reports on the host, run frames and read the service's sent list, steering it with
 * upload, failCreate and ReleaseUploads. The global operator new and delete are replaced for the
 * whole program, so that one test can count what a frame allocates.
 */
#include "app/host/user_report_queue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <new>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/host/game_manager.h"
#include "content/config/app_version.h"
#include "net/pelko_network.h"
#include "platform/device/online_services.h"
#include "platform/device/user_report_service.h"
#include "services/world/world.h"
#include "testing/test_host.h"

namespace {

// Allocations through operator new on this thread while counting is on; the other threads of the test
// (the in-process backend's) are not counted.
thread_local bool countAllocations = false;
thread_local int64_t allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
  if (countAllocations) ++allocations;
  // malloc(0) may return null, which would be taken for exhaustion and throw; asking for one byte
  // avoids that.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// The nothrow form too (std::stable_sort takes its buffer with it): else a sanitizer's own nothrow new would
// reach the free below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (countAllocations) ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
// The compiler sees through the replacement at inlined new-delete pairs and takes free for a mismatch; the pair
// is malloc and free, which match.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
// Each form of delete must end in free, since the forms of new above take their memory from
// malloc. The default array forms forward to these.
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// How many times fn allocates on this thread.
template <class Fn>
int64_t AllocationsOf(Fn&& fn) {
  // The count is reset before counting is switched on. Calls must not be nested: an inner one
  // would reset the count and switch counting off for the outer one.
  allocations = 0;
  countAllocations = true;
  fn();
  countAllocations = false;
  return allocations;
}

using Target = PelkoNetwork::Transaction::eTarget;
using Pairs = std::vector<std::pair<std::string, std::string>>;
using testhost::TestHost;

class UserReportQueueTest : public testing::Test {
 protected:
  GameManager& gm() { return t.host(); }
  platform::LocalUserReportService& service() {
    // A cast to a reference throws std::bad_cast if the host runs on another kind of service, so a
    // test cannot go on with the wrong one.
    return dynamic_cast<platform::LocalUserReportService&>(*gm().userReportQueue().service());
  }

  TestHost t;
};

TEST_F(UserReportQueueTest, OnlyTheLiveTargetQueuesReports) {
  // Live has to come last: no frame runs in the loop, so its two reports would still be queued and
  // counted for any target after it.
  for (Target target : {Target::Local, Target::QA, Target::Dev, Target::Temp, Target::PC, Target::PCQA, Target::Live}) {
    PelkoNetwork::Transaction::TARGE = target;
    gm().AddUserReport(eUserReportCategory::Error, "Error Code:{0}", "text", true);
    gm().AddUserReport(eUserReportCategory::Error, "fields", {{"a", "b"}}, false);
    EXPECT_EQ(gm().userReports().size(), target == Target::Live ? 2u : 0u) << static_cast<int>(target);
  }
}

TEST_F(UserReportQueueTest, AReportCarriesItsDimensionsAndFieldsInOrderWithAScreenshot) {
  // The empty summary is replaced by the default, "Report", when the report is queued.
  gm().AddUserReport(eUserReportCategory::ServerException, "", "서버 오류", true);
  // One frame is not enough: the routine lets a frame pass before it hands the report over, and
  // the service then works in its own update.
  t.RunFrames(3);
  ASSERT_EQ(service().sent.size(), 1u);
  const platform::UserReport& report = service().sent[0].report;
  EXPECT_EQ(report.summary, "Report");
  EXPECT_EQ(report.dimensions,
            (Pairs{{"Platform.Version", "[Android]-v" + std::string(kAppVersion)}, {"Category", "ServerException"}}));
  // Before sign-in the nickname is the guest's tracking name.
  EXPECT_EQ(report.fields,
            (Pairs{{"Category", "ServerException"}, {"Nickname", "guest"}, {"Description", "서버 오류"}}));
  ASSERT_EQ(report.screenshots.size(), 1u);
  EXPECT_EQ(report.screenshots[0].width, 1024);
  EXPECT_EQ(report.screenshots[0].height, 1024);
  EXPECT_FALSE(gm().userReportQueue().isSubmitting());
}

TEST_F(UserReportQueueTest, NamedFieldsReplaceTheDescriptionAndNoScreenshotUnlessAsked) {
  auto user = std::make_shared<UserPrefs>();
  user->nickName = "작가";
  gm().CurrentWorld()->SetUser(user);
  gm().AddUserReport(eUserReportCategory::Error, "Ardeo Error", {{"code", "500"}, {"api", "image/make"}}, false);
  gm().AddUserReport(eUserReportCategory::Bug, "empty description", "", false);
  // Twice the frames of a single report, since the second waits for the first to end.
  t.RunFrames(6);
  ASSERT_EQ(service().sent.size(), 2u);
  // "code" was listed first but "api" is expected first, because named fields are sent in key
  // order.
  EXPECT_EQ(service().sent[0].report.fields,
            (Pairs{{"Category", "Error"}, {"Nickname", "작가"}, {"api", "image/make"}, {"code", "500"}}));
  EXPECT_TRUE(service().sent[0].report.screenshots.empty());
  // An empty description adds no Description field at all, not an empty one.
  EXPECT_EQ(service().sent[1].report.fields, (Pairs{{"Category", "Bug"}, {"Nickname", "작가"}}));
}

TEST_F(UserReportQueueTest, ReportsGoOneAtATimeTheNextOnlyAfterTheLastUploadEnded) {
  // Uploads now stay open until ReleaseUploads ends them, with the result it is given.
  service().upload = platform::LocalUserReportService::Upload::Hold;
  gm().AddUserReport(eUserReportCategory::Error, "first", "a", true);
  gm().AddUserReport(eUserReportCategory::Error, "second", "b", true);
  t.RunFrames(5);
  EXPECT_EQ(service().heldUploads(), 1u);
  // The first report has left the queue for its held upload; the one counted here is the second.
  EXPECT_EQ(gm().userReports().size(), 1u);
  EXPECT_TRUE(gm().userReportQueue().isSubmitting());

  // A failed upload is not retried; it only lets the next report go.
  service().ReleaseUploads(false);
  t.RunFrames(5);
  ASSERT_EQ(service().heldUploads(), 1u);
  EXPECT_TRUE(gm().userReports().empty());
  service().ReleaseUploads(true);
  // The sent list records finished uploads whether they succeeded or not, so the failed first one
  // is in it.
  ASSERT_EQ(service().sent.size(), 2u);
  EXPECT_EQ(service().sent[0].report.summary, "first");
  EXPECT_FALSE(service().sent[0].succeeded);
  EXPECT_EQ(service().sent[1].report.summary, "second");
  EXPECT_TRUE(service().sent[1].succeeded);
  EXPECT_EQ(service().screenshotsTaken, 2);
}

TEST_F(UserReportQueueTest, AReportTheServiceCannotMakeIsLoggedAndTheQueueGoesOn) {
  service().failCreate = true;
  gm().AddUserReport(eUserReportCategory::Error, "lost", "a", false);
  t.RunFrames(3);
  EXPECT_TRUE(t.log().ContainsError("SubmitUserReport - report is null!!!!!"));
  service().failCreate = false;
  // This report can only go out if the failure before it cleared the submitting flag.
  gm().AddUserReport(eUserReportCategory::Error, "kept", "b", false);
  t.RunFrames(3);
  ASSERT_EQ(service().sent.size(), 1u);
  EXPECT_EQ(service().sent[0].report.summary, "kept");
}

TEST_F(UserReportQueueTest, HostStartsTheOnlineServicesAndTheReportServiceJournalsWithoutTheDeviceId) {
  auto& online = dynamic_cast<platform::LocalOnlineServices&>(gm().onlineServices());
  EXPECT_EQ(online.environments, std::vector<std::string>{"production"});
  EXPECT_TRUE(service().configured);

  const std::string id = t.device().DeviceUniqueIdentifier();
  gm().AddUserReport(eUserReportCategory::Error, "Error Code:7", "iUser.HasToken:False, identifier:" + id, true);
  t.RunFrames(3);
  std::ifstream in(t.runtime().persistentDataPath() / "user_reports.jsonl");
  std::string line;
  std::vector<nlohmann::json> reports;
  while (std::getline(in, line)) {
    // Checked on every journal line, not just on the reports, so the id may not slip in through
    // another event.
    EXPECT_EQ(line.find(id), std::string::npos) << line;
    auto j = nlohmann::json::parse(line);
    if (j["event"] == "report") reports.push_back(j);
  }
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["summary"], "Error Code:7");
  // The id is replaced inside the caller's own text, and the words around it stay as they were.
  EXPECT_EQ(reports[0]["fields"]["Description"], "iUser.HasToken:False, identifier:<device-id>");
  EXPECT_EQ(reports[0]["screenshots"][0]["width"], 1024);
  EXPECT_EQ(reports[0]["screenshots"][0]["image"], "placeholder");
}

TEST_F(UserReportQueueTest, AnIdleFrameOfTheQueueAllocatesNothing) {
  // Guards the counter: a frame that hands a report over does allocate.
  gm().AddUserReport(eUserReportCategory::Error, "counted", "a", false);
  t.RunFrames(1);
  // After one frame the service still has work to do for the report, so calling Update directly
  // must allocate. A counter that always gave 0 would make the idle check below meaningless.
  EXPECT_GT(AllocationsOf([&] { gm().userReportQueue().Update(); }), 0);
  t.RunFrames(3);
  ASSERT_EQ(service().sent.size(), 1u);
  // Idle again after that report, as before any.
  EXPECT_EQ(AllocationsOf([&] {
              // Many rounds, so that an allocation made only now and then is caught as well.
              for (int i = 0; i < 100; ++i) gm().userReportQueue().Update();
            }),
            0);
}

TEST_F(UserReportQueueTest, QueuedReportsAreLostWhenTheHostStopsItsRoutines) {
  service().upload = platform::LocalUserReportService::Upload::Hold;
  gm().AddUserReport(eUserReportCategory::Error, "first", "a", false);
  gm().AddUserReport(eUserReportCategory::Error, "second", "b", false);
  t.RunFrames(3);
  // The first report is in its held upload and the second still in the queue. The upload can
  // finish after the stop, but no routine is left to take the second, which stays in the deque.
  gm().Stop();
  service().ReleaseUploads(true);
  t.RunFrames(3);
  EXPECT_EQ(service().sent.size(), 1u);
  EXPECT_EQ(gm().userReports().size(), 1u);
}

}  // namespace
