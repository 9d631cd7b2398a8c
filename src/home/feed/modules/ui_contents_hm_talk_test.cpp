/*
 * Checks the talk card by giving it data directly and by refreshing it against a scripted backend.
 * Each test starts with a module already showing a comment of world 5, so an answer that must be
 * ignored can be recognised by that comment and key still being there. AnswerRefresh sets the
 * reply, with a delay when a test has to act while the request is out, and Quiet waits until the
 * wire is idle. The loading cover is read through OnLoading.
 */
#include "home/feed/modules/ui_contents_hm_talk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/host/game_manager.h"
#include "app/pools/pool_units.h"
#include "content/assets/asset_manager.h"
#include "content/texts/txt_mgr.h"
#include "platform/image/image_encoder.h"
#include "services/world/globals.h"
#include "testing/feature_fixture.h"
#include "testing/scoped_image_url.h"
#include "world/home/world_common_state_param.h"

namespace UI {
namespace {

// A late answer stays out for this long after its request is seen, so that a loaded machine's slow frames cannot
// deliver it before the test clears the module.
constexpr double kLateAnswerSeconds = 2.0;

constexpr const char* kListPath = "/api/home/hometablist";
constexpr const char* kImageBase = "http://img.test/";
constexpr int kHometabKey = 291;

// The defaults give a readable date and no portrait, so a test that passes only a world and a
// title loads nothing from the web.
Home_WorldTalkStructure Talk(int worldKey, std::string title, std::string date = "2024-03-05 14:20:00",
                             std::string profile = "") {
  Home_WorldTalkStructure t;
  t.world_key = worldKey;
  t.title = std::move(title);
  t.user_lv = 12;
  t.profile_url = std::move(profile);
  t.nick_nm = "이야기꾼";
  t.comment_content = "오늘도 새 장을 열었어요 ✨";
  t.comment_create_dt = std::move(date);
  return t;
}

// World key 0 stands for an empty list, whatever the content. The content is put into the JSON as
// it is, so it must hold no quotes or backslashes.
std::string TalkReply(int err, int worldKey, const std::string& content) {
  std::string data;
  if (worldKey)
    data = R"({"world_key":)" + std::to_string(worldKey) +
           R"(,"title":"별빛 항구","user_lv":3,"profile_url":"","nick_nm":"새 작가","comment_content":")" + content +
           R"(","comment_create_dt":"2025-01-02 03:04:05"})";
  return R"({"result":{"err":)" + std::to_string(err) + R"(,"msg":""},"worldtalk":{"data":[)" + data + "]}}";
}

class HMTalkTest : public testhost::FeatureFixture {
 protected:
  // The image base is set before the module receives data, because SetData reads it when it builds
  // a portrait's address. kHometabKey stored here is what a later refresh has to send.
  void SetUp() override {
    Start();
    imageUrl_.Set(kImageBase);
    module_ = UI_Contents_HM_Talk::BuildUnder(gm().UICanvas(), "HM_Talk");
    module_->Initialize(&gm());
    module_->SetData(kHometabKey, Talk(5, "은하 도서관"));
  }
  // The delay is a fault laid over the same path, so the reply itself stays the same and only
  // comes later.
  void AnswerRefresh(std::string reply, double delaySeconds = 0) {
    server().AddRoute("POST", kListPath, [reply](const backend::RecordedRequest&) {
      return backend::Reply{200, reply};
    });
    if (delaySeconds > 0) server().SetFault(kListPath, {backend::Fault::Delay, 200, "", delaySeconds, 1});
  }
  void Quiet() { WaitForQuietWire("the requests to end"); }

  UI_Contents_HM_Talk* module_ = nullptr;
  testhost::ScopedImageUrl imageUrl_;
};

// The unreadable cases include a day that does not exist, a month and day without leading zeros,
// plain text and an empty string. Each must clear the label, not leave the date of the case
// before.
TEST_F(HMTalkTest, TheCommentDateShowsAsTwoDigitYearMonthAndDayAndAnUnreadableOneShowsNone) {
  struct Case {
    const char* written;
    const char* shown;
  } cases[] = {
      {"2024-03-05 14:20:00", "24.03.05"},
      {"1999-12-31 23:59:59", "99.12.31"},
      {"2024-02-30 10:00:00", ""},
      {"2024-3-5 14:20:00", ""},
      {"어제", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    module_->SetData(kHometabKey, Talk(5, "은하 도서관", c.written));
    EXPECT_EQ(module_->textDate->text, c.shown);
  }
}

TEST_F(HMTalkTest, TheCardShowsTheWriterTheCommentAndAShortcutNamingTheWorld) {
  EXPECT_EQ(module_->textLevel->text, "Lv.12");
  EXPECT_EQ(module_->textNickName->text, "이야기꾼");
  EXPECT_EQ(module_->textComment->text, "오늘도 새 장을 열었어요 ✨");
  EXPECT_EQ(module_->textShortcutBtn->text, TxtMgr::Get("Shortcut_World", "은하 도서관"));
  EXPECT_EQ(module_->world_key(), 5);
  EXPECT_EQ(module_->hometab_key(), kHometabKey);
}

TEST_F(HMTalkTest, AWriterWithoutPortraitShowsTheTemplatesDefaultOrTheNoProfilePicture) {
  // Registers a sprite under the fallback name, so that the second case has something to load.
  AssetManager::Instance().AddEmbeddedSprite(UI_Contents_HM_Talk::kNoPortraitSprite);
  auto own = std::make_shared<platform::Texture>();
  own->name = "template_default";
  struct Case {
    const char* name;
    std::shared_ptr<platform::Texture> templateDefault;
    std::string shown;
  } cases[] = {
      {"the template's default", own, "template_default"},
      {"no default in the template", nullptr, UI_Contents_HM_Talk::kNoPortraitSprite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second case sets this back to null; otherwise the texture of the first would still be
    // preferred. The portrait is chosen inside SetData, so it has to be called again after the
    // change.
    module_->defaultPortrait = c.templateDefault;
    module_->SetData(kHometabKey, Talk(5, "은하 도서관"));
    ASSERT_TRUE(module_->imgPortrait->texture);
    EXPECT_EQ(module_->imgPortrait->texture->name, c.shown);
    // An empty slot shows that the default picture was not rented and that there is nothing to
    // give back.
    EXPECT_FALSE(module_->PoolUnit());
  }
}

TEST_F(HMTalkTest, APortraitIsRentedAndGivenBackByAClear) {
  platform::Texture t;
  t.width = 3;
  t.height = 3;
  t.format = platform::Texture::Format::RGB24;
  // Three by three pixels at three bytes each make 27 bytes; the encoder needs the buffer to match
  // the size and format.
  t.pixels.assign(27, 90);
  // The address is the base plus the same relative path that SetData receives, the way the module
  // joins them.
  host().content().Answer(std::string(kImageBase) + "profile/t.png", 200, *platform::EncodeToPNG(t));
  module_->SetData(kHometabKey, Talk(5, "은하 도서관", "2024-03-05 14:20:00", "profile/t.png"));
  host().RunFrames(5);
  ASSERT_TRUE(module_->PoolUnit());
  // The image must show the rented texture itself, so that giving the unit back also has to empty
  // the image, as checked after Clear.
  EXPECT_EQ(module_->imgPortrait->texture, module_->PoolUnit()->texture);
  module_->Clear();
  EXPECT_FALSE(module_->PoolUnit());
  EXPECT_FALSE(module_->imgPortrait->texture);
}

TEST_F(HMTalkTest, ASecondRefreshTapWhileTheFirstIsOutSendsNothing) {
  // The delay keeps the first request out while the second tap is made. With an instant answer
  // both taps could rightly send one.
  AnswerRefresh(TalkReply(0, 5, "새 댓글"), 0.3);
  module_->OnClickRefresh();
  EXPECT_TRUE(gm().OnLoading()) << "the cover is up while the refresh is out";
  module_->OnClickRefresh();
  Quiet();
  std::vector<backend::RecordedRequest> sent = RequestsTo(kListPath);
  // A single request also means the second tap did not queue another for later. Page 1 with a size
  // of 1 asks for just the newest comment.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("hometab_key"), std::to_string(kHometabKey));
  EXPECT_EQ(sent[0].Field("page"), "1");
  EXPECT_EQ(sent[0].Field("paginate"), "1");
  EXPECT_FALSE(module_->IsRequesting());
  EXPECT_FALSE(gm().OnLoading());
  EXPECT_EQ(module_->textComment->text, "새 댓글");
}

// The refusal carries a comment of world 8, so a module that ignored the error code would show it.
// The last case proves the opposite: a comment of another world is accepted, and the key changes
// with it.
TEST_F(HMTalkTest, ARefreshKeepsTheCommentUnlessItBringsOneAndAlwaysTakesTheCoverDown) {
  struct Case {
    const char* name;
    std::string reply;
    int status;
    const char* comment;
    int worldKey;
  } cases[] = {
      {"a refusal", TalkReply(1, 8, "거절"), 200, "오늘도 새 장을 열었어요 ✨", 5},
      {"an empty list", TalkReply(0, 0, ""), 200, "오늘도 새 장을 열었어요 ✨", 5},
      {"a server error", "", 500, "오늘도 새 장을 열었어요 ✨", 5},
      {"a comment of another world", TalkReply(0, 77, "다른 세계"), 200, "다른 세계", 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts world 5 back, so that a case does not start from what the one before left on the card.
    module_->SetData(kHometabKey, Talk(5, "은하 도서관"));
    // A fault left over from an earlier case would otherwise answer in place of this case's reply.
    server().ClearFaults();
    if (c.status == 200)
      AnswerRefresh(c.reply);
    else
      server().SetFault(kListPath, {backend::Fault::Status, c.status, R"({"result":{"err":500,"msg":""}})", 0, 1});
    module_->OnClickRefresh();
    Quiet();
    EXPECT_EQ(module_->textComment->text, c.comment);
    EXPECT_EQ(module_->world_key(), c.worldKey);
    EXPECT_FALSE(module_->IsRequesting());
    EXPECT_FALSE(gm().OnLoading());
  }
}

// The label and the key both come from the refreshed data. If just one of them were updated, the
// button would name one world and open another.
TEST_F(HMTalkTest, AfterARefreshBringsAnotherWorldTheShortcutOpensThatWorld) {
  AnswerRefresh(TalkReply(0, 77, "다른 세계"));
  module_->OnClickRefresh();
  Quiet();
  EXPECT_EQ(module_->textShortcutBtn->text, TxtMgr::Get("Shortcut_World", "별빛 항구"));
  module_->OnClick();
  ASSERT_TRUE(WaitForState("StateWorldHome"));
  auto param = std::dynamic_pointer_cast<WorldCommonStateParam>(gm().CurrentState()->StateParam);
  ASSERT_TRUE(param);
  EXPECT_EQ(param->worldKey, 77);
}

TEST_F(HMTalkTest, AClearDuringARefreshTakesTheCoverDownAndDropsTheLateAnswer) {
  AnswerRefresh(TalkReply(0, 77, "늦은 댓글"), kLateAnswerSeconds);
  module_->OnClickRefresh();
  // Clear must fall between the request's arrival and its answer. Clearing sooner might test a
  // request that had not gone out yet.
  ASSERT_TRUE(WaitForRequest(kListPath));
  module_->Clear();
  EXPECT_FALSE(gm().OnLoading());
  EXPECT_FALSE(module_->IsRequesting());
  // Waits for the late answer to pass before looking at the card. The old comment and world 5 then
  // show that the answer was dropped and not merely still on its way.
  Quiet();
  EXPECT_EQ(module_->textComment->text, "오늘도 새 장을 열었어요 ✨");
  EXPECT_EQ(module_->world_key(), 5);
}

TEST_F(HMTalkTest, AModuleDestroyedDuringARefreshTakesTheCoverDown) {
  AnswerRefresh(TalkReply(0, 77, "늦은 댓글"), kLateAnswerSeconds);
  module_->OnClickRefresh();
  ASSERT_TRUE(WaitForRequest(kListPath));
  platform::GameObject::Destroy(&module_->gameObject());
  // The object is about to go, so the fixture's pointer is emptied to keep it from being used by
  // mistake.
  module_ = nullptr;
  host().RunFrames(2);
  EXPECT_FALSE(gm().OnLoading());
  Quiet();
  // Asked a second time after the late answer, which finds no module any more and must not bring
  // the cover back.
  EXPECT_FALSE(gm().OnLoading());
}

}  // namespace
}  // namespace UI
