#include "home/ui_home_tab_contents_live.h"

#include <gtest/gtest.h>

#include "testing/feature_fixture.h"

namespace {

constexpr const char* kTwoLines =
    R"({"result":{"err":0,"msg":""},"live":{"data":[{"live_key":2,"content":"안녕하세요 👋"},{"live_key":1}]}})";

class UIHomeTabContentsLiveTest : public testhost::FeatureFixture {
 protected:
  UI::UI_HomeTab_Contents_Live* MakeLive(backend::Reply reply) {
    Start();
    server().AddRoute("POST", "/api/live/list", [reply](const backend::RecordedRequest&) { return reply; });
    auto* live = UI::UI_HomeTab_Contents_Live::BuildUnder(host().Find("UICanvas"), "Live");
    live->Initialize(&gm(), nullptr);
    host().RunFrames(1);
    return live;
  }
};

TEST_F(UIHomeTabContentsLiveTest, OneListRequestAtATimeUnderTheCoverAndAClearKeepsTheLines) {
  UI::UI_HomeTab_Contents_Live* live = MakeLive({200, kTwoLines});
  live->ReqLiveList(false);
  live->ReqLiveList(true);
  EXPECT_TRUE(gm().OnLoading());
  ASSERT_TRUE(RunUntil([&] { return !live->IsRequesting(); }, "the live list"));
  EXPECT_FALSE(gm().OnLoading());
  EXPECT_EQ(RequestsTo("/api/live/list").size(), 1u);
  EXPECT_EQ(live->LinesShown(), 2);
  live->Clear();
  EXPECT_EQ(live->LinesShown(), 2);
}

TEST_F(UIHomeTabContentsLiveTest, AFailedOrRefusedListEndsTheRequestAndTakesTheCoverDown) {
  const backend::Reply replies[] = {{500, R"({"message":"down"})"}, {200, R"({"result":{"err":9,"msg":""}})"}};
  for (const backend::Reply& reply : replies) {
    SCOPED_TRACE(reply.status);
    UI::UI_HomeTab_Contents_Live* live = MakeLive(reply);
    live->ReqLiveList(false);
    ASSERT_TRUE(RunUntil([&] { return !live->IsRequesting(); }, "the live list to end"));
    EXPECT_FALSE(gm().OnLoading());
    EXPECT_EQ(live->LinesShown(), 0);
    live->ReqLiveList(false);
    EXPECT_TRUE(live->IsRequesting()) << "a later selection asks again";
  }
}

}  // namespace
