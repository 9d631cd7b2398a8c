// The story recommendation over the loopback backend's samples (ages 10대, 20대, 30대 이상; genders 여성, 남성,
// 선택 안 함). Node paths the driver can use, below UICanvas/PagePanel/UI_Page_RecommendStory:
//   ObjCondition/ItemAge0 .. ItemAge4, ObjCondition/ItemGender0 .. ItemGender2, ObjCondition/BtnRecommend,
//   ObjResult/UnitStory0 .. UnitStory3, ObjResult/BtnRetry, ObjResult/BtnGotoStory, TopBar
#include "home/story/ui_page_recommend_story.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/texts/txt_mgr.h"
#include "home/home_tab_state_param.h"
#include "home/main/state_main.h"
#include "home/story/state_recommend_story.h"
#include "home/story/ui_contents_unit_story.h"
#include "home/ui_main_contents_home.h"
#include "kit/reading/novel_state_param.h"
#include "reading/state_novel.h"
#include "testing/feature_fixture.h"

namespace {

using testhost::FeatureFixture;

constexpr const char* kPage = "UICanvas/PagePanel/UI_Page_RecommendStory";
// The module key the page is opened with; it must come back as hometab_key in the recommendation
// request.
constexpr int kStoryModule = 601;

std::string Path(const std::string& below) { return std::string(kPage) + "/" + below; }

// Pins the text rules of the rating. Extra decimals are cut, not rounded, so "4.56" gives "4.5",
// and a zero decimal is dropped, so "4.0" gives "4". Negative values go down when digits are lost:
// "-1.25" gives "-1.3", while "-1.20" loses nothing and stays "-1.2". Outer spaces and a plus sign
// are accepted; an exponent, a second point or a number that is too large gives "0".
TEST(RecommendStoryRating, TheRatingIsCutOnItsDecimalText) {
  struct Case {
    const char* rated_avg;
    const char* shown;
  };
  const Case cases[] = {
      {"4.56", "4.5"},
      {"4.0", "4"},
      {"3.99", "3.9"},
      {"x", "0"},
      {"4.3", "4.3"},
      {"5", "5"},
      {"0.05", "0"},
      {"", "0"},
      {" 4.25 ", "4.2"},
      {"4.", "4"},
      {".5", "0.5"},
      {"1e3", "0"},
      {"4.5.1", "0"},
      {"-1.25", "-1.3"},
      {"-1.20", "-1.2"},
      {"+2.71", "2.7"},
      {"99999999999999999999", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rated_avg);
    EXPECT_EQ(UI::UI_ContentsUnit_Story::RatingText(c.rated_avg), c.shown);
  }
}

// Starts each test as a guest with a clean request log, and wraps the page's steps in helpers that
// wait for the server, so that tests can check the page straight after a call.
class RecommendStoryTest : public FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::Guest, WithPreference("Tutorial", 1));
    // Drops what the boot itself sent, so request counts in the tests cover the recommendation
    // screen only.
    ForgetRequests();
  }
  bool OpenRecommendation() {
    auto param = std::make_shared<HomeTabStateParam>();
    param->hometab_key = kStoryModule;
    param->cmd = GameState::AbstractGameState::STOP_TWEENING;
    // Waiting for the wire matters here: the slots have no keys until the choice replies are in,
    // and a tap before that would pick nothing.
    return Open("StateRecommendStory", param) && Settle() && WaitForQuietWire("the choices");
  }
  // Null whenever another state is current, so a test has to be on the recommendation screen
  // before it uses the result.
  UI::UI_Page_RecommendStory* Page() {
    auto* state = Current<GameState::StateRecommendStory>();
    return state ? state->uiRecommend() : nullptr;
  }
  // Taps the age and gender slots (a negative index taps none) and the recommend button.
  bool Recommend(int age, int gender) {
    // Skipping a tap leaves the earlier pick in place, which is how a test sends the kept choices
    // again.
    if (age >= 0 && !Tap(Path("ObjCondition/ItemAge" + std::to_string(age)))) return false;
    if (gender >= 0 && !Tap(Path("ObjCondition/ItemGender" + std::to_string(gender)))) return false;
    return Tap(Path("ObjCondition/BtnRecommend")) && WaitForQuietWire("the recommendation");
  }
  // Skips hidden cards, so the length of the result is the number of stories shown. It uses Page()
  // unchecked and needs the recommendation screen to be current.
  std::vector<std::string> ShownRatings() {
    std::vector<std::string> out;
    for (UI::UI_ContentsUnit_Story* card : Page()->unitsStory)
      if (card->gameObject().activeSelf()) out.push_back(card->txtRate->text);
    return out;
  }
  bool Popup(const std::string& key) {
    // Gives a popup raised by the last reply a moment to appear before its text is searched for.
    host().RunFrames(2);
    return FindText(TxtMgr::Get(key)) != nullptr;
  }
};

TEST_F(RecommendStoryTest, TheLoadAsksAgesThenGendersAndFillsTheSlots) {
  ASSERT_TRUE(OpenRecommendation());
  std::vector<backend::RecordedRequest> asked = RequestsTo("/api/studio/surveylist");
  // Exactly two requests, with the order checked below: ages under survey key 1, then genders
  // under 2.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].Field("survey_key"), "1");
  EXPECT_EQ(asked[1].Field("survey_key"), "2");
  UI::UI_Page_RecommendStory* page = Page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->hometab_key, kStoryModule);
  // Three ages for five slots: the last two are hidden.
  std::vector<bool> shown;
  for (const auto& slot : page->items_age) shown.push_back(slot.btnAction->gameObject().activeSelf());
  EXPECT_EQ(shown, (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(page->items_age[0].txtContents->text, "10대");
  // All three gender slots are filled by the sample, so the last one carries the server's label.
  EXPECT_EQ(page->items_gender[2].txtContents->text, "선택 안 함");
  EXPECT_TRUE(page->objCondition->activeSelf());
  EXPECT_FALSE(page->objResult->activeSelf());
  EXPECT_FALSE(gm().OnLoading());
}

TEST_F(RecommendStoryTest, TheChoicesDecideWhatIsAskedAndShown) {
  ASSERT_TRUE(OpenRecommendation());
  struct Case {
    const char* name;
    int age;
    int gender;
    // Nothing sent when empty.
    const char* survey;
    std::vector<std::string> ratings;
    const char* popup;
  };
  // The cases share one open page and picks carry over, so the case without a gender has to run
  // first. Age slot 0 holds key 1 and gender slots 0 to 2 hold 5, 6 and 7, which gives surveys
  // such as "1,6".
  const Case cases[] = {
      {"no gender chosen", 0, -1, "", {}, "Recommend_Story_1"},
      {"five stories for four cards", 0, 0, "1,5", {"4.5", "4", "3.9", "0"}, nullptr},
      {"two stories for four cards", 0, 1, "1,6", {"4.4", "4.2"}, nullptr},
      {"no story", 0, 2, "1,7", {}, "No_Recommend_Story"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's request, so the count of one below belongs to this case.
    ForgetRequests();
    ASSERT_TRUE(Recommend(c.age, c.gender));
    std::vector<backend::RecordedRequest> asked = RequestsTo("/api/home/hometablist");
    if (std::string(c.survey).empty()) {
      EXPECT_TRUE(asked.empty());
    } else {
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_EQ(asked[0].Field("survey_list_key"), c.survey);
      EXPECT_EQ(asked[0].Field("hometab_key"), "601");
      // The page size equals the number of cards, yet the first pair's sample answers with five
      // stories; the page has to cope with the extra one.
      EXPECT_EQ(asked[0].Field("paginate"), "4");
    }
    if (c.popup) {
      EXPECT_TRUE(Popup(c.popup));
      EXPECT_TRUE(Page()->objCondition->activeSelf());
      // The popup is dismissed before the next case, whose taps are meant for the page behind it.
      ASSERT_TRUE(Tap("UICanvas/PopupPanel/UI_Popup_Common_AB/Box/BtnConfirm"));
      host().RunFrames(2);
      continue;
    }
    ASSERT_TRUE(Page()->objResult->activeSelf());
    EXPECT_EQ(ShownRatings(), c.ratings);
    // Only genders 0 and 1 get this far, since gender 2 ends in the popup branch above; two labels
    // are therefore enough.
    EXPECT_NE(FindText(TxtMgr::Get("Recommend_Story_3", {"10대", c.gender == 0 ? "여성" : "남성"})), nullptr);
    // Returns to the choices, because the next case taps slots that are hidden while the result is
    // up.
    ASSERT_TRUE(Tap(Path("ObjResult/BtnRetry")));
  }
}

TEST_F(RecommendStoryTest, RetryKeepsTheChoicesAndARefusalStaysOnThem) {
  ASSERT_TRUE(OpenRecommendation());
  ASSERT_TRUE(Recommend(1, 1));
  ASSERT_TRUE(Page()->objResult->activeSelf());
  ASSERT_TRUE(Tap(Path("ObjResult/BtnRetry")));
  UI::UI_Page_RecommendStory* page = Page();
  EXPECT_TRUE(page->objCondition->activeSelf());
  // Slot 1 was tapped in both rows; its keys are 2 for the age and 6 for the gender.
  EXPECT_EQ(page->selected_survey_list_key_age, 2);
  EXPECT_EQ(page->selected_survey_list_key_gender, 6);
  for (size_t i = 0; i < page->items_age.size(); ++i) {
    SCOPED_TRACE(i);
    // Retry must keep the highlight as well as the keys, and only on the tapped slot.
    EXPECT_EQ(page->items_age[i].imgSelected->activeSelf(), i == 1);
    const platform::Color label = i == 1 ? platform::Color{1, 1, 1, 1} : platform::Color{0, 0, 0, 1};
    EXPECT_EQ(page->items_age[i].txtContents->color, label);
  }
  backend::Fault refused;
  // The transport succeeds and only the body carries an error, so the reply reaches the page's own
  // check of result.err.
  refused.status = 200;
  refused.body = R"({"result":{"err":9,"msg":"점검 중"}})";
  server().SetFault("/api/home/hometablist", refused);
  ForgetRequests();
  // Taps no slot, so the survey "2,6" checked below can only come from the picks kept across the
  // retry.
  ASSERT_TRUE(Recommend(-1, -1));
  ASSERT_EQ(RequestsTo("/api/home/hometablist").size(), 1u);
  EXPECT_EQ(RequestsTo("/api/home/hometablist")[0].Field("survey_list_key"), "2,6");
  EXPECT_TRUE(page->objCondition->activeSelf()) << "a refusal shows no result";
  EXPECT_FALSE(page->objResult->activeSelf());
}

TEST_F(RecommendStoryTest, AllStoriesReturnsToTheStorySubTab) {
  ASSERT_TRUE(OpenRecommendation());
  ASSERT_TRUE(Recommend(0, 0));
  ASSERT_TRUE(Tap(Path("ObjResult/BtnGotoStory")));
  ASSERT_TRUE(WaitForState("StateMain"));
  ASSERT_TRUE(Settle());
  auto* main = Current<GameState::StateMain>();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->CurrentTabIndex(), 0);
  // Being on the main screen is not enough: the Story sub-tab inside the home tab has to be the
  // active one.
  platform::GameObject* story = host().Find("UICanvas/PagePanel/UI_Page_Main/ContentHome/Tabs/Story");
  ASSERT_NE(story, nullptr);
  EXPECT_TRUE(story->activeSelf());
}

// Every recommended card opens its own book's page, for a guest as for anyone: the sample books exist.
TEST_F(RecommendStoryTest, EveryCardOpensItsBooksPage) {
  ASSERT_TRUE(OpenRecommendation());
  ASSERT_TRUE(Recommend(0, 0));
  // The keys are collected up front, because Page() gives null while a book is open.
  std::vector<int> keys;
  for (UI::UI_ContentsUnit_Story* card : Page()->unitsStory)
    if (card->gameObject().activeSelf()) keys.push_back(card->BookKey());
  ASSERT_EQ(keys.size(), 4u);
  for (size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(keys[i]);
    ForgetRequests();
    // No new recommendation is asked between books, so from the second round on this also needs
    // the result to survive the visit and the return.
    ASSERT_TRUE(Tap(Path("ObjResult/UnitStory" + std::to_string(i) + "/BtnAction")));
    ASSERT_TRUE(WaitForState("StateNovel"));
    EXPECT_EQ(Field("/api/bookpagenauth", "book_key"), std::to_string(keys[i]));
    auto* novel = Current<GameState::StateNovel>();
    ASSERT_NE(novel, nullptr);
    auto param = std::dynamic_pointer_cast<NovelStateParam>(novel->CachedStateParam());
    ASSERT_NE(param, nullptr);
    // The request above proves which book was asked for; this proves that the opened screen
    // received the same one.
    EXPECT_EQ(param->data.book.book_key, keys[i]);
    EXPECT_FALSE(param->data.book.book_nm.empty());
    host().PressBack();
    ASSERT_TRUE(WaitForState("StateRecommendStory"));
    ASSERT_TRUE(Settle());
  }
}

TEST_F(RecommendStoryTest, FailedChoiceRequestsLeaveTheTemplateSlotsAndEndTheLoad) {
  backend::Fault down;
  down.status = 500;
  down.body = R"({"message":"down"})";
  server().SetFault("/api/studio/surveylist", down);
  ASSERT_TRUE(OpenRecommendation());
  UI::UI_Page_RecommendStory* page = Page();
  ASSERT_NE(page, nullptr);
  // The genders are still asked after the ages fail, and neither failure keeps the load from
  // ending.
  EXPECT_EQ(RequestsTo("/api/studio/surveylist").size(), 2u);
  for (const auto& slot : page->items_age) EXPECT_EQ(slot.survey_list_key, 0);
  EXPECT_FALSE(gm().OnLoading());
  ForgetRequests();
  // The template slots are visible and take the taps, but their keys are 0, so the page stops
  // before sending.
  ASSERT_TRUE(Recommend(0, 0));
  EXPECT_TRUE(RequestsTo("/api/home/hometablist").empty()) << "a slot without a choice chooses nothing";
}

}  // namespace

namespace {

// The close button leaves; a recommendation still out when the screen goes reaches nothing.
TEST_F(RecommendStoryTest, LeavingMidRequestLeavesNothingBehind) {
  ASSERT_TRUE(OpenRecommendation());
  backend::Fault slow;
  slow.kind = backend::Fault::Delay;
  // Holds the reply back long enough for the close button to be tapped while the request is still
  // out.
  slow.delaySeconds = 0.3;
  server().SetFault("/api/home/hometablist", slow);
  ASSERT_TRUE(Tap(Path("ObjCondition/ItemAge0")));
  ASSERT_TRUE(Tap(Path("ObjCondition/ItemGender0")));
  // Tapped directly, since the Recommend helper would wait for the reply and the request would no
  // longer be pending.
  ASSERT_TRUE(Tap(Path("ObjCondition/BtnRecommend")));
  ASSERT_TRUE(Tap(Path("TopBar/BtnClose")));
  ASSERT_TRUE(WaitForState("StateMain"));
  ASSERT_TRUE(WaitForQuietWire("the late reply"));
  // Leaves room for a late callback to do its work, so that the checks below would notice it.
  host().RunFrames(5);
  EXPECT_EQ(CurrentStateName(), "StateMain");
  platform::GameObject* page = host().Find(kPage);
  // The page may be gone or merely inactive; either counts as having left.
  EXPECT_TRUE(!page || !page->activeInHierarchy());
  EXPECT_FALSE(gm().OnLoading());
}

}  // namespace
