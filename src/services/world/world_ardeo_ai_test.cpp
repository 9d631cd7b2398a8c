#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/popups/ui_popup_common_a.h"
#include "content/texts/txt_mgr.h"
#include "net/ardeo_ai_transport.h"
#include "net/pelko_network.h"
#include "platform/device/analytics.h"
#include "platform/tables/table_writer.h"
#include "services/agents/firebase_agent.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using backend::ArdeoStandIn;
using Fault = ArdeoStandIn::RouteFault;

// What one handler call brought.
template <class Ack>
struct Answer {
  int calls = 0;
  // No test here expects VALIDATION_ERROR, so an untouched Answer cannot pass for a success or for
  // an expected failure.
  eResultCode code = eResultCode::VALIDATION_ERROR;
  std::optional<Ack> ack;
  // The callback captures this, so the Answer must neither move nor go out of scope while its
  // exchange can still call back. A second call raises calls to 2 and overwrites code and ack.
  IWorldArdeoAI::Handler<Ack> Handler() {
    return [this](eResultCode c, const std::optional<Ack>& a) {
      ++calls;
      code = c;
      ack = a;
    };
  }
};

// Two template keys with two multipliers. The 422 case below drops the last multiplier, which
// leaves two keys against one. lang is not set here, yet the expected JSON carries it.
ArdeoAI::Drawing_Req PresetOrder() {
  ArdeoAI::Drawing_Req order;
  order.style = "애니메이션";
  order.gender = "여성";
  order.template_keys = {"긴 생머리", "눈동자색-파랑"};
  order.template_multipliers = {2, 0.5};
  return order;
}

ArdeoAI::DrawingFeeePrompt_Req PromptOrder(std::string prompt) {
  ArdeoAI::DrawingFeeePrompt_Req order;
  order.style = "실사";
  order.prompt = std::move(prompt);
  order.rating = "safe";
  return order;
}

// Builds a fault without planting it; SetFault does that. The defaults let Junk, Cut and Stall be
// asked for by kind alone, while Delay has to spell out status and body to reach delaySeconds, the
// last argument.
Fault FaultOf(Fault::Kind kind, int status = 500, std::string body = {}, double delaySeconds = 0) {
  Fault fault;
  fault.kind = kind;
  fault.status = status;
  fault.body = std::move(body);
  fault.delaySeconds = delaySeconds;
  return fault;
}

class ArdeoAIClientTest : public testhost::FeatureFixture {
 public:
  // Public, because the arrange lambdas in the failures test reach these through an
  // ArdeoAIClientTest reference, and C++ refuses a derived test access to protected members
  // through its base type.
  World& client() { return world(); }
  ArdeoStandIn& service() { return host().ardeo(); }

 protected:
  void SetUp() override {
    Start(Who::Guest);
    FirebaseAgent::Instance().analytics().SetAnalyticsCollectionEnabled(true);
  }

  template <class Ack>
  bool AwaitAnswer(const Answer<Ack>& answer, const std::string& what) {
    // Returns on the first call, so it cannot notice a second one; a test that cares has to run
    // more frames and compare calls with 1.
    return RunUntil([&] { return answer.calls > 0; }, what);
  }
  // The shown popup's title; empty without one.
  std::string PopupTitle() {
    // A hidden popup can still be loaded, so the active check is what makes the title empty after
    // ClosePopup.
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    return popup && popup->gameObject().activeInHierarchy() ? popup->Title()->text : std::string();
  }
  void ClosePopup() { gm().HideUIByTypeName(UI::UI_Popup_Common_A::kTypeName); }
  std::string NetworkError(const char* kind) { return TxtMgr::Get("Network_Error") + "[" + kind + "]"; }
  // Lists the api parameter of every recorded event of that name, in recorded order. An event
  // without one contributes "-", so the list's size is still the number of events.
  std::vector<std::string> Events(const std::string& name) {
    std::vector<std::string> apis;
    auto& analytics = dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics());
    for (const auto& e : analytics.events)
      if (e.name == name) {
        std::string api = "-";
        for (const auto& p : e.parameters)
          if (p.name == "api") api = std::get<std::string>(p.value);
        apis.push_back(api);
      }
    return apis;
  }
};

TEST_F(ArdeoAIClientTest, AnOrderIsQueuedOnTheServiceAndItsResultArrivesWhenDone) {
  // The plan has to be in place before the order, since it shapes the next task: queue 3 comes
  // back as waiting_count 3, and secondsToDone 20 is matched by Advance(20) below.
  ArdeoStandIn::TaskPlan plan;
  plan.queue = 3;
  plan.secondsToDone = 20;
  service().SetNextTasks(plan);
  Answer<ArdeoAI::Drawing_Ack> ordered;
  world().RequestDrawing(PresetOrder(), ordered.Handler());
  ASSERT_TRUE(AwaitAnswer(ordered, "the order's answer"));
  ASSERT_EQ(ordered.code, eResultCode::SUCCESS);
  ASSERT_TRUE(ordered.ack);
  EXPECT_EQ(ordered.ack->id, service().LastTaskId());

  Answer<ArdeoAI::DrawingResult_Ack> waiting;
  world().RequestDrawingResult(ordered.ack->id, waiting.Handler());
  ASSERT_TRUE(AwaitAnswer(waiting, "the first result"));
  ASSERT_EQ(waiting.code, eResultCode::SUCCESS);
  EXPECT_EQ(waiting.ack->status, "waiting");
  EXPECT_EQ(waiting.ack->waiting_count, 3);
  EXPECT_TRUE(waiting.ack->image_urls.empty());

  service().Advance(20);
  Answer<ArdeoAI::DrawingResult_Ack> done;
  world().RequestDrawingResult(ordered.ack->id, done.Handler());
  ASSERT_TRUE(AwaitAnswer(done, "the finished result"));
  EXPECT_EQ(done.ack->status, "done");
  EXPECT_EQ(done.ack->waiting_count, 0);
  EXPECT_EQ(done.ack->image_urls.size(), 4u);
  EXPECT_EQ(PopupTitle(), "");
  EXPECT_EQ(ordered.calls + waiting.calls + done.calls, 3);
}

TEST_F(ArdeoAIClientTest, RequestsCarryTheBareKeyAndTheOrderAsJson) {
  Answer<ArdeoAI::Drawing_Ack> preset, prompt;
  Answer<ArdeoAI::Upscaling_Ack> upscale;
  // Each exchange is awaited before the next is sent, which fixes the order of the received
  // requests that the table below is compared with by index.
  world().RequestDrawing(PresetOrder(), preset.Handler());
  ASSERT_TRUE(AwaitAnswer(preset, "the preset order"));
  world().RequestDrawing(PromptOrder("노을 진 바닷가의 \"소녀\""), prompt.Handler());
  ASSERT_TRUE(AwaitAnswer(prompt, "the prompt order"));
  ArdeoAI::Upscaling_Req up;
  up.image_url = "http://127.0.0.1/images/1/1.png";
  world().RequestUpscaling(up, upscale.Handler());
  ASSERT_TRUE(AwaitAnswer(upscale, "the upscaling order"));
  Answer<ArdeoAI::DrawingResult_Ack> result;
  world().RequestDrawingResult(42, result.Handler());
  ASSERT_TRUE(AwaitAnswer(result, "the result of task 42"));
  Answer<ArdeoAI::UpscalingResult_Ack> upscaled;
  world().RequestUpscalingResult(upscale.ack->id, upscaled.Handler());
  ASSERT_TRUE(AwaitAnswer(upscaled, "the upscaling result"));
  EXPECT_EQ(upscaled.code, eResultCode::SUCCESS);
  EXPECT_EQ(upscaled.ack->status, "waiting");

  struct Sent {
    const char* method;
    const char* path;
    const char* body;
  } expected[] = {
      {"POST", "/drawing",
       R"({"style":"애니메이션","gender":"여성","template_keys":["긴 생머리","눈동자색-파랑"],)"
       R"("template_multipliers":[2.0,0.5],"lang":"ko"})"},
      {"POST", "/prompt-drawing",
       R"({"style":"실사","prompt":"노을 진 바닷가의 \"소녀\"","rating":"safe","lang":"ko"})"},
      {"POST", "/upscaling", R"({"image_url":"http://127.0.0.1/images/1/1.png"})"},
      {"GET", "/drawing/42", ""},
      {"GET", "", ""},
  };
  // The id is known only at run time, so the fifth row is filled in here. The row keeps a bare
  // pointer, so the string must stay unchanged and alive until the loop is over.
  const std::string upscalingPath = "/upscaling/" + std::to_string(upscale.ack->id);
  expected[4].path = upscalingPath.c_str();
  const std::vector<ArdeoStandIn::Received> got = service().Requests();
  ASSERT_EQ(got.size(), std::size(expected));
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(expected[i].path);
    EXPECT_EQ(got[i].method, expected[i].method);
    EXPECT_EQ(got[i].path, expected[i].path);
    EXPECT_EQ(got[i].authorization, testhost::TestHost::kTestArdeoKey);
    EXPECT_EQ(got[i].contentType, "application/json");
    EXPECT_EQ(got[i].body, expected[i].body);
  }
  // Task 42 was never ordered: the service says so, and the client calls it a failed exchange.
  EXPECT_EQ(result.code, eResultCode::REQUEST_ERROR);
  EXPECT_EQ(Events("fm_ardeo_api"), (std::vector<std::string>{"drawing", "prompt-drawing", "upscaling", "drawing/42",
                                                              upscalingPath.substr(1)}));
  EXPECT_EQ(Events("fm_upscaling").size(), 3u);  // every POST, the drawing orders too
}

// Runs one order per row and checks the code, the single call, the missing ack and the popup
// title. The order of the rows matters: the traced lines are compared in sequence at the end, and
// the last row stops the service.
TEST_F(ArdeoAIClientTest, FailuresReachTheHandlerOnceWithTheirPopup) {
  struct Case {
    const char* name;
    std::function<void(ArdeoAIClientTest&)> arrange;
    eResultCode code;
    std::string popup;
  } cases[] = {
      {"422 from the service's own check", [](ArdeoAIClientTest&) {}, eResultCode::REQUEST_ERROR, "ProtocolError"},
      {"500", [](ArdeoAIClientTest& t) { t.service().SetFault("POST /drawing", FaultOf(Fault::Status, 500, "{}")); },
       eResultCode::REQUEST_ERROR, "ProtocolError"},
      {"200 junk", [](ArdeoAIClientTest& t) { t.service().SetFault("POST /drawing", FaultOf(Fault::Junk)); },
       eResultCode::UNKNOWN_ERROR, "Ardeo_Data_Error"},
      {"cut body", [](ArdeoAIClientTest& t) { t.service().SetFault("POST /drawing", FaultOf(Fault::Cut)); },
       eResultCode::REQUEST_ERROR, "DataProcessingError"},
      {"refused port",
       [](ArdeoAIClientTest& t) {
         // The address is read before Stop and put back as the client's address, so the client
         // keeps calling a port where nothing listens any more.
         const std::string base = t.service().baseUrl();
         t.service().Stop();
         t.client().ardeoAIUrl = base;
       },
       eResultCode::REQUEST_ERROR, "ConnectionError"},
  };
  // OnFinished is static and would outlive the test, so the subscription is tied to this local
  // owner's lifetime.
  struct Listener : platform::Owner {
  } listener;
  std::vector<std::string> traced;
  ArdeoAITransport::OnFinished().Subscribe(listener.lifetime(),
                                           [&](const ArdeoAITransport::Finished& f) { traced.push_back(f.Line()); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange(*this);
    ArdeoAI::Drawing_Req order = PresetOrder();
    // Two keys against one multiplier make the service itself refuse the order; no fault is
    // planted for this row.
    if (std::string(c.name).starts_with("422")) order.template_multipliers.pop_back();
    Answer<ArdeoAI::Drawing_Ack> answer;
    world().RequestDrawing(order, answer.Handler());
    ASSERT_TRUE(AwaitAnswer(answer, "the handler"));
    // Three more frames give an unwanted second call the time to show.
    host().RunFrames(3);
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.code, c.code);
    EXPECT_FALSE(answer.ack);
    EXPECT_EQ(PopupTitle(),
              c.popup == "Ardeo_Data_Error" ? TxtMgr::Get("Ardeo_Data_Error") : NetworkError(c.popup.c_str()));
    ClosePopup();
    service().ClearFaults();
  }
  // An answered exchange is traced with its HTTP status, 200 even for junk, and one without a
  // complete answer with its failure kind.
  EXPECT_EQ(traced,
            (std::vector<std::string>{"ardeo POST drawing 422", "ardeo POST drawing 500", "ardeo POST drawing 200",
                                      "ardeo POST drawing DataProcessingError", "ardeo POST drawing ConnectionError"}));
}

TEST_F(ArdeoAIClientTest, AReadableAnswerWithoutAStatusIsStillASuccess) {
  // The count is sent as the string "2" and status is left out: the number is still read as 2 and
  // the status stays empty, without a popup.
  service().SetFault("GET /drawing/3", FaultOf(Fault::Status, 200, R"({"waiting_count":"2"})"));
  Answer<ArdeoAI::DrawingResult_Ack> answer;
  client().RequestDrawingResult(3, answer.Handler());
  ASSERT_TRUE(AwaitAnswer(answer, "the answer"));
  ASSERT_EQ(answer.code, eResultCode::SUCCESS);
  EXPECT_EQ(answer.ack->status, "");  // the callers take it for a failed task
  EXPECT_EQ(answer.ack->waiting_count, 2);
  EXPECT_EQ(PopupTitle(), "");
}

TEST_F(ArdeoAIClientTest, UnreadableAnswerIsReportedOnTheLiveTargetOnly) {
  for (auto target : {PelkoNetwork::Transaction::eTarget::QA, PelkoNetwork::Transaction::eTarget::Live}) {
    // Set before the request, since the target decides whether an unreadable answer is also filed
    // as a user report.
    PelkoNetwork::Transaction::TARGE = target;
    service().SetFault("GET /drawing/*", FaultOf(Fault::Junk));
    const size_t before = gm().userReports().size();
    Answer<ArdeoAI::DrawingResult_Ack> answer;
    world().RequestDrawingResult(1, answer.Handler());
    ASSERT_TRUE(AwaitAnswer(answer, "the handler"));
    EXPECT_EQ(answer.code, eResultCode::UNKNOWN_ERROR);
    const size_t after = gm().userReports().size();
    if (target == PelkoNetwork::Transaction::eTarget::Live) {
      ASSERT_EQ(after, before + 1);
      EXPECT_EQ(gm().userReports().back().summary, "Ardeo Error");
      EXPECT_EQ(gm().userReports().back().description.find("서비스"), std::string::npos) << "the body was reported";
    } else {
      EXPECT_EQ(after, before);
    }
    ClosePopup();
  }
}

TEST_F(ArdeoAIClientTest, AStalledExchangeEndsAsAConnectionFailureAtItsTimeOut) {
  // Checked before TimeOut is changed below, as it shows the default of 60 seconds.
  EXPECT_EQ(ArdeoAITransport::Build("http://a", "k", "drawing/1", std::nullopt).timeoutSeconds, 60);
  // One second instead of 60 keeps the wait short; the stalled request then ends like a refused
  // port, with REQUEST_ERROR and ConnectionError.
  ArdeoAITransport::TimeOut = 1;
  service().SetFault("GET /drawing/7", FaultOf(Fault::Stall));
  Answer<ArdeoAI::DrawingResult_Ack> answer;
  world().RequestDrawingResult(7, answer.Handler());
  ASSERT_TRUE(host().WaitFor([&] { return answer.calls > 0; }));
  EXPECT_EQ(answer.code, eResultCode::REQUEST_ERROR);
  EXPECT_EQ(PopupTitle(), NetworkError("ConnectionError"));
  service().ReleaseStalled();
}

TEST_F(ArdeoAIClientTest, ABlankKeyKeepsOrdersInButResultsGoOut) {
  world().ardeoAIKey = "  ";
  Answer<ArdeoAI::Drawing_Ack> order;
  world().RequestDrawing(PromptOrder("고양이"), order.Handler());
  // The refusal needs no network traffic, yet it is delivered on a later frame, so the handler
  // does not run inside RequestDrawing.
  EXPECT_EQ(order.calls, 0) << "the handler came before the next frame";
  host().RunFrames(2);
  EXPECT_EQ(order.calls, 1);
  EXPECT_EQ(order.code, eResultCode::REQUEST_ERROR);
  EXPECT_EQ(PopupTitle(), NetworkError("ConnectionError"));
  EXPECT_TRUE(host().log().ContainsError("ArdeoAI Url is invalid!"));
  EXPECT_TRUE(service().Requests().empty());
  EXPECT_TRUE(Events("fm_ardeo_api").empty());
  ClosePopup();

  // A result needs only the address; the service refuses the blank key.
  Answer<ArdeoAI::DrawingResult_Ack> result;
  world().RequestDrawingResult(1, result.Handler());
  ASSERT_TRUE(AwaitAnswer(result, "the result"));
  ASSERT_EQ(service().Requests().size(), 1u);
  EXPECT_NE(service().Requests()[0].authorization, testhost::TestHost::kTestArdeoKey);
  EXPECT_EQ(result.code, eResultCode::REQUEST_ERROR);
  EXPECT_EQ(PopupTitle(), NetworkError("ProtocolError"));
  ClosePopup();

  // Without an address a result query is stopped as well: the code is a failure and the request
  // count stays at 1.
  world().ardeoAIUrl = "";
  Answer<ArdeoAI::DrawingResult_Ack> noAddress;
  world().RequestDrawingResult(1, noAddress.Handler());
  host().RunFrames(2);
  EXPECT_EQ(noAddress.code, eResultCode::REQUEST_ERROR);
  EXPECT_EQ(service().Requests().size(), 1u);
}

TEST_F(ArdeoAIClientTest, TwoExchangesInFlightEachAnswerTheirOwnCaller) {
  Answer<ArdeoAI::Drawing_Ack> a, b;
  world().RequestDrawing(PresetOrder(), a.Handler());
  world().RequestDrawing(PresetOrder(), b.Handler());
  ASSERT_TRUE(RunUntil([&] { return a.calls && b.calls; }, "both orders"));
  // Holds back the answer for a alone by 0.3 seconds, so b's answer overtakes it although a was
  // asked first. Status 0 and the empty body just fill the places before the delay.
  service().SetFault("GET /drawing/" + std::to_string(a.ack->id), FaultOf(Fault::Delay, 0, "", 0.3));
  Answer<ArdeoAI::DrawingResult_Ack> first, second;
  std::vector<int> order;
  world().RequestDrawingResult(a.ack->id, [&](eResultCode c, const std::optional<ArdeoAI::DrawingResult_Ack>& r) {
    order.push_back(1);
    first.Handler()(c, r);
  });
  world().RequestDrawingResult(b.ack->id, [&](eResultCode c, const std::optional<ArdeoAI::DrawingResult_Ack>& r) {
    order.push_back(2);
    second.Handler()(c, r);
  });
  ASSERT_TRUE(RunUntil([&] { return first.calls && second.calls; }, "both results"));
  EXPECT_NE(a.ack->id, b.ack->id);
  EXPECT_EQ(order, (std::vector<int>{2, 1}));  // the slower answer comes last
  EXPECT_EQ(first.code, eResultCode::SUCCESS);
  EXPECT_EQ(second.code, eResultCode::SUCCESS);
}

TEST_F(ArdeoAIClientTest, ACallerThatIsGoneHearsNothing) {
  struct Caller : platform::Owner {};
  auto caller = std::make_unique<Caller>();
  Answer<ArdeoAI::DrawingResult_Ack> answer;
  {
    // The request takes the ambient owner at the moment of the call, so the scope may close before
    // the answer; what counts is that caller is gone by then.
    platform::AmbientOwner::Scope scope(caller->Ref());
    world().RequestDrawingResult(1, answer.Handler());
  }
  caller.reset();
  // Proves the request did go out, so that silence later means a dropped answer, not an unsent
  // query.
  ASSERT_TRUE(RunUntil([&] { return service().Requests().size() == 1; }, "the request"));
  EXPECT_TRUE(WaitForQuietWire("the answer"));
  host().RunFrames(2);
  EXPECT_EQ(answer.calls, 0);
}

TEST_F(ArdeoAIClientTest, TheTextTableMayNameTheAddressAndKeyPerTarget) {
  using T = eServerTarget;
  // Live and PC read the plain entry names. For QA the dev flag chooses: with it the _Dev entry,
  // without it the _QA entry, which Local reads here too.
  struct Case {
    T target;
    bool dev;
    const char* url;
  } keys[] = {
      {T::Live, false, "ArdeoAI_Url"},  {T::PC, true, "ArdeoAI_Url"},        {T::QA, true, "ArdeoAI_Url_Dev"},
      {T::QA, false, "ArdeoAI_Url_QA"}, {T::Local, false, "ArdeoAI_Url_QA"}, {T::Dev, true, "ArdeoAI_Url_Dev"},
  };
  for (const Case& c : keys) {
    World::ArdeoAIKeys k = World::ArdeoAIKeysFor(c.target, c.dev);
    EXPECT_STREQ(k.url, c.url);
    // "ArdeoAI_" is 8 characters long, so replacing 3 from index 8 turns ArdeoAI_Url_QA into
    // ArdeoAI_Key_QA.
    EXPECT_EQ(std::string(k.key), std::string(c.url).replace(8, 3, "Key"));
  }

  // Without entries the settings stay; an entry overrides its one setting.
  const std::string address = world().ardeoAIUrl;
  PelkoNetwork::Transaction::TARGE = T::QA;
  world().InitArdeoAI();
  EXPECT_EQ(world().ardeoAIUrl, address);
  EXPECT_EQ(world().ardeoAIKey, testhost::TestHost::kTestArdeoKey);
  // Only the key has an entry, so the second InitArdeoAI must change the key and leave the address
  // alone.
  ASSERT_TRUE(TxtMgr::AddFromBytes("ardeo-test", TableWriter::TextTable({{"ArdeoAI_Key_QA", "QaKey01234"}})));
  world().InitArdeoAI();
  EXPECT_EQ(world().ardeoAIUrl, address);
  EXPECT_EQ(world().ardeoAIKey, "QaKey01234");
  Answer<ArdeoAI::Drawing_Ack> refused;
  world().RequestDrawing(PresetOrder(), refused.Handler());
  ASSERT_TRUE(AwaitAnswer(refused, "the order with the table's key"));
  EXPECT_EQ(service().Requests().back().authorization, "QaKey01234");
  EXPECT_EQ(refused.code, eResultCode::REQUEST_ERROR);  // not the key the service knows
}

TEST_F(ArdeoAIClientTest, NoKeyPromptOrBodyReachesTheLog) {
  const std::string prompt = "비밀스러운 정원의 소녀";
  service().SetFault("POST /prompt-drawing", FaultOf(Fault::Status, 500, R"({"detail":"서버 내부 오류 세부"})"));
  Answer<ArdeoAI::Drawing_Ack> failed;
  world().RequestDrawing(PromptOrder(prompt), failed.Handler());
  ASSERT_TRUE(AwaitAnswer(failed, "the failed order"));
  service().SetFault("POST /prompt-drawing", FaultOf(Fault::Junk));
  Answer<ArdeoAI::Drawing_Ack> junk;
  world().RequestDrawing(PromptOrder(prompt), junk.Handler());
  ASSERT_TRUE(AwaitAnswer(junk, "the unreadable answer"));
  // Without this, an empty log would pass the loop unchecked.
  ASSERT_FALSE(host().log().Lines().empty());
  for (const auto& line : host().log().Lines()) {
    EXPECT_EQ(line.text.find(testhost::TestHost::kTestArdeoKey), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(prompt), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("세부"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("점검"), std::string::npos) << line.text;
  }
}

}  // namespace
