/*
 * Runs the profile card inside a started host and checks what each kind of record puts on it. The
 * fixture serves pictures under a test address and builds one card from its template on the
 * canvas; the tests then hand it records, either directly or as list rows. Portraits are judged by
 * counting who still holds the picture, which shows both that it was rented and that it was given
 * back. A picture arrives over the wire, so a count is read only after the wire is quiet and
 * frames have run.
 */
#include "kit/cells/ui_contents_unit_user_profile_horizontal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "content/texts/txt_mgr.h"
#include "kit/cells/other_user_info_state_param.h"
#include "platform/text/utf16.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"

namespace {

using UI::UI_ContentsUnit_UserProfile_Horizontal;

// The level is fixed at 7, which is why each ranked case expects "Lv.7". An empty profile leaves
// the card without a portrait to rent.
WorldMemberRankStructure Ranked(std::string nickName, int rank, int blockType = 0, std::string profile = "") {
  WorldMemberRankStructure member;
  member.nick_nm = std::move(nickName);
  member.rank_Mod = rank;
  member.user_block_type = blockType;
  member.profile_url = std::move(profile);
  member.userlv = 7;
  return member;
}

class UserProfileHorizontalTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    imageUrl_.Set("http://img.test/");
    card_ = gm().UICanvas()
                ->Adopt(UI_ContentsUnit_UserProfile_Horizontal::BuildTemplate())
                ->GetComponent<UI_ContentsUnit_UserProfile_Horizontal>();
    card_->InitAfterCreation(&gm());
  }
  void Serve(const std::string& picture) {
    host().content().Answer(Common::Globals::ImageUrl() + picture, 200, testhost::PngBytes(8, 8));
  }
  // Counts by address and size together, so it has to use the card's own size limit; 0 means the
  // card has given the picture back.
  static int Renters(const std::string& picture) {
    return testhost::PictureRenters(Common::Globals::ImageUrl() + picture,
                                    UI_ContentsUnit_UserProfile_Horizontal::kProfileMaxSize);
  }

  testhost::ScopedImageUrl imageUrl_;
  UI_ContentsUnit_UserProfile_Horizontal* card_ = nullptr;
};

TEST_F(UserProfileHorizontalTest, ARankedMemberShowsAShortNameItsLevelAndItsRank) {
  const std::string blocked = TxtMgr::Get("Blocked_Nickname");
  // The expected text is worked out from the text table with the card's limit of 4, so the test
  // holds however long the blocked text is.
  const std::string blockedShown =
      platform::text::Utf16Length(blocked) > 4 ? platform::text::CutToUtf16Units(blocked, 4) + "..." : blocked;
  // Lengths are in UTF-16 units, where an emoji takes two. "가나다😀" is 5 units, over the limit of 4,
  // and a cut at 4 would halve the emoji, so three letters stay. Three emoji are 6 units, and two
  // of them fit. Rank 99 is the last one numbered; 100 and 0 keep the badge with no number.
  struct Case {
    WorldMemberRankStructure member;
    std::string name;
    float alpha;
    const char* rankText;
  } const cases[] = {
      {Ranked("가나다라", 1), "가나다라", 1, "1"},
      {Ranked("가나다라마", 2), "가나다라...", 1, "2"},
      {Ranked("가나다😀", 3), "가나다...", 1, "3"},  // the cut never splits a character
      {Ranked("😀😀😀", 50), "😀😀...", 1, "50"},
      {Ranked("루멘", 99), "루멘", 1, "99"},
      {Ranked("독자", 100), "독자", 1, ""},
      {Ranked("독자", 0), "독자", 1, ""},
      {Ranked("차단된독자입니다", 4, 1), blockedShown, UI_ContentsUnit_UserProfile_Horizontal::kBlockedAlpha, "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member.nick_nm + " " + std::to_string(c.member.rank_Mod));
    // One card takes all cases in turn, so each record has to overwrite what the one before it
    // left.
    card_->SetData(c.member);
    EXPECT_EQ(card_->txtNickName->text, c.name);
    EXPECT_FLOAT_EQ(card_->txtNickName->color.a, c.alpha);
    EXPECT_EQ(card_->txtLevel->text, "Lv.7");
    EXPECT_TRUE(card_->imgOutlineRank->gameObject().activeSelf()) << "a ranked member always shows the badge";
    EXPECT_EQ(card_->textOutlineRank->text, c.rankText);
    EXPECT_EQ(card_->NickName(), c.member.nick_nm);
  }
  EXPECT_FALSE(card_->objFablemoor->activeSelf());

  // The card still holds the last case, the blocked member, so this tap checks that the profile
  // opens by the full stored name and not by the text shown.
  card_->btnProfile->OnPointerClick();
  ASSERT_TRUE(WaitForState("StateOtherUserInfo"));
  auto param = std::dynamic_pointer_cast<OtherUserInfoStateParam>(gm().CurrentState()->StateParam);
  ASSERT_TRUE(param);
  EXPECT_EQ(param->nickName, "차단된독자입니다") << "a blocked member's tap opens the stored name";
  EXPECT_TRUE(param->senderState.lock()) << "sent by the screen it was opened over";
}

TEST_F(UserProfileHorizontalTest, EachRowKindClearsWhatItsRecordLeavesUnset) {
  Serve("profile/knight.png");
  card_->SetData(Ranked("기사단장", 1, 0, "profile/knight.png"));
  ASSERT_TRUE(WaitForQuietWire("the portrait"));
  host().RunFrames(2);
  EXPECT_TRUE(card_->PoolUnit());

  auto voter = std::make_shared<WorldVoteUserStructure>();
  voter->nick_nm = "투표한사람";
  // A list row carries its record in a container, and the card has to find out which kind it
  // holds.
  auto row = std::make_shared<UI::CellDataContainer>();
  row->SetData(voter);
  card_->OnUpdateScroll(1, row, &gm());
  EXPECT_EQ(card_->txtNickName->text, "투표한사...");
  EXPECT_EQ(card_->txtLevel->text, "");
  EXPECT_FALSE(card_->imgGrade->sprite);
  EXPECT_FALSE(card_->imgOutlineRank->gameObject().activeSelf());
  EXPECT_FALSE(card_->PoolUnit()) << "a voter without a picture shows the empty portrait";
  EXPECT_EQ(Renters("profile/knight.png"), 0);
  // Enabling the card rents the portrait of the address it keeps, so hiding and showing it proves
  // that the voter's row cleared the address as well as the picture.
  card_->gameObject().SetActive(false);
  card_->gameObject().SetActive(true);
  host().RunFrames(2);
  EXPECT_FALSE(card_->PoolUnit()) << "no portrait of an earlier row comes back";

  auto writer = std::make_shared<AuthorInfoStructure>();
  writer->nick_nm = "작가";
  writer->lv = 2;
  row->SetData(writer);
  // The ranked record comes first to give the writer's row a badge and a portrait to clear.
  card_->SetData(Ranked("기사단장", 1, 0, "profile/knight.png"));
  card_->OnUpdateScroll(2, row, &gm());
  EXPECT_FALSE(card_->imgOutlineRank->gameObject().activeSelf()) << "a writer has no rank";
  EXPECT_FALSE(card_->PoolUnit());
  EXPECT_EQ(Renters("profile/knight.png"), 0);

  // A container without a record is logged with the row's index, here 3.
  card_->OnUpdateScroll(3, std::make_shared<UI::CellDataContainer>(), &gm());
  EXPECT_TRUE(host().log().ContainsError("UI_ContentsUnit_UserProfile_Horizontal - invalid data:3"));
}

TEST_F(UserProfileHorizontalTest, ThePortraitGoesBackWhenHiddenRecycledOrDestroyedAndComesBackWhenShown) {
  Serve("profile/knight.png");
  card_->SetData(Ranked("기사단장", 1, 0, "profile/knight.png"));
  ASSERT_TRUE(WaitForQuietWire("the portrait"));
  host().RunFrames(2);
  ASSERT_EQ(Renters("profile/knight.png"), 1);
  // Hiding gives the picture back but keeps the address, which is how showing the card can rent it
  // again.
  card_->gameObject().SetActive(false);
  EXPECT_EQ(Renters("profile/knight.png"), 0) << "hidden";
  card_->gameObject().SetActive(true);
  host().RunFrames(2);
  EXPECT_EQ(Renters("profile/knight.png"), 1) << "shown again";
  EXPECT_TRUE(card_->imgProfile->texture);
  // Recycling drops the address too, so the later hide and show must leave the count at 0.
  card_->ReturnCell();
  EXPECT_EQ(Renters("profile/knight.png"), 0) << "recycled";
  card_->gameObject().SetActive(false);
  card_->gameObject().SetActive(true);
  host().RunFrames(2);
  EXPECT_EQ(Renters("profile/knight.png"), 0) << "a recycled card forgets the address";
  card_->SetData(Ranked("기사단장", 1, 0, "profile/knight.png"));
  host().RunFrames(2);
  ASSERT_EQ(Renters("profile/knight.png"), 1);
  // The count is read one frame after the destroy, and card_ must not be used from here on.
  platform::GameObject::Destroy(&card_->gameObject());
  host().RunFrames(1);
  EXPECT_EQ(Renters("profile/knight.png"), 0) << "destroyed";
}

}  // namespace
