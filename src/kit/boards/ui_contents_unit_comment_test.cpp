// The comment cell and its view: what a bound row shows, for the three record kinds, signed in as the sample user.
#include "kit/boards/ui_contents_unit_comment.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/pools/object_pool_mgr.h"
#include "app/pools/sprite_pool.h"
#include "content/texts/txt_mgr.h"
#include "kit/boards/comment_records.h"
#include "kit/boards/mention_prefix.h"
#include "kit/boards/ui_contents_comment.h"
#include "kit/boards/ui_contents_unit_banner_ads.h"
#include "platform/image/image_encoder.h"
#include "platform/scene/layout_element.h"
#include "platform/text/format.h"
#include "platform/text/rich_text.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"

namespace {

using testhost::FeatureFixture;
using UI::UI_Contents_Comment;
using UI::UI_ContentsUnit_Comment;
using eDataType = UI::UI_ContentsUnit_Comment::eDataType;

constexpr const char* kMe = FeatureFixture::kSampleNickname;
constexpr const char* kOther = "별헤는밤";
// One end date far ahead and one long past, so whether a highlight is live does not depend on the
// day the tests run.
constexpr const char* kFuture = "2099-01-01 00:00:00";
constexpr const char* kPast = "2001-01-01 00:00:00";

// What a label shows, with the zero-width spaces that keep tags from forming taken out.
std::string Shown(const platform::Text* label) {
  // Tags go first, then the spaces: a zero-width space inside a typed tag is what keeps it from
  // being stripped as a real one. That space takes three bytes in UTF-8, hence the erase of 3.
  std::string text = platform::text::StripRichTextTags(label->text);
  for (size_t pos; (pos = text.find("\xE2\x80\x8B")) != std::string::npos;) text.erase(pos, 3);
  return text;
}

// A picture of 2 by 2 pixels with three bytes each, so the buffer needs 12 bytes.
std::string Png() {
  platform::Texture t;
  t.width = 2;
  t.height = 2;
  t.format = platform::Texture::Format::RGB24;
  t.pixels.assign(2 * 2 * 3, 200);
  return *platform::EncodeToPNG(t);
}

// Portrait rentals of the image pool not yet given back.
int RentalsOut() {
  // A missing pool manager or sprite pool counts as no rentals, so this can be called before any
  // picture was loaded.
  ZRPool::ObjectPoolMgr* pools = ZRPool::ObjectPoolMgr::Existing();
  ZRPool::SpritePool* pool = pools ? pools->FindSpritePool() : nullptr;
  int out = 0;
  if (pool)
    for (const auto& entry : pool->TexturePool()) out += entry ? entry->rentCount : 0;
  return out;
}

// The defaults describe an ordinary comment: 99 is just past the pinned range, and no block is
// set. A test changes only the fields it is about.
template <class R>
std::shared_ptr<R> Record(const std::string& nick, const std::string& content) {
  auto r = std::make_shared<R>();
  r->nick_nm = nick;
  r->content = content;
  r->create_dt = "2024-08-02 20:01:10";
  r->fix_sort = 99;
  r->lv = 7;
  return r;
}

class CommentCellTest : public FeatureFixture {
 protected:
  // Signing in as the sample user is what makes a record written by kMe the user's own.
  void SetUp() override { Boot(Who::SampleUser, WithPreference("Tutorial", 1)); }

  // Follows the order the cell needs: into the scene, then the services, then the record kind, and
  // rows only after that.
  UI_ContentsUnit_Comment* MakeCell(eDataType type) {
    platform::GameObject* go = gm().UICanvas()->Adopt(UI_ContentsUnit_Comment::BuildTemplate());
    auto* cell = go->GetComponent<UI_ContentsUnit_Comment>();
    cell->InitAfterCreation(&gm());
    cell->DataType = type;
    return cell;
  }
  // Fills the owner's name and the reply flag into the record before binding, because the view
  // reads both. Each call makes a new cell, so nothing carries over from one table case to the
  // next.
  template <class R>
  UI_ContentsUnit_Comment* Bind(eDataType type, std::shared_ptr<R> record, const std::string& owner = "",
                                bool isReply = false) {
    comment_records::FillClientFields(*record, owner, isReply);
    UI_ContentsUnit_Comment* cell = MakeCell(type);
    cell->OnUpdateScroll(3, comment_records::RowOf(record), &gm());
    return cell;
  }
};

// Compares world rectangles and not local offsets, so it also notices a change in how places are
// anchored. The last check keeps the button in the right half, as lying inside the cell alone
// would allow the left edge too.
TEST_F(CommentCellTest, TheMenuButtonLiesInsideTheCell) {
  UI_ContentsUnit_Comment* cell = MakeCell(eDataType::NovelComment);
  const platform::Rect outer = cell->transform().worldRect();
  const platform::Rect menu = cell->btnMenu->transform().worldRect();
  EXPECT_GE(menu.x, outer.x);
  EXPECT_LE(menu.x + menu.width, outer.x + outer.width);
  EXPECT_GT(menu.x + menu.width / 2, outer.x + outer.width / 2) << "on the right";
}

// Covers the four combinations of own or other writer and restricted or not. The menu is the
// cell's decision and the rest the view's, so the table also checks that the two agree on the same
// record.
TEST_F(CommentCellTest, TheRestrictionTableDecidesNoticeLikeTextAndColours) {
  struct Case {
    const char* name;
    const char* writer;
    bool restricted;
    bool notice, likeShown, likeTappable, menuShown;
    std::string text;
    float textAlpha;
    platform::Color recolour;
  };
  // In the third case the like button is expected to be both hidden and not tappable, because
  // SetRestricted sets the two separately.
  const Case cases[] = {
      {"own restricted", kMe, true, true, true, false, true, "내 글", 1, {1, 1, 1, 1}},
      {"own", kMe, false, false, true, true, true, "내 글", 1, {0, 0, 0, 1}},
      {"other restricted",
       kOther,
       true,
       false,
       false,
       false,
       false,
       TxtMgr::Get("Desc_Block_Admin"),
       UI_Contents_Comment::kRestrictedTextAlpha,
       {0, 0, 0, 1}},
      {"other", kOther, false, false, true, true, true, "내 글", 1, {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Record<WorldCategoryCommentStructure>(c.writer, "내 글");
    r->block_type = c.restricted ? 1 : 0;
    UI_ContentsUnit_Comment* cell = Bind(eDataType::WorldComment, r);
    UI_Contents_Comment* view = cell->commentMain;
    EXPECT_EQ(view->objRestrict->activeSelf(), c.notice);
    EXPECT_EQ(view->btnLike->gameObject().activeSelf(), c.likeShown);
    EXPECT_EQ(view->btnLike->interactable, c.likeTappable);
    EXPECT_EQ(cell->btnMenu->gameObject().activeSelf(), c.menuShown);
    EXPECT_EQ(Shown(view->textComment), c.text);
    EXPECT_FLOAT_EQ(view->textComment->color.a, c.textAlpha);
    // Red and alpha are enough here: white and black differ in red, and both are opaque.
    for (platform::Image* g : view->toColorChange) {
      EXPECT_FLOAT_EQ(g->color.r, c.recolour.r);
      EXPECT_FLOAT_EQ(g->color.a, c.recolour.a);
    }
  }
}

// Each case varies the highlight or the pin while the counts stay the same. A highlight needs both
// an end date still ahead and a colour that can be read; if either fails, the default background
// shows.
TEST_F(CommentCellTest, HighlightPinBadgeAndCountsFollowTheRecord) {
  struct Case {
    const char* name;
    const char* end_dt;
    const char* colour;
    int fix_sort;
    bool highlighted;
    bool pinned;
  };
  const Case cases[] = {
      {"live highlight", kFuture, "ffcc00", 99, true, false},
      {"expired highlight", kPast, "ffcc00", 99, false, false},
      {"end that does not read", "내일", "ffcc00", 99, false, false},
      {"colour that does not read", kFuture, "zz12", 99, false, false},
      {"pinned at 98", "", "", 98, false, true},
      {"pinned at 1", "", "", 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Record<WorldCategoryCommentStructure>(kOther, "안녕");
    r->end_dt = c.end_dt;
    r->colour = c.colour;
    r->fix_sort = c.fix_sort;
    r->like_cnt = 12345;
    r->comment2_cnt = 1200;
    UI_ContentsUnit_Comment* cell = Bind(eDataType::WorldComment, r, "작가");
    UI_Contents_Comment* view = cell->commentMain;
    const platform::Color bg = view->imgBg->color;
    if (c.highlighted) {
      // The colour ffcc00 read as fractions: ff is 255 / 255 = 1, cc is 204 / 255 = 0.8, and 00 is
      // 0.
      EXPECT_FLOAT_EQ(bg.r, 1);
      EXPECT_FLOAT_EQ(bg.g, 0.8f);
      EXPECT_FLOAT_EQ(bg.b, 0);
    } else {
      EXPECT_FLOAT_EQ(bg.r, UI_Contents_Comment::DEFAULT_BG_COLOR.r);
      EXPECT_FLOAT_EQ(bg.b, UI_Contents_Comment::DEFAULT_BG_COLOR.b);
    }
    EXPECT_EQ(view->objFixed->activeSelf(), c.pinned);
    // The view and the cell work out the pin separately, the one from 98 and the other from
    // kReleaseSort; checking both at 98 catches a limit changed on one side.
    EXPECT_EQ(cell->IsTopFixed, c.pinned);
    if (c.pinned) {
      EXPECT_EQ(view->textFixed->text, TxtMgr::Get("Fixed_Comment", "작가"));
    }
    EXPECT_EQ(view->textLikeCount->text, "12,345");
    EXPECT_EQ(view->textReplyCount->text, "1,200");
  }
}

// Blocking the writer changes what is displayed, not who the writer is: the label shows the
// substitute name and the tap still reports the real one.
TEST_F(CommentCellTest, ABlockedWriterShowsTheBlockedNameButTheProfileOpensByTheRealOne) {
  auto r = Record<WorldCommentStructure>(kOther, "글");
  r->user_block_type = 1;
  r->profile_url = "profile/a.png";
  r->create_dt = "어제";
  UI_ContentsUnit_Comment* cell = Bind(eDataType::WorldTalk, r);
  UI_Contents_Comment* view = cell->commentMain;
  EXPECT_EQ(view->textNickName->text, TxtMgr::Get("Blocked_Nickname"));
  EXPECT_FLOAT_EQ(view->textNickName->color.a, UI_Contents_Comment::kBlockedNickAlpha);
  EXPECT_EQ(view->textLevel->text, "");
  EXPECT_FALSE(view->HoldsPortrait());
  EXPECT_EQ(view->imgPortrait->texture, view->defaultPortrait);
  // A date that does not read shows nothing.
  EXPECT_EQ(view->textDate->text, "");
  std::string opened;
  cell->onClickPortrait = [&](const std::string& nick) { opened = nick; };
  // The tap passes through the view's button and its portrait action to the cell's callback, so
  // this covers the wiring done in both Awake methods.
  ASSERT_EQ(host().Tap(&view->btnUser->gameObject()), platform::TapResult::Clicked);
  EXPECT_EQ(opened, kOther);
}

// A reused cell must not keep the keys of a row it no longer shows, or an action on it would go to
// the wrong comment. The first half binds a reply and a comment, the second half feeds the same
// cell rows it cannot show.
TEST_F(CommentCellTest, EachRecordKindBindsItsKeysAndARowOfAnotherKindClearsThem) {
  auto talk = Record<WorldCommentStructure>(kMe, "톡");
  talk->comment_key = 41;
  talk->comment2_key = 7;
  talk->fix_sort = 2;
  UI_ContentsUnit_Comment* cell = Bind(eDataType::WorldTalk, talk, "", true);
  EXPECT_EQ(cell->CommentKey, 41);
  EXPECT_EQ(cell->CommentKey2, 7);
  EXPECT_TRUE(cell->IsMyself);
  // The reply flag alone decides the view; this talk record has a fix_sort in the pinned range and
  // still goes to the reply view.
  EXPECT_TRUE(cell->IsReply);
  EXPECT_TRUE(cell->commentReply->gameObject().activeSelf());
  EXPECT_FALSE(cell->commentMain->gameObject().activeSelf());
  // The own reply offers no reply button.
  EXPECT_FALSE(cell->commentReply->btnReply->gameObject().activeSelf());

  auto chapter = Record<CommentStructure>(kOther, "챕터");
  chapter->comment_key = 88;
  // For a chapter comment this is the field the like flag comes from, so the lit icon is expected
  // below.
  chapter->status = 1;
  comment_records::FillClientFields(*chapter, "", false);
  UI_ContentsUnit_Comment* novel = MakeCell(eDataType::NovelComment);
  novel->OnUpdateScroll(0, comment_records::RowOf(chapter), &gm());
  EXPECT_EQ(novel->CommentKey, 88);
  EXPECT_TRUE(novel->commentMain->objLikeOn->activeSelf());
  EXPECT_TRUE(novel->NovelCommentData);

  // The talk record reaches a cell set for chapter comments.
  novel->OnUpdateScroll(1, comment_records::RowOf(talk), &gm());
  EXPECT_EQ(novel->CommentKey, -1);
  // The talk record is written by the signed-in user, so true here would mean that part of it had
  // been bound after all.
  EXPECT_FALSE(novel->IsMyself);
  EXPECT_EQ(novel->NickName, "");
  EXPECT_FALSE(novel->NovelCommentData);
  EXPECT_FALSE(novel->TalkData);
  EXPECT_FALSE(novel->commentMain->gameObject().activeSelf());
  EXPECT_FALSE(novel->btnMenu->gameObject().activeSelf());
  // A placeholder row the same.
  novel->OnUpdateScroll(2, std::make_shared<UI::CellDataContainer>(), &gm());
  EXPECT_EQ(novel->CommentKey, -1);
}

// The same pair of names goes through both kinds. They differ where the writer and the owner carry
// the two different official names: the talk shows the badge, the page does not. An official name
// on another writer's page gives no badge in either.
TEST_F(CommentCellTest, TheOwnerBadgeFollowsEachKindsRule) {
  // Read from the same text keys the view uses in Awake, so the test holds in whatever language
  // the texts are loaded.
  const std::string official = TxtMgr::Get("FM_Official_NickName");
  const std::string original = TxtMgr::Get("WorldView_Original_Owner");
  struct Case {
    std::string writer, owner;
    bool talkBadge, pageBadge;
  };
  const Case cases[] = {
      {"작가", "작가", true, true},      {"작가", "다른작가", false, false}, {official, original, true, false},
      {original, official, true, false}, {official, "작가", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.writer + " / " + c.owner);
    UI_ContentsUnit_Comment* talk = Bind(eDataType::WorldTalk, Record<WorldCommentStructure>(c.writer, "글"), c.owner);
    EXPECT_EQ(talk->commentMain->objOwner->activeSelf(), c.talkBadge);
    UI_ContentsUnit_Comment* page =
        Bind(eDataType::WorldComment, Record<WorldCategoryCommentStructure>(c.writer, "글"), c.owner);
    EXPECT_EQ(page->commentMain->objOwner->activeSelf(), c.pageBadge);
  }
}

// Text typed by users must not style the label, yet the app's own mention has to stay coloured.
// The cases cover nicknames that contain tag characters themselves, where a closing tag in the
// name could otherwise end the colour early.
TEST_F(CommentCellTest, TagsInTheTextShowAsTypedExceptOneLeadingMention) {
  struct Case {
    const char* name;
    std::string content;
    std::string mentionNick;
    std::string shown;
    bool coloured;
  };
  const Case cases[] = {
      {"plain tags", "<b>굵게</b> <color=red>빨강</color>", "", "<b>굵게</b> <color=red>빨강</color>", false},
      {"a mention", mention_prefix::MentionPrefix("달빛") + "<i>안녕</i>", "달빛", "@달빛 <i>안녕</i>", true},
      {"a nickname with <", mention_prefix::MentionPrefix("a<b>") + "hi", "a<b>", "@a<b> hi", true},
      {"a nickname with the closing tag", mention_prefix::MentionPrefix("x</color>y") + "hi", "x</color>y",
       "@x</color>y hi", true},
      {"a mention not at the start", "hi " + mention_prefix::MentionPrefix("달빛"), "달빛",
       "hi <color=#432df1>@달빛</color> ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Record<WorldCommentStructure>(kOther, c.content);
    r->mention_nick_nm = c.mentionNick;
    UI_ContentsUnit_Comment* cell = Bind(eDataType::WorldTalk, r, "", true);
    // The raw label is needed beside the shown text to measure the real tags. A mention adds
    // <color=#432df1> with 15 characters and </color> with 8, 23 together; stripping may remove
    // exactly that many, or none where no mention is coloured.
    const std::string& label = cell->commentReply->textComment->text;
    EXPECT_EQ(Shown(cell->commentReply->textComment), c.shown);
    EXPECT_EQ(label.starts_with("<color=#432df1>@"), c.coloured);
    // Nothing but the mention's own pair of tags takes effect.
    EXPECT_EQ(platform::text::StripRichTextTags(label).size() + (c.coloured ? 23 : 0), label.size());
  }
}

// The height is not ready at binding time. The routine is still running right after the row is
// bound and has finished two frames later, when the cell, its layout element and the outline must
// all have the same height.
TEST_F(CommentCellTest, TheResizeTakesTheShownViewsHeightOnceTheCellIsLaidOut) {
  auto r = Record<WorldCategoryCommentStructure>(kOther, "한 줄\n두 줄\n세 줄\n네 줄");
  UI_ContentsUnit_Comment* cell = Bind(eDataType::WorldComment, r);
  EXPECT_TRUE(cell->IsResizing());
  host().RunFrames(2);
  EXPECT_FALSE(cell->IsResizing());
  const float tall = cell->rtfRoot->sizeDelta.y;
  EXPECT_FLOAT_EQ(cell->layout->preferredHeight, tall);
  EXPECT_FLOAT_EQ(cell->commentMain->rtfBgOutline->sizeDelta.y, tall);
  // Binds the same record again with one line in place of four, to show that a reused cell shrinks
  // as well as grows.
  r->content = "한 줄";
  cell->OnUpdateScroll(3, comment_records::RowOf(r), &gm());
  host().RunFrames(2);
  EXPECT_LT(cell->rtfRoot->sizeDelta.y, tall);
}

// Two counters tell replacing from adding: had the second binding been added to the first, one tap
// would raise both.
TEST_F(CommentCellTest, TheBannerShowsItsGuideAndALaterBindingReplacesTheEarlier) {
  platform::GameObject* go = gm().UICanvas()->Adopt(UI::UI_ContentsUnit_Banner_Ads::BuildTemplate());
  auto* banner = go->GetComponent<UI::UI_ContentsUnit_Banner_Ads>();
  EXPECT_EQ(banner->txtGuide->text, TxtMgr::Get("Comment_Ads_Guide"));
  int first = 0, second = 0;
  banner->SetButton([&] { ++first; });
  banner->SetButton([&] { ++second; });
  ASSERT_EQ(host().Tap(&banner->btn->gameObject()), platform::TapResult::Clicked);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

}  // namespace

namespace {

// Follows one rented portrait through the two ways it can end: another record taking over the
// view, and the cell being destroyed. The pool's own count is checked beside the view's state,
// since a view could forget a rental without giving it back.
TEST_F(CommentCellTest, APortraitGoesBackWhenTheCellShowsAnotherRecordOrIsGone) {
  // Without a base address SetProfileImage goes straight to the default picture and nothing would
  // be rented.
  const testhost::ScopedImageUrl imageUrl("http://img.test/");
  host().content().Answer("http://img.test/profile/a81f.jpg", 200, Png());
  auto r = Record<WorldCategoryCommentStructure>(kOther, "글");
  r->profile_url = "profile/a81f.jpg";
  UI_ContentsUnit_Comment* cell = Bind(eDataType::WorldComment, r);
  // The picture arrives some frames after binding, so the test runs on until the view holds it.
  ASSERT_TRUE(RunUntil([&] { return cell->commentMain->HoldsPortrait(); }, "the portrait"));
  // One and not two: the cell has two views, but the record goes to the visible one alone.
  EXPECT_EQ(RentalsOut(), 1);
  // A blocked writer shows the default portrait: the rented one goes back.
  auto blocked = Record<WorldCategoryCommentStructure>(kOther, "글");
  // The path is the same as before, so the portrait can go back only because the writer is
  // blocked.
  blocked->profile_url = "profile/a81f.jpg";
  blocked->user_block_type = 1;
  comment_records::FillClientFields(*blocked, "", false);
  cell->OnUpdateScroll(4, comment_records::RowOf(blocked), &gm());
  EXPECT_FALSE(cell->commentMain->HoldsPortrait());
  EXPECT_EQ(RentalsOut(), 0);
  // Rents the portrait again, so that the destruction below has something to give back.
  cell->OnUpdateScroll(3, comment_records::RowOf(r), &gm());
  ASSERT_TRUE(RunUntil([&] { return cell->commentMain->HoldsPortrait(); }, "the portrait again"));
  platform::GameObject::Destroy(&cell->gameObject());
  // Gives the destruction frames to take effect before the rentals are counted.
  host().RunFrames(2);
  EXPECT_EQ(RentalsOut(), 0);
}

}  // namespace
