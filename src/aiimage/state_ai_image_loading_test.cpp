/*
 * Runs the waiting screen inside a booted app and checks when it asks, how it takes each kind of
 * answer and where it goes afterwards. Most tests swap in FakeDrawingResults, which stores each
 * request with its time so the test decides when and what to answer. One test leaves the host's
 * own service in place and follows the requests over HTTP. Time moves only as the fixture advances
 * it, so waits of minutes can be checked to fractions of a second.
 */
#include "aiimage/state_ai_image_loading.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aiimage/ai_image_result_state_param.h"
#include "aiimage/state_ai_image_result.h"
#include "aiimage/ui_contents_unit_ai_image.h"
#include "aiimage/ui_page_ai_image_loading.h"
#include "aiimage/ui_page_ai_image_result.h"
#include "app/popups/ui_popup_common_a.h"
#include "content/texts/txt_mgr.h"
#include "home/main/state_main.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/widgets.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"
#include "world/community/postbox/state_world_mailbox.h"

namespace {

using GameState::StateAIimageLoading;
using GameState::StateAIimageResult;
using Answer = IAIimageDrawingResults::Answer;

// The same clock stamps openedAt_ and the requests, so their difference is the wait as the screen
// lived it.
double Now() { return platform::Runtime::Instance().time().time; }

// The service as the waiting screen sees it: requests are kept with the time they went out, and the test answers
// them.
class FakeDrawingResults : public IAIimageDrawingResults {
 public:
  struct Asked {
    int id;
    double at;
    std::function<void(const Answer&)> onResult;
  };
  void RequestDrawingResult(int id, std::function<void(const Answer&)> onResult) override {
    // The callback is kept as long as the fake lives, so a test can answer even after the screen
    // has gone.
    asked.push_back({id, Now(), std::move(onResult)});
  }
  // Needs at least one request; tests call WaitForAsks first.
  void AnswerLast(const Answer& answer) { asked.back().onResult(answer); }
  std::vector<Asked> asked;
};

Answer Waiting() { return {true, "waiting", {}}; }
Answer Done(std::vector<std::string> urls) { return {true, "done", std::move(urls)}; }

class StateAIimageLoadingTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override { Boot(Who::SampleUser, WithPreference("Tutorial", 1)); }

  // Opens the waiting screen for task 42 and records when it opened.
  StateAIimageLoading* OpenLoading(int waiting_count, bool isFreePrompt = false) {
    auto param = std::make_shared<AIimageLoadingStateParam>();
    param->task_id = 42;
    param->waiting_count = waiting_count;
    param->isFreePrompt = isFreePrompt;
    // Taken before opening, because the first wait starts when the page shows and not when its
    // slide-in ends.
    openedAt_ = Now();
    if (!Open("StateAIimageLoading", param)) return nullptr;
    auto* state = Current<StateAIimageLoading>();
    // OnLoad has already put the host's service in place by now. Replacing it is still in time,
    // because the first request is at least 20 s away.
    if (state) state->SetDrawingResults(&service_);
    return state;
  }
  // Runs until the service has been asked `count` times in all; false with the test failed otherwise.
  bool WaitForAsks(size_t count, double maxSeconds) {
    // Counts all requests kept so far, so a test with several cases clears the list between them.
    return RunUntil([&] { return service_.asked.size() >= count; }, "a result request", maxSeconds);
  }
  UI::UI_Popup_Common_A* ShownCommonPopup() {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    // A popup that is loaded may still be hidden, and only one on screen counts as shown.
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }

  FakeDrawingResults service_;
  double openedAt_ = 0;
};

// The estimate is 20 s for a preset and 180 s for a free prompt, times the tasks ahead plus one.
// Five ahead on a preset give 6 * 20 = 120 s, two minutes; 479 ahead on a free prompt give 480 *
// 180 = 86,400 s, exactly one day. Anything below a minute reads as one minute.
TEST_F(StateAIimageLoadingTest, EstimateShowsTheWaitByItsLargestParts) {
  struct Case {
    int waiting_count;
    bool isFreePrompt;
    std::string expected;
  } cases[] = {
      {0, false, TxtMgr::Get("Time_1_M")},              // 20 s
      {5, false, TxtMgr::Get("Time_M", 2)},             // 120 s
      {2, true, TxtMgr::Get("Time_M", 9)},              // 540 s
      {19, true, TxtMgr::Get("Time_H_M", 1, 0)},        // one hour exactly
      {479, true, TxtMgr::Get("Time_D_H_M", 1, 0, 0)},  // one day exactly
      // A count out of range reads as the nearest bound: 180 × 10,001 s is 20 days 20 hours 3 minutes.
      {2000000000, true, TxtMgr::Get("Time_D_H_M", 20, 20, 3)},
      {-7, true, TxtMgr::Get("Time_M", 3)},
  };
  for (const Case& c : cases) {
    const int seconds = UI::UI_Page_AIimage_Loading::EstimateSeconds(c.waiting_count, c.isFreePrompt);
    EXPECT_EQ(UI::UI_Page_AIimage_Loading::WaitText(seconds), c.expected)
        << c.waiting_count << (c.isFreePrompt ? " free" : " preset");
  }
}

TEST_F(StateAIimageLoadingTest, PageShowsTheEstimateAndItsGuides) {
  StateAIimageLoading* state = OpenLoading(2, true);
  ASSERT_NE(state, nullptr);
  ASSERT_NE(state->uiLoading, nullptr);
  EXPECT_EQ(state->uiLoading->txtWaitTitle->text, TxtMgr::Get("Waiting_Time"));
  // Two tasks ahead on a free prompt: 3 * 180 = 540 s, nine minutes.
  EXPECT_EQ(state->uiLoading->txtWaitValue->text, TxtMgr::Get("Time_M", 9));
  EXPECT_EQ(state->uiLoading->txtGuide_1->text, TxtMgr::Get("Aiimage_Loading_Guide_1"));
  EXPECT_NE(FindText(TxtMgr::Get("Aiimage_Loading_Guide_3")), nullptr);
  // The sample strip moves left at its speed; the first sample, once wholly out, goes to the far right.
  UI::UI_Page_AIimage_Loading& page = *state->uiLoading;
  const float width = page.rtfSamples[0]->sizeDelta.x;
  const float x0 = page.rtfSamples[0]->anchoredPosition.x;
  AdvanceSeconds(2);
  const float x1 = page.rtfSamples[0]->anchoredPosition.x;
  // The tolerance is the distance covered in a tenth of a second, which leaves room for frame
  // steps.
  EXPECT_NEAR(x1, x0 - 2 * page.speed, page.speed * 0.1);
  // Just long enough for the sample to reach -width, plus 0.05 s to carry it past that point and
  // make it wrap.
  AdvanceSeconds((x1 + width) / page.speed + 0.05);
  EXPECT_NEAR(page.rtfSamples[0]->anchoredPosition.x, 2 * width, page.speed * 0.1);
  EXPECT_EQ(page.sampleIndex, 1);
}

TEST_F(StateAIimageLoadingTest, FirstRequestWaitsForTheTasksAheadThenEvery30SecondsAfterAnAnswer) {
  struct Case {
    int waiting_count;
    bool isFreePrompt;
    // Worked out as 20 s for each task ahead plus 20. The free prompt lengthens the estimate on
    // the page but not this wait: two ahead give 60 s. A negative count waits like zero.
    double firstWait;
  } cases[] = {{0, false, 20}, {2, true, 60}, {-3, false, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.waiting_count);
    service_.asked.clear();
    ASSERT_NE(OpenLoading(c.waiting_count, c.isFreePrompt), nullptr);
    ASSERT_TRUE(WaitForAsks(1, c.firstWait + 5));
    EXPECT_EQ(service_.asked[0].id, 42);
    EXPECT_NEAR(service_.asked[0].at - openedAt_, c.firstWait, 0.1);
    // The answer is held back 10 s so the two schedules differ: counted from the request, the next
    // one would come 20 s after the answer instead of 30.
    AdvanceSeconds(10);
    const double answeredAt = Now();
    service_.AnswerLast(Waiting());
    ASSERT_TRUE(WaitForAsks(2, 35));
    EXPECT_NEAR(service_.asked[1].at - answeredAt, 30, 0.5);
    // One request out at a time: none follows while the second is unanswered.
    AdvanceSeconds(90);
    EXPECT_EQ(service_.asked.size(), 2u);
    // Goes back to the main screen so that the next case opens a fresh waiting screen.
    gm().PopAllStateAsync(std::make_shared<LoadStateParam>(), nullptr);
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// Two billion tasks at 20 s each would not fit a 32-bit int. Bounded at 10,000 tasks, the wait is
// 200,020 s, so after two minutes nothing has been asked.
TEST_F(StateAIimageLoadingTest, HugeQueueDoesNotOverflowTheFirstWait) {
  StateAIimageLoading* state = OpenLoading(2000000000, true);
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(state->uiLoading->txtWaitValue->text, TxtMgr::Get("Time_D_H_M", 20, 20, 3));
  AdvanceSeconds(120);
  EXPECT_TRUE(service_.asked.empty());
  // Tells a poll that is still waiting from one that has ended, which would have asked nothing
  // either.
  EXPECT_TRUE(state->IsPolling());
}

TEST_F(StateAIimageLoadingTest, DoneWithPicturesOpensTheResult) {
  ASSERT_NE(OpenLoading(0, true), nullptr);
  ASSERT_TRUE(WaitForAsks(1, 25));
  service_.AnswerLast(Done({"http://img.test/a.png", "http://img.test/b.png"}));
  ASSERT_TRUE(WaitForState("StateAIimageResult"));
  UI::UI_Page_AIimage_Result* page = Current<StateAIimageResult>()->uiResult();
  ASSERT_NE(page, nullptr);
  // The answer carries no id; 42 comes from the parameters the waiting screen was opened with.
  EXPECT_EQ(page->TaskId(), 42);
  EXPECT_EQ(page->units[0]->URL(), "http://img.test/a.png");
  EXPECT_EQ(page->units[1]->URL(), "http://img.test/b.png");
}

TEST_F(StateAIimageLoadingTest, TryAgainReturnsToItsResultWithTheNewPictures) {
  auto first = std::make_shared<AIimageResultStateParam>();
  first->task_id = 7;
  first->image_urls = {"http://img.test/old.png"};
  ASSERT_TRUE(Open("StateAIimageResult", first));
  StateAIimageResult* result = Current<StateAIimageResult>();
  ASSERT_NE(result, nullptr);
  ASSERT_TRUE(WaitForQuietWire("the result's settings"));
  ASSERT_NE(OpenLoading(0), nullptr);
  ASSERT_TRUE(WaitForAsks(1, 25));
  service_.AnswerLast(Done({"http://img.test/new.png"}));
  // Compares pointers, so a new result screen would not pass. Waiting for the change to finish
  // keeps the page checks below from running in the middle of the transition.
  ASSERT_TRUE(RunUntil([&] { return Current<StateAIimageResult>() == result && !gm().IsChanging(); },
                       "the same result screen again"));
  ASSERT_NE(result->uiResult(), nullptr);
  // The page opened with task 7 must now belong to task 42, whose pictures it shows.
  EXPECT_EQ(result->uiResult()->TaskId(), 42);
  EXPECT_EQ(result->uiResult()->units[0]->URL(), "http://img.test/new.png");
  EXPECT_TRUE(result->uiResult()->gameObject().activeInHierarchy());
  EXPECT_EQ(gm().FindState<StateAIimageLoading>(true), nullptr);
}

// The screen asks the host's own service client: the stand-in queues the task on its clock and the result opens
// once it is drawn.
TEST_F(StateAIimageLoadingTest, WithoutAStandInItAsksTheServiceOverHttp) {
  // Must be set before the order is sent, since it shapes the next task. The 100 s run on the
  // service's own clock, which only Advance moves.
  backend::ArdeoStandIn::TaskPlan plan;
  plan.queue = 1;
  plan.secondsToDone = 100;
  plan.pictures = 2;
  host().ardeo().SetNextTasks(plan);
  ArdeoAI::Drawing_Req order;
  order.style = "애니메이션";
  order.gender = "여성";
  int id = 0;
  world().RequestDrawing(order, [&id](eResultCode code, const std::optional<ArdeoAI::Drawing_Ack>& ack) {
    if (code == eResultCode::SUCCESS && ack) id = ack->id;
  });
  // id stays 0 until a successful reply, so a non-zero id means that the order was accepted.
  ASSERT_TRUE(RunUntil([&] { return id != 0; }, "the order"));
  auto param = std::make_shared<AIimageLoadingStateParam>();
  param->task_id = id;
  param->waiting_count = 1;
  ASSERT_TRUE(Open("StateAIimageLoading", param));
  // Drops the order's own request, so the counts below cover result requests only.
  host().ardeo().ClearRequests();
  // Asked at 40 s: still waiting on the service's clock.
  AdvanceSeconds(41);
  ASSERT_TRUE(RunUntil([&] { return host().ardeo().Requests().size() == 1; }, "the first result request"));
  EXPECT_EQ(host().ardeo().Requests()[0].path, "/drawing/" + std::to_string(id));
  host().ardeo().Advance(100);
  // The first answer was still "waiting", so the second request follows 30 s later; 40 s leave
  // room for it and for the change of screen.
  ASSERT_TRUE(RunUntil([&] { return CurrentStateName() == "StateAIimageResult"; }, "the result", 40));
  ASSERT_NE(Current<StateAIimageResult>()->uiResult(), nullptr);
  EXPECT_EQ(Current<StateAIimageResult>()->uiResult()->TaskId(), id);
  EXPECT_EQ(host().ardeo().Requests().size(), 2u);
}

TEST_F(StateAIimageLoadingTest, TerminalAnswerSaysSoOnceAndEndsPolling) {
  // A failure status, "done" without pictures and an empty status: all three end the task.
  const Answer terminal[] = {{true, "failed", {}}, {true, "done", {}}, {true, "", {}}};
  for (const Answer& answer : terminal) {
    SCOPED_TRACE("status '" + answer.status + "'");
    service_.asked.clear();
    StateAIimageLoading* state = OpenLoading(0);
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(WaitForAsks(1, 25));
    service_.AnswerLast(answer);
    host().RunFrames(2);
    UI::UI_Popup_Common_A* popup = ShownCommonPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Title()->text, TxtMgr::Get("Ardeo_Data_Error"));
    ASSERT_EQ(host().Tap(&popup->btnConfirm->gameObject()), platform::TapResult::Clicked);
    // Longer than three polling intervals, so a loop still running would have asked again and a
    // repeated popup would have shown.
    AdvanceSeconds(100);
    EXPECT_EQ(service_.asked.size(), 1u);
    EXPECT_FALSE(state->IsPolling());
    EXPECT_EQ(ShownCommonPopup(), nullptr);
    // The failure leaves the waiting screen open; the user has to close it.
    EXPECT_EQ(Current<StateAIimageLoading>(), state);
    gm().PopAllStateAsync(std::make_shared<LoadStateParam>(), nullptr);
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

TEST_F(StateAIimageLoadingTest, FailedExchangeKeepsPolling) {
  ASSERT_NE(OpenLoading(0), nullptr);
  ASSERT_TRUE(WaitForAsks(1, 25));
  // A default Answer is not marked as received, as after a failed exchange. The screen shows no
  // popup of its own, and the next request keeps to the 30 s.
  service_.AnswerLast(Answer{});
  EXPECT_TRUE(WaitForAsks(2, 35));
  EXPECT_EQ(ShownCommonPopup(), nullptr);
}

TEST_F(StateAIimageLoadingTest, BackKeyClosesAsTheCloseButtonDoes) {
  ASSERT_NE(OpenLoading(0), nullptr);
  host().PressBack();
  ASSERT_TRUE(WaitForState("StateMain"));
  ASSERT_TRUE(Settle());
  // Past the first wait of 20 s, so a poll that survived the closing would have asked by now.
  AdvanceSeconds(30);
  EXPECT_TRUE(service_.asked.empty());
}

TEST_F(StateAIimageLoadingTest, CloseMidRequestGoesHomeAndTheLateAnswerDoesNothing) {
  StateAIimageLoading* state = OpenLoading(0);
  ASSERT_NE(state, nullptr);
  ASSERT_TRUE(WaitForAsks(1, 25));
  ASSERT_EQ(host().Tap(&state->uiLoading->btnClose->gameObject()), platform::TapResult::Clicked);
  ASSERT_TRUE(WaitForState("StateMain"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(gm().FindState<StateAIimageLoading>(true), nullptr);
  // The service's answer still reaches the callback it was handed; it must not act on a screen that is gone.
  service_.AnswerLast(Done({"http://img.test/late.png"}));
  // Longer than the 30 s between requests, so a poll left running would show up as a second one.
  AdvanceSeconds(40);
  EXPECT_EQ(CurrentStateName(), "StateMain");
  EXPECT_EQ(service_.asked.size(), 1u);
}

TEST_F(StateAIimageLoadingTest, CloseReturnsToTheMailboxWhenOneIsBelow) {
  // Opened first so that it lies below the waiting screen, where Close looks for it before falling
  // back to the main screen.
  ASSERT_TRUE(Open("StateWorldMailbox"));
  ASSERT_TRUE(WaitForQuietWire("the postbox"));
  StateAIimageLoading* state = OpenLoading(0);
  ASSERT_NE(state, nullptr);
  ASSERT_EQ(host().Tap(&state->uiLoading->btnClose->gameObject()), platform::TapResult::Clicked);
  ASSERT_TRUE(WaitForState("StateWorldMailbox"));
  ASSERT_TRUE(Settle());
  AdvanceSeconds(30);
  EXPECT_TRUE(service_.asked.empty());
}

TEST_F(StateAIimageLoadingTest, NoRequestWhileAnotherScreenIsCurrent) {
  ASSERT_NE(OpenLoading(0), nullptr);
  // Covers the waiting screen before its first 20 s are over, so the check made just before the
  // first request has to stop it.
  ASSERT_TRUE(Open("StateAIimageResult", std::make_shared<AIimageResultStateParam>()));
  AdvanceSeconds(60);
  EXPECT_TRUE(service_.asked.empty());
}

}  // namespace
