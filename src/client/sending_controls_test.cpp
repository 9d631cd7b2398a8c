#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/controls/ui_contents_main_menu_bar.h"
#include "app/controls/zr_input_field.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/views/ui_toast_message.h"
#include "backend/pages/web_pages.h"
#include "backend/server/fault.h"
#include "backend/stores/account_store.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_category_detail_simple_v1.h"
#include "kit/writing/ui_contents_unit_writing_list.h"
#include "kit/writing/ui_contents_unit_writing_list_item.h"
#include "net/world_requests.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "services/world/world.h"
#include "services/world/world_common_state_param.h"
#include "testing/feature_fixture.h"
#include "testing/sample_chapter.h"
#include "testing/writer_chapter.h"
#include "world/community/make/edit/edit_world_state_param.h"
#include "world/community/make/edit/state_edit_world.h"
#include "world/community/make/edit/state_edit_world_introduce.h"
#include "world/community/make/edit/ui_contents_edit_world.h"
#include "world/community/make/edit/ui_page_edit_world.h"
#include "world/community/make/edit/ui_page_edit_world_introduce.h"
#include "world/community/make/ui_contents_make_world_introduce.h"
#include "world/community/members/state_world_manage_apply_member.h"
#include "world/community/members/ui_contents_unit_apply_member.h"
#include "world/community/members/ui_page_world_manage_apply_member.h"
#include "world/community/members/ui_popup_apply_world.h"
#include "writing/editor/state_book_chapter_situation.h"
#include "writing/editor/state_book_chapter_world_building.h"
#include "writing/editor/state_book_list.h"
#include "writing/editor/ui_page_book_list.h"
#include "writing/editor/ui_page_chapter_writing_situation.h"
#include "writing/editor/ui_page_chapter_writing_world_building.h"

// The built controls whose tap sends a change, each tapped twice while the backend holds its answer: twice in one
// frame or across frames, and once more after the answer. The backend hears one request, the user sees one toast,
// and no popup (an error, a refusal of a second request, or the control's own) is left over the screen.
namespace {

// The sample world of the Kakao sample user, with join applications waiting for its owner.
constexpr int kKakaoWorld = 2801;
constexpr const char* kKakaoOwner = "카카오독자";
constexpr const char* kKakaoWorldTitle = "카카오독자의 작은 우주";
// Long enough that the second tap always comes before the answer, on any machine.
constexpr double kHeldSeconds = 2;

enum class Taps { InOneFrame, AcrossFrames };

class SendingControlsTest;

struct SendingControl {
  const char* name;
  // The request the tap sends, as the backend records it.
  const char* path;
  // Who uses the control.
  const char* nickname;
  // Opens the control's screen and gives the node to tap; null, with the test failed, when it does not open.
  platform::GameObject* (SendingControlsTest::*open)();
  // The key of the toast its answer shows; none for a control whose answer shows no toast.
  const char* toastKey;
  // Whether the answer takes the control away (a popup closing, a step going back): a tap while it goes sends
  // nothing either. A row of a list stays, showing the next record, for a tap of its own.
  bool goesAway;
};

void PrintTo(const SendingControl& control, std::ostream* out) { *out << control.name; }

class SendingControlsTest : public testhost::FeatureFixture,
                            public ::testing::WithParamInterface<std::tuple<SendingControl, Taps>> {
 public:
  // The owner's first look at the world makes the Kakao account its owner.
  bool BecomeKakaoWorldOwner() {
    WorldRequests::ReqWorldRole(kKakaoWorld, nullptr, nullptr);
    return WaitForQuietWire("the owner's role");
  }

  platform::GameObject* ApplicationReviewButton(bool accept) {
    if (!BecomeKakaoWorldOwner()) return nullptr;
    auto param = std::make_shared<WorldCommonStateParam>();
    param->worldKey = kKakaoWorld;
    param->worldTitle = kKakaoWorldTitle;
    gm().PushStateAsync<GameState::StateWorldManage_ApplyMember>(param);
    if (!WaitForState("StateWorldManage_ApplyMember") || !WaitForQuietWire("the waiting applications")) return nullptr;
    host().RunFrames(2);
    UI::UI_Page_World_Manage_ApplyMember* page = Current<GameState::StateWorldManage_ApplyMember>()->uiPage();
    auto* row = page ? FirstRow(*page->scrollProgress) : nullptr;
    EXPECT_NE(row, nullptr) << "a waiting application of " << (page ? page->ProgressCount() : -1);
    if (!row) return nullptr;
    return &(accept ? row->btnAccept : row->btnRefuse)->gameObject();
  }
  platform::GameObject* ApplicationRefuse() { return ApplicationReviewButton(false); }
  platform::GameObject* ApplicationAccept() { return ApplicationReviewButton(true); }

  // The top book of the sample writer's shelf, whose chapter is not begun: its pick opens the chapter flow.
  platform::GameObject* BookPick() {
    gm().PushStateAsync<GameState::StateBookList>(std::make_shared<BookListStateParam>());
    if (!WaitForState("StateBookList") || !Settle() || !WaitForQuietWire("the first page")) return nullptr;
    host().RunFrames(2);
    UI::UI_Page_Book_List* page = Current<GameState::StateBookList>()->uiBookList();
    platform::GameObject* content = page ? page->vScroll->RecyclingScrollRect()->content() : nullptr;
    auto* cell = content && content->childCount() > 0
                     ? content->child(0)->GetComponent<UI::UI_ContentsUnit_Writing_List_Item>()
                     : nullptr;
    EXPECT_NE(cell, nullptr) << "a book cell";
    return cell ? &cell->List()->btnSelect->gameObject() : nullptr;
  }

  // The introduction step of the world editor, on the owner's world, with a new introduction typed.
  platform::GameObject* EditWorldIntroduceSave() {
    if (!BecomeKakaoWorldOwner()) return nullptr;
    auto param = std::make_shared<EditWorldStateParam>();
    param->worldKey = kKakaoWorld;
    param->worldInfo.world_key = kKakaoWorld;
    param->worldInfo.title = kKakaoWorldTitle;
    gm().PushStateAsync<GameState::StateEditWorld>(param);
    if (!WaitForState("StateEditWorld") || !Settle()) return nullptr;
    Current<GameState::StateEditWorld>()->uiPage()->contents->btnEditIntro->onClick().OnNext();
    if (!WaitForState("StateEditWorld_Introduce") || !Settle() || !WaitForQuietWire("the step's load")) return nullptr;
    UI::UI_Page_EditWorld_Introduce* page = Current<GameState::StateEditWorld_Introduce>()->uiPage();
    page->introContents->inputIntro->SetText("새벽마다 책이 한 권씩 늘어난다.", true);
    host().RunFrames(3);
    return &page->topBar->btnComplete->gameObject();
  }

  // The remove button of an entry saved on a chapter's world-building stage, in the sample writer's own book.
  platform::GameObject* WorldBuildingRemove() {
    std::shared_ptr<BookChapterStateParam> chapter = testhost::NextChapterOf(host(), "안개 도서관");
    if (!chapter) return nullptr;
    testhost::LinkToChapter(host(), chapter->chapter_key, eWorldDetailCategory::Character,
                            {testhost::SampleEntry(90001, "은빛 기사 레아", eWorldDetailCategory::Character, 3011)});
    if (!Open("StateBookChapterWorldBuilding", chapter) || !Settle() || !WaitForQuietWire("the stage's links"))
      return nullptr;
    AdvanceSeconds(1);
    auto* stage = Current<GameState::StateBookChapterWorldBuilding>();
    const auto& units = stage->uiPage()->Units(eWorldDetailCategory::Character);
    EXPECT_EQ(units.size(), 1u) << "the saved entry";
    return units.empty() ? nullptr : &units.front()->BtnRemove()->gameObject();
  }

  // The story stage's Next, on a chapter the sample writer begins, with a stage chosen.
  platform::GameObject* ChapterSituationNext() {
    platform::Result<testhost::SampleChapter> sample = testhost::SampleChapter::Begin(host());
    EXPECT_TRUE(sample.ok()) << (sample.ok() ? "" : sample.error());
    if (!sample.ok()) return nullptr;
    gm().PushStateAsync<GameState::StateBookChapterSituation>(BookChapterStateParam::FromEmptyChapter(
        sample->chapter, sample->book.book_key, sample->book.title, gm().CurrentState()));
    if (!WaitForState("StateBookChapterSituation") || !Settle() || !WaitForQuietWire("the saved stage")) return nullptr;
    UI::UI_Page_ChapterWriting_Situation* page = Current<GameState::StateBookChapterSituation>()->uiSituation();
    EXPECT_EQ(host().Tap(&page->situations[2].btn->gameObject()), platform::TapResult::Clicked);
    return &page->TopBar()->btnNext->gameObject();
  }

  // The join popup as a world home's join button opens it, after the join state said the user may apply.
  platform::GameObject* JoinPopupApply() {
    world().RequestWorldJoin(kKakaoWorld, false, kKakaoWorldTitle, nullptr, nullptr, nullptr);
    if (!WaitForQuietWire("the join state")) return nullptr;
    AdvanceSeconds(1);
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Apply_World>();
    EXPECT_NE(popup, nullptr) << "the join popup";
    if (!popup) return nullptr;
    popup->inputIntro->nativeInput->Type("잘 부탁드립니다");
    return &popup->btnApply->gameObject();
  }

 protected:
  void SetUp() override {
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    gm().LoadToastMessage();
    backend::Account kakao;
    kakao.nickname = kKakaoOwner;
    kakao.snsType = 1;
    kakao.snsId = backend::WebPages::SampleSnsId(*backend::WebPages::FindProvider("kakao"));
    server().SeedAccount(kakao);
  }
  void TearDown() override { server().Stop(); }

  void SignInAs(const std::string& nickname) {
    if (nickname == kSampleNickname) return;
    std::optional<int> result;
    world().Login(nickname, [&result](int r) { result = r; });
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, "the sign-in of " + nickname));
    ASSERT_EQ(*result, 0);
    ASSERT_TRUE(WaitForQuietWire("the sign-in's requests"));
  }

  static UI::UI_ContentsUnit_Apply_Member* FirstRow(UI::InfinityScrollView& list) {
    platform::GameObject* content = list.RecyclingScrollRect()->content();
    for (size_t i = 0; i < content->childCount(); ++i) {
      auto* row = content->child(i)->GetComponent<UI::UI_ContentsUnit_Apply_Member>();
      if (row && content->child(i)->activeSelf()) return row;
    }
    return nullptr;
  }

  // The toast showing now and those queued behind it.
  int ToastsShowingOrQueued(const std::string& text) {
    platform::GameObject* go = host().Find("UICanvas/TopPanel/UI_Toast_Message");
    auto* toast = go ? go->GetComponent<UI::UI_Toast_Message>() : nullptr;
    const bool showing =
        toast && go->activeSelf() &&
        (toast->objSingleMessage->activeSelf() ? toast->textSingleMessage->text : toast->textMessage->text) == text;
    return (showing ? 1 : 0) + static_cast<int>(gm().pendingToasts());
  }

  // The popups shown over the screen, by name.
  std::vector<std::string> ShownPopups() {
    std::vector<std::string> shown;
    if (platform::GameObject* panel = host().Find("UICanvas/PopupPanel"))
      for (size_t i = 0; i < panel->childCount(); ++i)
        if (panel->child(i)->activeSelf()) shown.push_back(panel->child(i)->name());
    return shown;
  }
};

TEST_P(SendingControlsTest, ASecondTapWhileTheAnswerIsOutSendsNothing) {
  const auto& [control, taps] = GetParam();
  SignInAs(control.nickname);
  platform::GameObject* node = (this->*control.open)();
  ASSERT_NE(node, nullptr);
  ForgetRequests();
  backend::Fault hold;
  hold.kind = backend::Fault::Delay;
  hold.delaySeconds = kHeldSeconds;
  hold.times = 1;
  server().SetFault(control.path, hold);

  ASSERT_EQ(host().Tap(node), platform::TapResult::Clicked);
  if (taps == Taps::AcrossFrames) host().RunFrames(1);
  // Refused by the control or blocked by its cover; either way the tap reaches nothing that sends.
  host().Tap(node);
  host().RunFrames(1);
  host().Tap(node);
  const platform::ObjectRef tapped(node);
  ASSERT_TRUE(WaitForQuietWire("the held answer"));
  if (control.goesAway && tapped) host().Tap(tapped.get());
  ASSERT_TRUE(WaitForQuietWire("anything a late tap sent"));
  host().RunFrames(2);

  EXPECT_EQ(RequestsTo(control.path).size(), 1u);
  EXPECT_EQ(ToastsShowingOrQueued(control.toastKey ? TxtMgr::Get(control.toastKey) : ""), control.toastKey ? 1 : 0);
  // A closing popup goes with its reverse tween; what stays after that is left over.
  AdvanceSeconds(1);
  EXPECT_EQ(ShownPopups(), std::vector<std::string>{});
}

const SendingControl kControls[] = {
    {"JoinApplicationRefuse", "/api/worldmanagement/worldmembersubmit", kKakaoOwner,
     &SendingControlsTest::ApplicationRefuse, "Alert_Reject", false},
    {"JoinApplicationAccept", "/api/worldmanagement/worldmembersubmit", kKakaoOwner,
     &SendingControlsTest::ApplicationAccept, "Alert_Apply", false},
    {"EditWorldIntroduceSave", "/api/worldmanagement/worldintroedit", kKakaoOwner,
     &SendingControlsTest::EditWorldIntroduceSave, nullptr, true},
    {"JoinPopupApply", "/api/worldpagehome/signup", testhost::FeatureFixture::kSampleNickname,
     &SendingControlsTest::JoinPopupApply, "Alert_Request_Completed", true},
    {"BookPick", "/api/emptychapter", backend::AccountStore::kSampleWriterNickname, &SendingControlsTest::BookPick,
     nullptr, true},
    {"ChapterSituationNext", "/api/studio/bookstepadd", backend::AccountStore::kSampleWriterNickname,
     &SendingControlsTest::ChapterSituationNext, nullptr, true},
    {"WorldBuildingRemove", "/api/studio/plot/chapterdelete", backend::AccountStore::kSampleWriterNickname,
     &SendingControlsTest::WorldBuildingRemove, nullptr, true},
};

INSTANTIATE_TEST_SUITE_P(BuiltControls, SendingControlsTest,
                         ::testing::Combine(::testing::ValuesIn(kControls),
                                            ::testing::Values(Taps::InOneFrame, Taps::AcrossFrames)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) == Taps::InOneFrame ? "_InOneFrame" : "_AcrossFrames");
                         });

}  // namespace
