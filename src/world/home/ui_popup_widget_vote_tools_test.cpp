// The widget editor's vote tools over real HTTP against the loopback backend: the end time the date row gives,
// the exact fields of a vote's creation, and a failed creation that keeps the editor and what was typed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/assets/asset_manager.h"
#include "core/tables/world_widget_catalogue.h"
#include "net/messages/vote_property.h"
#include "platform/runtime/runtime.h"
#include "platform/scene/widgets.h"
#include "platform/text/date_time_arithmetic.h"
#include "testing/feature_fixture.h"
#include "world/home/state_world_home.h"
#include "world/home/ui_page_world_home.h"
#include "world/home/ui_popup_widget.h"
#include "world/home/ui_widget_vote.h"
#include "world/home/world_common_state_param.h"

namespace {

using GameState::StateWorldHome;
using platform::text::LocalDateTime;
using testhost::Replying;
using UI::UI_Popup_Widget;
using UI::UI_Widget_Vote;
using Option = UI_Widget_Vote::eOption;

constexpr int kWorld = 101;
// The catalogue row the vote widget is filled from; SetUp needs it to exist in the loaded content
// tables.
constexpr int32_t kVoteRow = 11;
constexpr const char* kRole = "/api/worldpagehome/role";
constexpr const char* kSubjectAdd = "/api/world/votesubjectadd";
constexpr const char* kChoicesAdd = "/api/world/votelistadd";
// Korean text with an emoji, which takes four bytes in UTF-8, so the tests also show that such
// text reaches the request unchanged.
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

// Each test starts on a loaded world home with the editor open and a vote widget that has a title
// and three choices. The three pointers are borrowed from the running scene.
class VoteToolsTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootWithContentTables(Who::SampleUser));
    gm().LoadToastMessage();
    // The role reply must be in place before the state is pushed, because loading the home may ask
    // for it straight away.
    server().SetFault(kRole, Replying(R"({"result":{"err":0},"role":1})"));
    auto param = std::make_shared<WorldCommonStateParam>();
    param->worldKey = kWorld;
    param->senderState = gm().CurrentState()->weak_from_this();
    gm().PushStateAsync<StateWorldHome>(param);
    ASSERT_TRUE(WaitForState("StateWorldHome"));
    // The page is fetched only after the loading requests have settled, so late replies cannot mix
    // with those of a test.
    ASSERT_TRUE(WaitForQuietWire("the world home's load"));
    home_ = Current<StateWorldHome>()->Page();
    ASSERT_NE(home_, nullptr);
    home_->Show_UI_Popup_Widget();
    editor_ = home_->uiPopupWidget;
    ASSERT_NE(editor_, nullptr);
    // The vote is created under the editor's own object, as the widget being edited there.
    platform::GameObject* go = AssetManager::Instance().LoadAsset("UI_Widget_Vote", &editor_->gameObject());
    vote_ = go ? go->GetComponent<UI_Widget_Vote>() : nullptr;
    ASSERT_NE(vote_, nullptr);
    vote_->SetData(WorldWidgetCatalogue::Loaded().Find(kVoteRow));
    host().RunFrames(1);
    vote_->SetTitle(kTitle);
    // The third choice contains quotation marks, to check that they are escaped in the JSON that
    // is sent.
    const char* choices[] = {"한강 🌊", "북한산", "\"서울숲\""};
    for (int i = 0; i < UI_Widget_Vote::kItemCount; ++i) vote_->SetItemTitle(i, choices[i]);
    // Drops the requests made while loading, so that the path checks see just those of the test
    // itself.
    ForgetRequests();
  }

  // Creates the vote as the editor's confirmation does; the result of onComplete, or nothing when it never came.
  std::optional<bool> Create() {
    // Shared with the callback, so that a late call would still write to valid memory. The inner
    // optional tells a reported false from a callback that was not called.
    auto result = std::make_shared<std::optional<bool>>();
    std::shared_ptr<const bool> done =
        host().StartOnHost(editor_->SaveVoteWidgetImpl(vote_, [result](bool ok) { *result = ok; }));
    // Waits for the routine to end, not for the callback; a routine that ends without reporting
    // therefore yields an empty result instead of hanging.
    RunUntil([&] { return *done; }, "the vote's creation");
    WaitForQuietWire("the vote's requests");
    return *result;
  }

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
  // The first three cases cover the 12-hour clock: 03:25 PM is 15:25, 12:05 AM is 0:05 and 12:05
  // PM stays 12:05. The others do not read: February has no 30th day, "15:25" lacks its AM or PM,
  // and the last pair has no text.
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
    // The fallback is worked out from the runtime's clock at this point and compared for equality,
    // so the editor's own reading of the time must agree with it exactly.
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
  // The property's type adds up the options: 1 for an end time, 2 for several choices, 3 for both.
  // Without an end time, end_dt is the fixed date in the year 9999.
  const Case cases[] = {
      {"no options", false, false, R"({"type":0,"data":""})", "9999-12-31 23:59:00"},
      {"several choices", false, true, R"({"type":2,"data":""})", "9999-12-31 23:59:00"},
      {"an end time", true, false, R"({"type":1,"data":""})", "2027-01-05 15:25:00"},
      {"both", true, true, R"({"type":3,"data":""})", "2027-01-05 15:25:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one widget and one server, so the requests of the previous case must be
    // dropped before paths and fields are compared.
    ForgetRequests();
    vote_->SetOption(Option::EndTime, c.endTime);
    vote_->SetOption(Option::MultipleVote, c.multiple);
    // Set in every case, even with the option off, which shows that the option and not the stored
    // time decides end_dt. The 37 seconds are cut: 15:25:37 is sent as 15:25:00.
    vote_->SetEndTime(At(2027, 1, 5, 15, 25, 37));
    EXPECT_EQ(Create(), true);
    // The order matters because the choices carry the vote key, which exists only after the
    // subject has been created.
    EXPECT_EQ(PathsInOrder(), (std::vector<std::string>{kSubjectAdd, kChoicesAdd}));
    EXPECT_EQ(Field(kSubjectAdd, "world_key"), std::to_string(kWorld));
    EXPECT_EQ(Field(kSubjectAdd, "title"), kTitle);
    EXPECT_EQ(Field(kSubjectAdd, "property"), c.property);
    EXPECT_EQ(Field(kSubjectAdd, "end_dt"), c.end_dt);
    EXPECT_GT(vote_->VoteKey(), 0);
    EXPECT_EQ(vote_->WorldKey(), kWorld);
    EXPECT_EQ(Field(kChoicesAdd, "world_key"), std::to_string(kWorld));
    EXPECT_EQ(Field(kChoicesAdd, "world_vote_key"), std::to_string(vote_->VoteKey()));
    // The sort value is the choice's position counted from 0, and the quotation marks of the third
    // choice arrive escaped.
    EXPECT_EQ(Field(kChoicesAdd, "voletlist"),
              R"([{"content":"한강 🌊","sort":0},{"content":"북한산","sort":1},{"content":"\"서울숲\"","sort":2}])");
    // Stops the test here if the count is wrong, since the next line reads element 0.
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
  // A refused subject ends the creation before the choices are sent; refused choices come after a
  // subject that was already accepted, so both paths appear.
  const Case cases[] = {
      {"the subject refused", kSubjectAdd, {kSubjectAdd}},
      {"the choices refused", kChoicesAdd, {kSubjectAdd, kChoicesAdd}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ForgetRequests();
    backend::Fault refused = Replying(R"({"result":{"err":9,"msg":"잠시 후 다시 시도해 주세요"}})");
    // The fault answers one request and is then spent, which lets the second Create below succeed.
    refused.times = 1;
    server().SetFault(c.failing, refused);
    EXPECT_EQ(Create(), false);
    EXPECT_EQ(PathsInOrder(), c.paths);
    EXPECT_TRUE(editor_->gameObject().activeInHierarchy());
    // The title and the third choice are read back from the widget, so a failure that reset the
    // form would show up here.
    EXPECT_EQ(vote_->TxtTitle()->text, kTitle);
    EXPECT_EQ(vote_->GetVoteItem(2)->txtTitle->text, "\"서울숲\"");
    EXPECT_FALSE(gm().OnLoading()) << "no cover is left up";

    // Whatever key the failed attempt left behind, kept to compare with the one the retry gets.
    const int32_t firstKey = vote_->VoteKey();
    ForgetRequests();
    EXPECT_EQ(Create(), true);
    // The retry starts from the subject again, even where only the choices had been refused, and
    // sends it exactly once.
    EXPECT_EQ(RequestsTo(kSubjectAdd).size(), 1u);
    EXPECT_NE(vote_->VoteKey(), firstKey) << "a new subject";
  }
}

}  // namespace
