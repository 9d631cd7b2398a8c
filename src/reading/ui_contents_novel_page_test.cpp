/*
 * Checks the book header block and, at the end, the world card against a booted game with a
 * loopback server. The two static rules, long summaries and push topics, are tested without a
 * game. The header tests share a fixture that mounts the block and fetches one real page reply;
 * most cases then change a copy of that reply, hand it to SetData and look at the widgets. A
 * single block serves all cases of a table, so these tests also catch state left over from the
 * previous book.
 */
#include "reading/ui_contents_novel_page.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/missions/achievement_detail_state_param.h"
#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/config/e_server_target.h"
#include "content/texts/txt_mgr.h"
#include "economy/support/support_writer_state_param.h"
#include "kit/reading/ui_contents_novel_page2_1.h"
#include "net/pelko_network.h"
#include "net/reading_requests.h"
#include "platform/device/push_messaging.h"
#include "platform/image/image_encoder.h"
#include "services/agents/firebase_agent.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Contents_NovelPage;
using UI::UI_Contents_NovelPage2_1;

// A sample book of the loopback library, with a world of the service's own.
constexpr int kBook = 1001;

std::string Repeat(const std::string& piece, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += piece;
  return s;
}

// A flat picture with all bytes at 120, three per pixel as RGB24 requires. The width is widened
// before multiplying, so the product is computed in size_t.
std::string Png(int w, int h) {
  platform::Texture t;
  t.width = w;
  t.height = h;
  t.format = platform::Texture::Format::RGB24;
  t.pixels.assign(static_cast<size_t>(w) * h * 3, 120);
  return *platform::EncodeToPNG(t);
}

// The limit is tried from both sides, with characters of three and four UTF-8 bytes: 51 Hangul
// syllables are 153 bytes and 51 emoji are 204, yet both must count as 51 and stay short. A count
// of bytes would fail these cases.
TEST(NovelPageSummaryTest, OffersTheOpenButtonForLongOrManyLinedSummaries) {
  struct Case {
    const char* name;
    std::string summary;
    bool offered;
  };
  // Three lines hold two breaks that follow a character, which is more than one and therefore
  // long; two lines hold one. The bare breaks follow no character and count as none.
  const Case cases[] = {
      {"51 characters on one line", Repeat("가", 51), false},
      {"52 characters", Repeat("가", 52), true},
      {"51 four-byte emoji", Repeat("🌙", 51), false},
      {"52 four-byte emoji", Repeat("🌙", 52), true},
      {"three short lines", "첫 줄\n둘째 줄\n셋째 줄", true},
      {"three lines with carriage returns", "첫 줄\r둘째 줄\r셋째 줄", true},
      {"two lines", "첫 줄\n둘째 줄", false},
      {"empty lines only", "\n\n\n", false},
      {"empty", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(UI_Contents_NovelPage::IsLongSummary(c.summary), c.offered) << c.name;
}

// The live target adds nothing to the key, while the other targets append their name, so the same
// book has a separate topic on each of the three servers.
TEST(NovelPageFavoriteTopicTest, CarriesTheServerTargetOffTheLiveServer) {
  struct Case {
    eServerTarget target;
    const char* topic;
  };
  const Case cases[] = {
      {eServerTarget::QA, "book42QA"}, {eServerTarget::Live, "book42"}, {eServerTarget::Dev, "book42Dev"}};
  for (const Case& c : cases)
    EXPECT_EQ(UI_Contents_NovelPage::FavoriteTopic(42, static_cast<int32_t>(c.target)), c.topic);
}

class NovelPageHeaderTest : public testhost::FeatureFixture {
 protected:
  // Leaves its result in members because the fatal assertions of googletest need a function
  // returning void. The block is initialised before any test calls SetData, as the cover storage
  // and the user come from that step.
  void StartAs(Who who) {
    Boot(who);
    gm().LoadToastMessage();
    block = MountTemplate<UI_Contents_NovelPage>("TestHeader");
    block->InitAfterCreation(&gm());
    // Genre taps are recorded here instead of opening anything, so a test can compare the key and
    // the name that were passed on.
    block->onClickGenre = [this](int key, const std::string& name) { genres.emplace_back(key, name); };
    host().RunFrames(1);
    page = Call(&ReadingRequests::ReqBookPage, kBook);
    ASSERT_EQ(page.result.err, 0);
    ASSERT_EQ(page.book.book_key, kBook);
    // Prepares the content host's reply for the sample book's cover, a 40 by 60 picture, before a
    // test sets the page and so starts the load.
    host().content().Answer(Common::Globals::GlobalImageUrl(page.book.illust_img_url), 200, Png(40, 60));
  }
  // Looks at the whole parent chain: a label whose own flag is on counts as hidden when its
  // container is off. Null counts as hidden too.
  static bool Shown(const platform::GameObject* go) { return go && go->activeInHierarchy(); }
  static bool Shown(const platform::Component* c) { return c && c->gameObject().activeInHierarchy(); }
  // Filters the recorded push calls by direction and keeps their order, so the last entry is the
  // latest call. The cast is to a reference and throws if the push service is not the local one.
  std::vector<std::string> TopicCalls(bool subscribe) {
    std::vector<std::string> topics;
    auto& push = dynamic_cast<platform::LocalPushMessaging&>(FirebaseAgent::Instance().push());
    for (const auto& c : push.topicCalls)
      if (c.subscribe == subscribe) topics.push_back(c.topic);
    return topics;
  }
  // Uses the same server target as RequestFavorite, so the expected topic fits whichever target
  // the run is set to.
  std::string Topic() const {
    return UI_Contents_NovelPage::FavoriteTopic(kBook, static_cast<int32_t>(PelkoNetwork::Transaction::TARGE));
  }

  // The scene owns the block. A test that destroys it has to clear this pointer.
  UI_Contents_NovelPage* block = nullptr;
  BookPage_Ack page;
  std::vector<std::pair<int, std::string>> genres;
};

TEST_F(NovelPageHeaderTest, ShowsTheBookOfABookPageReply) {
  StartAs(Who::SampleUser);
  struct Case {
    const char* name;
    std::function<void(BookPage_Ack&)> change;
    bool counts, support, ownLayout, adult;
    int tags;
    std::string writer;
  };
  const Case cases[] = {
      {"the sample book", [](BookPage_Ack&) {}, true, true, false, false, 2, "새벽서점주인"},
      {"a link book", [](BookPage_Ack& p) { p.book.link_url = "https://example.com/b/1"; }, false, false, false, false,
       2, "새벽서점주인"},
      {"the user's own book", [](BookPage_Ack& p) { p.book.nick_nm = FeatureFixture::kSampleNickname; }, true, false,
       true, false, 2, FeatureFixture::kSampleNickname},
      {"a blocked writer of an adult book",
       [](BookPage_Ack& p) {
         // Both flags are set in one case, as they act on different widgets: the block type
         // changes the writer label and the adult type shows the mark.
         p.book.user_block_type = 1;
         p.book.adult_type = 1;
       },
       true, true, false, true, 2, TxtMgr::Get("Blocked_Nickname")},
      {"no tags", [](BookPage_Ack& p) { p.tag.clear(); }, true, true, false, false, 0, "새벽서점주인"},
      {"a first tag empty",
       [](BookPage_Ack& p) {
         // A second tag with text does not help; an empty first one switches all tag buttons off.
         p.tag = {"", "로맨스"};
       },
       true, true, false, false, 0, "새벽서점주인"},
      {"empty fields and emoji",
       [](BookPage_Ack& p) {
         // An empty name must not be taken for the user's own, so the support button stays, and an
         // empty cover address must not disturb the rest of the block.
         p.book.book_nm = "🌙✨ 달빛";
         p.book.book_summary = "";
         p.book.illust_img_url = "";
         p.book.nick_nm = "";
       },
       true, true, false, false, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case changes a fresh copy, so the changes do not add up across the table, whereas the
    // block itself is reused on purpose.
    BookPage_Ack data = page;
    c.change(data);
    // The genre list is empty here and the tags still show, since their names come from the reply
    // and the list matters only on a tap.
    block->SetData(data, {});
    EXPECT_EQ(block->txtTitle->text, data.book.book_nm);
    EXPECT_EQ(Shown(block->objNormalCount), c.counts);
    EXPECT_EQ(Shown(block->objLinkCount), !c.counts);
    if (!c.counts) {
      EXPECT_EQ(block->txtLinkViewCount->text, TxtMgr::Get("Outlink"));
    }
    EXPECT_EQ(Shown(block->btnSupport), c.support);
    EXPECT_EQ(Shown(block->btnWriterWithoutSupport), c.ownLayout);
    EXPECT_EQ(Shown(block->btnWriter), !c.ownLayout);
    EXPECT_EQ((c.ownLayout ? block->txtWriterWithoutSupport : block->txtWriter)->text, c.writer);
    // Holds for the own-book case as well, because SetData writes name and alpha to both writer
    // labels, including the hidden one. The case after the blocked writer shows that the alpha
    // returns to 1.
    EXPECT_FLOAT_EQ(block->txtWriter->color.a, data.book.user_block_type != 0 ? 0.3f : 1.0f);
    EXPECT_EQ(Shown(block->objAdult), c.adult);
    EXPECT_EQ(block->TagCount(), c.tags);
    for (size_t j = 0; j < block->tags.size(); ++j)
      EXPECT_EQ(Shown(block->tags[j].btnMain), static_cast<int>(j) < c.tags) << j;
  }
}

// In the case with "\r\n" each pair turns into two breaks, one after a character and one after an
// empty line. That leaves two matches, enough to offer the button.
TEST_F(NovelPageHeaderTest, TheSummaryStartsClosedAndOpensOnlyWhenOffered) {
  StartAs(Who::Guest);
  struct Case {
    const char* name;
    std::string summary;
    bool offered;
  };
  const Case cases[] = {
      {"51 characters", Repeat("가", 51), false},
      {"52 characters", Repeat("가", 52), true},
      {"three lines", "하나\r\n둘\r\n셋", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BookPage_Ack data = page;
    data.book.book_summary = c.summary;
    block->SetData(data, {});
    EXPECT_EQ(block->txtSummary_Short->text.find('\r'), std::string::npos);
    EXPECT_TRUE(Shown(block->objSummary_Short));
    EXPECT_EQ(Shown(block->objOpen), c.offered);
    EXPECT_EQ(block->btnSummary_Short->interactable, c.offered);
    // For a summary that is not offered the button is not interactable, so the same tap must leave
    // the long form hidden.
    host().Tap(&block->btnSummary_Short->gameObject());
    EXPECT_EQ(Shown(block->objSummary_Long), c.offered) << "a tap opens only an offered summary";
    EXPECT_EQ(Shown(block->objClose), c.offered);
    if (c.offered) {
      // The second tap goes to the long form's button, because opening has hidden the short form
      // together with its own.
      host().Tap(&block->btnSummary_Long->gameObject());
      EXPECT_TRUE(Shown(block->objSummary_Short)) << "a second tap closes it";
    }
  }
}

// Starts from 1,234 so that the group separator is part of the check: the block reads the number
// back from the label, and a wrong parse would show in the moved count.
TEST_F(NovelPageHeaderTest, AFavouriteMovesTheShownCountByOneAndFollowsTheBooksTopic) {
  StartAs(Who::SampleUser);
  struct Case {
    const char* name;
    int favorite;
    const char* path;
    const char* after;
  };
  const Case cases[] = {
      {"adding", 0, "/api/mybookfavoriteadd", "1,235"},
      {"removing", 1, "/api/mybookfavoritedelete", "1,233"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BookPage_Ack data = page;
    data.book.favorite = c.favorite;
    data.book.favorite_cnt = 1234;
    block->SetData(data, {});
    EXPECT_EQ(block->txtFavoriteCount->text, "1,234");
    // Drops what earlier steps sent, so the count of requests below belongs to this case alone.
    ForgetRequests();
    // Two quick taps send one request.
    host().Tap(&block->btnFavorite->gameObject());
    // Removing goes through the question popup, so no request leaves before Yes. When adding, the
    // second tap finds favoriteBusy_ set and the mark still off, and is dropped.
    if (c.favorite == 1) {
      auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
      ASSERT_NE(popup, nullptr);
      EXPECT_EQ(popup->txtContents->text, TxtMgr::Get("Alert_Delete_Favorite_Story"));
      // The test's block lies over the popup panel; the popup's own button answers.
      popup->btnYes->OnPointerClick();
    } else {
      host().Tap(&block->btnFavorite->gameObject());
    }
    ASSERT_TRUE(WaitForRequest(c.path));
    ASSERT_TRUE(RunUntil([&] { return block->txtFavoriteCount->text == c.after; }, "the moved count"));
    // The count of requests is taken after the wire is quiet; checked earlier, a late duplicate
    // could be missed.
    WaitForQuietWire("the favourite");
    EXPECT_EQ(RequestsTo(c.path).size(), 1u);
    EXPECT_EQ(Field(c.path, "book_key"), std::to_string(kBook));
    EXPECT_EQ(Shown(block->objFavoriteOn), c.favorite == 0);
    const std::vector<std::string> topics = TopicCalls(c.favorite == 0);
    // The topic call is made in the same callback that moves the label, so it is already recorded
    // here. The last entry is compared because the log keeps calls from earlier on.
    ASSERT_FALSE(topics.empty());
    EXPECT_EQ(topics.back(), Topic());
  }
}

// Both buttons test the token before anything else, which is why no request may appear for a
// guest.
TEST_F(NovelPageHeaderTest, AGuestIsSentToSignInForFavouriteAndSupportWithNothingRequested) {
  StartAs(Who::Guest);
  block->SetData(page, {});
  for (platform::Button* button : {block->btnFavorite, block->btnSupport}) {
    SCOPED_TRACE(button->gameObject().name());
    ForgetRequests();
    ASSERT_EQ(host().Tap(&button->gameObject()), platform::TapResult::Clicked);
    ASSERT_TRUE(WaitForState("StateLogin"));
    EXPECT_TRUE(PathsInOrder().empty());
    // Returns from the login screen so that the next button can be tapped on the header again.
    gm().PopStateAsync();
    Settle();
  }
}

// The reply has two tags and the list given here knows just the first, so one tap finds key 7 and
// the other ends in the toast. Index 5 lies beyond the tags and is refused without reaching the
// callback.
TEST_F(NovelPageHeaderTest, AGenreTagOpensItsGenreOrToastsWhenTheListHasNone) {
  StartAs(Who::Guest);
  GenreInfo fantasy;
  fantasy.tag_genre_key = 7;
  fantasy.genre_nm = "판타지";
  block->SetData(page, {fantasy});
  ASSERT_EQ(block->TagCount(), 2);
  host().Tap(&block->tags[0].btnMain->gameObject());
  EXPECT_EQ(genres, (std::vector<std::pair<int, std::string>>{{7, "판타지"}}));
  EXPECT_EQ(host().Tap(&block->tags[1].btnMain->gameObject()), platform::TapResult::Clicked);
  EXPECT_EQ(genres.size(), 1u);
  EXPECT_TRUE(RunUntil([&] { return FindText(TxtMgr::Get("Toast_Invalid_genre", "로맨스")) != nullptr; }, "the toast"));
  block->OnClickGenre(5);
  EXPECT_EQ(genres.size(), 1u);
}

// With no records the book's key and name come from the page set before; with one record for
// mission 2 the placeholder for mission 1 takes them from that record. Either way there is one
// entry per badge, in badge order, so entry i carries mission i + 1.
TEST_F(NovelPageHeaderTest, BadgesWithoutARecordNameTheBookEvenFromAnEmptyMissionList) {
  StartAs(Who::Guest);
  block->badges.resize(2);
  block->badges[0].mission_key = 1;
  block->badges[1].mission_key = 2;
  block->SetData(page, {});
  AchievementStructure earned;
  earned.book_key = kBook;
  earned.book_nm = page.book.book_nm;
  earned.mission_key = 2;
  earned.mission_grade_key = 0;
  struct Case {
    const char* name;
    std::vector<AchievementStructure> records;
  };
  const Case cases[] = {{"an empty mission list", {}}, {"one record", {earned}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    block->SetData(c.records);
    ASSERT_EQ(block->AchievementDatas().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
      const AchievementStructure& r = block->AchievementDatas()[i];
      EXPECT_EQ(r.book_key, kBook);
      EXPECT_EQ(r.book_nm, page.book.book_nm);
      EXPECT_EQ(r.mission_key, static_cast<int>(i) + 1);
    }
  }
}

TEST_F(NovelPageHeaderTest, SupportAndBadgesOpenTheirScreensWithTheWriterAndTheAchievementShown) {
  StartAs(Who::SampleUser);
  block->SetData(page, {});
  ASSERT_EQ(host().Tap(&block->btnSupport->gameObject()), platform::TapResult::Clicked);
  ASSERT_TRUE(WaitForState("StateSupportWriter"));
  auto support = std::dynamic_pointer_cast<SupportWriterStateParam>(gm().CurrentState()->CachedStateParam());
  ASSERT_NE(support, nullptr);
  EXPECT_EQ(support->writerUserKey, page.book.user_key);
  EXPECT_EQ(support->writerName, page.book.nick_nm);
  // The support screen must know the state it was opened from, which is the parent of the state
  // now current.
  EXPECT_EQ(support->senderState.lock().get(), gm().CurrentState()->Parent.get());
  gm().PopStateAsync();
  ASSERT_TRUE(WaitForState("StateMain"));

  block->badges.resize(2);
  block->badges[0].mission_key = 1;
  block->badges[1].mission_key = 2;
  AchievementStructure earned;
  earned.book_key = kBook;
  earned.book_nm = page.book.book_nm;
  earned.mission_key = 2;
  struct Case {
    const char* name;
    std::string writer;
    bool opens;
  };
  const Case cases[] = {{"another writer's book", page.book.nick_nm, false},
                        {"the user's own book", kSampleNickname, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BookPage_Ack data = page;
    data.book.nick_nm = c.writer;
    // The book goes in first, since its writer's name decides isMyself_ and with it whether a
    // badge opens anything.
    block->SetData(data, {});
    block->SetData(std::vector<AchievementStructure>{earned});
    // Called directly because these badges were added after mounting, when Awake had already made
    // its subscriptions.
    block->OnClickUnit_Achievement(block->badges[1].data);
    // Gives a wrongly opened screen time to appear before the state is compared with StateMain.
    Settle();
    if (!c.opens) {
      EXPECT_EQ(CurrentStateName(), "StateMain");
      continue;
    }
    ASSERT_TRUE(WaitForState("StateAchievementDetail"));
    auto detail = std::dynamic_pointer_cast<AchievementDetailStateParam>(gm().CurrentState()->CachedStateParam());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->mission_key, 2);
    EXPECT_EQ(detail->book_key, kBook);
    // The detail screen receives both missions, the placeholder for 1 ahead of the earned 2,
    // although one record was supplied.
    ASSERT_EQ(detail->achievement_data.size(), 2u);
    EXPECT_EQ(detail->achievement_data[0].mission_key, 1);
    EXPECT_EQ(detail->achievement_data[1].mission_key, 2);
    gm().PopStateAsync();
    ASSERT_TRUE(WaitForState("StateMain"));
  }
}

// The load is started and its block destroyed right after, so whatever arrives finds no widget to
// fill. The second block then proves that the same cover can still be loaded and held.
TEST_F(NovelPageHeaderTest, ABlockGoneWhileItsCoverLoadsTakesNothingBack) {
  StartAs(Who::Guest);
  block->SetData(page, {});
  platform::GameObject::Destroy(&block->gameObject());
  block = nullptr;
  host().RunFor(2);
  // A second block shows the same cover once it arrives.
  auto* second = MountTemplate<UI_Contents_NovelPage>("TestHeader2");
  second->InitAfterCreation(&gm());
  second->SetData(page, {});
  EXPECT_TRUE(RunUntil([&] { return second->HoldsCover(); }, "the cover"));
}

class WorldCardTest : public testhost::FeatureFixture {};

// Runs the world card through open and blocked worlds. The block type alone decides between
// calling onClickGotoWorld with the world's key and opening a popup with a matching title; the
// original type changes the width, 25 for type 2 and 60 for type 0.
TEST_F(WorldCardTest, TheBookPageFormShowsTheBooksWorldAndABlockedWorldExplainsItself) {
  Boot(Who::Guest);
  auto* card = MountTemplate<UI_Contents_NovelPage2_1>("TestWorldCard");
  card->InitAfterCreation(&gm());
  host().RunFrames(1);
  std::vector<int> opened;
  card->onClickGotoWorld = [&](int32_t key) { opened.push_back(key); };
  const BookPage_Ack page = Call(&ReadingRequests::ReqBookPage, kBook);
  ASSERT_EQ(page.result.err, 0);
  host().content().Answer(Common::Globals::GlobalImageUrl(page.book.world_img_url), 200, Png(40, 40));
  struct Case {
    const char* name;
    int original, blocked;
    float width;
    const char* popupTitle;
  };
  const Case cases[] = {
      {"the book's world", page.book.original_type, 0, 60, nullptr},
      {"a contract world", 2, 0, 25, nullptr},
      {"an ordinary world", 0, 0, 60, nullptr},
      {"blocked automatically", 0, 1, 60, "Title_Block_Auto_WorldLink"},
      {"blocked by an administrator", 0, 2, 60, "Title_Block_Admin_WorldLink"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BookPageStructure book = page.book;
    book.original_type = c.original;
    book.world_block_type = c.blocked;
    // Emptied per case, so a key recorded for an open world cannot hide a blocked one that still
    // opened.
    opened.clear();
    card->SetData(book, &gm());
    EXPECT_EQ(card->txtGuide->text, TxtMgr::Get("World_Shortcut_Guide_F_Story"));
    EXPECT_FLOAT_EQ(card->layoutElement->preferredWidth, c.width);
    EXPECT_EQ(card->txtTitle->gameObject().activeSelf(), c.blocked == 0);
    EXPECT_EQ(card->objBlock->activeSelf(), c.blocked != 0);
    EXPECT_EQ(card->txtBlock->text, TxtMgr::Get("Blocked_World"));
    if (c.original == 0) {
      EXPECT_EQ(card->txtLevel->text, TxtMgr::Get("Level_Lv_Lower", book.world_lv));
    }
    // A blocked card still takes the tap; the difference lies in what follows.
    ASSERT_EQ(host().Tap(&card->btnGotoWorld->gameObject()), platform::TapResult::Clicked);
    if (c.popupTitle) {
      EXPECT_TRUE(opened.empty());
      auto* popup = gm().GetUILoaded<UI::UI_Popup_Common_A>();
      ASSERT_NE(popup, nullptr);
      EXPECT_TRUE(popup->gameObject().activeSelf());
      EXPECT_EQ(popup->title->text, TxtMgr::Get(c.popupTitle));
      // Hidden again so that the next blocked case proves it opened the popup itself.
      popup->Hide();
    } else {
      EXPECT_EQ(opened, (std::vector<int>{page.book.world_key}));
    }
  }
  // Waited for once after the table, because the picture arrives asynchronously. The tint is
  // compared afterwards, when the picture is held.
  EXPECT_TRUE(RunUntil([&] { return card->HoldsPicture(); }, "the world picture"));
  EXPECT_EQ(card->imgWorld->color, UI_Contents_NovelPage2_1::COLOR_DEFAULT);
}

}  // namespace
