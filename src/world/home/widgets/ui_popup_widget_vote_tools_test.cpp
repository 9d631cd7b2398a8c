// The widget editor's vote tools over real HTTP against the loopback backend: the end time the date row gives,
// the exact fields of a vote's creation, and a failed creation that keeps the editor and what was typed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/controls/zr_input_field.h"
#include "app/pickers/date_time_scroller.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/assets/asset_manager.h"
#include "content/tables/e_widget_category.h"
#include "content/tables/e_widget_type.h"
#include "content/tables/world_widget_catalogue.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/vote_property.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/widgets.h"
#include "platform/text/date_format.h"
#include "platform/text/date_time_arithmetic.h"
#include "testing/feature_fixture.h"
#include "world/home/home/state_world_home.h"
#include "world/home/home/ui_page_world_home.h"
#include "world/home/ui_contents_unit_widget_item.h"
#include "world/home/widgets/ui_contents_edit_dday.h"
#include "world/home/widgets/ui_popup_widget.h"
#include "world/home/widgets/ui_widget_dday.h"
#include "world/home/widgets/ui_widget_vote.h"
#include "world/home/world_common_state_param.h"

namespace {

using GameState::StateWorldHome;
using platform::text::LocalDateTime;
using testhost::Replying;
using UI::UI_Popup_Widget;
using UI::UI_Widget_Vote;
using Option = UI_Widget_Vote::eOption;

constexpr int kWorld = 101;
constexpr int32_t kVoteRow = 11;
constexpr const char* kRole = "/api/worldpagehome/role";
constexpr const char* kSubjectAdd = "/api/world/votesubjectadd";
constexpr const char* kChoicesAdd = "/api/world/votelistadd";
constexpr const char* kTitle = "주말 산책 코스 🌳";

LocalDateTime At(int y, int mo, int d, int h, int mi, int s = 0) {
  LocalDateTime t;
  t.year = y;
  t.month = mo;
  t.day = d;
  t.hour = h;
  t.minute = mi;
  t.second = s;
  return t;
}

class VoteToolsTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootWithContentTables(Who::SampleUser));
    gm().LoadToastMessage();
    server().SetFault(kRole, Replying(R"({"result":{"err":0},"role":1})"));
    auto param = std::make_shared<WorldCommonStateParam>();
    param->worldKey = kWorld;
    param->senderState = gm().CurrentState()->weak_from_this();
    gm().PushStateAsync<StateWorldHome>(param);
    ASSERT_TRUE(WaitForState("StateWorldHome"));
    ASSERT_TRUE(WaitForQuietWire("the world home's load"));
    home_ = Current<StateWorldHome>()->Page();
    ASSERT_NE(home_, nullptr);
    home_->Show_UI_Popup_Widget();
    editor_ = home_->uiPopupWidget;
    ASSERT_NE(editor_, nullptr);
    platform::GameObject* go = AssetManager::Instance().LoadAsset("UI_Widget_Vote", &editor_->gameObject());
    vote_ = go ? go->GetComponent<UI_Widget_Vote>() : nullptr;
    ASSERT_NE(vote_, nullptr);
    vote_->SetData(WorldWidgetCatalogue::Loaded().Find(kVoteRow));
    host().RunFrames(1);
    vote_->SetTitle(kTitle);
    const char* choices[] = {"한강 🌊", "북한산", "\"서울숲\""};
    for (int i = 0; i < UI_Widget_Vote::kItemCount; ++i) vote_->SetItemTitle(i, choices[i]);
    ForgetRequests();
  }

  // Creates the vote as the editor's confirmation does; what the creation ended with, or nothing when it never came.
  std::optional<bool> Create() {
    created_.reset();
    auto create = [](UI_Popup_Widget* editor, UI_Widget_Vote* vote, std::optional<bool>* out) -> platform::Routine {
      *out = co_await editor->SaveVoteWidgetImpl(vote);
    };
    std::shared_ptr<const bool> done = host().StartOnHost(create(editor_, vote_, &created_));
    RunUntil([&] { return *done; }, "the vote's creation");
    WaitForQuietWire("the vote's requests");
    return created_;
  }

  std::optional<bool> created_;

  UI::UI_Page_World_Home* home_ = nullptr;
  UI_Popup_Widget* editor_ = nullptr;
  UI_Widget_Vote* vote_ = nullptr;
};

TEST_F(VoteToolsTest, TheDateRowGivesTheEndTimeOrTenDaysFromNowWhenItDoesNotRead) {
  struct Case {
    const char* date;
    const char* time;
    std::optional<LocalDateTime> end;  // nothing: ten days from now
  };
  const Case cases[] = {
      {"2027-03-07", "03:25 PM", At(2027, 3, 7, 15, 25)},
      {"2027-03-07", "12:05 AM", At(2027, 3, 7, 0, 5)},
      {"2027-03-07", "12:05 PM", At(2027, 3, 7, 12, 5)},
      {"2027-02-30", "03:25 PM", std::nullopt},
      {"2027-03-07", "15:25", std::nullopt},
      {"", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " " + c.time);
    editor_->txtVoteDate->text = c.date;
    editor_->txtVoteTime->text = c.time;
    const LocalDateTime expected =
        c.end ? *c.end : platform::text::AddDays(platform::Runtime::Instance().LocalNow(), 10);
    EXPECT_EQ(platform::text::CompareDateTime(editor_->GetVoteEndTime(), expected), 0);
  }
}

TEST_F(VoteToolsTest, ACreationSendsTheSubjectThenItsChoicesWithTheExactFields) {
  struct Case {
    const char* name;
    bool endTime;
    bool multiple;
    const char* property;
    const char* end_dt;
  };
  const Case cases[] = {
      {"no options", false, false, R"({"type":0,"data":""})", "9999-12-31 23:59:00"},
      {"several choices", false, true, R"({"type":2,"data":""})", "9999-12-31 23:59:00"},
      {"an end time", true, false, R"({"type":1,"data":""})", "2027-01-05 15:25:00"},
      {"both", true, true, R"({"type":3,"data":""})", "2027-01-05 15:25:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetRequests();
    vote_->SetOption(Option::EndTime, c.endTime);
    vote_->SetOption(Option::MultipleVote, c.multiple);
    vote_->SetEndTime(At(2027, 1, 5, 15, 25, 37));
    EXPECT_EQ(Create(), true);
    EXPECT_EQ(PathsInOrder(), (std::vector<std::string>{kSubjectAdd, kChoicesAdd}));
    EXPECT_EQ(Field(kSubjectAdd, "world_key"), std::to_string(kWorld));
    EXPECT_EQ(Field(kSubjectAdd, "title"), kTitle);
    EXPECT_EQ(Field(kSubjectAdd, "property"), c.property);
    EXPECT_EQ(Field(kSubjectAdd, "end_dt"), c.end_dt);
    EXPECT_GT(vote_->VoteKey(), 0);
    EXPECT_EQ(vote_->WorldKey(), kWorld);
    EXPECT_EQ(Field(kChoicesAdd, "world_key"), std::to_string(kWorld));
    EXPECT_EQ(Field(kChoicesAdd, "world_vote_key"), std::to_string(vote_->VoteKey()));
    EXPECT_EQ(Field(kChoicesAdd, "voletlist"),
              R"([{"content":"한강 🌊","sort":0},{"content":"북한산","sort":1},{"content":"\"서울숲\"","sort":2}])");
    ASSERT_EQ(vote_->Datas().size(), 3u) << "the preview takes the created choices";
    EXPECT_GT(vote_->Datas()[0].world_vote_list_key, 0);
  }
}

TEST_F(VoteToolsTest, AFailedRequestKeepsTheEditorAndWhatWasTypedAndANewConfirmMakesANewSubject) {
  struct Case {
    const char* name;
    const char* failing;
    std::vector<std::string> paths;
  };
  const Case cases[] = {
      {"the subject refused", kSubjectAdd, {kSubjectAdd}},
      {"the choices refused", kChoicesAdd, {kSubjectAdd, kChoicesAdd}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetRequests();
    backend::Fault refused = Replying(R"({"result":{"err":9,"msg":"잠시 후 다시 시도해 주세요"}})");
    refused.times = 1;
    server().SetFault(c.failing, refused);
    EXPECT_EQ(Create(), false);
    EXPECT_EQ(PathsInOrder(), c.paths);
    EXPECT_TRUE(editor_->gameObject().activeInHierarchy());
    EXPECT_EQ(vote_->TxtTitle()->text, kTitle);
    EXPECT_EQ(vote_->GetVoteItem(2)->txtTitle->text, "\"서울숲\"");
    EXPECT_FALSE(gm().OnLoading()) << "no cover is left up";

    const int32_t firstKey = vote_->VoteKey();
    ForgetRequests();
    EXPECT_EQ(Create(), true);
    EXPECT_EQ(RequestsTo(kSubjectAdd).size(), 1u);
    EXPECT_NE(vote_->VoteKey(), firstKey) << "a new subject";
  }
}

// The editor shows the category with its rows; the first cell of the kind becomes the preview.
template <class Widget>
Widget* ChooseFirst(UI_Popup_Widget* editor, eWidgetCategory category, eWidgetType type) {
  editor->SetData(category, nullptr, 0, std::string(), 0, false, 1000001, nullptr);
  for (UI::UI_ContentsUnit_WidgetItem* cell : editor->ListedUnits()) {
    if (cell->WidgetData() && cell->WidgetData()->type == static_cast<int32_t>(type)) {
      editor->OnClickWidgetUnit(cell);
      break;
    }
  }
  return dynamic_cast<Widget*>(editor->CurrentWidget());
}

TEST_F(VoteToolsTest, TheTogglesSetThePreviewsOptionsAndItsEndTimeShowsExactlyWithItsOption) {
  UI_Widget_Vote* preview = ChooseFirst<UI_Widget_Vote>(editor_, eWidgetCategory::Vote, eWidgetType::Vote);
  ASSERT_NE(preview, nullptr);
  const LocalDateTime tomorrow = platform::text::AddDays(platform::Runtime::Instance().LocalNow(), 1);
  EXPECT_EQ(editor_->txtVoteDate->text, platform::text::FormatDate(tomorrow, "yyyy-MM-dd"));
  EXPECT_EQ(editor_->txtVoteTime->text,
            platform::text::FormatDate(tomorrow, "hh:mm tt", platform::text::DateCulture::Invariant));
  EXPECT_FALSE(editor_->objDateRow->activeSelf());
  EXPECT_EQ(preview->Option(), 0);
  struct Step {
    const char* name;
    platform::Toggle* toggle;
    bool on;
    int32_t option;
    bool timeShown;
  };
  const Step steps[] = {
      {"end time on", editor_->toggleEndTime, true, 1, true},
      {"several choices on", editor_->toggleMultiple, true, 3, true},
      {"several choices off, the end time stays", editor_->toggleMultiple, false, 1, true},
      {"end time off", editor_->toggleEndTime, false, 0, false},
      {"several choices on without an end time", editor_->toggleMultiple, true, 2, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.toggle->SetIsOn(s.on);
    EXPECT_EQ(preview->Option(), s.option);
    EXPECT_EQ(preview->TextEndTime()->gameObject().activeSelf(), s.timeShown);
    EXPECT_EQ(editor_->objDateRow->activeSelf(), editor_->toggleEndTime->isOn());
  }
  // A picked date and time become the preview's end time.
  editor_->toggleEndTime->SetIsOn(true);
  editor_->btnVoteDate->onClick().OnNext();
  ASSERT_TRUE(editor_->dateTimeScroller->gameObject().activeSelf());
  editor_->dateTimeScroller->onSelectDate("2027-04-01", false);
  editor_->btnVoteTime->onClick().OnNext();
  editor_->dateTimeScroller->onSelectDate("09:30 PM", true);
  EXPECT_FALSE(editor_->dateTimeScroller->gameObject().activeSelf());
  EXPECT_EQ(editor_->txtVoteDate->text, "2027-04-01");
  EXPECT_EQ(platform::text::CompareDateTime(preview->EndTime(), At(2027, 4, 1, 21, 30)), 0);
}

TEST_F(VoteToolsTest, TheDdaySheetEditsThePreviewsTitleDateAndOption) {
  UI::UI_Widget_Dday* preview = ChooseFirst<UI::UI_Widget_Dday>(editor_, eWidgetCategory::Date, eWidgetType::D_Day);
  ASSERT_NE(preview, nullptr);
  UI::UI_Contents_Edit_Dday* sheet = editor_->uiEditDday;
  editor_->OnClickWidget(preview);
  ASSERT_TRUE(sheet->gameObject().activeSelf());
  EXPECT_EQ(sheet->TextDate(), preview->DateText());
  EXPECT_FALSE(editor_->objListSheet->activeSelf()) << "the list gives way to the sheet";

  ASSERT_TRUE(sheet->inputField->nativeInput->Type("여름 방학 🏖️"));
  EXPECT_EQ(preview->Title(), "여름 방학 🏖️");
  ASSERT_EQ(host().Tap(&sheet->btnDate->gameObject()), platform::TapResult::Clicked);
  ASSERT_TRUE(editor_->dateTimeScroller->gameObject().activeSelf());
  editor_->dateTimeScroller->onSelectDate("2027-07-20", false);
  EXPECT_FALSE(editor_->dateTimeScroller->gameObject().activeSelf());
  EXPECT_EQ(sheet->TextDate(), "2027-07-20");
  EXPECT_EQ(preview->DateText(), "2027-07-20");
  EXPECT_FALSE(preview->IsIncludeToday());
  ASSERT_EQ(host().Tap(&sheet->btnOption1->gameObject()), platform::TapResult::Clicked);
  EXPECT_TRUE(preview->IsIncludeToday());
  EXPECT_EQ(preview->DateText(), "2027-07-20");
  sheet->Hide();
  EXPECT_TRUE(editor_->objListSheet->activeSelf());
}

TEST_F(VoteToolsTest, AVoteIsConfirmedOnlyWithEveryTextAndAnEndStillToCome) {
  UI_Widget_Vote* preview = ChooseFirst<UI_Widget_Vote>(editor_, eWidgetCategory::Vote, eWidgetType::Vote);
  ASSERT_NE(preview, nullptr);
  struct Case {
    const char* name;
    const char* title;
    const char* choice;
    bool endTime;
    const char* date;
    const char* refusal;  // null: valid
  };
  const Case cases[] = {
      {"every text", "점심 메뉴 🍜", "김밥", false, "2020-01-01", nullptr},
      {"a blank choice", "점심 메뉴 🍜", "  ", false, "2030-01-01", "Invalid_Input_Detail"},
      {"no title", "", "김밥", false, "2030-01-01", "Invalid_Input_Detail"},
      {"an end already past", "점심 메뉴 🍜", "김밥", true, "2020-01-01", "Vote_Time_Error"},
      {"an end to come", "점심 메뉴 🍜", "김밥", true, "2030-01-01", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gm().HideUI<UI::UI_Popup_Common_AB>();
    gm().HideUI<UI::UI_Popup_Common_A>();
    preview->SetTitle(c.title);
    for (int i = 0; i < UI_Widget_Vote::kItemCount; ++i) preview->SetItemTitle(i, i == 1 ? c.choice : "라면");
    editor_->toggleEndTime->SetIsOn(c.endTime);
    editor_->txtVoteDate->text = c.date;
    EXPECT_EQ(editor_->CheckValidVoteData(), c.refusal == nullptr);
    auto* ab = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    auto* a = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    std::string shown;
    if (ab && ab->gameObject().activeInHierarchy() && ab->txtContents) shown = ab->txtContents->text;
    if (a && a->gameObject().activeInHierarchy() && a->Title()) shown = a->Title()->text;
    EXPECT_EQ(shown, c.refusal ? TxtMgr::Get(c.refusal) : std::string());
  }
}

}  // namespace
