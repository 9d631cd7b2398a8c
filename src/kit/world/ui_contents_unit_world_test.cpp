/*
 * Drives the world cards, tiles and list rows through a running test host: a test builds a card
 * under the canvas, hands it a record, and reads back its texts, colours and active flags.
 * Pictures come from scripted content replies, and the pool's renter count shows whether a card
 * holds or has returned its picture. Taps go by object path, so a card is mounted under the name
 * Card. Most tables run through one reused card, which means each case also checks that the state
 * left by the case before it is undone.
 */
#include "kit/world/ui_contents_unit_world.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/pools/object_pool_mgr.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_h.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_mid.h"
#include "kit/world/ui_contents_unit_world_simple.h"
#include "kit/world/ui_contents_unit_world_small.h"
#include "kit/world/ui_contents_unit_world_story_original.h"
#include "kit/world/ui_contents_unit_worldlist.h"
#include "kit/world/world_restriction_help.h"
#include "platform/image/image_encoder.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"
#include "writing/novels/wizard/state_make_novel_world.h"

namespace {

using UI::UI_ContentsUnit_World;
using UI::UI_ContentsUnit_World_Mid;
using UI::UI_ContentsUnit_Worldlist;

constexpr const char* kImageBase = "http://img.test/";
// Relative, as in a record's img_url; scripted replies and Renters need it joined to the base
// address.
constexpr const char* kPicture = "thumbs/b2.png";

// A real encoded 8 by 8 picture, so the bytes can be decoded like a download. RGB24 takes three
// bytes a pixel, hence 8 * 8 * 3 = 192 bytes of one grey.
std::string Png() {
  platform::Texture t;
  t.width = t.height = 8;
  t.format = platform::Texture::Format::RGB24;
  t.pixels.assign(8 * 8 * 3, 120);
  return *platform::EncodeToPNG(t);
}

// The fixed level 3 and 12 of 50 members are what the tests expect back as "Lv.3", "12" and the
// member-of-limit text. personal_type and block_type keep the structure's defaults; a test that
// needs them sets them afterwards.
WorldViewStructure World(int key, std::string title, std::string img_url = "", int original_type = 0) {
  WorldViewStructure w;
  w.world_key = key;
  w.title = std::move(title);
  w.img_url = std::move(img_url);
  w.original_type = original_type;
  w.lv = 3;
  w.usercnt = 12;
  w.limitcnt = 50;
  w.content = "세계 소개";
  return w;
}

class WorldCardTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    // Pictures come from the scripted image storage.
    imageUrl_.Set(kImageBase);
  }

  // A card without a BuildUnder of its own, from its template.
  template <class Card>
  Card* Adopt() {
    // The name becomes part of the tap paths, such as UICanvas/Card/BtnEdit. Initialisation is
    // left to the test, because list rows take Init with the owner flag where the other cards take
    // InitAfterCreation.
    return this->template MountTemplate<Card>("Card");
  }
  template <class Card>
  Card* Make() {
    auto* card = Card::BuildUnder(gm().UICanvas(), "Card");
    card->InitAfterCreation(&gm());
    return card;
  }
  // How many holders rent the picture kPicture at the card size; none while it has never been asked for.
  std::optional<int> Renters(int maxSize) {
    // The count is kept per full address and size, so a test must ask with the size limit of the
    // card it checks.
    return testhost::PictureRentersIfAsked(Common::Globals::ImageUrl() + kPicture, maxSize);
  }

  // A member and not a local of SetUp, so that the address set there still holds while the test
  // body runs.
  testhost::ScopedImageUrl imageUrl_;
};

TEST_F(WorldCardTest, TheBadgeFollowsTheWorldKindAndTheCountStopsAt9999Plus) {
  struct Case {
    const char* name;
    int original_type;
    int usercnt;
    bool original, contract, level;
    std::string count;
  };
  // The count turns over just above 10000: 10000 is still written out as "10,000", while 10001
  // becomes "9999+". Kind 0 is the one that shows the level.
  const Case cases[] = {
      {"an ordinary world shows its level and the count alone", 0, 12, false, false, true, "12"},
      {"an original world", 1, 10000, true, false, false, "10,000"},
      {"a contract-user world", 2, 10001, false, true, false, "9999+"},
  };
  auto* card = Make<UI_ContentsUnit_World>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldViewStructure w = World(7, "루멘 세계", "", c.original_type);
    w.usercnt = c.usercnt;
    card->SetData(w);
    EXPECT_EQ(card->objOriginal->activeSelf(), c.original);
    EXPECT_EQ(card->objContractUser->activeSelf(), c.contract);
    EXPECT_EQ(card->objLevel->activeSelf(), c.level);
    // The level text is compared only where the level shows; for the other kinds it is hidden and
    // its content does not matter.
    if (c.level) {
      EXPECT_EQ(card->textLevel->text, "Lv.3");
    }
    EXPECT_EQ(card->textMemberCount->text, c.count);
  }
}

TEST_F(WorldCardTest, KoreanAndEmojiTitlesShowAsTheyAreAndNoPictureLeavesThePlaceholder) {
  const std::string titles[] = {"별빛 도서관의 비밀", "🌙 달의 왕국 ✨", ""};
  auto* world = Make<UI_ContentsUnit_World>();
  auto* mid = Make<UI_ContentsUnit_World_Mid>();
  for (const std::string& title : titles) {
    SCOPED_TRACE(title);
    // An address of spaces alone counts as no picture, the same as an empty one.
    for (const char* url : {"", "   "}) {
      world->SetData(World(1, title, url));
      EXPECT_EQ(world->textTitle->text, title);
      EXPECT_FALSE(world->HoldsImage());
      EXPECT_EQ(world->imgThumbnail->color, Common::Globals::IMG_LOADING_COLOR);
      mid->SetData(World(1, title, url));
      EXPECT_EQ(mid->textTitle->text, title);
      EXPECT_FALSE(mid->HoldsImage());
    }
    // The recommendation record goes through a SetData overload of its own, so its title is
    // checked separately.
    Home_RecommendWorldStructure recommended;
    recommended.title = title;
    world->SetData(recommended);
    EXPECT_EQ(world->textTitle->text, title);
  }
  // A request made by mistake would need time to show up, so frames run before the pool is asked.
  // The expected nullopt is stricter than 0, which would mean that a picture was requested and
  // then returned.
  host().RunFrames(2);
  EXPECT_EQ(Renters(UI_ContentsUnit_World::kMaxImageSize), std::nullopt) << "nothing was asked for";
}

TEST_F(WorldCardTest, AShownPictureIsHeldAndGivenBackWhenTheCardLetsItGo) {
  auto* card = Make<UI_ContentsUnit_World>();
  // Scripted before SetData, because the card asks for the picture as soon as it has the record.
  host().content().Answer(std::string(kImageBase) + kPicture, 200, Png());
  card->SetData(World(1, "세계", kPicture));
  host().RunFrames(2);
  ASSERT_TRUE(card->HoldsImage()) << "the picture arrived";
  // White replaces the loading colour once the picture is in, so the placeholder tint no longer
  // colours it.
  EXPECT_EQ(card->imgThumbnail->color, platform::Color::White());
  EXPECT_EQ(Renters(UI_ContentsUnit_World::kMaxImageSize), 1);
  card->SetData(std::nullopt);
  EXPECT_FALSE(card->gameObject().activeSelf()) << "no record hides the card";
  // 0 and not nullopt: the pool still knows the picture, but the card has given up its hold on it.
  EXPECT_EQ(Renters(UI_ContentsUnit_World::kMaxImageSize), 0);
}

TEST_F(WorldCardTest, APictureArrivingAfterTheCardMovedOnGoesBackToThePool) {
  struct Case {
    const char* name;
    std::function<void(UI_ContentsUnit_World*)> moveOn;
  };
  // Three ways for a card to lose interest while its download is under way: recycled by its list,
  // deactivated, or destroyed.
  const Case cases[] = {
      {"the list took the card back", [](UI_ContentsUnit_World* card) { card->ReturnCell(); }},
      {"the card was hidden", [](UI_ContentsUnit_World* card) { card->gameObject().SetActive(false); }},
      {"the card is gone", [](UI_ContentsUnit_World* card) { platform::GameObject::Destroy(&card->gameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The pool is emptied for each case. Otherwise the picture of the case before would still be
    // known, and the check that it arrived would pass without a new download.
    ZRPool::ObjectPoolMgr::Instance()->Destroy<ZRPool::PoolSpriteUnit>();
    const std::string url = std::string(kImageBase) + kPicture;
    // Holds the reply back until Release, which leaves room to move the card on in between.
    host().content().Hold(url);
    auto* card = Make<UI_ContentsUnit_World>();
    card->SetData(World(1, "세계", kPicture));
    host().RunFrames(1);
    ASSERT_FALSE(card->HoldsImage()) << "still on its way";
    // After the last case card points to a destroyed object, so nothing below may use it; what
    // remains is looked up by path.
    c.moveOn(card);
    host().RunFrames(1);
    ASSERT_TRUE(host().content().Release(url, 200, Png()));
    host().RunFrames(3);
    // Tells a picture that arrived and was returned (0) from one that never reached the pool
    // (nullopt), so the next check cannot be mistaken for a missing download.
    ASSERT_TRUE(Renters(UI_ContentsUnit_World::kMaxImageSize).has_value()) << "the picture arrived";
    EXPECT_EQ(Renters(UI_ContentsUnit_World::kMaxImageSize), 0);
    // A card that outlived its case is removed before the next one is built under the same name.
    if (platform::GameObject* left = host().Find("UICanvas/Card")) platform::GameObject::Destroy(left);
    host().RunFrames(1);
  }
}

TEST_F(WorldCardTest, ATapReportsTheWorldKey) {
  auto* card = Make<UI_ContentsUnit_World>();
  // Starts empty, so a tap that reports nothing differs from one that reports key 0.
  std::optional<int> tapped;
  card->onClick = [&tapped](int key) { tapped = key; };
  card->SetData(World(42, "세계"));
  ASSERT_TRUE(Tap("UICanvas/Card/BtnMain"));
  EXPECT_EQ(tapped, 42);
}

TEST_F(WorldCardTest, TheLargeCardShowsItsJoinControlsByJoinState) {
  struct Case {
    eWorldJoinState state;
    bool join, waiting;
  };
  // Just two states have a control of their own: None offers the join button and Standby the
  // waiting mark. Joined and Disable show neither.
  const Case cases[] = {{eWorldJoinState::None, true, false},
                        {eWorldJoinState::Standby, false, true},
                        {eWorldJoinState::Joined, false, false},
                        {eWorldJoinState::Disable, false, false}};
  auto* card = Make<UI_ContentsUnit_World_Mid>();
  // The record is set once and the join state is changed on its own afterwards, so SetJoinState
  // has to work without a refill.
  card->SetData(World(1, "세계", "", 1));
  EXPECT_EQ(card->txtCompletedJoinBtn->text, TxtMgr::Get("World_Join_Done"));
  EXPECT_TRUE(card->objOriginalRoot->activeSelf());
  EXPECT_TRUE(card->objOriginal->activeSelf());
  EXPECT_FALSE(card->objContractUser->activeSelf());
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    card->SetJoinState(c.state);
    EXPECT_EQ(card->btnJoin->gameObject().activeSelf(), c.join);
    EXPECT_EQ(card->objWaitingJoin->activeSelf(), c.waiting);
    EXPECT_FALSE(card->objCompletedJoin->activeSelf()) << "no screen shows the completed marker";
  }
}

TEST_F(WorldCardTest, TheFamilyCardMarksARowOfAnotherKindAsKeyless) {
  auto* small = Adopt<UI::UI_ContentsUnit_World_Small>();
  small->InitAfterCreation(&gm());
  auto row = std::make_shared<UI::CellDataContainer>();
  // An int in place of a WorldViewStructure: the card must notice the wrong type, log the row
  // index and set its key to -1.
  row->SetData(std::make_shared<int>(5));
  small->OnUpdateScroll(3, row, &gm());
  EXPECT_EQ(small->worldKey, -1);
  EXPECT_TRUE(host().log().ContainsError("[3]: invalid data!"));

  // The same container with a proper record: the tile recovers and takes the new key.
  row->SetData(std::make_shared<WorldViewStructure>(World(9, "세계")));
  small->OnUpdateScroll(4, row, &gm());
  EXPECT_EQ(small->worldKey, 9);
}

TEST_F(WorldCardTest, TheListRowShowsThePersonalMarkOrTheCountOfItsKind) {
  struct Case {
    const char* name;
    int original_type;
    int personal_type;
    bool members;
    std::string count;
    std::string badge;
  };
  // The personal mark takes the place of the member count, so the last case has neither a count
  // nor a badge to compare. Kinds 1 and 2 show the bare 12, and kind 0 shows 12 of 50.
  const Case cases[] = {
      {"an ordinary world shows members of the limit", 0, 0, true, TxtMgr::Get("WorldInfo_MemberCount", 12, 50), ""},
      {"an original world shows the count alone", 1, 0, true, "12", TxtMgr::Get("Fablemoor_Original")},
      {"a contract-user world", 2, 0, true, "12", TxtMgr::Get("Fablemoor_With")},
      {"a personal world shows its mark", 0, 1, false, "", ""},
  };
  auto* card = Adopt<UI_ContentsUnit_Worldlist>();
  card->Init(&gm(), false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldViewStructure w = World(3, "목록 세계", "", c.original_type);
    w.personal_type = c.personal_type;
    auto row = std::make_shared<UI::CellDataContainer>();
    row->SetData(std::make_shared<WorldViewStructure>(w));
    card->OnUpdateScroll(0, row, &gm());
    EXPECT_EQ(card->textTitle->text, "목록 세계");
    EXPECT_EQ(card->objMembers->activeSelf(), c.members);
    // One of the two blocks shows at a time, never both.
    EXPECT_EQ(card->objPersional->activeSelf(), !c.members);
    if (c.members) {
      EXPECT_EQ(card->textMemberCount->text, c.count);
    }
    // An empty badge text in the table stands for a hidden badge.
    EXPECT_EQ(card->objOriginal->activeSelf(), !c.badge.empty());
    if (!c.badge.empty()) {
      EXPECT_EQ(card->textOriginal->text, c.badge);
    }
  }
}

// A list row holding the world.
UI::CellRow RowOf(const WorldViewStructure& w) {
  // Rows reach a card as shared containers. The record is copied into one, so the caller's w may
  // change or go out of scope afterwards.
  auto row = std::make_shared<UI::CellDataContainer>();
  row->SetData(std::make_shared<WorldViewStructure>(w));
  return row;
}

TEST_F(WorldCardTest, EveryCardCountsMembersTheSameWay) {
  struct Case {
    const char* name;
    int original_type;
    int usercnt;
    int limitcnt;
    std::string count;  // on the family's card and the list row
    std::string alone;  // on the strip card, which always shows the count alone
  };
  // With the same record the strip card differs only for an ordinary world: it shows "12" where
  // the other two show 12 of 50. The limit of 0 in the other cases plays no part, as those kinds
  // show the count alone.
  const Case cases[] = {
      {"an original world of 10000 members", 1, 10000, 0, "10,000", "10,000"},
      {"an original world of 10001 members", 1, 10001, 0, "9999+", "9999+"},
      {"a contract-user world of 10001 members", 2, 10001, 0, "9999+", "9999+"},
      {"an ordinary world of 12 of 50", 0, 12, 50, TxtMgr::Get("WorldInfo_MemberCount", 12, 50), "12"},
  };
  // All three cards carry the same object name, so this test reads them by pointer and taps
  // nothing.
  auto* family = Make<UI_ContentsUnit_World_Mid>();
  auto* strip = Make<UI_ContentsUnit_World>();
  auto* row = Adopt<UI_ContentsUnit_Worldlist>();
  row->Init(&gm(), false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldViewStructure w = World(5, "세계", "", c.original_type);
    w.usercnt = c.usercnt;
    w.limitcnt = c.limitcnt;
    family->SetData(w);
    EXPECT_EQ(family->textUserCount->text, c.count);
    EXPECT_TRUE(family->objMembers->activeSelf());
    strip->SetData(w);
    EXPECT_EQ(strip->textMemberCount->text, c.alone);
    row->OnUpdateScroll(0, RowOf(w), &gm());
    EXPECT_EQ(row->textMemberCount->text, c.count);
  }
  // Checked apart from the table, because a personal world hides the count and shows its own title
  // instead.
  WorldViewStructure personal = World(6, "나만의 세계");
  personal.personal_type = 1;
  family->SetData(personal);
  EXPECT_TRUE(family->objPersional->activeSelf());
  EXPECT_FALSE(family->objMembers->activeSelf());
  EXPECT_EQ(family->textPersonal->text, TxtMgr::Get("Title_Personal_World"));
}

TEST_F(WorldCardTest, TheListRowLabelsARestrictedWorldByWhoRestrictedIt) {
  struct Case {
    int block_type;
    std::string label;  // empty: no label
  };
  // Only block types 1 and 2 have a label. Type 3 stands for a value without one, and as it
  // follows type 2 on the same row, it also proves that the label goes away again.
  const Case cases[] = {
      {0, ""}, {1, TxtMgr::Get("Blocked_Auto_Short")}, {2, TxtMgr::Get("Blocked_Admin_Short")}, {3, ""}};
  auto* row = Adopt<UI_ContentsUnit_Worldlist>();
  row->Init(&gm(), false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block_type);
    WorldViewStructure w = World(8, "제한 세계");
    w.block_type = c.block_type;
    row->OnUpdateScroll(0, RowOf(w), &gm());
    EXPECT_EQ(row->objRestrict->activeSelf(), !c.label.empty());
    if (!c.label.empty()) {
      EXPECT_EQ(row->textRestrict->text, c.label);
    }
  }
}

TEST_F(WorldCardTest, TheListRowOfAnOwnWorldShowsTheEditButtonInPlaceOfTheSummary) {
  auto* row = Adopt<UI_ContentsUnit_Worldlist>();
  std::optional<int> edited, opened;
  // Separate callbacks for the two buttons, so the test can tell which of them took the tap.
  row->onClickEdit = [&edited](int key) { edited = key; };
  row->onClick = [&opened](int key) { opened = key; };
  // The order matters: true comes last, which leaves the row with its edit button for the tap
  // below.
  for (bool own : {false, true}) {
    SCOPED_TRACE(own);
    // Init has to precede OnUpdateScroll, which reads the owner flag when it fills the row.
    row->Init(&gm(), own);
    row->OnUpdateScroll(0, RowOf(World(21, "내 세계")), &gm());
    EXPECT_EQ(row->btnEdit->gameObject().activeSelf(), own);
    EXPECT_EQ(row->textSummary->gameObject().activeSelf(), !own);
  }
  ASSERT_TRUE(Tap("UICanvas/Card/BtnEdit"));
  EXPECT_EQ(edited, 21);
  EXPECT_EQ(opened, std::nullopt) << "the edit button is not the card's tap";
}

TEST_F(WorldCardTest, TheSelectMarkShowsOnlyOnTheWorldTheNovelWizardChose) {
  auto param = std::make_shared<MakeNovelStateParam>();
  param->SetWorldList({World(31, "첫 세계"), World(32, "둘째 세계")});
  // The mark depends on the current state, so the wizard step must really be open before a row can
  // find it.
  ASSERT_TRUE(Open("StateMakeNovel_World", std::make_shared<LoadStateParam>()));
  auto* step = Current<GameState::StateMakeNovel_World>();
  ASSERT_NE(step, nullptr);
  auto* row = Adopt<UI_ContentsUnit_Worldlist>();
  row->Init(&gm(), false);
  struct Case {
    int chosen;
    int shown;
    bool mark;
  };
  // A choice of 0 matches neither world. Choosing 31 marks the row showing 31 but not the one
  // showing 32.
  for (const Case& c : {Case{0, 31, false}, Case{31, 31, true}, Case{31, 32, false}, Case{32, 32, true}}) {
    SCOPED_TRACE(std::to_string(c.chosen) + " chosen, " + std::to_string(c.shown) + " shown");
    param->worldKey = c.chosen;
    step->SetCachedStateParam(param);
    // The row asks the step only while it is being filled, so a changed choice shows after the
    // next OnUpdateScroll.
    row->OnUpdateScroll(0, RowOf(World(c.shown, "세계")), &gm());
    EXPECT_EQ(row->objSelect->activeSelf(), c.mark);
  }
  gm().PopStateAsync();
  // Popping is asynchronous; without this wait the step could still be current and the mark still
  // shown.
  ASSERT_TRUE(RunUntil([this] { return !Current<GameState::StateMakeNovel_World>() && Settle(); }, "the step gone"));
  // 32 was the last world chosen, so the mark can only be missing because the step is gone.
  row->OnUpdateScroll(0, RowOf(World(32, "세계")), &gm());
  EXPECT_FALSE(row->objSelect->activeSelf()) << "on any other screen no card is chosen";
}

TEST_F(WorldCardTest, TheSmallTileShowsTheRestrictionBlockWithAReasonOnlyForAnAdministratorsRestriction) {
  struct Case {
    int block_type;
    bool block, reason;
    std::string text;
  };
  // Types 1 and 2 open the block with a text each, and only type 2 adds the reason button. Type 4
  // has no text, so the block closes again.
  const Case cases[] = {{0, false, false, ""},
                        {1, true, false, TxtMgr::Get("Desc_Block_Auto")},
                        {2, true, true, TxtMgr::Get("Desc_Block_Admin")},
                        {4, false, false, ""}};
  auto* tile = Adopt<UI::UI_ContentsUnit_World_Small>();
  tile->InitAfterCreation(&gm());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block_type);
    WorldViewStructure w = World(41, "제한 세계", "", 1);
    w.block_type = c.block_type;
    tile->SetData(w);
    EXPECT_EQ(tile->objRestrict->activeSelf(), c.block);
    // Inside a hidden block the texts and buttons have no effect on the screen, so they are not
    // compared.
    if (!c.block) continue;
    EXPECT_EQ(tile->textRestrict->text, c.text);
    EXPECT_EQ(tile->btnRestrictReason->gameObject().activeSelf(), c.reason);
    EXPECT_TRUE(tile->btnInquiry->gameObject().activeSelf());
    EXPECT_EQ(tile->textInquiryBtn->text, TxtMgr::Get("Btn_Block_Ask"));
  }
  // The tile still holds the last record, made with original_type 1, hence the original icon.
  EXPECT_TRUE(tile->objWorldIconRoot->activeSelf());
  EXPECT_TRUE(tile->objWorldOriginal->activeSelf());
  EXPECT_FALSE(tile->btnEdit->gameObject().activeSelf()) << "a list row is never the owner's";
}

TEST_F(WorldCardTest, TheSmallTilesReasonButtonAsksTheServerAndShowsItsAnswer) {
  constexpr const char* kBlockDesc = "/api/blockdesc";
  struct Case {
    const char* name;
    std::string reply;
    bool reason;  // the reason popup, else the invalid-block notice
  };
  // An err of 0 with a content leads to the popup that shows that content; any other err, 5 here,
  // leads to the notice.
  const Case cases[] = {
      {"a reason", R"({"result":{"err":0},"block":{"content":"운영 정책 위반으로 제한되었습니다."}})", true},
      {"refused", R"({"result":{"err":5}})", false},
  };
  auto* tile = Adopt<UI::UI_ContentsUnit_World_Small>();
  tile->InitAfterCreation(&gm());
  WorldViewStructure w = World(42, "제한 세계");
  // The reason button shows for block type 2 alone, so another type would leave nothing to tap.
  w.block_type = 2;
  tile->SetData(w);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server().SetFault(kBlockDesc, testhost::Replying(c.reply));
    // Clears the record of earlier requests; without it the second case would count two requests
    // and fail the size check.
    ForgetRequests();
    ASSERT_TRUE(Tap("UICanvas/Card/ObjRestrict/BtnRestrictReason"));
    // The popup depends on the server's answer, so the test waits for the exchange to end before
    // it looks for one.
    ASSERT_TRUE(WaitForQuietWire("the reason"));
    const std::vector<backend::RecordedRequest> asked = RequestsTo(kBlockDesc);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Field("report_type"), "2");
    // The key is the tile's own world key, sent as text.
    EXPECT_EQ(asked[0].Field("target_key"), "42");
    auto* reason = gm().GetUILoaded<UI::UI_Popup_Common_H>();
    auto* notice = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    if (c.reason) {
      ASSERT_NE(reason, nullptr);
      EXPECT_EQ(reason->txtContents->text, "운영 정책 위반으로 제한되었습니다.");
      EXPECT_EQ(reason->Title()->text, TxtMgr::Get("Title_Block_Reason_Title"));
      EXPECT_EQ(reason->TextAdditionalDesc()->text, TxtMgr::Get("Title_Block_Reason_Popup_Desc"));
      // Closed here, or the next case would find this popup still loaded.
      gm().DestroyUI(reason);
    } else {
      ASSERT_NE(notice, nullptr);
      EXPECT_EQ(notice->txtContents->text, TxtMgr::Get("Block_Invalid"));
      gm().DestroyUI(notice);
    }
    host().RunFrames(1);
  }
}

TEST_F(WorldCardTest, TheInquiryOpensOnlyAWebAddress) {
  struct Case {
    const char* address;
    bool web;
  };
  const Case cases[] = {{"https://pf.kakao.com/lumendeck/chat", true},
                        {"HTTP://support.example/ask", true},
                        {"http://", false},
                        {"javascript:alert(1)", false},
                        {"file:///etc/passwd", false},
                        {"intent://chat#Intent;end", false},
                        {"https://support.example/a b", false},
                        {"https://support.example/\nask", false},
                        {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(WorldRestrictionHelp::IsWebAddress(c.address), c.web);
  }
  auto* tile = Adopt<UI::UI_ContentsUnit_World_Small>();
  tile->InitAfterCreation(&gm());
  WorldViewStructure w = World(43, "제한 세계");
  // Type 1 is enough here, since the inquiry button shows for both restricted types.
  w.block_type = 1;
  tile->SetData(w);
  ASSERT_TRUE(Tap("UICanvas/Card/ObjRestrict/BtnInquiry"));
  // Comparing the whole list proves that the tap opened one address, the one from the settings,
  // and nothing else.
  EXPECT_EQ(host().device().openedUrls, std::vector<std::string>{gm().Settings().supportChannelUrl});
}

TEST_F(WorldCardTest, TheOwnersSmallTileHandsItsRecordAndShownCoverToTheEditButton) {
  auto* tile = Adopt<UI::UI_ContentsUnit_World_Small>();
  tile->InitAfterCreation(&gm());
  std::optional<int> editedKey;
  std::shared_ptr<platform::Texture> editedCover;
  tile->onClickEdit = [&](const WorldViewStructure& w, std::shared_ptr<platform::Texture> cover) {
    editedKey = w.world_key;
    editedCover = std::move(cover);
  };
  host().content().Answer(std::string(kImageBase) + kPicture, 200, Png());
  // The two-argument overload is what makes the tile the owner's; the one-argument form would hide
  // the edit button.
  tile->SetData(World(51, "내가 만든 세계", kPicture), true);
  host().RunFrames(2);
  // The cover must be in before the tap, as the button hands over whatever is shown at that
  // moment.
  ASSERT_TRUE(tile->HoldsImage());
  ASSERT_TRUE(tile->btnEdit->gameObject().activeSelf());
  ASSERT_TRUE(Tap("UICanvas/Card/BtnEdit"));
  EXPECT_EQ(editedKey, 51);
  ASSERT_NE(editedCover, nullptr) << "the hub shows the cover without downloading it again";
  // The same texture object as on the tile, not a copy of it.
  EXPECT_EQ(editedCover, tile->imgCover->texture);
  // Reusing the tile for another's world has to take the edit button away again.
  tile->SetData(World(52, "남의 세계"), false);
  EXPECT_FALSE(tile->btnEdit->gameObject().activeSelf());
}

TEST_F(WorldCardTest, TheLargeCardShowsAHomeModulesRecordAndKeepsIt) {
  struct Case {
    const char* name;
    int original_type;
    int personal_type;
    bool badge;
    std::string count;
  };
  // For 10000 members of 20000 the original world shows "10,000" and the ordinary one the
  // member-of-limit text. The personal world has its count block hidden, so its text is not
  // compared.
  const Case cases[] = {
      {"an original world", 1, 0, true, "10,000"},
      {"an ordinary world", 0, 0, false, TxtMgr::Get("WorldInfo_MemberCount", 10000, 20000)},
      {"a personal world", 0, 1, false, ""},
  };
  auto* card = Make<UI_ContentsUnit_World_Mid>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GetWorldListInHomeStructure home;
    home.world_key = 61;
    home.title = "홈의 세계";
    home.original_type = c.original_type;
    home.personal_type = c.personal_type;
    home.usercnt = 10000;
    home.limitcnt = 20000;
    card->SetData(home);
    EXPECT_EQ(card->worldKey, 61);
    EXPECT_EQ(card->textTitle->text, "홈의 세계");
    // A home record is kept in a field of its own, apart from Data, so a reader can tell by which
    // of them is set where the card was filled from.
    ASSERT_TRUE(card->WorldListInHomeData.has_value());
    EXPECT_EQ(card->WorldListInHomeData->world_key, 61);
    EXPECT_FALSE(card->Data.has_value()) << "no WorldViewStructure was given";
    EXPECT_EQ(card->objOriginalRoot->activeSelf(), c.badge);
    EXPECT_EQ(card->objPersional->activeSelf(), c.personal_type == 1);
    EXPECT_EQ(card->objMembers->activeSelf(), c.personal_type != 1);
    if (!c.count.empty()) {
      EXPECT_EQ(card->textUserCount->text, c.count);
    }
  }
}

TEST_F(WorldCardTest, TheStoryCardMarksOriginalWorldsAndCountsAlone) {
  struct Case {
    int original_type;
    bool mark;
    float titleWidth;
  };
  auto* card = Adopt<UI::UI_ContentsUnit_World_StoryOriginal>();
  card->InitAfterCreation(&gm());
  // Only kind 1 narrows the title. A contract-user world, kind 2, keeps the full 250 like an
  // ordinary one.
  for (const Case& c : {Case{1, true, 230}, Case{0, false, 250}, Case{2, false, 250}}) {
    SCOPED_TRACE(c.original_type);
    WorldViewStructure w = World(71, "이야기 세계", "", c.original_type);
    w.usercnt = 10001;
    // Read before each fill, so the comparison below shows that SetData changed nothing but the
    // width.
    const float height = card->textTitle->transform().sizeDelta.y;
    card->SetData(w);
    EXPECT_EQ(card->objOriginalMark->activeSelf(), c.mark);
    // Exact comparison works for these floats: 230 and 250 are assigned as they are and both can
    // be represented exactly.
    EXPECT_EQ(card->textTitle->transform().sizeDelta.x, c.titleWidth);
    EXPECT_EQ(card->textTitle->transform().sizeDelta.y, height) << "the height is kept";
    EXPECT_EQ(card->textUserCount->text, "9999+") << "the count alone, for every kind";
  }
}

TEST_F(WorldCardTest, TheSimpleCardShowsASheetViewersWorldAtTheSmallerSize) {
  host().content().Answer(std::string(kImageBase) + kPicture, 200, Png());
  auto* card = Adopt<UI::UI_ContentsUnit_World_Simple>();
  card->InitAfterCreation(&gm());
  // This overload takes key, title and picture address directly, without a world record.
  card->SetData(81, "시트의 세계", kPicture);
  host().RunFrames(2);
  EXPECT_EQ(card->worldKey, 81);
  EXPECT_EQ(card->textTitle->text, "시트의 세계");
  EXPECT_TRUE(card->HoldsImage());
  // Counted under the simple card's own size; the same picture at another size would be a
  // different entry.
  EXPECT_EQ(Renters(UI::UI_ContentsUnit_World_Simple::kSimpleImageSize), 1);
}

}  // namespace
