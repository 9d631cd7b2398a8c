/*
 * Drives a real details panel in a running test app and checks what its widgets show and which
 * requests and screens its buttons cause. The fixture builds the panel under the canvas, and the
 * tests feed it records made by small helpers, mostly as tables of cases run on that one panel.
 * Images come from a scripted transport that also logs what was asked for, so a refused address
 * can be told from a failed download. Since downloads and screen changes take frames, the tests
 * run the host forward before they look at such results.
 */
#include "world/home/home/ui_contents_world_details.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/assets/asset_manager.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/world_home_links.h"
#include "platform/image/image_encoder.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"
#include "world/community/members/world_members_state_param.h"

namespace {

using UI::UI_Contents_World_Details;

constexpr const char* kImageBase = "http://img.test/";

// Makes a one-colour picture that decodes as a real PNG. RGB24 takes three bytes a pixel, so 16 by
// 9 needs 432 bytes.
std::string Png(int width, int height) {
  platform::Texture t;
  t.width = width;
  t.height = height;
  t.format = platform::Texture::Format::RGB24;
  t.pixels.assign(static_cast<size_t>(width * height * 3), 90);
  return *platform::EncodeToPNG(t);
}

// The base record of an ordinary, unrestricted world without pictures; a test changes just the
// fields it is about.
WorldViewHomeStructure World() {
  WorldViewHomeStructure w;
  w.world_key = 101;
  w.title = "별빛 도서관 🌙";
  w.nick_nm = "루멘작가";
  w.lv = 12;
  w.user_lv = 4;
  w.usercnt = 12;
  w.limitcnt = 50;
  // The bare carriage return is deliberate input: the panel has to show it as a line feed.
  w.content = "첫 줄\r둘째 줄";
  return w;
}

// Keys count up from 1 in the order of the names, so the second tag has key 2, which the tag
// search test relies on.
std::vector<WorldTagStructure> Tags(std::vector<std::string> names) {
  std::vector<WorldTagStructure> tags;
  int key = 1;
  for (auto& n : names) {
    WorldTagStructure t;
    t.c_world_tag_key = key++;
    t.tag = n;
    tags.push_back(t);
  }
  return tags;
}

class WorldDetailsTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Start();
    // The member icons come with the content bundles, which a feature test does not download.
    AssetManager::Instance().AddEmbeddedSprite("icon_member");
    AssetManager::Instance().AddEmbeddedSprite("icon_world alone");
    imageUrl_.Set(kImageBase);
    panel_ = UI_Contents_World_Details::BuildUnder(gm().UICanvas(), "Details");
    panel_->InitAfterCreation(&gm());
    panel_->Initialize(&gm());
    host().RunFrames(1);
  }
  // A test may install a link whose lambda refers to its own local variables; resetting the shared
  // instance keeps that lambda from outliving them.
  void TearDown() override { WorldHomeLinks::Instance() = WorldHomeLinks{}; }
  // Counts the requests sent for a path relative to the image base; zero means that the panel did
  // not ask at all.
  size_t Fetched(const std::string& path) {
    return host().content().CountSent(testhost::ScriptedTransport::PathOf(kImageBase + path));
  }
  // Clears the mark first, as a second fill within one test would otherwise be ignored. The two
  // frames let an image that the transport can answer arrive.
  void Fill(const WorldViewHomeStructure& w, const std::vector<WorldTagStructure>* tags = nullptr) {
    panel_->ResetData();
    panel_->SetData(w, tags, w.world_key, w.title, 0);
    host().RunFrames(2);
  }

  testhost::ScopedImageUrl imageUrl_;
  UI_Contents_World_Details* panel_ = nullptr;
};

// The rows run on the same panel, so they also prove that a fill undoes the one before: the
// partner's row hides the level, and the personal row after it must show it again.
TEST_F(WorldDetailsTest, TheFillFollowsTheWorldKind) {
  struct Case {
    const char* name;
    int original_type, personal_type, usercnt;
    bool original, with, level, gradeShown, writerEnabled, memberEnabled;
    std::string member;
  };
  // The numbers are the member count and limit set by World().
  const std::string ordinaryCount = TxtMgr::Get("WorldInfo_MemberCount", 12, 50);
  // The short form begins above 10000, not at it: 12345 members read 9999+, while exactly 10000
  // still reads 10,000. Ordinary worlds show count and limit instead, and a personal world shows a
  // fixed text with its button disabled.
  const Case cases[] = {
      {"an ordinary world", 0, 0, 12, false, false, true, true, true, true, ordinaryCount},
      {"another original type counts as ordinary", 7, 0, 12, false, false, true, true, true, true, ordinaryCount},
      {"an original world above 10000 members", 1, 0, 12345, true, false, false, false, false, true, "9999+"},
      {"an original world at exactly 10000", 1, 0, 10000, true, false, false, false, false, true, "10,000"},
      {"a contract partner's world", 2, 0, 9999, false, true, false, false, false, true, "9,999"},
      {"a personal world", 0, 1, 3, false, false, true, true, true, false, TxtMgr::Get("Title_Personal_World")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldViewHomeStructure w = World();
    w.original_type = c.original_type;
    w.personal_type = c.personal_type;
    w.usercnt = c.usercnt;
    Fill(w);
    EXPECT_EQ(panel_->objOriginal->activeSelf(), c.original);
    EXPECT_EQ(panel_->objWith->activeSelf(), c.with);
    EXPECT_EQ(panel_->objLevel->activeSelf(), c.level);
    EXPECT_EQ(panel_->imgGrade->gameObject().activeSelf(), c.gradeShown);
    EXPECT_EQ(panel_->btnWriter->interactable, c.writerEnabled);
    EXPECT_EQ(panel_->btnMemberCount->interactable, c.memberEnabled);
    EXPECT_EQ(panel_->textMember->text, c.member);
    // An assertion that ends the test, because the next line reads through the pointer.
    ASSERT_NE(panel_->imgMemberIcon->sprite, nullptr);
    EXPECT_EQ(panel_->imgMemberIcon->sprite->name, c.personal_type == 1 ? "icon_world alone" : "icon_member");
    EXPECT_EQ(panel_->textTitle->text, "별빛 도서관 🌙");
    EXPECT_EQ(panel_->textSummary->text, "첫 줄\n둘째 줄");
    // Level text and picture are compared just for the kinds that show them; a hidden level may
    // keep what an earlier row left there.
    if (c.level) {
      EXPECT_EQ(panel_->textLevel->text, TxtMgr::Get("Level_Lv_Lower", 12));
      ASSERT_NE(panel_->imgLevel->sprite, nullptr);
      // Level 12 goes with the picture named world_lv10, so the picture need not carry the exact
      // level that the text gives.
      EXPECT_EQ(panel_->imgLevel->sprite->name, "world_lv10");
    }
  }
}

TEST_F(WorldDetailsTest, TheWriterRestrictionAndTagsFollowTheHeader) {
  struct Case {
    const char* name;
    int block_type, user_block_type;
    size_t tagCount;
    bool restrict, reason;
    std::string title, desc;
  };
  // Types 1 and 2 bring up the notice, and of these just 2 offers the reason button; 9 is unknown
  // to the panel and counts as not restricted. The writer's own block is a separate field, set
  // here together with the administrator's restriction.
  const Case cases[] = {
      {"not restricted, three tags", 0, 0, 3, false, false, "", ""},
      {"restricted automatically", 1, 0, 0, true, false, TxtMgr::Get("Desc_Block_Auto"), TxtMgr::Get("Block_Ask_0")},
      {"restricted by an administrator, a blocked writer", 2, 3, 5, true, true, TxtMgr::Get("Desc_Block_Admin"),
       TxtMgr::Get("Desc_Block_Auto_1")},
      {"an unknown block type, more tags than slots", 9, 0, 7, false, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldViewHomeStructure w = World();
    w.block_type = c.block_type;
    w.user_block_type = c.user_block_type;
    std::vector<WorldTagStructure> tags = Tags({"판타지", "🐉 용", "\"마법\"", "모험", "학원", "로맨스", "추리"});
    // Cuts the seven names down to the row's number; no row asks for more than seven, so no blank
    // tag is added.
    tags.resize(c.tagCount);
    Fill(w, &tags);
    EXPECT_EQ(panel_->objRestrict->activeSelf(), c.restrict);
    if (c.restrict) {
      EXPECT_EQ(panel_->textRestrictTitle->text, c.title);
      EXPECT_EQ(panel_->textRestrictDesc->text, c.desc);
      EXPECT_EQ(panel_->btnRestrictReason->gameObject().activeSelf(), c.reason);
      EXPECT_TRUE(panel_->btnInquiry->gameObject().activeSelf());
    }
    const bool blocked = c.user_block_type != 0;
    EXPECT_EQ(panel_->textWriter->text, blocked ? TxtMgr::Get("Blocked_Nickname") : "루멘작가");
    EXPECT_FLOAT_EQ(panel_->textWriter->color.a, blocked ? 0.3f : 1.0f);
    ASSERT_EQ(panel_->tags.size(), 5u);
    for (size_t j = 0; j < panel_->tags.size(); ++j) {
      // With seven tags the five slots are all on and the other two tags have no slot. With none,
      // shown is false throughout and tags[j] is not read.
      const bool shown = j < c.tagCount;
      EXPECT_EQ(panel_->tags[j].btnMain->gameObject().activeSelf(), shown) << "slot " << j;
      if (shown) {
        EXPECT_EQ(panel_->tags[j].txtName->text, "# " + tags[j].tag);
      }
    }
  }
  // The last row left the five slots switched on, so a null list has to turn them off and not
  // merely leave them alone.
  Fill(World(), nullptr);
  for (auto& slot : panel_->tags) EXPECT_FALSE(slot.btnMain->gameObject().activeSelf()) << "no tag list";
}

TEST_F(WorldDetailsTest, ThePanelFillsOnceUntilTheHomeClearsTheMark) {
  host().content().Answer(std::string(kImageBase) + "world/101/cover.png", 200, Png(16, 9));
  WorldViewHomeStructure w = World();
  w.img_url = "world/101/cover.png";
  Fill(w);
  ASSERT_NE(panel_->CoverTexture(), nullptr) << "the cover arrived";
  EXPECT_EQ(panel_->imgCover->color, platform::Color::White());
  EXPECT_EQ(Fetched("world/101/cover.png"), 1u);

  WorldViewHomeStructure other = World();
  other.title = "다른 세계";
  other.img_url = "world/102/cover.png";
  // Called directly instead of through Fill, which would clear the mark and so defeat the check.
  panel_->SetData(other, nullptr, 102, other.title, 0);
  host().RunFrames(2);
  EXPECT_EQ(panel_->textTitle->text, "별빛 도서관 🌙") << "a second fill is ignored";
  EXPECT_EQ(Fetched("world/101/cover.png"), 1u) << "no second download";
  EXPECT_EQ(Fetched("world/102/cover.png"), 0u);

  panel_->ResetData();
  panel_->SetData(other, nullptr, 102, other.title, 0);
  // No frame runs between the fill and these checks: the new title must be there at once, and the
  // old cover must be gone before another could arrive.
  EXPECT_EQ(panel_->textTitle->text, "다른 세계");
  EXPECT_EQ(panel_->CoverTexture(), nullptr) << "the old cover went back";
}

TEST_F(WorldDetailsTest, AContractLogoShowsOnlyWhenItArrives) {
  host().content().Answer(std::string(kImageBase) + "logo/ok.png", 200, Png(40, 10));
  host().content().Answer(std::string(kImageBase) + "logo/broken.png", 404, "");
  struct Case {
    const char* name;
    int original_type;
    std::string logo;
    bool shown;
    size_t fetches;
  };
  // The fetch count separates two ways of showing nothing: the broken logo is asked for once and
  // gets a 404, while the refused paths and the ordinary world's logo cause no request.
  const Case cases[] = {
      {"a partner's logo", 2, "logo/ok.png", true, 1},
      {"a partner without a logo", 2, "", false, 0},
      {"a logo that fails to load", 2, "logo/broken.png", false, 1},
      {"an ordinary world's logo is never shown", 0, "logo/ok.png", false, 0},
      {"a logo path that is not plain is never fetched", 2, "../logo/ok.png", false, 0},
      {"an address elsewhere is never fetched", 2, "https://elsewhere.test/logo.png", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the log of sent requests so that a row counts its own. The answers registered above
    // are still needed after this call.
    host().content().Clear();
    WorldViewHomeStructure w = World();
    w.original_type = c.original_type;
    w.logo_img_url = c.logo;
    Fill(w);
    host().RunFrames(3);
    EXPECT_EQ(panel_->objContractLogo->activeSelf(), c.shown);
    EXPECT_EQ(host().content().sent().size(), c.fetches);
    if (c.shown) {
      EXPECT_EQ(panel_->imgContractLogo->color, platform::Color::White());
    }
  }
  EXPECT_EQ(panel_->textContractTitle->text, TxtMgr::Get("Contract_Title"));
}

TEST_F(WorldDetailsTest, ACoverPathThatIsNotPlainKeepsTheLoadingColourAndIsNeverFetched) {
  // The paths fail to be plain in different ways: a leading slash, a full address, steps to a
  // parent folder and a query string.
  for (const char* path : {"/etc/passwd", "http://elsewhere.test/a.png", "world/../../a.png", "a.png?x=1"}) {
    SCOPED_TRACE(path);
    host().content().Clear();
    WorldViewHomeStructure w = World();
    w.img_url = path;
    Fill(w);
    EXPECT_TRUE(host().content().sent().empty());
    EXPECT_EQ(panel_->imgCover->color, Common::Globals::IMG_LOADING_COLOR);
    EXPECT_EQ(panel_->CoverTexture(), nullptr);
  }
}

TEST_F(WorldDetailsTest, ButtonsOpenTheirScreensWithThePanelsData) {
  std::vector<std::pair<std::string, int32_t>> searches;
  // Stands in for the tag search screen and records what the panel passes to it.
  WorldHomeLinks::Instance().openWorldTagSearch = [&](IGame&, int cmd, const std::string& tag, int32_t key) {
    EXPECT_EQ(cmd, 9);
    searches.emplace_back(tag, key);
  };
  std::vector<WorldTagStructure> tags = Tags({"판타지", "🐉 용"});
  WorldViewHomeStructure w = World();
  panel_->SetRole(eWorldRole::Manager);
  panel_->ResetData();
  // The title given here lacks the record's last character, and the role was set before the fill.
  panel_->SetData(w, &tags, 101, "별빛 도서관", 3);
  host().RunFrames(1);

  // Slot names count from 0, so Tag1 is the second tag. The search gets the bare tag and its key
  // 2, without the "# " that the slot displays.
  ASSERT_TRUE(Tap("UICanvas/Details/Box/Tag1"));
  EXPECT_EQ(searches, (std::vector<std::pair<std::string, int32_t>>{{"🐉 용", 2}}));

  ASSERT_TRUE(Tap("UICanvas/Details/Box/BtnClose"));
  EXPECT_FALSE(panel_->gameObject().activeSelf());
  // The panel is opened again without a new fill, as closing it does not discard its data.
  panel_->Show();
  EXPECT_TRUE(panel_->gameObject().activeSelf());
  EXPECT_TRUE(panel_->tweenScale->enabled()) << "the scale tween plays from its start";
}

TEST_F(WorldDetailsTest, TheMemberCountOpensTheMemberListExceptForAPersonalWorld) {
  WorldViewHomeStructure personal = World();
  personal.personal_type = 1;
  Fill(personal);
  EXPECT_NE(host().Tap(host().Find("UICanvas/Details/Box/BtnMemberCount")), platform::TapResult::Clicked);
  // Gives a wrongly opened screen time to appear; without these frames the state check could pass
  // too early.
  host().RunFrames(5);
  EXPECT_NE(CurrentStateName(), "StateWorldMembers") << "a personal world's member button does nothing";

  panel_->SetRole(eWorldRole::Manager);
  panel_->ResetData();
  // Key, title and type are passed separately from the record, and the checks below look for these
  // very values in the member list's parameter.
  panel_->SetData(World(), nullptr, 101, "별빛 도서관", 3);
  host().RunFrames(1);
  ASSERT_TRUE(Tap("UICanvas/Details/Box/BtnMemberCount"));
  ASSERT_TRUE(WaitForState("StateWorldMembers"));
  auto param = std::dynamic_pointer_cast<WorldMembersStateParam>(gm().CurrentState()->StateParam);
  // The cast gives null if the screen was opened with another kind of parameter, and the test must
  // stop before reading it.
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->worldKey, 101);
  EXPECT_EQ(param->world_title, "별빛 도서관");
  EXPECT_EQ(param->role, eWorldRole::Manager);
  EXPECT_EQ(param->world_type_for_ga, 3);
  EXPECT_FALSE(param->senderState.expired()) << "sent by the screen beneath";
}

TEST_F(WorldDetailsTest, TheRestrictionReasonShowsTheBackendsTextOrSaysItCannot) {
  struct Case {
    int err;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {0, {"운영 정책 위반 \"스팸\"", TxtMgr::Get("Title_Block_Reason_Popup_Desc")}},
      {5, {TxtMgr::Get("Block_Invalid")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    // Each row starts the app again, signed in as the sample user, so the panel has to be built
    // and initialized again under the new canvas.
    Start(Who::SampleUser);
    panel_ = UI_Contents_World_Details::BuildUnder(gm().UICanvas(), "Details");
    panel_->InitAfterCreation(&gm());
    panel_->Initialize(&gm());
    host().RunFrames(1);
    // The code is captured by value because the handler runs later, when the button is tapped. The
    // reply carries the reason text in both rows, so err alone decides whether it may be shown.
    server().AddRoute("POST", "/api/blockdesc", [err = c.err](const backend::RecordedRequest&) {
      return backend::Reply{200, "{\"result\":{\"err\":" + std::to_string(err) +
                                     R"(,"msg":""},"block":{"content":"운영 정책 위반 \"스팸\""}})"};
    });
    WorldViewHomeStructure w = World();
    w.block_type = 2;
    Fill(w);
    ASSERT_TRUE(Tap("UICanvas/Details/Box/ObjRestrict/BtnRestrictReason"));
    EXPECT_EQ(Field("/api/blockdesc", "report_type"), "2");
    EXPECT_EQ(Field("/api/blockdesc", "target_key"), "101");
    // The popup appears after the answer has come in, hence the wait for each text instead of a
    // single look.
    for (const std::string& text : c.shown) EXPECT_TRUE(RunUntil([&] { return FindText(text) != nullptr; }, text));
  }
}

TEST_F(WorldDetailsTest, ThemeColourAndBackgroundStyleThePanel) {
  const platform::Color ink{0.35f, 0.24f, 0.3f, 1};
  panel_->SetThemeColor(ink);
  for (platform::Text* t : {panel_->textTitle, panel_->textWriter, panel_->textMember, panel_->textSummary})
    EXPECT_EQ(t->color, ink);
  panel_->SetBg(gm().GetSprite("icon_book"));
  ASSERT_NE(panel_->imgBg->sprite, nullptr);
  EXPECT_EQ(panel_->imgBg->sprite->name, "icon_book");
}

}  // namespace
