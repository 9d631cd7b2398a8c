/*
 * Drives the promotion popup and the notice popup with scripted picture answers, a fixed date and
 * simulated taps, then checks what is shown, stored, logged, requested and opened. A test
 * registers its pictures, opens the popup, waits until the download has ended and only then looks
 * at the view or taps it. The popups are fetched again from the game manager after a tap, since
 * the tap may have moved on or destroyed them. Cases in a table share one fixture, so a case
 * clears the records it is about to check and leaves no popup behind.
 */
#include "kit/main/ui_popup_event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "kit/main/ui_popup_notice.h"
#include "platform/prefs/preference_store.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"

namespace {

using UI::UI_Popup_Event;
using UI::UI_Popup_Notice;

// Picture() registers its answers under this same base, so the address a popup builds from the
// base and a picture's name is the one that gets answered.
constexpr const char* kImages = "http://promo.test/img/";

// Sets only the fields that decide whether and how a promotion shows; a test that needs a link or
// notice data fills them in afterwards.
Promotion Promo(int key, const std::string& img, int action = 0, bool shown = true) {
  Promotion p;
  p.key = key;
  p.is_show = shown;
  p.img_url = img;
  p.action_type = action;
  return p;
}

// Only the day varies. The hide-for-today record holds a day number, so moving from 29 to 30 is
// enough to make an entry stale.
platform::text::LocalDateTime Day(int day) {
  platform::text::LocalDateTime d;
  d.year = 2026;
  d.month = 12;
  d.day = day;
  return d;
}

// Shared by the promotion and notice suites: a guest session, a test picture base and helpers that
// look the popup up afresh instead of keeping a pointer to it.
class PromotionPopupTest : public testhost::FeatureFixture {
 protected:
  // The tests start on day 29, which is the day the expected records below carry.
  void SetUp() override {
    Start(Who::Guest);
    images_.Set(kImages);
    host().SetToday(Day(29));
  }
  // A good picture is 40 by 60 pixels, and the notice test relies on that size for its aspect
  // ratio. A bad one answers 404 with an empty body.
  void Picture(const std::string& name, bool ok = true) {
    if (ok)
      host().content().Answer(kImages + name, 200, testhost::PngBytes(40, 60));
    else
      host().content().Answer(kImages + name, 404, "");
  }
  // Returns null when the manager gives no view. The pointer is good only until the popup goes, so
  // later steps use Shown().
  UI_Popup_Event* Open(const std::vector<Promotion>& promotions) {
    auto* popup = gm().GetUI<UI_Popup_Event>();
    if (popup) popup->SetDataAndShow(promotions);
    return popup;
  }
  // The popup once its picture came or it went.
  bool Rests() {
    // Also true when the popup no longer exists, because skipping the last promotion ends it
    // without a picture. A caller that needs a visible popup has to check Shown() as well.
    return RunUntil(
        [this] {
          auto* popup = gm().GetUILoaded<UI_Popup_Event>();
          return !popup || !popup->IsDownloading();
        },
        "the promotion's picture");
  }
  // Null in two cases: the popup is not loaded, or it is loaded but hidden, as it is while a
  // picture is on its way.
  UI_Popup_Event* Shown() {
    auto* popup = gm().GetUILoaded<UI_Popup_Event>();
    return popup && popup->gameObject().activeSelf() ? popup : nullptr;
  }
  // Runs two frames before looking, so that a destruction asked for by the last step has time to
  // take effect.
  bool Gone() {
    host().RunFrames(2);
    return gm().GetUILoaded<UI_Popup_Event>() == nullptr;
  }
  std::string Stored() { return host().runtime().prefs().GetString(UI_Popup_Event::SAVE_KEY); }

  // A member and not a local of SetUp(), so the picture base stays in force for the whole test.
  testhost::ScopedImageUrl images_;
};

// Which promotions show, in turn, and when the popup goes: a promotion not offered is never fetched, a picture
// that does not come skips its promotion.
TEST_F(PromotionPopupTest, ShowsEachOfferedPromotionWhosePictureCameInTurn) {
  struct Case {
    const char* name;
    std::vector<Promotion> promotions;
    std::vector<bool> pictures;  // per promotion: its picture comes
    std::vector<int> shown;      // the keys shown, closed one after another
    bool failureLogged;
  };
  // Picture names differ from case to case, so a request or an answer of one case cannot be
  // mistaken for another's. In the last case promotion 2 has a picture ready but is not offered,
  // so the keys shown are 1 and then 3.
  const Case cases[] = {
      {"none offered", {Promo(1, "a1.png", 0, false), Promo(2, "a2.png", 0, false)}, {true, true}, {}, false},
      {"both pictures fail", {Promo(1, "b1.png"), Promo(2, "b2.png")}, {false, false}, {}, true},
      {"the first picture fails", {Promo(1, "c1.png"), Promo(2, "c2.png")}, {false, true}, {2}, true},
      {"one not offered between",
       {Promo(1, "d1.png"), Promo(2, "d2.png", 0, false), Promo(3, "d3.png")},
       {true, true, true},
       {1, 3},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (size_t i = 0; i < c.promotions.size(); ++i) Picture(c.promotions[i].img_url, c.pictures[i]);
    // The log and the request list are emptied before opening, so the failure flag and the request
    // counts below speak for this case alone.
    host().log().Clear();
    ForgetRequests();
    Open(c.promotions);
    // One pass for each promotion expected on screen: wait, check, close. With keys 1 and 3,
    // closing 1 has to lead straight to 3; with an empty list the loop is passed over and the
    // popup must end by itself.
    for (int key : c.shown) {
      ASSERT_TRUE(Rests());
      UI_Popup_Event* popup = Shown();
      ASSERT_NE(popup, nullptr);
      // The key is read through the popup's current index and not a fixed position, so the check
      // holds however many promotions were skipped before it.
      EXPECT_EQ(popup->Promotions()[static_cast<size_t>(popup->dataIndex())].key, key);
      EXPECT_EQ(popup->imgMain->color, platform::Color::White());
      ASSERT_EQ(host().Tap(&popup->btnClose->gameObject()), platform::TapResult::Clicked);
    }
    // Closing the last shown promotion may start another download that fails, and when no
    // promotion is expected this is the only wait.
    ASSERT_TRUE(Rests());
    EXPECT_TRUE(Gone()) << "the popup goes after the last promotion";
    // Compared as a flag, so an unexpected failure message fails the test just as a lacking one
    // does.
    EXPECT_EQ(host().log().Contains("[ERROR - Download Texture] - url:"), c.failureLogged);
    for (const Promotion& p : c.promotions)
      if (!p.is_show) {
        // A picture was registered for the promotion too, so a count of zero means the popup did
        // not ask, not that nothing was there to fetch.
        EXPECT_EQ(host().content().CountSent(kImages + p.img_url), 0u) << p.img_url << " not offered";
      }
    EXPECT_FALSE(host().runtime().prefs().HasKey(UI_Popup_Event::SAVE_KEY)) << "closing stores nothing";
  }
}

// "Do not remind" keeps the promotion out for the rest of the day: the main screen's gate skips it that day and
// shows it again on another, dropping the entry.
TEST_F(PromotionPopupTest, HiddenForTodayStaysOutUntilAnotherDay) {
  Picture("e1.png");
  Picture("e2.png");
  const std::vector<Promotion> offered = {Promo(7, "e1.png"), Promo(8, "e2.png")};
  Open(offered);
  ASSERT_TRUE(Rests());
  ASSERT_NE(Shown(), nullptr);
  ASSERT_EQ(host().Tap(&Shown()->btnDoNotRemind->gameObject()), platform::TapResult::Clicked);
  // The entry pairs the promotion's key with the day of the tap, and is checked before waiting for
  // the next picture.
  EXPECT_EQ(Stored(), R"({"datas":[{"key":7,"day":29}]})");
  ASSERT_TRUE(Rests());
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->Promotions()[static_cast<size_t>(Shown()->dataIndex())].key, 8);
  ASSERT_EQ(host().Tap(&Shown()->btnDoNotRemind->gameObject()), platform::TapResult::Clicked);
  // The second tap adds its entry behind the first and must not replace it.
  EXPECT_EQ(Stored(), R"({"datas":[{"key":7,"day":29},{"key":8,"day":29}]})");
  EXPECT_TRUE(Gone());

  struct Case {
    const char* name;
    int today;
    bool any;
    std::vector<bool> shownAfter;
    const char* stored;
  };
  // The order of the cases matters, as the second starts from the record the first left. On day 29
  // both entries match today, so both promotions are turned off and the record stays. On day 30
  // neither matches, so both are offered and the entries are dropped.
  const Case cases[] = {
      {"the same day", 29, false, {false, false}, R"({"datas":[{"key":7,"day":29},{"key":8,"day":29}]})"},
      {"the next day", 30, true, {true, true}, R"({"datas":[]})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host().SetToday(Day(c.today));
    // The gate writes its verdict into is_show of the configured promotions, so the untouched list
    // is put back before each case.
    gm().GetContentsConfig()->promotions.data = offered;
    if (c.today == 30) host().runtime().prefs().SetString(UI_Popup_Event::SAVE_KEY, Stored());
    // This call comes before the two checks below because it is what updates both the is_show
    // flags and the stored record.
    EXPECT_EQ(gm().HasPromotions(), c.any);
    std::vector<bool> shown;
    for (const Promotion& p : gm().GetContentsConfig()->promotions.data) shown.push_back(p.is_show);
    EXPECT_EQ(shown, c.shownAfter);
    EXPECT_EQ(Stored(), c.stored);
  }
}

// An unreadable hide-for-today record is logged and the popup starts from an empty list, which it then writes.
TEST_F(PromotionPopupTest, AnUnreadableRecordIsLoggedAndReplacedByTheNewOne) {
  // Two kinds of damage: text that is not JSON at all, and valid JSON whose entry has a string for
  // its key and no day.
  for (const char* damaged : {"{not json", R"({"datas":[{"key":"7"}]})"}) {
    SCOPED_TRACE(damaged);
    host().runtime().prefs().SetString(UI_Popup_Event::SAVE_KEY, damaged);
    Picture("f1.png");
    host().log().Clear();
    Open({Promo(5, "f1.png")});
    // Checked straight after opening, before the picture is awaited, since the record is read
    // while the popup opens.
    EXPECT_TRUE(host().log().ContainsError("Promotion Error: "));
    ASSERT_TRUE(Rests());
    ASSERT_NE(Shown(), nullptr);
    ASSERT_EQ(host().Tap(&Shown()->btnDoNotRemind->gameObject()), platform::TapResult::Clicked);
    // Only the new entry is there, so nothing of the damaged text was carried over.
    EXPECT_EQ(Stored(), R"({"datas":[{"key":5,"day":29}]})");
    EXPECT_TRUE(Gone());
  }
}

// A tap on the picture follows the promotion's action and moves on; without an action it does nothing.
TEST_F(PromotionPopupTest, TheImageFollowsItsActionAndMovesOn) {
  struct Case {
    const char* name;
    int action;
    std::string link;
    std::string noticeImage;
    // Whether the tap leads on to the second promotion, whatever became of the action itself.
    bool movesOn;
    bool notice;
    std::vector<std::string> opened;
    const char* logged;
    const char* opensView = nullptr;
  };
  // Only the case without an action stays on promotion 1. The last case opens nothing and logs the
  // refusal, yet still moves on to 2. The blank notice picture is two spaces and not an empty
  // string, and it leads to the contest popup instead of a notice.
  const Case cases[] = {
      {"no action", -1, "", "", false, false, {}, nullptr},
      {"a contest with a notice picture", 3, "", "notice.png", true, true, {}, nullptr},
      {"a contest whose notice picture is blank", 3, "", "  ", true, false, {}, nullptr, "UI_Popup_Contest_1"},
      {"a web link", 2, "https://promo.test/event", "", true, false, {"https://promo.test/event"}, nullptr},
      {"a link that is no web address",
       2,
       "intent://promo.test#Intent;end",
       "",
       true,
       false,
       {},
       "opens only http and https addresses"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picture("g.png");
    Picture("g2.png");
    Picture("notice.png");
    Promotion first = Promo(1, "g.png", c.action);
    first.link_url = c.link;
    first.notice_data.title = "공모전";
    first.notice_data.img_url = c.noticeImage;
    host().device().openedUrls.clear();
    host().log().Clear();
    // The second promotion gives the popup somewhere to go; with a single one, moving on would end
    // the popup and leave no index to check.
    Open({first, Promo(2, "g2.png")});
    ASSERT_TRUE(Rests());
    ASSERT_NE(Shown(), nullptr);
    ASSERT_EQ(host().Tap(&Shown()->btnLink->gameObject()), platform::TapResult::Clicked);
    ASSERT_TRUE(Rests());
    host().RunFrames(2);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->Promotions()[static_cast<size_t>(Shown()->dataIndex())].key, c.movesOn ? 2 : 1);
    EXPECT_EQ(host().device().openedUrls, c.opened);
    if (c.logged) {
      EXPECT_TRUE(host().log().Contains(c.logged));
    }
    if (c.opensView) {
      EXPECT_TRUE(gm().IsUIActive(c.opensView)) << "the contest popup of the home-module action";
    }
    auto* notice = gm().GetUILoaded<UI_Popup_Notice>();
    ASSERT_EQ(notice != nullptr, c.notice);
    if (notice) {
      // The notice has a download of its own, so waiting for the promotion's picture does not
      // cover it.
      ASSERT_TRUE(RunUntil([&] { return !notice->IsDownloading(); }, "the notice picture"));
      EXPECT_TRUE(notice->gameObject().activeSelf());
      EXPECT_EQ(notice->txtTitle->text, "공모전");
      ASSERT_EQ(host().Tap(&notice->btnTopClose->gameObject()), platform::TapResult::Clicked);
      host().RunFrames(2);
      EXPECT_EQ(gm().GetUILoaded<UI_Popup_Notice>(), nullptr);
    }
    // The popup is still open on promotion 1 or 2, so it is destroyed by hand to let the next case
    // begin with a new one.
    gm().DestroyUI(Shown());
    host().RunFrames(2);
  }
}

// Opens the notice directly, without a promotion popup before it, while reusing the picture and
// date setup.
class NoticePopupTest : public PromotionPopupTest {
 protected:
  // The colour and position differ from what the template sets up, so finding them on the view
  // shows that SetData() applied them.
  UI_Popup_Notice* Notice(const std::string& img, const std::string& link, bool onImage) {
    auto* notice = gm().GetUI<UI_Popup_Notice>();
    if (notice) notice->SetData("안내", img, link, onImage, "참여하기", {0.5f, 0.25f, 1, 1}, {10, -400});
    return notice;
  }
};

// Where the link button shows: on the picture, below it (the view's bottom edge raised), or not at all; either
// button opens only a web address.
TEST_F(NoticePopupTest, TheLinkButtonSitsWhereTheNoticeSaysAndOpensOnlyWebAddresses) {
  struct Case {
    const char* name;
    std::string link;
    bool onImage;
    bool buttonOnImage;
    bool buttonBelow;
    float bottomEdge;
    std::vector<std::string> opened;
  };
  // The case without a link still asks for a button on the picture, which shows that placement
  // counts only when there is a link. The file address gets a visible button, but tapping it must
  // open nothing.
  const Case cases[] = {
      {"on the picture", "https://promo.test/a", true, true, false, 0, {"https://promo.test/a"}},
      {"below the picture",
       "http://promo.test/b",
       false,
       false,
       true,
       UI_Popup_Notice::kBottomButtonHeight,
       {"http://promo.test/b"}},
      {"no link", "", true, false, false, 0, {}},
      {"a link that is no web address",
       "file:///etc/passwd",
       false,
       false,
       true,
       UI_Popup_Notice::kBottomButtonHeight,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picture("n.png");
    host().device().openedUrls.clear();
    UI_Popup_Notice* notice = Notice("n.png", c.link, c.onImage);
    ASSERT_NE(notice, nullptr);
    // Checked before waiting, while the download still runs; the cover is up but lets touches
    // through.
    EXPECT_TRUE(gm().OnLoading()) << "the cover shows while the picture comes";
    EXPECT_FALSE(gm().IsLoadingBlockingTouch());
    ASSERT_TRUE(RunUntil([&] { return !notice->IsDownloading(); }, "the notice picture"));
    EXPECT_FALSE(gm().OnLoading());
    EXPECT_TRUE(notice->gameObject().activeSelf());
    EXPECT_EQ(notice->btnOnImage->gameObject().activeSelf(), c.buttonOnImage);
    EXPECT_EQ(notice->btnBottom->gameObject().activeSelf(), c.buttonBelow);
    // Zero when no bottom button shows, otherwise exactly the button's height, so the picture does
    // not run beneath it.
    EXPECT_EQ(notice->scrollRect->transform().offsetMin().y, c.bottomEdge);
    EXPECT_FLOAT_EQ(notice->fitter->aspectRatio(), 40.f / 60.f);
    if (c.buttonOnImage) {
      EXPECT_EQ(notice->btnOnImage->transform().anchoredPosition, (platform::Vector2{10, -400}));
    }
    if (c.buttonBelow) {
      EXPECT_EQ(notice->txtBottomBtn->text, "참여하기");
      EXPECT_EQ(notice->imgBottomBtn->color, (platform::Color{0.5f, 0.25f, 1, 1}));
    }
    // At most one of the two buttons shows. With neither there is nothing to tap, and the list of
    // opened addresses is expected to be empty.
    platform::Button* button = c.buttonOnImage ? notice->btnOnImage : c.buttonBelow ? notice->btnBottom : nullptr;
    if (button) {
      ASSERT_EQ(host().Tap(&button->gameObject()), platform::TapResult::Clicked);
    }
    EXPECT_EQ(host().device().openedUrls, c.opened);
    gm().DestroyUI(notice);
    host().RunFrames(2);
  }
}

// A picture that does not come leaves the notice unshown and the cover down; closing while it comes takes the
// cover down too.
TEST_F(NoticePopupTest, AMissingPictureLeavesTheNoticeUnshownWithTheCoverDown) {
  Picture("missing.png", false);
  host().log().Clear();
  UI_Popup_Notice* notice = Notice("missing.png", "https://promo.test/a", true);
  ASSERT_TRUE(RunUntil([&] { return !notice->IsDownloading(); }, "the notice picture"));
  EXPECT_FALSE(notice->gameObject().activeSelf());
  EXPECT_FALSE(gm().OnLoading());
  EXPECT_TRUE(host().log().Contains("img_url:missing.png"));
  // The loading colour stays because only an arrived picture turns the image white.
  EXPECT_EQ(notice->imgMain->color, Common::Globals::IMG_LOADING_COLOR);

  // Never answered: the close button is the way out.
  UI_Popup_Notice* waiting = Notice("never.png", "", false);
  // Keeps the request without an answer, so the download is still running after the three frames
  // below.
  host().content().Hold(kImages + std::string("never.png"));
  host().RunFrames(3);
  ASSERT_TRUE(waiting->IsDownloading());
  // The notice hides itself until its picture comes, so it is shown by hand to make its close
  // button tappable.
  waiting->Show();
  ASSERT_EQ(host().Tap(&waiting->btnTopClose->gameObject()), platform::TapResult::Clicked);
  host().RunFrames(2);
  // Shown() has not run for this picture, so it is Close() that has to lower the cover.
  EXPECT_FALSE(gm().OnLoading());
  EXPECT_EQ(gm().GetUILoaded<UI_Popup_Notice>(), nullptr);
}

}  // namespace
