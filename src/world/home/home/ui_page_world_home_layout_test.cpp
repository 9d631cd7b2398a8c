// The world home's pages and layout saving, over real HTTP against the loopback backend: the default page, adding
// and deleting pages, the saves after a move, no move lost on the way, and the bought items' unlock marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/host/i_world.h"
#include "app/lists/page_snap_scroll_rect.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/popups/ui_popup_common_embedded.h"
#include "content/assets/asset_info.h"
#include "content/assets/asset_manager.h"
#include "content/tables/data_manager.h"
#include "content/tables/world_widget_catalogue.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/widget_page_save_data.h"
#include "net/shop_requests.h"
#include "net/world_manage_requests.h"
#include "platform/rx/message_broker.h"
#include "testing/feature_fixture.h"
#include "world/home/drop_zone.h"
#include "world/home/home/state_world_home.h"
#include "world/home/home/ui_page_world_home.h"
#include "world/home/save_widget_page_message.h"
#include "world/home/widgets/abstract_widget.h"
#include "world/home/widgets/ui_popup_widget.h"
#include "world/home/widgets/ui_widget_page.h"
#include "world/home/world_common_state_param.h"

namespace {

using UI::AbstractWidget;
using UI::UI_Page_World_Home;
using UI::UI_Widget_Page;

constexpr int kWorldWithRecords = 101;
constexpr int kWorldWithoutRecords = 102;
constexpr const char* kPositionUpdate = "/api/worldbgpage/positionupdate";
constexpr const char* kPageAdd = "/api/worldbgpage/add";
constexpr const char* kPageRemove = "/api/worldbgpage/destory";
constexpr size_t kDefaultPageWidgets = 7;
// The sample text widget of world 101's first page.
constexpr int32_t kTextRow = 9;
// The default page's ranking icon: one cell, at (3, 3).
constexpr int32_t kMovingRow = 8;
// The asset version the loopback backend's configuration names.
constexpr int kAssetVersion = 1;

class WorldHomeLayoutTest : public testhost::FeatureFixture {
 protected:
  void BootAs(Who who) {
    // Content downloads reach the backend's content storage, so that the bundles with the catalogue load.
    Boot(who, Both(WithPreference("Tutorial", 1), [](testhost::TestHost::Options& o) { o.realStartup = true; }));
    // The start-up screens that load the bundles and the data tables are skipped: the widget catalogue is loaded
    // here.
    auto load = [](IGameUI& ui) -> platform::Routine {
      co_await AssetManager::Instance().LoadAssetBundleInfo(ui);
      co_await AssetManager::Instance().LoadAllAssetBundles(ui);
    };
    AssetManager::DOWNLOAD_URL = server().baseUrl() + "/storage/bundles/android/v" + AssetInfo::AppVersionString() +
                                 "/" + std::to_string(kAssetVersion);
    std::shared_ptr<const bool> loaded = host().StartOnHost(load(gm()));
    ASSERT_TRUE(RunUntil([&] { return *loaded; }, "the bundles"));
    DataManager::Instance().LoadAllData(
        [](const std::string& name) { return AssetManager::Instance().LoadTextAsset(name); });
  }

  // Sends one request as the client does and waits for its reply.
  template <class Op, class... A>
  typename RequestOperation<Op>::Ack Call(Op op, A... args) {
    using Ack = typename RequestOperation<Op>::Ack;
    auto reply = std::make_shared<Ack>();
    auto send = [](std::shared_ptr<Ack> into, Op o, A... a) -> platform::Routine {
      *into = co_await HttpConnector::Instance().AwaitReply(o, a...);
    };
    std::shared_ptr<const bool> done = host().StartOnHost(send(reply, op, args...));
    EXPECT_TRUE(RunUntil([&] { return *done; }, "a request of the test"));
    return *reply;
  }
  // A world of the signed-in user, made through the backend's wizard: it has no page records.
  int MakeOwnWorld(const std::string& title) {
    const WorldAdd_Ack made =
        Call(&ShopRequests::ReqWorldAdd, std::string(title), std::string("테스트 세계"), std::string("world/own.png"));
    EXPECT_EQ(made.result.err, 0);
    return made.world_key;
  }
  // The position_info texts the backend holds for the world, in page order.
  std::vector<std::string> StoredLayouts(int worldKey) {
    const WorldPageList_Ack list = Call(&WorldManageRequests::ReqWorldPageList, static_cast<int32_t>(worldKey));
    std::vector<std::string> layouts;
    for (const WorldPageStructre& page : list.worldgbpage.data) layouts.push_back(page.position_info);
    return layouts;
  }

  // Opens the world's home over the current screen and waits until its pages are built and the wire is quiet.
  UI_Page_World_Home* OpenHome(int worldKey) {
    auto param = std::make_shared<WorldCommonStateParam>();
    param->worldKey = worldKey;
    if (GameState::AbstractGameState* current = gm().CurrentState()) param->senderState = current->weak_from_this();
    gm().PushStateAsync<GameState::StateWorldHome>(param);
    host().RunFrames(1);
    if (!Settle() || !WaitForQuietWire("the world home's requests to end")) return nullptr;
    GameState::StateWorldHome* state = Current<GameState::StateWorldHome>();
    UI_Page_World_Home* page = state ? state->Page() : nullptr;
    EXPECT_NE(page, nullptr) << "no world home page over " << CurrentStateName();
    if (page && !RunUntil([page, worldKey] { return page->WorldKey() == worldKey && !page->pages.empty(); },
                          "the home's pages")) {
      return nullptr;
    }
    return page;
  }
  static std::vector<WidgetSaveData> Records(const std::string& positionInfo) {
    platform::Result<WidgetPageSaveData> read = WidgetPageSaveData::Read(positionInfo);
    return read ? read->widgets : std::vector<WidgetSaveData>{};
  }
  static AbstractWidget* WidgetOfRow(UI_Widget_Page* page, int32_t row) {
    for (AbstractWidget* w : page->Widgets()) {
      if (w->TableData() && w->TableData()->id == row) return w;
    }
    return nullptr;
  }
};

TEST_F(WorldHomeLayoutTest, OnlyTheOwnersOpeningStoresTheDefaultPageAndOnlyOnce) {
  BootAs(Who::SampleUser);
  const int own = MakeOwnWorld("나만의 정원");
  struct Case {
    const char* name;
    int worldKey;
    size_t adds;
  };
  const Case cases[] = {
      {"the owner's first opening", own, 1},
      {"the owner's second opening", own, 0},
      {"a visitor's opening", kWorldWithoutRecords, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetRequests();
    UI_Page_World_Home* home = OpenHome(c.worldKey);
    ASSERT_NE(home, nullptr);
    ASSERT_EQ(home->pages.size(), 1u);
    EXPECT_EQ(home->pages[0]->Widgets().size(), kDefaultPageWidgets);
    EXPECT_EQ(home->txtPageCount->text, "1/1");
    std::vector<backend::RecordedRequest> adds = RequestsTo(kPageAdd);
    ASSERT_EQ(adds.size(), c.adds);
    if (!adds.empty()) {
      EXPECT_EQ(adds[0].Field("show_yn").value_or(""), "1");
      EXPECT_EQ(Records(adds[0].Field("position_info").value_or("")).size(), kDefaultPageWidgets);
    }
    gm().PopStateAsync();
    ASSERT_TRUE(Settle());
  }
}

// Each page of a world with records, saved again without a change, sends the bytes it was read from.
TEST_F(WorldHomeLayoutTest, APageReloadedAndSavedAgainSendsTheSameBytes) {
  BootAs(Who::SampleUser);
  const std::vector<std::string> stored = StoredLayouts(kWorldWithRecords);
  ASSERT_EQ(stored.size(), 2u);
  UI_Page_World_Home* home = OpenHome(kWorldWithRecords);
  ASSERT_NE(home, nullptr);
  ASSERT_EQ(home->pages.size(), stored.size());
  for (size_t i = 0; i < stored.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(home->pages[i]->Widgets().size(), Records(stored[i]).size());
    ForgetRequests();
    const int32_t key = home->pages[i]->PageKey();
    platform::MessageBroker::Default().Publish(SaveWidgetPageMessage{kWorldWithRecords, key, key});
    ASSERT_TRUE(WaitForQuietWire("the save"));
    std::vector<backend::RecordedRequest> saves = RequestsTo(kPositionUpdate);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].Field("world_bg_key").value_or(""), std::to_string(key));
    EXPECT_EQ(saves[0].Field("position_info").value_or(""), stored[i]);
  }
}

// The owner's world with the default page stored and a second, empty page.
class OwnedHomeTest : public WorldHomeLayoutTest {
 protected:
  void SetUp() override {
    BootAs(Who::SampleUser);
    world_ = MakeOwnWorld("옮겨 다니는 정원");
    ASSERT_NE(OpenHome(world_), nullptr);
    LeaveHome();
    const WorldPageAdd_Ack added = Call(&WorldManageRequests::ReqWorldPageAdd, static_cast<int32_t>(world_),
                                        std::string(), std::string(R"({"widgets":[]})"), true);
    ASSERT_EQ(added.result.err, 0);
    home_ = OpenHome(world_);
    ASSERT_NE(home_, nullptr);
    ASSERT_EQ(home_->pages.size(), 2u);
    picture_ = WidgetOfRow(home_->pages[0], kMovingRow);
    ASSERT_NE(picture_, nullptr);
    ForgetRequests();
  }
  void LeaveHome() {
    gm().PopStateAsync();
    ASSERT_TRUE(Settle());
  }
  // Moves the widget by grid place, onto the page, as a release over that cell does.
  static void Move(AbstractWidget* widget, UI_Widget_Page* page, int x, int y) {
    if (widget->Page() != page) widget->SetPage(page);
    widget->SetPosition(x, y, true, false);
  }
  // How many records of the catalogue row each stored page holds.
  std::vector<size_t> StoredCount(int32_t row) {
    std::vector<size_t> counts;
    for (const std::string& layout : StoredLayouts(world_)) {
      const std::vector<WidgetSaveData> records = Records(layout);
      counts.push_back(
          std::count_if(records.begin(), records.end(), [row](const WidgetSaveData& r) { return r.tableId == row; }));
    }
    return counts;
  }

  int world_ = 0;
  UI_Page_World_Home* home_ = nullptr;
  AbstractWidget* picture_ = nullptr;
};

TEST_F(OwnedHomeTest, AMoveWithinAPageSendsOneSaveAndAMoveToTheNextPageTwoTheLeftPageFirst) {
  Move(picture_, home_->pages[0], 0, 4);
  ASSERT_TRUE(WaitForQuietWire("the move's save"));
  std::vector<backend::RecordedRequest> saves = RequestsTo(kPositionUpdate);
  ASSERT_EQ(saves.size(), 1u);
  std::vector<WidgetSaveData> sent = Records(saves[0].Field("position_info").value_or(""));
  EXPECT_EQ(sent.size(), kDefaultPageWidgets);
  EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                          [](const WidgetSaveData& r) { return r.tableId == kMovingRow && r.position.y == 4; }),
            1);

  ForgetRequests();
  Move(picture_, home_->pages[1], 0, 0);
  ASSERT_TRUE(WaitForQuietWire("the saves of both pages"));
  saves = RequestsTo(kPositionUpdate);
  ASSERT_EQ(saves.size(), 2u);
  EXPECT_EQ(saves[0].Field("world_bg_key").value_or(""), std::to_string(home_->pages[0]->PageKey()));
  EXPECT_EQ(saves[1].Field("world_bg_key").value_or(""), std::to_string(home_->pages[1]->PageKey()));
  EXPECT_EQ(StoredCount(kMovingRow), (std::vector<size_t>{0, 1}));
}

// No move is lost: a dropped or failed save is sent again, one still out when the home is left arrives, and a
// refused one puts the widget back with the backend holding it exactly once.
TEST_F(OwnedHomeTest, NoMoveIsLostOnTheWay) {
  struct Case {
    const char* name;
    backend::Fault fault;
    bool leaveMidSave;
    bool answerRetry;  // the request layer asks whether to send it again
    bool refused;
  };
  backend::Fault drop;
  drop.kind = backend::Fault::Drop;
  drop.times = 1;
  backend::Fault failed;
  failed.status = 500;
  failed.body = R"({"result":{"err":500,"msg":"잠시 후 다시 시도해 주세요"}})";
  failed.times = 1;
  backend::Fault slow;
  slow.kind = backend::Fault::Delay;
  slow.delaySeconds = 0.5;
  slow.times = 2;
  backend::Fault refused;
  refused.status = 200;
  refused.body = R"({"result":{"err":71,"msg":"저장할 수 없습니다"}})";
  refused.times = 1;
  const Case cases[] = {
      {"a dropped connection", drop, false, false, false},
      {"a server error", failed, false, true, false},
      {"the home left mid-save", slow, true, false, false},
      {"the left page refused", refused, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    home_ = OpenHome(world_);
    ASSERT_NE(home_, nullptr);
    picture_ = WidgetOfRow(home_->pages[0], kMovingRow);
    if (!picture_) picture_ = WidgetOfRow(home_->pages[1], kMovingRow);
    ASSERT_NE(picture_, nullptr);
    UI_Widget_Page* from = picture_->Page();
    UI_Widget_Page* to = from == home_->pages[0] ? home_->pages[1] : home_->pages[0];
    const std::vector<size_t> before = StoredCount(kMovingRow);
    server().SetFault(kPositionUpdate, c.fault);
    Move(picture_, to, 0, 4);
    const size_t fromIndex = from == home_->pages[0] ? 0 : 1;
    if (c.leaveMidSave) LeaveHome();
    if (c.answerRetry) {
      UI::UI_Popup_Common_Embedded* retry = nullptr;
      ASSERT_TRUE(RunUntil(
          [&] {
            retry = gm().GetUILoaded<UI::UI_Popup_Common_Embedded>();
            return retry && retry->gameObject().activeInHierarchy();
          },
          "the Retry popup"));
      ASSERT_EQ(host().Tap(&retry->btnYes->gameObject()), platform::TapResult::Clicked);
    }
    AdvanceSeconds(5);
    ASSERT_TRUE(WaitForQuietWire("the saves to end"));
    server().ClearFaults();
    std::vector<size_t> moved = before;
    std::swap(moved[0], moved[1]);
    EXPECT_EQ(StoredCount(kMovingRow), c.refused ? before : moved);
    if (!c.leaveMidSave) {
      EXPECT_EQ(picture_->Page(), c.refused ? from : to);
      EXPECT_EQ(picture_->Page() == home_->pages[fromIndex], c.refused);
      LeaveHome();
    }
  }
}

TEST_F(OwnedHomeTest, PagesAreAddedUpToFiveAndDeletedUnlessAFixedIconHoldsThem) {
  home_->SetEditMode(true);
  ASSERT_TRUE(WaitForQuietWire("the bought items"));
  for (size_t count = home_->pages.size(); count < UI_Page_World_Home::kMaxPages; ++count) {
    SCOPED_TRACE(count);
    ASSERT_TRUE(home_->objAddPage->activeSelf());
    home_->OnClickAddPage();
    UI::UI_Popup_Common_AB* ask = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    ASSERT_NE(ask, nullptr);
    ASSERT_TRUE(ask->onResult);
    ask->onResult(UI::ePopupResult::Yes);
    ASSERT_TRUE(RunUntil([&] { return home_->pages.size() == count + 1; }, "the new page"));
  }
  EXPECT_FALSE(home_->objAddPage->activeSelf()) << "the fifth page hides the add-page tile";
  EXPECT_EQ(StoredLayouts(world_).size(), UI_Page_World_Home::kMaxPages);

  // The first page holds the fixed icons: it is never deleted.
  home_->scrollSnap->SnapTo(0);
  AdvanceSeconds(2);
  ForgetRequests();
  home_->OnClickDeletePage();
  EXPECT_NE(FindText(TxtMgr::Get("Alert_Page_Del_Title_1")), nullptr);
  EXPECT_TRUE(RequestsTo(kPageRemove).empty());

  // An empty page goes, and with four pages left the tile is offered again.
  home_->scrollSnap->SnapTo(1);
  AdvanceSeconds(2);
  const int32_t gone = home_->pages[1]->PageKey();
  home_->OnClickDeletePage();
  UI::UI_Popup_Common_AB* ask = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
  ASSERT_TRUE(ask && ask->onResult);
  ask->onResult(UI::ePopupResult::Yes);
  ASSERT_TRUE(RunUntil([&] { return home_->pages.size() == UI_Page_World_Home::kMaxPages - 1; }, "the deletion"));
  ASSERT_EQ(RequestsTo(kPageRemove).size(), 1u);
  EXPECT_EQ(RequestsTo(kPageRemove)[0].Field("world_bg_key").value_or(""), std::to_string(gone));
  EXPECT_TRUE(home_->objAddPage->activeSelf());
  EXPECT_EQ(StoredLayouts(world_).size(), UI_Page_World_Home::kMaxPages - 1);
}

// The unlock marks live on the shared catalogue rows and describe the world whose home checked them last: coming
// back to a world after another world's home set them runs this world's check again.
TEST_F(OwnedHomeTest, BoughtItemsMarkTheCatalogueForTheWorldShownAndAreCheckedAgainAfterAnotherWorld) {
  auto marked = [](int32_t row) {
    std::shared_ptr<WorldWidgetData> data = DataManager::Instance().WorldWidgetData().Get(row);
    return data && data->isPaid_Mod;
  };
  // A widget unlocked by a reward ad costs nothing.
  ASSERT_EQ(Call(&WorldManageRequests::ReqWorldBuyItem, 7018, static_cast<int32_t>(world_)).result.err, 0);
  struct Step {
    const char* name;
    int worldKey;
    size_t checks;
    bool roundFrameMarked;
  };
  const int other = MakeOwnWorld("아무것도 사지 않은 정원");
  const Step steps[] = {
      {"the first entry into edit mode", world_, 1, true},
      {"the second entry, marks unchanged", world_, 0, true},
      {"another world's home over it", other, 1, false},
      {"back to the first world", world_, 1, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    if (step.worldKey == other) {
      // A world home is never pushed right over another: a screen stands between them.
      ASSERT_TRUE(Open("StateWorldMailbox"));
      home_ = OpenHome(other);
    } else if (home_ && home_->WorldKey() != world_) {
      gm().PopStateAsync();
      ASSERT_TRUE(WaitForState("StateWorldMailbox"));
      gm().PopStateAsync();
      ASSERT_TRUE(RunUntil(
          [&] {
            auto* first = Current<GameState::StateWorldHome>();
            return first && first->Page() && first->Page()->WorldKey() == world_ && !gm().IsChanging();
          },
          "the first world back"));
      ASSERT_TRUE(WaitForQuietWire("the first home's rebuild"));
      home_ = Current<GameState::StateWorldHome>()->Page();
    }
    ASSERT_NE(home_, nullptr);
    ASSERT_EQ(home_->WorldKey(), step.worldKey) << "own " << world_ << ", other " << other;
    ForgetRequests();
    home_->SetEditMode(true);
    ASSERT_TRUE(WaitForQuietWire("the bought-items check"));
    EXPECT_EQ(RequestsTo("/api/world/item/buylist").size(), step.checks);
    EXPECT_EQ(marked(18), step.roundFrameMarked);
    EXPECT_FALSE(marked(10));
    home_->SetEditMode(false);
  }
}

// Changing a text widget's text saves the page with exactly one record at that widget's place, in its place in
// the list.
TEST_F(WorldHomeLayoutTest, ATextChangedInTheEditorIsSavedInTheWidgetsOwnPlace) {
  BootAs(Who::SampleUser);
  UI_Page_World_Home* home = OpenHome(kWorldWithRecords);
  ASSERT_NE(home, nullptr);
  UI_Widget_Page* page = home->pages[0];
  AbstractWidget* text = WidgetOfRow(page, kTextRow);
  ASSERT_NE(text, nullptr);
  const std::vector<WidgetSaveData> before = Records(StoredLayouts(kWorldWithRecords)[0]);
  const auto at =
      std::find_if(before.begin(), before.end(), [](const WidgetSaveData& r) { return r.tableId == kTextRow; });
  ASSERT_NE(at, before.end());

  std::shared_ptr<WorldWidgetData> row = DataManager::Instance().WorldWidgetData().Get(kTextRow);
  AbstractWidget* preview = home->CreateWidget(*row, page);
  ASSERT_NE(preview, nullptr);
  preview->SetDataForModify(*text);
  WidgetSaveData changed = text->ToWidgetSaveData();
  changed.contents[0] = "바뀐 인사말 ✨";
  preview->SetData(changed);
  UI::UI_Popup_Widget::ResultData result;
  result.category = eWidgetCategory::Text;
  result.widget = preview;
  result.originalWidget = text;
  result.text = changed.contents[0];
  ForgetRequests();
  std::shared_ptr<const bool> done = host().StartOnHost(home->SaveWidgetImpl(result));
  ASSERT_TRUE(RunUntil([&] { return *done; }, "the editor's save"));

  std::vector<backend::RecordedRequest> saves = RequestsTo(kPositionUpdate);
  ASSERT_EQ(saves.size(), 1u);
  const std::vector<WidgetSaveData> sent = Records(saves[0].Field("position_info").value_or(""));
  ASSERT_EQ(sent.size(), before.size());
  const size_t index = static_cast<size_t>(at - before.begin());
  EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const WidgetSaveData& r) { return r.tableId == kTextRow; }), 1);
  EXPECT_EQ(sent[index].contents, changed.contents);
  EXPECT_EQ(sent[index].position.x, at->position.x);
  EXPECT_EQ(sent[index].position.y, at->position.y);
  EXPECT_EQ(text->ToWidgetSaveData().contents, changed.contents) << "the changed widget takes the preview's text";
}

// A removal the backend refuses leaves the widget on the page, and the next save still lists it.
TEST_F(OwnedHomeTest, ARefusedRemovalKeepsTheWidgetForTheNextSave) {
  backend::Fault refused;
  refused.status = 200;
  refused.body = R"({"result":{"err":71,"msg":"저장할 수 없습니다"}})";
  refused.times = 1;
  server().SetFault(kPositionUpdate, refused);
  home_->OnClickRemoveWidget(picture_);
  ASSERT_TRUE(WaitForQuietWire("the refused removal"));
  ASSERT_EQ(RequestsTo(kPositionUpdate).size(), 1u);
  EXPECT_EQ(WidgetOfRow(home_->pages[0], kMovingRow), picture_);
  EXPECT_FALSE(picture_->IsReservedToRemove());

  ForgetRequests();
  const int32_t key = home_->pages[0]->PageKey();
  platform::MessageBroker::Default().Publish(SaveWidgetPageMessage{world_, key, key});
  ASSERT_TRUE(WaitForQuietWire("the next save"));
  EXPECT_EQ(StoredCount(kMovingRow), (std::vector<size_t>{1, 0}));

  home_->OnClickRemoveWidget(picture_);
  ASSERT_TRUE(WaitForQuietWire("the removal"));
  EXPECT_EQ(WidgetOfRow(home_->pages[0], kMovingRow), nullptr);
  EXPECT_EQ(StoredCount(kMovingRow), (std::vector<size_t>{0, 0}));
}

TEST_F(OwnedHomeTest, TheLastPageIsNeverDeleted) {
  home_->SetEditMode(true);
  ASSERT_TRUE(WaitForQuietWire("the bought items"));
  home_->scrollSnap->SnapTo(1);
  AdvanceSeconds(2);
  home_->OnClickDeletePage();
  UI::UI_Popup_Common_AB* ask = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
  ASSERT_TRUE(ask && ask->onResult);
  ask->onResult(UI::ePopupResult::Yes);
  ASSERT_TRUE(RunUntil([&] { return home_->pages.size() == 1; }, "the deletion"));
  ASSERT_TRUE(WaitForQuietWire("the deletion's answer"));
  // The snap position now names the add-page tile after the one page.
  EXPECT_EQ(home_->txtPageCount->text, "2/1");

  ForgetRequests();
  ask->onResult = nullptr;
  home_->OnClickDeletePage();
  ASSERT_TRUE(WaitForQuietWire("nothing"));
  EXPECT_TRUE(RequestsTo(kPageRemove).empty());
  EXPECT_FALSE(ask->onResult) << "no question is asked";
  EXPECT_EQ(home_->pages.size(), 1u);
}

// A widget held against the page's edge is carried to the next page; on the last page nothing happens.
TEST_F(OwnedHomeTest, AWidgetHeldAtTheEdgeIsCarriedToTheNextPageButNotPastTheLast) {
  home_->SetEditMode(true);
  ASSERT_TRUE(WaitForQuietWire("the bought items"));
  picture_->onOutOfBound.OnNext(picture_, -1);
  AdvanceSeconds(2);
  EXPECT_EQ(home_->scrollSnap->currentPage(), 0) << "no page before the first";

  picture_->onOutOfBound.OnNext(picture_, 1);
  ASSERT_TRUE(RunUntil([&] { return home_->scrollSnap->currentPage() == 1 && !home_->scrollSnap->changing(); },
                       "the next page"));
  EXPECT_EQ(picture_->gameObject().parent(), &home_->pages[1]->gameObject()) << "the widget rides along";
  EXPECT_EQ(home_->scrollSnap->snapSpeed, UI_Page_World_Home::kSnapSpeedNormal);
  ForgetRequests();
  picture_->SetPosition(0, 0, true, false);
  ASSERT_TRUE(WaitForQuietWire("the saves of both pages"));
  std::vector<backend::RecordedRequest> saves = RequestsTo(kPositionUpdate);
  ASSERT_EQ(saves.size(), 2u);
  EXPECT_EQ(saves[0].Field("world_bg_key").value_or(""), std::to_string(home_->pages[0]->PageKey()));
  EXPECT_EQ(StoredCount(kMovingRow), (std::vector<size_t>{0, 1}));

  picture_->onOutOfBound.OnNext(picture_, 1);
  AdvanceSeconds(2);
  EXPECT_EQ(home_->scrollSnap->currentPage(), 1) << "no page after the last";
}

}  // namespace
