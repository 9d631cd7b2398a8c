/*
 * Checks the page card alone and inside its two-card list cell, by filling real widgets and
 * reading back their texts, visibility flags and callbacks. One fixture mounts the two-card cell
 * and feeds it rows of home pages; the other builds a single card and fills it through its three
 * record forms. Many tests run a table of cases on the same card, so the order of the cases
 * matters: a value left over from one case makes the next one fail. The last test counts picture
 * rentals over a long run of refills.
 */
#include "kit/world/ui_contents_unit_world_detail_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/texts/txt_mgr.h"
#include "kit/world/ui_contents_unit_world_detail_info_pairs.h"
#include "kit/world/world_detail_data_pairs.h"
#include "platform/text/format.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"

namespace {

using UI::UI_ContentsUnit_World_Detail_Info;
using UI::UI_ContentsUnit_World_Detail_Info_Pairs;

// Leaves the other fields at their defaults, so a test that uses it sets just what it is about;
// with no picture address the card has nothing to load.
HomeModuleWorldDetailStructure Page(int key, std::string title) {
  HomeModuleWorldDetailStructure page;
  page.world_list_detail_key = key;
  page.title = std::move(title);
  return page;
}

// The introduction takes precedence over the content, which is shown only when there is no
// introduction. The MBTI goes in front in both cases, but a blank line separates it only from an
// introduction: "INFP" with content gives "INFP본문", while "ENTJ" with an introduction gives
// "ENTJ", two line breaks and the introduction.
TEST(WorldDetailInfoText, TheCardTextJoinsTheMbtiTheIntroductionAndTheContentAsThePageHasThem) {
  struct Case {
    const char* intro;
    const char* mbti;
    const char* content;
    const char* shown;
  };
  const Case cases[] = {
      {"", "", "본문", "본문"},
      {"", "INFP", "본문", "INFP본문"},
      {"소개", "", "본문", "소개"},
      {"소개", "ENTJ", "본문", "ENTJ\n\n소개"},
  };
  for (const Case& c : cases) {
    HomeModuleWorldDetailStructure page;
    page.intro = c.intro;
    page.nbti = c.mbti;
    page.content = c.content;
    EXPECT_EQ(UI_ContentsUnit_World_Detail_Info::DescriptionOf(page), c.shown) << c.intro << "/" << c.mbti;
  }
}

class WorldDetailInfoTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    pairs_ = MountTemplate<UI_ContentsUnit_World_Detail_Info_Pairs>("Pairs");
    pairs_->InitAfterCreation(&gm());
  }
  // The list of places replaces the one the constructor made, so a test can pass an empty place as
  // nullopt or more places than the cell has cards.
  static std::shared_ptr<WorldDetailDataPairs> Row(std::vector<std::optional<HomeModuleWorldDetailStructure>> places) {
    auto row = std::make_shared<WorldDetailDataPairs>(static_cast<int>(places.size()));
    row->datas = std::move(places);
    return row;
  }
  // One flag per card in column order, so a whole cell is compared at once: {true, false} means
  // the first card shows and the second hides.
  std::vector<bool> Shown() {
    std::vector<bool> shown;
    for (auto* card : pairs_->detailInfos) shown.push_back(card->gameObject().activeSelf());
    return shown;
  }

  UI_ContentsUnit_World_Detail_Info_Pairs* pairs_ = nullptr;
};

TEST_F(WorldDetailInfoTest, APairShowsTheCardsOfFilledPlacesAndHidesTheRest) {
  pairs_->OnUpdateScroll(0, Row({Page(1, "첫 설정 🗡"), Page(2, "둘째 설정")}), &gm());
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true}));
  EXPECT_EQ(pairs_->detailInfos[0]->textTitle->text, "첫 설정 🗡");

  // The second card showed page 2 a moment ago, so this row proves that an empty place hides a
  // card that was in use.
  pairs_->OnUpdateScroll(1, Row({Page(3, "셋째"), std::nullopt}), &gm());
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false}));
  EXPECT_EQ(pairs_->detailInfos[0]->world_list_detail_key, 3);

  // A plain container is a valid list row but not a row of pairs; the cell has to leave before it
  // touches a card, hence page 3 is still there.
  pairs_->OnUpdateScroll(2, std::make_shared<UI::CellDataContainer>(), &gm());
  EXPECT_EQ(pairs_->detailInfos[0]->world_list_detail_key, 3) << "a row of another kind changes nothing";

  // Three places meet two cards: places 0 and 1 are filled with pages 4 and 5, and the error is
  // logged on reaching place 2. Filling stops there, after the existing cards have their pages.
  pairs_->OnUpdateScroll(3, Row({Page(4, "a"), Page(5, "b"), Page(6, "c")}), &gm());
  EXPECT_TRUE(host().log().ContainsError("Invalid data length!"));
  EXPECT_EQ(pairs_->detailInfos[1]->world_list_detail_key, 5) << "the places that have cards are shown";
}

TEST_F(WorldDetailInfoTest, TheHomeCardShowsCountsWithoutTakingLikesAndOnlyTheBadgeOfItsRank) {
  UI_ContentsUnit_World_Detail_Info* card = pairs_->detailInfos[0];
  HomeModuleWorldDetailStructure page = Page(1, "설정");
  // A count below zero has to read as 0, and 12345 tests the thousands separator of the comment
  // count.
  page.like_cnt = -3;
  page.comment_cnt = 12345;
  card->SetData(page, 1);
  EXPECT_EQ(card->textLike->text, "0");
  EXPECT_EQ(card->textComment->text, "12,345");
  EXPECT_FALSE(card->isLike);
  EXPECT_FALSE(card->btnLike->interactable);
  EXPECT_FALSE(card->btnComment->interactable);
  std::vector<bool> badges;
  for (auto* badge : card->objRank) badges.push_back(badge->activeSelf());
  EXPECT_EQ(badges, (std::vector<bool>{false, true, false}));
  EXPECT_FALSE(card->HoldsImage()) << "a page without a picture rents none";
}

// Only the badge of a rank the card has shows; any other rank shows none, whatever the card showed before.
TEST_F(WorldDetailInfoTest, OnlyTheBadgeOfAKnownRankShows) {
  UI_ContentsUnit_World_Detail_Info* card = pairs_->detailInfos[0];
  struct Case {
    int rank;
    // Ranks count from 0, so the three badges answer to 0, 1 and 2. Each rank without a badge (-1,
    // 3 and 99) follows a case that lit one, which proves that the old badge goes out and that a
    // rank past the end is not used as an index.
    std::vector<bool> badges;
  } const cases[] = {
      {0, {true, false, false}},  {2, {false, false, true}}, {-1, {false, false, false}}, {1, {false, true, false}},
      {3, {false, false, false}}, {1, {false, true, false}}, {99, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    card->SetData(Page(1, "설정"), c.rank);
    std::vector<bool> badges;
    for (auto* badge : card->objRank) badges.push_back(badge->activeSelf());
    EXPECT_EQ(badges, c.badges);
  }
}

TEST_F(WorldDetailInfoTest, SeeMoreReportsTheCardOfThePage) {
  std::vector<int> reported;
  // The handler is set once, before the row arrives, and has to outlast the fill. It reads the
  // page from the card's home record and reports -1 for a card without one, which would show up in
  // the comparison below.
  pairs_->SetEvent_ClickSeeMore([&reported](UI_ContentsUnit_World_Detail_Info* card) {
    reported.push_back(card->HomeModuleDetailData ? card->HomeModuleDetailData->world_list_detail_key : -1);
  });
  pairs_->OnUpdateScroll(0, Row({Page(21, "가"), Page(22, "나")}), &gm());
  // The second card is tapped first, so the expected order 22, 21 differs from the order of
  // filling and each tap must report its own card.
  ASSERT_TRUE(Tap("UICanvas/Pairs/Info2/BtnSeeMore"));
  ASSERT_TRUE(Tap("UICanvas/Pairs/Info1/BtnSeeMore"));
  EXPECT_EQ(reported, (std::vector<int>{22, 21}));
}

}  // namespace

namespace {

using UI::UI_ContentsUnit_World_Detail_Info;

// Wraps a record the way the list hands it to a card. The container takes the shared pointer
// itself, so the test and the card can hold the same record, which the order-editing test compares
// by pointer.
template <class T>
UI::CellRow RowOf(std::shared_ptr<T> record) {
  auto row = std::make_shared<UI::CellDataContainer>();
  row->SetData(std::move(record));
  return row;
}

// Builds the JSON list in which a page keeps its age and height: "17" and "170cm" give an age
// entry followed by a height entry. The values are inserted without escaping, so they must contain
// no quotes or backslashes.
std::string BodyType(const char* age, const char* height) {
  return std::string(R"([{"key":"age","value":")") + age + R"("},{"key":"height","value":")" + height + R"("}])";
}

class WorldDetailCardTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    imageUrl_.Set("http://img.test/");
    card_ = UI_ContentsUnit_World_Detail_Info::BuildUnder(gm().UICanvas(), "Card");
    card_->InitAfterCreation(&gm());
  }
  // A null widget counts as hidden, so a check that expects true also proves that the widget
  // exists.
  static bool Shown(const platform::GameObject* go) { return go && go->activeSelf(); }
  template <class Widget>
  static bool Shown(const Widget* w) {
    return w && w->gameObject().activeSelf();
  }

  testhost::ScopedImageUrl imageUrl_;
  UI_ContentsUnit_World_Detail_Info* card_ = nullptr;
};

TEST_F(WorldDetailCardTest, APageOfTheListShowsLikesCommentsAndAgeAndHeightAsItsRecordHasThem) {
  struct Case {
    const char* name;
    int likeStatus;
    int likes;
    int comments;
    std::string bodyType;
    bool groupShown;
    const char* age;
    // The age and height group shows whenever the body type is a JSON list, even an empty one, and
    // hides for blank text, text that is not JSON, or a single object. The numbers need more than
    // the list: one lone age entry leaves both blank. The first case fills 17 and 170cm, so the
    // blanks expected later also prove that old numbers are cleared.
    const char* height;
  } const cases[] = {
      {"negative likes", 0, -1, 0, BodyType("17", "170cm"), true, "17", "170cm"},
      {"many likes", 1, 12345, 1234567, "", false, "", ""},
      {"one entry", 1, 0, 3, R"([{"key":"age","value":"17"}])", true, "", ""},
      {"empty list", 0, 2, 0, "[]", true, "", ""},
      {"not JSON", 0, 0, 0, "나이 17", false, "", ""},
      {"an object", 0, 0, 0, R"({"key":"age","value":"17"})", false, "", ""},
      {"entries without values", 0, 0, 0, R"([1,{"key":"height"}])", true, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldCategoryDetailStructure page;
    page.world_list_detail_key = 7;
    page.nick_nm = "작가";
    page.like_status = c.likeStatus;
    page.like_cnt = c.likes;
    page.comment_cnt = c.comments;
    page.body_type = c.bodyType;
    card_->SetData(page);
    EXPECT_EQ(card_->isLike, c.likeStatus == 1);
    EXPECT_EQ(Shown(card_->objLikeOn), c.likeStatus == 1);
    EXPECT_EQ(Shown(card_->objLikeOff), c.likeStatus != 1);
    // The expected text clamps likes at zero before grouping the digits: -1 gives "0" and 12345
    // gives "12,345".
    EXPECT_EQ(card_->textLike->text, platform::text::Format("{0:N0}", std::max(c.likes, 0)));
    EXPECT_EQ(card_->textComment->text, platform::text::Format("{0:N0}", c.comments));
    EXPECT_EQ(Shown(card_->goAgeHeight), c.groupShown);
    EXPECT_EQ(card_->textAgeNum->text, c.age);
    EXPECT_EQ(card_->textHeightNum->text, c.height);
    EXPECT_EQ(card_->WriterName, "작가");
    // Unlike the home card, a page of the list accepts likes, whatever its current like status is.
    EXPECT_TRUE(card_->btnLike->interactable);
  }
}

TEST_F(WorldDetailCardTest, TheBlockNoticeFollowsTheBlockKind) {
  struct Case {
    int blockType;
    bool notice;
    bool reason;
    // Kind 0 shows no notice, so its text is not compared. Only kind 2 offers the reason button;
    // kind 3 shares its text but not the button. Kind 0 stands between two cases of kind 2 to show
    // that the notice goes away and comes back on the same card.
    const char* text;
  } const cases[] = {{1, true, false, "Desc_Block_Auto"},
                     {2, true, true, "Desc_Block_Admin"},
                     {0, false, false, nullptr},
                     {2, true, true, "Desc_Block_Admin"},
                     {3, true, false, "Desc_Block_Admin"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blockType);
    WorldDetailStructure page;
    page.block_type = c.blockType;
    card_->SetData(page);
    EXPECT_EQ(Shown(card_->objBlock), c.notice);
    EXPECT_EQ(Shown(card_->btnBlockReason), c.reason);
    if (c.text) {
      EXPECT_EQ(card_->textBlockDesc->text, TxtMgr::Get(c.text));
    }
  }
}

TEST_F(WorldDetailCardTest, ASubmittedPageShowsItsApprovalStateAndTheDecisionStopsTheButton) {
  // Done once before the fills: the tap further down needs the button on show, and the fills
  // decide only whether it reacts and what it says.
  card_->SetActiveConfirm(true);
  struct Case {
    int allowYn;
    bool reacts;
    // 0 is a page still waiting, 1 an accepted one and 2 a rejected one. The table ends with 0
    // again, which shows that a decided card becomes usable for the next page and leaves the
    // button live for the tap after the loop.
    const char* label;
  } const cases[] = {{0, true, "Btn_Approval"}, {1, false, "Apply"}, {2, false, "Reject"}, {0, true, "Btn_Approval"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.allowYn);
    WorldDetailStructure page;
    page.dtitle = "검은 숲";
    // Only the accepted page lacks an introduction, so that case shows the content instead; the
    // others have both texts and must show the introduction.
    page.intro = c.allowYn == 1 ? "" : "소개";
    page.content = "본문";
    page.allow_yn = c.allowYn;
    card_->SetData(page);
    EXPECT_EQ(card_->textTitle->text, "검은 숲");
    EXPECT_EQ(card_->textDesc->text, c.allowYn == 1 ? "본문" : "소개") << "the intro, or the content without one";
    EXPECT_EQ(card_->btnConfirm->interactable, c.reacts);
    EXPECT_EQ(Shown(card_->objActiveConfirm), c.reacts);
    EXPECT_EQ(Shown(card_->objInactiveConfirm), !c.reacts);
    EXPECT_EQ(card_->textConfirm->text, TxtMgr::Get(c.label));
    EXPECT_FALSE(card_->CategoryDetailData || card_->HomeModuleDetailData) << "this form keeps no record";
  }
  int confirmed = 0;
  card_->onClickConfirm = [&](UI_ContentsUnit_World_Detail_Info*) { ++confirmed; };
  EXPECT_EQ(host().Tap(&card_->btnConfirm->gameObject()), platform::TapResult::Clicked);
  // The decision is applied to the card without a refill, so the label, the two state objects and
  // the button's reaction must all change in place. The second tap may not count as a click, which
  // keeps confirmed at 1.
  card_->SetDecide(true);
  EXPECT_EQ(card_->textConfirm->text, TxtMgr::Get("Apply"));
  EXPECT_FALSE(Shown(card_->objActiveConfirm));
  EXPECT_TRUE(Shown(card_->objInactiveConfirm));
  EXPECT_NE(host().Tap(&card_->btnConfirm->gameObject()), platform::TapResult::Clicked);
  EXPECT_EQ(confirmed, 1) << "a decided page takes no second decision";
}

// A recycled card shows the row it is given and nothing of the row before, whichever form fills it.
TEST_F(WorldDetailCardTest, NoValueOfTheRowBeforeStaysAfterRecycling) {
  // Gives every part checked below something to leave behind: text, likes, comments, a block
  // notice, age and height, and edit mode.
  WorldCategoryDetailStructure full;
  full.world_list_detail_key = 1;
  full.title = "가득 찬 설정";
  full.nbti = "INTJ";
  full.intro = "소개";
  full.like_status = 1;
  full.like_cnt = 99;
  full.comment_cnt = 5;
  full.block_type = 2;
  full.body_type = BodyType("30", "180");
  full.editMode = true;
  full.editModeSelectIndex = 4;
  // Each form gets an empty record and a run of its own, since a form that forgets to clear a part
  // would go unnoticed if another form had cleared it first.
  const std::function<void()> plainFills[] = {
      [&] { card_->SetData(WorldCategoryDetailStructure{}); },
      [&] { card_->SetData(WorldDetailStructure{}); },
      [&] { card_->SetData(HomeModuleWorldDetailStructure{}, -1); },
  };
  for (size_t i = 0; i < std::size(plainFills); ++i) {
    SCOPED_TRACE(i);
    // The position equals the record's selected index 4, which makes this the selected card and
    // brings out its move buttons; at another position it would be dimmed instead.
    card_->index = 4;
    // Only the home form takes a rank, so a badge is lit through it before the full page is laid
    // over the card.
    card_->SetData(HomeModuleWorldDetailStructure{}, 2);
    card_->SetData(full);
    // These stop the test if the full page did not show, because the checks for hidden parts below
    // would then pass without anything having been cleared.
    ASSERT_TRUE(Shown(card_->objBlock));
    ASSERT_TRUE(Shown(card_->btnMoveUp));
    card_->ReturnCell();
    plainFills[i]();
    EXPECT_EQ(card_->textTitle->text, "");
    EXPECT_EQ(card_->textDesc->text, "");
    EXPECT_EQ(card_->world_list_detail_key, 0);
    EXPECT_FALSE(card_->isLike);
    EXPECT_EQ(card_->textLike->text, "0");
    EXPECT_EQ(card_->textComment->text, "0");
    EXPECT_FALSE(Shown(card_->objBlock));
    EXPECT_FALSE(Shown(card_->goAgeHeight));
    EXPECT_FALSE(card_->isEditMode);
    for (auto* control : {card_->btnBg, card_->btnMoveUp, card_->btnMoveDown})
      EXPECT_FALSE(Shown(control)) << control->gameObject().name();
    EXPECT_FALSE(Shown(card_->objDimmed));
    for (auto* badge : card_->objRank) EXPECT_FALSE(Shown(badge));
  }
}

TEST_F(WorldDetailCardTest, OrderEditingOffersTheMovesTheSelectedCardCanMakeAndDimsTheOthers) {
  struct Case {
    const char* name;
    bool editMode;
    int selected;
    int position;
    bool isFirst;
    bool isLast;
    // The background button shows throughout edit mode. A card is the selected one when its
    // position equals the selected index, and it then offers up unless it is first and down unless
    // it is last: position 2 selected as first gives only down. With another card selected it is
    // dimmed, but with -1, nothing selected, no card is.
    bool bg, up, down, dimmed;
  } const cases[] = {
      {"not editing", false, 3, 3, false, false, false, false, false, false},
      {"editing, nothing selected", true, -1, 3, false, false, true, false, false, false},
      {"the selected card", true, 3, 3, false, false, true, true, true, false},
      {"the selected first record", true, 2, 2, true, false, true, false, true, false},
      {"the selected last record", true, 5, 5, false, true, true, true, false, false},
      {"the only record", true, 2, 2, true, true, true, false, false, false},
      {"another card", true, 3, 4, false, false, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The check inside runs only when the card asks for its edges, and then the card must pass its
    // list position, not the page key or the selected index.
    card_->getListEdges = [&c](int position) {
      EXPECT_EQ(position, c.position);
      return UI_ContentsUnit_World_Detail_Info::ListEdges{c.isFirst, c.isLast};
    };
    auto page = std::make_shared<WorldCategoryDetailStructure>();
    page->editMode = c.editMode;
    page->editModeSelectIndex = c.selected;
    card_->OnUpdateScroll(c.position, RowOf(page), &gm());
    EXPECT_EQ(card_->CategoryDetailData, page) << "the card shows the list's own record";
    EXPECT_EQ(Shown(card_->btnBg), c.bg);
    EXPECT_EQ(Shown(card_->btnMoveUp), c.up);
    EXPECT_EQ(Shown(card_->btnMoveDown), c.down);
    EXPECT_EQ(Shown(card_->objDimmed), c.dimmed);
  }
}

TEST_F(WorldDetailCardTest, TapsReportTheCardItsPositionOrItsPage) {
  std::vector<std::string> heard;
  // The wished state is the opposite of the one shown: the page is liked (like_status 1), so the
  // tap reports "off".
  card_->onClickLike = [&](UI_ContentsUnit_World_Detail_Info* c, bool wished) {
    heard.push_back(std::string("like ") + (wished ? "on" : "off") + " " + std::to_string(c->world_list_detail_key));
  };
  card_->onClickComment = [&](UI_ContentsUnit_World_Detail_Info*) { heard.push_back("comment"); };
  card_->onClickEditOrderSelect = [&](int i) { heard.push_back("select " + std::to_string(i)); };
  card_->onClickMoveUp = [&](int i) { heard.push_back("up " + std::to_string(i)); };
  card_->onClickMoveDown = [&](int i) { heard.push_back("down " + std::to_string(i)); };
  card_->onClickBlockReason = [&](int key) { heard.push_back("reason " + std::to_string(key)); };
  card_->onClickBlockRequest = [&] { heard.push_back("ask"); };
  auto page = std::make_shared<WorldCategoryDetailStructure>();
  page->world_list_detail_key = 31;
  page->like_status = 1;
  // Filling through the list sets the position to 6, while the page key is 31; the different
  // numbers show which of the two each callback receives.
  card_->OnUpdateScroll(6, RowOf(page), &gm());
  card_->btnLike->OnPointerClick();
  card_->btnComment->OnPointerClick();
  card_->btnBg->OnPointerClick();  // not in edit mode: nothing
  // The record is changed in place and handed over again. This fill carries no position, so the
  // card keeps 6, which matches the new selected index and makes it the selected card; block kind
  // 2 adds the reason button.
  page->editMode = true;
  page->editModeSelectIndex = 6;
  page->block_type = 2;
  card_->SetData(page);
  card_->btnBg->OnPointerClick();
  card_->btnMoveUp->OnPointerClick();
  card_->btnMoveDown->OnPointerClick();
  card_->btnBlockReason->OnPointerClick();
  card_->btnBlockAsk->OnPointerClick();
  EXPECT_EQ(heard,
            (std::vector<std::string>{"like off 31", "comment", "select 6", "up 6", "down 6", "reason 31", "ask"}));

  // This second card gets no callbacks and no InitAfterCreation. There is nothing to compare: the
  // test passes if each click returns without calling an empty function.
  UI_ContentsUnit_World_Detail_Info* bare = UI_ContentsUnit_World_Detail_Info::BuildUnder(gm().UICanvas(), "Bare");
  bare->SetData(*page);
  for (platform::Button* b : {bare->btnLike, bare->btnComment, bare->btnConfirm, bare->btnBg, bare->btnMoveUp,
                              bare->btnMoveDown, bare->btnSeeMore, bare->btnBlockReason, bare->btnBlockAsk})
    b->OnPointerClick();  // a callback not set makes its button do nothing
}

TEST_F(WorldDetailCardTest, APageWithoutPictureShowsItsKindsPlaceholderOrTheLoadingColour) {
  WorldCategoryDetailStructure page;
  page.categoryKey = 987654;  // a kind with no placeholder picture
  card_->SetData(page);
  // With neither a picture address nor a placeholder, the image has no texture and takes the
  // loading colour, and nothing is rented.
  EXPECT_FALSE(card_->imgContent->texture);
  EXPECT_EQ(card_->imgContent->color, Common::Globals::IMG_LOADING_COLOR);
  EXPECT_FALSE(card_->HoldsImage());
}

// Cards of a list are filled, recycled, hidden and shown again over and over; each picture they rented goes back.
TEST_F(WorldDetailCardTest, RentsEqualReturnsAfterAThousandCards) {
  std::vector<std::string> pictures;
  for (int i = 0; i < 5; ++i) {
    pictures.push_back("world/page_" + std::to_string(i) + ".png");
    // Each address gets a prepared reply with a small PNG, so the pictures load without a real
    // server.
    host().content().Answer(Common::Globals::ImageUrl() + pictures.back(), 200, testhost::PngBytes(16, 8));
  }
  // Counts the current holders of one picture. The lookup needs the full address and the size
  // limit the card loads with; with another limit it would not find the cards' rentals.
  auto renters = [](const std::string& picture) {
    return testhost::PictureRenters(Common::Globals::ImageUrl() + picture,
                                    UI_ContentsUnit_World_Detail_Info::kMaxImageSize);
  };
  std::vector<UI_ContentsUnit_World_Detail_Info*> cards{card_};
  for (int i = 1; i < 4; ++i) {
    cards.push_back(UI_ContentsUnit_World_Detail_Info::BuildUnder(gm().UICanvas(), "Card" + std::to_string(i)));
    cards.back()->InitAfterCreation(&gm());
  }
  int shownWithPicture = 0;
  for (int n = 0; n < 1000; ++n) {
    // Card, form, picture and the gap without a picture repeat every 4, 3, 5 and 7 steps. These
    // numbers share no factor, so each combination comes up once in 420 steps and at least twice
    // in a thousand.
    UI_ContentsUnit_World_Detail_Info* card = cards[static_cast<size_t>(n) % cards.size()];
    // Every seventh page has no picture.
    const std::string picture = n % 7 == 0 ? "" : pictures[static_cast<size_t>(n) % pictures.size()];
    switch (n % 3) {
      case 0: {
        auto page = std::make_shared<WorldCategoryDetailStructure>();
        page->img_url = picture;
        card->OnUpdateScroll(n, RowOf(page), &gm());
        break;
      }
      case 1: {
        WorldDetailStructure page;
        page.img_url = picture;
        card->SetData(page);
        break;
      }
      default: {
        auto page = std::make_shared<HomeModuleWorldDetailStructure>();
        page->img_url = picture;
        card->OnUpdateScroll(n, RowOf(page), &gm());
      }
    }
    // Returning, hiding and showing follow their own rhythms, so they fall on different cards and
    // forms. Card 3, for example, is hidden at step 11 and not shown again by this loop until step
    // 39, and it is refilled in between.
    if (n % 5 == 0) card->ReturnCell();
    if (n % 11 == 0) card->gameObject().SetActive(false);
    if (n % 13 == 0) card->gameObject().SetActive(true);
    // The first twenty steps wait for the network and use all five pictures; later steps run just
    // one frame each.
    if (n < 20) {
      ASSERT_TRUE(WaitForQuietWire("the pictures"));
    }
    host().RunFrames(1);
    int rented = 0, holding = 0;
    for (const std::string& p : pictures) rented += renters(p);
    for (auto* c : cards) holding += c->HoldsImage() ? 1 : 0;
    // Compared after each step, so a failure names the step that broke the balance. Two cards with
    // the same picture count as two on both sides.
    ASSERT_EQ(rented, holding) << "after card " << n;
    shownWithPicture += card->HoldsImage() ? 1 : 0;
  }
  // Zero rentals would equal zero holders, so the balance alone proves little if no picture ever
  // loads. Of the thousand fills, 686 have a picture and are not returned in the same step, which
  // leaves ample room above 200.
  EXPECT_GT(shownWithPicture, 200) << "the cards did show their pictures";
  // Destroying a card that still holds a picture has to give it back as well; after one more frame
  // no picture may have a holder.
  for (auto* card : cards) platform::GameObject::Destroy(&card->gameObject());
  host().RunFrames(1);
  for (const std::string& p : pictures) EXPECT_EQ(renters(p), 0) << p;
}

}  // namespace
