/*
 * Checks the star rating against a fake viewer host and a test server, from the check after an
 * opening to the rating sent from the popup. The fake page answers the readiness probe when
 * pageAnswered is set, which lets a test change the chapter or remove the viewer while the check
 * waits. Results are read from the recorded requests, the scripts run in the page, and the host's
 * star-end mark, busy flag and restore count. Planted replies fix the average or make a request
 * fail.
 */
#include "reading/chapter_star_rating.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/popups/ui_popup_common_ab.h"
#include "content/texts/txt_mgr.h"
#include "net/reading_requests.h"
#include "reading/fake_chapter_viewer_host.h"
#include "reading/ui_popup_star.h"
#include "testing/feature_fixture.h"

namespace {

using reading_test::FakeViewerState;

constexpr int kBook = 1001;
constexpr int kChapter = 5001;
constexpr int kNextChapter = 5002;
constexpr const char* kCheck = "/api/studio/chapterratedchk";
constexpr const char* kAverage = "/api/studio/chapterratedlist";
constexpr const char* kRate = "/api/studio/chapterratedadd";
constexpr const char* kAverageReply = R"({"result":{"err":0},"chapter_rated":{"avg_rated":"4.5"}})";

class StarRatingTest : public reading_test::ViewerHostFixture<testhost::FeatureFixture> {
 protected:
  void Open(Who who) {
    OpenViewer(who, kChapter, kBook);
    rating_ = std::make_unique<ChapterStarRating>(host_);
  }
  // Answers the rating popup with the bar at value.
  void Rate(float value) {
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Star>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->gameObject().activeSelf());
    popup->sldStar->SetValue(value);
    popup->btnYes->onClick().OnNext();
  }
  std::unique_ptr<ChapterStarRating> rating_;
};

TEST_F(StarRatingTest, TheCheckTellsThePageTheMarkAndTheAverageWhenItShowsOne) {
  struct Case {
    const char* name;
    Who who;
    int earlierRating;       // 0: none
    const char* checkReply;  // null: the server's own
    std::vector<std::string> paths;
    std::vector<std::string> scripts;
  };
  // The mark decides what follows: a guest gets 0 and the average, an unrated reader 0 and no
  // average request, a reader with 2 stars both requests. A refused check runs nothing in the
  // page.
  const Case cases[] = {
      {"guest", Who::Guest, 0, nullptr, {kAverage}, {"SetAsterion(0)", "OnSelectAsterion(4.5)"}},
      {"not rated", Who::SampleUser, 0, nullptr, {kCheck}, {"SetAsterion(0)", "OnSelectAsterion(0)"}},
      {"rated 2", Who::SampleUser, 2, nullptr, {kCheck, kAverage}, {"SetAsterion(2)", "OnSelectAsterion(4.5)"}},
      {"check refused", Who::SampleUser, 0, R"({"result":{"err":5,"msg":"x"}})", {kCheck}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.who);
    if (c.earlierRating > 0) {
      // An earlier rating is stored by a direct request and then struck from the record, so that
      // the paths compared below are those of the check alone.
      StudioCharacterStarredRate_Ack rated =
          Call(&ReadingRequests::ReqStudioCharacterStarredRate, kChapter, c.earlierRating);
      ASSERT_EQ(rated.result.err, 0);
      ForgetRequests();
    }
    // The average as the server gives it to anyone, guests too.
    server().SetFault(kAverage, testhost::Replying(kAverageReply));
    if (c.checkReply) server().SetFault(kCheck, testhost::Replying(c.checkReply));
    // The fake page withholds its answer to the probe, which keeps the check waiting until the
    // flag is turned on below.
    host_.pageAnswered = false;
    rating_->StartRateCheck(kChapter);
    ASSERT_TRUE(WaitForQuietWire("before the page answers"));
    EXPECT_TRUE(PathsInOrderBesideTheWorkroom().empty()) << "nothing goes out before the page answered";
    host_.pageAnswered = true;
    ASSERT_TRUE(WaitForQuietWire(c.name));
    EXPECT_EQ(PathsInOrderBesideTheWorkroom(), c.paths);
    EXPECT_EQ(host_.scripts, c.scripts);
    // The check tells the page about an earlier rating but leaves the host's star-end mark
    // untouched, even for the reader who rated 2.
    EXPECT_FALSE(host_.starEnd);
    // The next case boots a client of its own.
    rating_.reset();
    host_ = {};
  }
}

TEST_F(StarRatingTest, AnAverageThatIsNoNumberIsNotPutInThePage) {
  Open(Who::Guest);
  // Put into the call as it is, this text would close it early and start a second one; the average
  // must be a number, so that call is dropped and SetAsterion(0) stays the one script.
  server().SetFault(kAverage, testhost::Replying(R"({"result":{"err":0},"chapter_rated":{"avg_rated":"1);alert(1"}})"));
  rating_->StartRateCheck(kChapter);
  ASSERT_TRUE(WaitForQuietWire("the check"));
  EXPECT_EQ(host_.scripts, std::vector<std::string>{"SetAsterion(0)"});
}

// The check of a chapter the reader has left for the next one, or of a viewer that is gone, runs nothing in the
// page that now shows.
TEST_F(StarRatingTest, ACheckWhoseChapterIsNoLongerShownEndsWithoutCalls) {
  Open(Who::SampleUser);
  struct Case {
    const char* name;
    bool beforeProbe;  // the chapter changes before the page answered; otherwise while the check is out
  };
  for (const Case& c : {Case{"before the probe", true}, Case{"while the check is out", false}}) {
    SCOPED_TRACE(c.name);
    host_.chapterKey = kChapter;
    host_.scripts.clear();
    ForgetRequests();
    backend::Fault hold;
    hold.kind = backend::Fault::Hold;
    server().SetFault(kCheck, hold);
    host_.pageAnswered = !c.beforeProbe;
    rating_->StartRateCheck(kChapter);
    if (c.beforeProbe) {
      // The key changes before the page answers, so the routine wakes to a chapter that is no
      // longer its own and sends no check.
      host_.chapterKey = kNextChapter;
      host_.pageAnswered = true;
    } else {
      ASSERT_TRUE(RunUntil([&] { return server().HeldCount(kCheck) == 1; }, "the check out"));
      host_.chapterKey = kNextChapter;
      // Here the check has been sent and its answer comes after the change, so one request is on
      // record but no script may follow.
      server().ReleaseHeld(kCheck);
    }
    ASSERT_TRUE(WaitForQuietWire(c.name));
    EXPECT_EQ(RequestsTo(kCheck).size(), c.beforeProbe ? 0u : 1u);
    EXPECT_TRUE(host_.scripts.empty());
    server().ClearFaults();
  }
}

TEST_F(StarRatingTest, ACheckOfAViewerThatIsGoneEndsWithoutCalls) {
  Open(Who::SampleUser);
  host_.pageAnswered = false;
  rating_->StartRateCheck(kChapter);
  gm().PopStateAsync();
  ASSERT_TRUE(RunUntil([&] { return !Current<FakeViewerState>() && !gm().IsChanging(); }, "the viewer gone"));
  // The page answers after the viewer has gone; a routine still alive would now send its check.
  host_.pageAnswered = true;
  ASSERT_TRUE(WaitForQuietWire("after the viewer"));
  EXPECT_TRUE(RequestsTo(kCheck).empty());
  EXPECT_TRUE(host_.scripts.empty());
}

TEST_F(StarRatingTest, TheRatingSentIsTheWholePartOfTheBarAndNeverBelowOne) {
  Open(Who::SampleUser);
  server().SetFault(kAverage, testhost::Replying(kAverageReply));
  struct Case {
    float bar;
    const char* rated;
  };
  // The bar's value is cut, not rounded: 3.9 goes out as 3. The values below one, 0.5 and 0, go
  // out as 1.
  for (const Case& c : {Case{0.5f, "1"}, Case{0, "1"}, Case{3.9f, "3"}, Case{5, "5"}}) {
    SCOPED_TRACE(c.bar);
    ForgetRequests();
    host_.scripts.clear();
    // A rating that succeeds sets this mark, and with it set the next tap would open the notice
    // instead of the rating popup.
    host_.starEnd = false;
    rating_->OnClickStar();
    auto* popup = gm().GetUILoaded<UI::UI_Popup_Star>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title->text, TxtMgr::Get("Popup_Story_Rate"));
    EXPECT_EQ(popup->txtYes->text, TxtMgr::Get("Btn_Story_Rate"));
    EXPECT_EQ(popup->txtNo->text, TxtMgr::Get("GoBack"));
    popup->sldStar->SetValue(c.bar);
    EXPECT_GE(popup->Value(), UI::UI_Popup_Star::kMinStars);
    Rate(c.bar);
    ASSERT_TRUE(WaitIdle("the rating"));
    EXPECT_EQ(Field(kRate, "rated"), c.rated);
    EXPECT_EQ(host_.scripts, std::vector<std::string>{"OnSelectAsterion(4.5)"});
    EXPECT_TRUE(host_.starEnd);
  }
}

TEST_F(StarRatingTest, ASecondRatingInOneVisitIsRefusedWithoutARequest) {
  Open(Who::SampleUser);
  host_.starEnd = true;
  rating_->OnClickStar();
  auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->gameObject().activeSelf());
  EXPECT_EQ(popup->txtContents->text, TxtMgr::Get("State_Chapter_Viewer_Star"));
  EXPECT_TRUE(host_.running);
  popup->btnConfirm->onClick().OnNext();
  EXPECT_FALSE(host_.running);
  EXPECT_EQ(host_.restored, 1);
  ASSERT_TRUE(WaitForQuietWire("nothing"));
  EXPECT_TRUE(RequestsTo(kRate).empty());
  // A second "asterion" while the popup is up is ignored.
  host_.starEnd = true;
  rating_->OnClickStar();
  rating_->OnClickStar();
  // Freezing comes after the busy check, so the count tells which taps got through: one in the
  // first half and one of the two here.
  EXPECT_EQ(host_.frozen, 2);
}

TEST_F(StarRatingTest, AFailedRatingShowsTheServersMessageAndMayBeTriedAgain) {
  Open(Who::SampleUser);
  server().SetFault(kRate, testhost::Replying(R"({"result":{"err":7,"msg":"잠시 후 다시 시도해 주세요."}})"));
  rating_->OnClickStar();
  Rate(4);
  ASSERT_TRUE(WaitIdle("the failed rating"));
  EXPECT_EQ(host_.errorPopups, std::vector<std::string>{"잠시 후 다시 시도해 주세요.(7)"});
  EXPECT_FALSE(host_.starEnd);
  EXPECT_EQ(host_.restored, 0) << "the error popup brings the page back";
  EXPECT_TRUE(host_.scripts.empty());

  server().ClearFaults();
  server().SetFault(kAverage, testhost::Replying(kAverageReply));
  // The failure left the star-end mark off and the busy flag down, which is what lets this tap
  // open the popup again.
  rating_->OnClickStar();
  Rate(4);
  ASSERT_TRUE(WaitIdle("the second try"));
  EXPECT_TRUE(host_.starEnd);
  EXPECT_EQ(host_.restored, 1);
  EXPECT_EQ(RequestsTo(kRate).size(), 2u);
}

TEST_F(StarRatingTest, ARatingWhoseAverageFailsShowsTheFailure) {
  Open(Who::SampleUser);
  // The rating itself is accepted here; it is the average after it that fails. Its message with
  // code 9 is shown once, and the chapter is not marked as rated.
  server().SetFault(kAverage, testhost::Replying(R"({"result":{"err":9,"msg":"평균 없음"}})"));
  rating_->OnClickStar();
  Rate(2);
  ASSERT_TRUE(WaitIdle("the rating"));
  EXPECT_EQ(host_.errorPopups, std::vector<std::string>{"평균 없음(9)"});
  EXPECT_FALSE(host_.starEnd);
}

TEST_F(StarRatingTest, AGuestIsAskedToSignInAndDecliningBringsThePageBack) {
  Open(Who::Guest);
  rating_->OnClickStar();
  ASSERT_EQ(host_.loginPrompts.size(), 1u);
  // The prompt takes the place of the rating popup, which must not even have been loaded.
  EXPECT_FALSE(gm().GetUILoaded<UI::UI_Popup_Star>());
  host_.loginPrompts[0](UI::ePopupResult::No);
  EXPECT_FALSE(host_.running);
  EXPECT_EQ(host_.restored, 1);
}

}  // namespace
