/*
 * Runs the popular writers row and the writer list inside a guest client against a scripted
 * server, and checks what the cards show, what they request and what they let go of. Each fixture
 * builds its view on the canvas in SetUp; a test then fills it, waits for the traffic to end and
 * reads the widgets or the recorded requests. Several tests hold back a books answer or a picture
 * until the module has been cleared or destroyed, so in those the order of waiting, clearing and
 * releasing is the point of the test.
 */
#include "home/feed/modules/ui_contents_hm_user.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/profile/state_other_user_info.h"
#include "app/host/game_manager.h"
#include "app/lists/custom_scroll_rect.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/pools/object_pool_mgr.h"
#include "content/texts/txt_mgr.h"
#include "home/feed/modules/ui_contents_unit_user.h"
#include "home/feed/ui_contents_user_list.h"
#include "kit/cells/ui_contents_unit_user_profile_horizontal.h"
#include "kit/reading/ui_contents_unit_book_horizontal.h"
#include "platform/image/image_encoder.h"
#include "platform/scene/scroll/loop_scroll_rect.h"
#include "reading/state_novel.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"

namespace UI {
namespace {

// A late answer stays out for this long after its request is seen, so that a loaded machine's slow frames cannot
// deliver it before the test clears the module.
constexpr double kLateAnswerSeconds = 2.0;

constexpr const char* kBooksPath = "/api/home/bookreadcntsort";
constexpr const char* kImageBase = "http://img.test/";

// The picture path is relative to kImageBase, so "profile/w1.png" is fetched as the base followed
// by that path. Left empty, the writer has no picture.
Home_PopularUserStructure Writer(int userKey, std::string nick, int lv = 7, std::string profile = "") {
  Home_PopularUserStructure w;
  w.user_key = userKey;
  w.nick_nm = std::move(nick);
  w.lv = lv;
  w.intro = "세계를 짓는 작가";
  w.profile_url = std::move(profile);
  return w;
}

// Builds a reply whose book keys count from 900 and whose names count from 1: a count of 2 gives
// 900 "책 1" and 901 "책 2". A non-zero err makes it a refusal carried in the body, while the HTTP
// status stays 200.
std::string BooksReply(int count, int err = 0) {
  std::string data;
  for (int i = 0; i < count; ++i) {
    if (i) data += ",";
    data += R"({"book_key":)" + std::to_string(900 + i) + R"(,"book_nm":"책 )" + std::to_string(i + 1) +
            R"(","illust_img_url":""})";
  }
  return R"({"result":{"err":)" + std::to_string(err) + R"(,"msg":""},"booklist":{"data":[)" + data + "]}}";
}

std::string Png() {
  platform::Texture t;
  t.width = 4;
  t.height = 2;
  t.format = platform::Texture::Format::RGB24;
  // Three bytes for each of the 4 x 2 pixels, 24 in all, to match RGB24.
  t.pixels.assign(4 * 2 * 3, 200);
  return *platform::EncodeToPNG(t);
}

// The module on the canvas of a guest client, its writers' books answered by user key (two books unless given).
class HMUserTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    imageUrl_.Set(kImageBase);
    // The route stands before the module exists, so no books request can go out unanswered.
    AnswerBooks({});
    module_ = UI_Contents_HM_User::BuildUnder(gm().UICanvas(), "HM_User");
    module_->Initialize(&gm());
  }

  void AnswerBooks(std::map<int, std::string> replies) {
    // The handler keeps its own copy of the replies because it runs long after this call has
    // returned. A writer not in the map gets two books.
    server().AddRoute("POST", kBooksPath, [replies](const backend::RecordedRequest& r) {
      const int userKey = std::stoi(r.Field("user_key").value_or("0"));
      auto it = replies.find(userKey);
      return backend::Reply{200, it != replies.end() ? it->second : BooksReply(2)};
    });
  }
  // Frames until the row (while there is one) rests and every request is answered.
  void Quiet() {
    // Counts idle frames in a row and starts over at any busy one. A single idle frame would prove
    // little, since a row that has just come to rest may still lead a card to send its request.
    int quiet = 0;
    RunUntil(
        [&] {
          const bool resting = !module_ || !module_->units.scrollSnap->changing();
          const bool still = resting && host().ExchangesInFlight() == 0;
          quiet = still ? quiet + 1 : 0;
          return quiet >= kQuietFrames;
        },
        "the row to rest and the requests to end");
  }
  // Keys come in the order the requests were recorded, repeats included, so comparing the whole
  // list checks both order and count.
  std::vector<std::string> AskedUserKeys() {
    std::vector<std::string> keys;
    for (const backend::RecordedRequest& r : RequestsTo(kBooksPath)) keys.push_back(r.Field("user_key").value_or(""));
    return keys;
  }
  // One flag per book slot of the card, in slot order; true means the slot's own object is
  // switched on.
  static std::vector<bool> SlotsShown(const UI_ContentsUnit_User& card) {
    std::vector<bool> shown;
    for (const UI_ContentsUnit_Book_Horizontal* unit : card.units) shown.push_back(unit->gameObject().activeSelf());
    return shown;
  }
  std::vector<Home_PopularUserStructure> FourWriters() {
    return {Writer(11, "첫째"), Writer(12, "둘째"), Writer(13, "셋째"), Writer(14, "넷째")};
  }

  // A test that destroys the module must set this to null, because Quiet reads the row through it.
  UI_Contents_HM_User* module_ = nullptr;
  testhost::ScopedImageUrl imageUrl_;
};

TEST_F(HMUserTest, WritersAreRankedInTheServersOrderWithTheRankBadgeColours) {
  module_->SetData(FourWriters());
  Quiet();
  std::vector<UI_ContentsUnit_User*> cards = module_->units.Cards();
  ASSERT_EQ(cards.size(), 4u);
  for (size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(i);
    const int rank = static_cast<int>(i) + 1;
    EXPECT_EQ(cards[i]->txtRank->text, std::to_string(rank));
    EXPECT_EQ(cards[i]->imgRankBg->color, gm().GetRankBgColor(rank));
    // Keys 11 to 14 were given in that order, so card i holding 11 + i shows that the order was
    // kept.
    EXPECT_EQ(cards[i]->UserKey(), 11 + static_cast<int>(i));
  }
  platform::GameObject* tab = platform::GameObject::Create("Tab", gm().UICanvas());
  auto* list = tab->AddComponent<CustomScrollRect>();
  module_->SetParentScrollRect(list);
  EXPECT_EQ(module_->scrollRect->Parent(), list) << "drags across the row move the tab's list";
  // The podium has colours of its own; the fourth shows the default one.
  EXPECT_NE(cards[0]->imgRankBg->color, cards[3]->imgRankBg->color);
  EXPECT_EQ(cards[0]->txtLvNickname->text, "<size=14>LV.7</size>  첫째");
  EXPECT_EQ(cards[0]->txtDesc->text, "세계를 짓는 작가");
}

// Filling four cards must cost one request, not four. A card asks when the row settles on it, and
// stays silent on later visits until a reset.
TEST_F(HMUserTest, OnlyACardThatBecomesCurrentAsksForItsBooksAndOnlyOnceBetweenResets) {
  module_->SetData(FourWriters());
  Quiet();
  EXPECT_EQ(AskedUserKeys(), (std::vector<std::string>{"11"}));
  const backend::RecordedRequest first = RequestsTo(kBooksPath).front();
  EXPECT_EQ(first.Field("page"), "1");
  // Two books a page, as many as a card has slots.
  EXPECT_EQ(first.Field("paginate"), "2");

  // `asked` is the whole list of requests so far, not just those of the step. Going from page 0 to
  // page 3 passes the cards between, yet 13 never appears, so only the page where the row ends up
  // asks.
  struct Step {
    int page;
    std::vector<std::string> asked;
  } steps[] = {
      {1, {"11", "12"}},
      {0, {"11", "12"}},  // back to a card whose books came: nothing
      {3, {"11", "12", "14"}},
      {1, {"11", "12", "14"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.page);
    module_->units.scrollSnap->SnapTo(s.page);
    Quiet();
    EXPECT_EQ(AskedUserKeys(), s.asked);
  }

  // Filled again after a clear, the first card asks again.
  module_->Clear();
  module_->SetData(FourWriters());
  Quiet();
  EXPECT_EQ(AskedUserKeys(), (std::vector<std::string>{"11", "12", "14", "11"}));
  // Four cards were parked by the clear and four taken by the refill, which leaves none idle.
  EXPECT_EQ(module_->units.IdleCount(), 0u) << "the cleared cards were used again";
}

// An accepted answer hides the loading marker even when it holds no books; a refusal leaves it
// showing.
TEST_F(HMUserTest, BookSlotsShowTheBooksThatCameAndTheMarkerWaitsOnARefusal) {
  struct Case {
    const char* name;
    std::string reply;
    std::vector<bool> slots;
    bool loadingShown;
  } cases[] = {
      {"two books", BooksReply(2), {true, true}, false},
      {"fewer books than slots", BooksReply(1), {true, false}, false},
      {"no books", BooksReply(0), {false, false}, false},
      {"a refusal", BooksReply(0, 1), {false, false}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Parks the card of the previous case, which resets it; otherwise it would count as having
    // asked already.
    module_->Clear();
    // The answer has to be in place before SetData, as the first card asks from within that call.
    AnswerBooks({{21, c.reply}});
    module_->SetData({Writer(21, "작가")});
    Quiet();
    UI_ContentsUnit_User* card = module_->units.Cards().at(0);
    EXPECT_EQ(SlotsShown(*card), c.slots);
    EXPECT_EQ(card->objLoading->activeSelf(), c.loadingShown);
  }
}

TEST_F(HMUserTest, AFailedBooksRequestIsLoggedAndNotRepeatedUntilTheModuleIsFilledAgain) {
  // The failure is in the HTTP status here, unlike the refusal above, which arrives with status
  // 200.
  server().SetFault(kBooksPath, {backend::Fault::Status, 500, R"({"result":{"err":500,"msg":""}})", 0, 1});
  module_->SetData({Writer(31, "작가"), Writer(32, "다른 작가")});
  Quiet();
  UI_ContentsUnit_User* card = module_->units.Cards().at(0);
  EXPECT_TRUE(host().log().ContainsError("Error: 500"));
  EXPECT_TRUE(card->objLoading->activeSelf());
  // Returns to the page that is already current. The failed card must not take this as a reason to
  // ask again, so the list below still holds 31 once, and 32 was never current.
  module_->units.scrollSnap->SnapTo(0);
  Quiet();
  EXPECT_EQ(AskedUserKeys(), (std::vector<std::string>{"31"}));
}

TEST_F(HMUserTest, ABooksAnswerThatArrivesAfterAClearReachesNoCard) {
  server().SetFault(kBooksPath, {backend::Fault::Delay, 200, "", kLateAnswerSeconds, 1});
  module_->SetData({Writer(41, "작가")});
  // The request must have reached the server before the clear, or there would be no late answer to
  // test.
  ASSERT_TRUE(WaitForRequest(kBooksPath));
  // The pointer is taken before the clear because Cards() lists what the row shows. It stays
  // usable afterwards, since cards are parked and not destroyed.
  UI_ContentsUnit_User* card = module_->units.Cards().at(0);
  module_->Clear();
  // Waits out the delayed exchange, so the checks below run after the answer has come in.
  Quiet();
  EXPECT_EQ(SlotsShown(*card), (std::vector<bool>{false, false}));
  // The reset also takes back the mark of having asked, which lets the card ask again at its next
  // fill.
  EXPECT_FALSE(card->IsReqStoryList());
}

TEST_F(HMUserTest, AnswersAndPicturesThatArriveAfterTheModuleIsGoneReachNothing) {
  const std::string picture = std::string(kImageBase) + "profile/gone.png";
  // Keeps the picture pending until Release, so that its arrival can be placed after the module's
  // end.
  host().content().Hold(picture);
  server().SetFault(kBooksPath, {backend::Fault::Delay, 200, "", kLateAnswerSeconds, 1});
  module_->SetData({Writer(42, "작가", 3, "profile/gone.png")});
  ASSERT_TRUE(WaitForRequest(kBooksPath));
  platform::GameObject::Destroy(&module_->gameObject());
  // From here Quiet waits for the requests alone and does not touch the destroyed row.
  module_ = nullptr;
  host().RunFrames(2);
  ASSERT_TRUE(host().content().Release(picture, 200, Png()));
  Quiet();
  ZRPool::SpritePool* pool = ZRPool::ObjectPoolMgr::Instance()->FindSpritePool();
  ASSERT_TRUE(pool);
  auto entry = pool->Find(picture, UI_ContentsUnit_User::kProfileMaxSize);
  // The pool still knows the picture although nobody rents it; the load finished and its rent was
  // given back.
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->rentCount, 0) << "the picture went straight back";
}

// A nickname of spaces alone counts as none, so that button does nothing, just as with an empty
// one.
TEST_F(HMUserTest, TheProfileButtonOpensTheWritersProfileOnlyWhenTheWriterHasANickname) {
  struct Case {
    const char* nick;
    bool opens;
  } cases[] = {{"루멘작가", true}, {"", false}, {"   ", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nick);
    module_->Clear();
    module_->SetData({Writer(51, c.nick)});
    Quiet();
    const std::string before = CurrentStateName();
    module_->units.Cards().at(0)->btnUserInfo->OnPointerClick();
    Settle();
    if (!c.opens) {
      EXPECT_EQ(CurrentStateName(), before);
      continue;
    }
    ASSERT_TRUE(WaitForState("StateOtherUserInfo"));
    auto param = std::dynamic_pointer_cast<OtherUserInfoStateParam>(gm().CurrentState()->StateParam);
    ASSERT_TRUE(param);
    EXPECT_EQ(param->nickName, c.nick);
    // Leaves the profile again so that the next case starts from the state this one started from.
    gm().PopStateAsync();
    Settle();
  }
}

TEST_F(HMUserTest, ABookTapOpensTheBookOnlyWhenItsPageIsGiven) {
  struct Case {
    int err;
    // The refusal comes first because the opening case ends in StateNovel and is not undone; the
    // other way round, the refused tap would start from the book page.
    bool opens;
  } cases[] = {{1, false}, {0, true}};
  module_->SetData({Writer(61, "작가")});
  Quiet();
  UI_ContentsUnit_User* card = module_->units.Cards().at(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    // A guest's book page.
    server().AddRoute("POST", "/api/bookpagenauth", [c](const backend::RecordedRequest&) {
      return backend::Reply{200, R"({"result":{"err":)" + std::to_string(c.err) + R"(,"msg":""}})"};
    });
    const std::string before = CurrentStateName();
    // Drops the earlier requests so that the book key read below belongs to this tap.
    ForgetRequests();
    // Calling an empty std::function throws, so the handler is checked before it is used.
    ASSERT_TRUE(card->units[0]->onClick);
    // Key 900 and "책 1" are what BooksReply gives for the first book.
    card->units[0]->onClick(900, "책 1");
    EXPECT_EQ(Field("/api/bookpagenauth", "book_key"), "900");
    Quiet();
    Settle();
    EXPECT_EQ(CurrentStateName(), c.opens ? "StateNovel" : before);
  }
}

// Follows one rent through hiding, showing and clearing: the card gives the picture up when it is
// switched off, rents it anew when switched on, and gives it up for good when cleared.
TEST_F(HMUserTest, AProfilePictureIsHeldOnlyWhileItsCardIsShown) {
  const std::string picture = std::string(kImageBase) + "profile/w1.png";
  host().content().Answer(picture, 200, Png());
  module_->SetData({Writer(71, "작가", 3, "profile/w1.png")});
  Quiet();
  UI_ContentsUnit_User* card = module_->units.Cards().at(0);
  ASSERT_TRUE(card->PoolUnit());
  EXPECT_TRUE(card->imgProfile->texture);
  EXPECT_EQ(card->imgProfile->color, platform::Color::White());

  module_->gameObject().SetActive(false);
  // No frame runs between hiding and this check, so the picture must be given up within SetActive
  // itself.
  EXPECT_FALSE(card->PoolUnit());
  EXPECT_FALSE(card->imgProfile->texture);
  module_->gameObject().SetActive(true);
  Quiet();
  EXPECT_TRUE(card->PoolUnit()) << "shown again, the card rents its picture again";

  module_->Clear();
  EXPECT_FALSE(card->PoolUnit());
  ZRPool::SpritePool* pool = ZRPool::ObjectPoolMgr::Instance()->FindSpritePool();
  ASSERT_TRUE(pool);
  EXPECT_EQ(pool->Find(picture, UI_ContentsUnit_User::kProfileMaxSize)->rentCount, 0);
}

TEST_F(HMUserTest, APictureThatArrivesAfterAClearGoesBackToThePool) {
  const std::string picture = std::string(kImageBase) + "profile/late.png";
  host().content().Hold(picture);
  module_->SetData({Writer(81, "작가", 3, "profile/late.png")});
  // A few frames let the load begin, so the tint is seen while the picture is still held back.
  host().RunFrames(3);
  UI_ContentsUnit_User* card = module_->units.Cards().at(0);
  EXPECT_EQ(card->imgProfile->color, Common::Globals::IMG_LOADING_COLOR) << "tinted while it loads";
  module_->Clear();
  // The picture comes in only after the card was reset; the card must not take it, and the pool
  // must end with no rent outstanding.
  ASSERT_TRUE(host().content().Release(picture, 200, Png()));
  Quiet();
  EXPECT_FALSE(card->PoolUnit());
  EXPECT_FALSE(card->imgProfile->texture);
  ZRPool::SpritePool* pool = ZRPool::ObjectPoolMgr::Instance()->FindSpritePool();
  ASSERT_TRUE(pool);
  auto entry = pool->Find(picture, UI_ContentsUnit_User::kProfileMaxSize);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->rentCount, 0);
}

// ---- the writer list ---------------------------------------------------------------------------

AuthorInfoStructure Author(std::string nick, int lv = 4, int blocked = 0) {
  AuthorInfoStructure a;
  a.nick_nm = std::move(nick);
  a.lv = lv;
  a.user_block_type = blocked;
  return a;
}

// Names count from 1, so Authors(3) gives 작가1, 작가2 and 작가3.
std::vector<AuthorInfoStructure> Authors(int count) {
  std::vector<AuthorInfoStructure> out;
  for (int i = 0; i < count; ++i) out.push_back(Author("작가" + std::to_string(i + 1)));
  return out;
}

class UserListTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    list_ = UI_Contents_UserList::BuildUnder(gm().UICanvas(), "UserList");
    list_->Initialize(&gm());
  }
  platform::LoopScrollRect& Rect() { return *list_->scrollView->RecyclingScrollRect(); }
  // Null when the strip has no cell at that index, so callers check it before reading.
  UI_ContentsUnit_UserProfile_Horizontal* Cell(int index) {
    platform::GameObject* go = Rect().CellAt(index);
    return go ? go->GetComponent<UI_ContentsUnit_UserProfile_Horizontal>() : nullptr;
  }

  UI_Contents_UserList* list_ = nullptr;
};

// Ten writers make a full page, after which more may follow; 9 or 0 fall short and end the paging.
TEST_F(UserListTest, APageOfFewerThanTenWritersEndsThePaging) {
  struct Case {
    int writers;
    bool end;
  } cases[] = {{9, true}, {10, false}, {0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.writers);
    // Starts from a page other than 1, so the check below proves that SetData sets it back.
    list_->curPage = 3;
    list_->SetData(205, Authors(c.writers), nullptr);
    EXPECT_EQ(list_->isEndOfData, c.end);
    EXPECT_EQ(list_->curPage, 1);
    EXPECT_EQ(list_->hometab_key, 205);
    EXPECT_TRUE(list_->IsActive);
    EXPECT_EQ(list_->scrollView->Datas().size(), static_cast<size_t>(c.writers));
  }
  // The last case left the list empty, so four added writers make four in all.
  list_->AddData(Authors(4));
  EXPECT_EQ(list_->scrollView->Datas().size(), 4u) << "appended after the last page";
}

TEST_F(UserListTest, DragsAcrossTheStripGoToTheListItIsShownIn) {
  platform::GameObject* tab = platform::GameObject::Create("Tab", gm().UICanvas());
  // The scroll rect has to be on the tab before the strip is built under it and looks for a list
  // around itself.
  tab->AddComponent<CustomScrollRect>();
  auto* inTab = UI_Contents_UserList::BuildUnder(tab, "UserList");
  host().RunFrames(1);
  EXPECT_EQ(inTab->scrollView->RecyclingScrollRect()->outerDragTarget(), tab);
  EXPECT_EQ(Rect().outerDragTarget(), nullptr) << "no list around it";
}

TEST_F(UserListTest, ReachingTheLastWriterCallsTheHandlerWithTheList) {
  std::vector<UI_Contents_UserList*> reached;
  list_->SetData(205, Authors(3), [&](UI_Contents_UserList* l) { reached.push_back(l); });
  host().RunFrames(3);
  // Comparing the whole vector also proves that the handler ran exactly once.
  EXPECT_EQ(reached, (std::vector<UI_Contents_UserList*>{list_})) << "three writers fit: the last came in at once";
}

// Names are cut after four UTF-16 units, and an emoji takes two. "ab😀cd" keeps a, b and the emoji,
// 1 + 1 + 2 = 4. In "abc😀d" the emoji would bring the count to 5, so the cut falls before it.
TEST_F(UserListTest, AWriterCellShowsAShortNameTheLevelAndOpensTheProfile) {
  struct Case {
    AuthorInfoStructure writer;
    std::string shown;
    float alpha;
  } cases[] = {
      {Author("루멘"), "루멘", 1},
      {Author("가나다라"), "가나다라", 1},
      {Author("가나다라마바"), "가나다라...", 1},
      {Author("ab😀cd"), "ab😀...", 1},
      {Author("abc😀d"), "abc...", 1},  // a character is never split
      {Author("차단된사람", 4, 1), "", UI_ContentsUnit_UserProfile_Horizontal::kBlockedAlpha},
  };
  std::vector<AuthorInfoStructure> writers;
  for (const Case& c : cases) writers.push_back(c.writer);
  // All cases go into one fill, so the cell at index i shows case i.
  list_->SetData(205, writers, nullptr);
  host().RunFrames(2);
  const std::string blocked = TxtMgr::Get("Blocked_Nickname");
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.writer.nick_nm);
    UI_ContentsUnit_UserProfile_Horizontal* cell = Cell(static_cast<int>(i));
    ASSERT_TRUE(cell);
    if (c.writer.user_block_type)
      EXPECT_EQ(cell->txtNickName->text.substr(0, 4), blocked.substr(0, 4)) << "the blocked text, not the name";
    else
      EXPECT_EQ(cell->txtNickName->text, c.shown);
    EXPECT_FLOAT_EQ(cell->txtNickName->color.a, c.alpha);
    EXPECT_EQ(cell->txtLevel->text, "Lv.4");
  }

  // Cell 2 is the six-letter name that is shown cut to four, which makes it the one that can tell
  // the two names apart.
  Cell(2)->btnProfile->OnPointerClick();
  ASSERT_TRUE(WaitForState("StateOtherUserInfo"));
  auto param = std::dynamic_pointer_cast<OtherUserInfoStateParam>(gm().CurrentState()->StateParam);
  ASSERT_TRUE(param);
  EXPECT_EQ(param->nickName, "가나다라마바") << "the whole name, not the shown one";
}

}  // namespace
}  // namespace UI
