/*
 * Checks whether the reply to a request is delivered or dropped, depending on the life of the
 * control that asked. Each case builds a fresh host and screen, asks for a logout with one control
 * as ambient owner, applies the case's removal and then lets the held answer through. The test
 * rests on that order: the request has to be under way before anything is removed.
 */
#include "services/boot/request_layer_links.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/controls/ui_common_tab_bar.h"
#include "app/host/game_manager.h"
#include "app/lists/loop_cell_base.h"
#include "app/popups/ui_popup_common_a.h"
#include "net/account_requests.h"
#include "testing/test_host.h"
#include "testing/test_screens.h"

namespace {

using testhost::TestHost;

constexpr const char* kOk = R"({"result":{"err":0,"msg":""}})";

struct TestCell : LoopCellBase {
  void OnUpdateScroll(int, const UI::CellRow&, IGameUI*) override {}
};

// A page with a list of one cell and a tab bar, and a popup with its button, all live.
struct Screen {
  explicit Screen(TestHost& h) : host(h) {
    host.host().ChangeStateAsync<testhost::StateA>();
    EXPECT_TRUE(host.Settle());
    page = host.host().GetUILoaded<testhost::PageA>();
    platform::GameObject* list = platform::GameObject::Create("List", &page->gameObject());
    cell = platform::GameObject::Create("Cell", list)->AddComponent<TestCell>();
    tabBar = platform::GameObject::Create("TabBar", &page->gameObject())->AddComponent<UI::UI_Common_Tab_Bar>();
    popup = host.host().ShowUI<UI::UI_Popup_Common_A>();
  }
  TestHost& host;
  UI::Base* page = nullptr;
  TestCell* cell = nullptr;
  UI::UI_Common_Tab_Bar* tabBar = nullptr;
  UI::UI_Popup_Common_A* popup = nullptr;
};

// A request made from a control reaches it while the control and the nearest named page or popup
// around it live, and nothing once either is disposed or destroyed.
TEST(RequestLayerLinksTest, RepliesReachAControlWhileItAndItsNamedViewLive) {
  // Both steps are functions because the controls do not exist until the loop has built the screen
  // for that case.
  struct Case {
    const char* name;
    std::function<platform::Owner*(Screen&)> owner;
    std::function<void(Screen&)> goAway;
    bool delivered;
  };
  const Case cases[] = {
      {"a live cell of a list", [](Screen& s) { return s.cell; }, [](Screen&) {}, true},
      {"a tab bar", [](Screen& s) { return s.tabBar; }, [](Screen&) {}, true},
      {"a button inside a popup", [](Screen& s) { return s.popup->btnConfirm; }, [](Screen&) {}, true},
      {"a cell whose page is disposed", [](Screen& s) { return s.cell; }, [](Screen& s) { s.page->Dispose(); }, false},
      {"a destroyed cell", [](Screen& s) { return s.cell; },
       [](Screen& s) { platform::GameObject::Destroy(&s.cell->gameObject()); }, false},
      {"a disposed tab bar", [](Screen& s) { return s.tabBar; }, [](Screen& s) { s.tabBar->Dispose(); }, false},
      {"a button of a popup that was closed", [](Screen& s) { return s.popup->btnConfirm; },
       [](Screen& s) { s.host.host().DestroyUI<UI::UI_Popup_Common_A>(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestHost host(testhost::WithTestScreens());
    Screen screen(host);
    ASSERT_NE(screen.page, nullptr);
    ASSERT_NE(screen.popup, nullptr);
    // The backend keeps the answer until Release, which puts the removal between request and
    // reply.
    host.backend().Hold("logout");
    bool replied = false, failed = false;
    {
      // The scope ends before goAway runs, so delivery depends on the owner noted when the request
      // was made.
      platform::AmbientOwner::Scope asControl(c.owner(screen)->Ref());
      AccountRequests::ReqLogout([&](const Default_Ack&) { replied = true; },
                                 [&](const Http_Ack_Error&) { failed = true; });
    }
    c.goAway(screen);
    // Frames pass before the release so that removal work left to a later frame can finish first.
    host.RunFrames(2);
    ASSERT_TRUE(host.backend().Release("logout", 200, kOk));
    host.RunFrames(3);
    EXPECT_EQ(replied, c.delivered);
    // A dropped reply must not surface as an error either, so this holds for both kinds of case.
    EXPECT_FALSE(failed);
    // The request has to leave the queue even when nobody received its reply.
    EXPECT_EQ(HttpConnector::Instance().QueueLength(), 0u);
  }
}

}  // namespace
