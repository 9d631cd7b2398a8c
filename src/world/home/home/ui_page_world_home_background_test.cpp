// A world home's backgrounds and themes, over real HTTP against the loopback backend: the settings read from the
// home record and sent back as they were read, the requests of each kind of save, and no setting lost or shown as
// saved when a save fails.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/messages/page_bg_save_data.h"
#include "platform/image/texture.h"
#include "platform/scene/widgets.h"
#include "testing/feature_fixture.h"
#include "world/home/home/state_world_home.h"
#include "world/home/home/ui_contents_world_details.h"
#include "world/home/home/ui_page_world_home.h"
#include "world/home/home/ui_world_home_button_collection.h"
#include "world/home/widgets/ui_popup_widget.h"
#include "world/home/widgets/ui_widget_page.h"
#include "world/home/world_common_state_param.h"

namespace {

using GameState::StateWorldHome;
using testhost::Replying;
using UI::UI_Page_World_Home;
using UI::UI_Popup_Widget;

// The sample world whose home record keeps per-page backgrounds and the basic theme.
constexpr int kWorld = 101;
constexpr const char* kRole = "/api/worldpagehome/role";
constexpr const char* kCommonBg = "/api/worldbgpage/bgcommonupdate";
constexpr const char* kPageBg = "/api/worldbgpage/bgimageupdate";
constexpr int32_t kNightSky = 2000003;
constexpr int32_t kDefaultBg = 26;
constexpr int32_t kBasicTheme = 1000001;
constexpr int32_t kPastelTheme = 1000011;

// A built-in choice: text and texture keep their defaults, so the save takes the catalogue branch.
// Tests of uploaded pictures fill those two in afterwards.
UI_Popup_Widget::ResultData Bg(bool isMultipleBg, int32_t row) {
  UI_Popup_Widget::ResultData result;
  result.category = eWidgetCategory::Bg;
  result.isMultipleBg = isMultipleBg;
  result.bgTableId = row;
  return result;
}

UI_Popup_Widget::ResultData Theme(int32_t key) {
  UI_Popup_Widget::ResultData result;
  result.category = eWidgetCategory::Theme;
  result.themeKey = key;
  return result;
}

// The tests drive the real page through its editor callback and then look at the recorded
// requests, the page's fields and a reopened home. What one case saves is still stored when the
// next case of the same test opens the home.
class WorldHomeBackgroundTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(BootWithContentTables(Who::SampleUser));
    gm().LoadToastMessage();
    // The role route gets this canned answer for the whole test. It is installed as a fault, so
    // clearing the faults removes it as well.
    server().SetFault(kRole, Replying(R"({"result":{"err":0},"role":1})"));
  }

  // Returns null when a wait runs out, which callers must assert on before using the page.
  UI_Page_World_Home* OpenHome() {
    auto param = std::make_shared<WorldCommonStateParam>();
    param->worldKey = kWorld;
    param->senderState = gm().CurrentState()->weak_from_this();
    gm().PushStateAsync<StateWorldHome>(param);
    if (!WaitForState("StateWorldHome") || !WaitForQuietWire("the world home's load")) return nullptr;
    UI_Page_World_Home* page = Current<StateWorldHome>()->Page();
    // Waiting for two pages gives the checks that loop over the pages a neighbour besides the
    // current one.
    if (!page || !RunUntil([page] { return page->pages.size() >= 2; }, "the home's pages")) return nullptr;
    // Drops the requests of the load, so a test sees just those its own steps cause.
    ForgetRequests();
    return page;
  }

  void LeaveHome() {
    gm().PopStateAsync();
    RunUntil([this] { return CurrentStateName() != "StateWorldHome"; }, "the home left");
  }

  // The owner confirms the choice in the widget editor.
  void Confirm(UI_Page_World_Home* page, const UI_Popup_Widget::ResultData& result) {
    // Showing the editor is what installs onClickConfirm, so it has to come first. A failed ASSERT
    // ends this helper but not the calling test.
    page->Show_UI_Popup_Widget();
    ASSERT_NE(page->uiPopupWidget, nullptr);
    ASSERT_TRUE(page->uiPopupWidget->onClickConfirm);
    page->uiPopupWidget->onClickConfirm(result);
  }

  // Checks the hierarchy and not the object's own flag, so an editor under a hidden parent counts
  // as closed.
  static bool EditorShown(UI_Page_World_Home* page) {
    return page->uiPopupWidget && page->uiPopupWidget->gameObject().activeInHierarchy();
  }

  std::vector<std::string> SentProperties() {
    std::vector<std::string> sent;
    // A request without the field still adds an empty entry, so the number of entries equals the
    // number of requests.
    for (const backend::RecordedRequest& r : RequestsTo(kCommonBg)) sent.push_back(r.Field("property").value_or(""));
    return sent;
  }

  // The requests to the REST routes, in order; picture downloads left out.
  std::vector<std::string> ApiPaths() {
    std::vector<std::string> paths;
    for (const std::string& path : PathsInOrder()) {
      // rfind with position 0 can match at the start alone, which makes this a prefix test.
      if (path.rfind("/api/", 0) == 0) paths.push_back(path);
    }
    return paths;
  }

  // Gathers the page's four fields into one record, so a test can compare them in one step or
  // write them out as a save would.
  static PageBgSaveData Settings(const UI_Page_World_Home* page) {
    PageBgSaveData s;
    s.url = page->bg_img_url;
    s.tableKey = page->bgTableKey;
    s.isMultipleBg = page->isMultipleBg;
    s.themeKey = page->themeKey;
    return s;
  }
};

TEST_F(WorldHomeBackgroundTest, TheSettingsAreReadFromTheHomeRecordAndSentBackAsTheyWereRead) {
  UI_Page_World_Home* page = OpenHome();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->isMultipleBg);
  EXPECT_EQ(page->themeKey, kBasicTheme);
  EXPECT_FALSE(page->imgBg->gameObject().activeSelf()) << "per-page backgrounds hide the common one";

  // A common background is the world's property alone.
  Confirm(page, Bg(false, kNightSky));
  ASSERT_TRUE(WaitForQuietWire("the background save"));
  // Leaving per-page mode needs no page request, as SaveBgImpl sends one just for a per-page
  // choice.
  EXPECT_TRUE(RequestsTo(kPageBg).empty());
  EXPECT_EQ(SentProperties(),
            std::vector<std::string>{R"({"url":"","tableKey":2000003,"isMultipleBg":false,"themeKey":1000001})"});
  EXPECT_FALSE(page->isMultipleBg);
  EXPECT_TRUE(page->imgBg->gameObject().activeSelf());
  EXPECT_NE(page->CommonBgPicture(), nullptr);
  for (UI::UI_Widget_Page* p : page->pages) EXPECT_FALSE(p->imgBg->gameObject().activeSelf());
  EXPECT_FALSE(EditorShown(page));
  LeaveHome();

  // Reopened, the home shows what was saved, and a theme keeps the background fields as they were read.
  page = OpenHome();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->isMultipleBg);
  EXPECT_EQ(page->bgTableKey, kNightSky);
  EXPECT_NE(page->CommonBgPicture(), nullptr);
  Confirm(page, Theme(kPastelTheme));
  ASSERT_TRUE(WaitForQuietWire("the theme save"));
  EXPECT_EQ(SentProperties(),
            std::vector<std::string>{R"({"url":"","tableKey":2000003,"isMultipleBg":false,"themeKey":1000011})"});
  EXPECT_EQ(page->themeKey, kPastelTheme);
  LeaveHome();

  page = OpenHome();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->themeKey, kPastelTheme);
  // Written from the fields of the reopened page before the save. Choosing the theme that is
  // already set must then send exactly this text.
  const std::string read = Settings(page).Write();
  Confirm(page, Theme(kPastelTheme));
  ASSERT_TRUE(WaitForQuietWire("the same theme again"));
  EXPECT_EQ(SentProperties(), std::vector<std::string>{read}) << "sent again byte for byte";
}

TEST_F(WorldHomeBackgroundTest, APageBackgroundIsSentFirstAndTheModeOnlyWhenItChanges) {
  struct Case {
    const char* name;
    bool startsCommon;
    std::vector<std::string> paths;
  };
  const Case cases[] = {
      {"from the common background", true, {kPageBg, kCommonBg}},
      {"already one per page", false, {kPageBg}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Page_World_Home* page = OpenHome();
    ASSERT_NE(page, nullptr);
    // Brings the world into the mode the case starts from. The sample starts per-page, so the
    // first case saves a common background beforehand (true != false). It ends per-page, so the
    // second needs no preparation (false != false).
    if (c.startsCommon != !page->isMultipleBg) {
      Confirm(page, Bg(!c.startsCommon, kDefaultBg));
      ASSERT_TRUE(WaitForQuietWire("the mode set"));
      ForgetRequests();
    }
    const int32_t pageKey = page->pages[0]->PageKey();
    Confirm(page, Bg(true, kNightSky));
    ASSERT_TRUE(WaitForQuietWire("the page background save"));
    EXPECT_EQ(ApiPaths(), c.paths);
    EXPECT_EQ(Field(kPageBg, "world_bg_key"), std::to_string(pageKey));
    // A built-in background travels in the url field as an address that carries its catalogue row.
    EXPECT_EQ(Field(kPageBg, "bg_img_url"), "/BG_TABLE_KEY/2000003");
    // With a single expected path no property was sent, and SentProperties().back() would have
    // nothing to return.
    if (c.paths.size() == 2) {
      platform::Result<PageBgSaveData> sent = PageBgSaveData::Read(SentProperties().back());
      ASSERT_TRUE(sent.ok());
      EXPECT_TRUE(sent->isMultipleBg);
    }
    EXPECT_TRUE(page->isMultipleBg);
    EXPECT_FALSE(page->imgBg->gameObject().activeSelf());
    EXPECT_EQ(page->pages[0]->BgTableKey(), kNightSky);
    EXPECT_TRUE(page->pages[0]->imgBg->gameObject().activeSelf());
    LeaveHome();
    // Opening the home again shows that the choice was stored and not merely displayed.
    page = OpenHome();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isMultipleBg);
    EXPECT_EQ(page->pages[0]->BgTableKey(), kNightSky);
    LeaveHome();
  }
}

TEST_F(WorldHomeBackgroundTest, AnUploadedPictureIsSentByItsPathAndShownAsTheEditorHoldsIt) {
  struct Case {
    const char* name;
    bool isMultipleBg;
  };
  const Case cases[] = {{"the page's own", true}, {"the common one", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Page_World_Home* page = OpenHome();
    ASSERT_NE(page, nullptr);
    // The checks below compare pointers, so they pass when this very object is shown and not a
    // copy loaded from the path.
    auto picture = std::make_shared<platform::Texture>();
    picture->width = 640;
    picture->height = 960;
    // Row 0 together with a non-blank text selects the picture path in the save.
    UI_Popup_Widget::ResultData result = Bg(c.isMultipleBg, 0);
    // The space and the character outside ASCII must come through the request encoding unchanged.
    result.text = "world/bg/uploaded 🌙.png";
    result.texture = picture;
    Confirm(page, result);
    ASSERT_TRUE(WaitForQuietWire("the save"));
    if (c.isMultipleBg) {
      EXPECT_EQ(Field(kPageBg, "bg_img_url"), result.text);
      EXPECT_EQ(page->pages[0]->TextureBG(), picture);
      EXPECT_EQ(page->pages[0]->BgImageUrl(), result.text);
    } else {
      platform::Result<PageBgSaveData> sent = PageBgSaveData::Read(SentProperties().back());
      ASSERT_TRUE(sent.ok());
      EXPECT_EQ(sent->url, result.text);
      EXPECT_EQ(page->CommonBgPicture(), picture);
      EXPECT_EQ(page->bg_img_url, result.text);
    }
    // The load's requests were forgotten when the home opened, so a path outside /api/ here would
    // be a picture download caused by the save.
    for (const std::string& path : PathsInOrder()) EXPECT_EQ(path.rfind("/api/", 0), 0u) << "nothing fetched: " << path;
    LeaveHome();
  }
}

TEST_F(WorldHomeBackgroundTest, NoSettingIsLostOrShownAsSavedAndAFailedSaveKeepsTheEditorWithItsChoice) {
  struct Case {
    const char* name;
    backend::Fault fault;
    bool leaveMidSave;
    bool saved;
  };
  backend::Fault drop;
  drop.kind = backend::Fault::Drop;
  // With times at 1 the fault is meant for a single request, so a repeated send can succeed; that
  // is why this case expects a saved theme.
  drop.times = 1;
  backend::Fault failed;
  failed.status = 500;
  failed.body = R"({"result":{"err":500,"msg":"잠시 후 다시 시도해 주세요"}})";
  failed.times = 1;
  backend::Fault slow;
  slow.kind = backend::Fault::Delay;
  slow.delaySeconds = 0.5;
  slow.times = 1;
  backend::Fault refused;
  refused.status = 200;
  refused.body = R"({"result":{"err":71,"msg":"저장할 수 없습니다"}})";
  refused.times = 1;
  const Case cases[] = {
      {"a dropped connection", drop, false, true},
      {"a server error", failed, false, false},
      {"the home left mid-save", slow, true, true},
      {"a refusal", refused, false, false},
  };
  // Follows what the backend should hold from case to case: basic, then pastel after the drop,
  // still pastel after the server error, basic after the delayed save, and still basic after the
  // refusal.
  int32_t theme = kBasicTheme;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UI_Page_World_Home* page = OpenHome();
    ASSERT_NE(page, nullptr);
    const PageBgSaveData before = Settings(page);
    // Picks the theme that is not stored, so a saved choice and a lost one give different keys.
    const int32_t chosen = theme == kBasicTheme ? kPastelTheme : kBasicTheme;
    server().SetFault(kCommonBg, c.fault);
    Confirm(page, Theme(chosen));
    // From here the page pointer is not used in this case, because leaving may destroy the page;
    // the outcome is read from a newly opened home.
    if (c.leaveMidSave) LeaveHome();
    AdvanceSeconds(5);
    ASSERT_TRUE(WaitForQuietWire("the save to end"));
    server().ClearFaults();
    // ClearFaults took the role answer from SetUp away too, and the next OpenHome needs it.
    server().SetFault(kRole, Replying(R"({"result":{"err":0},"role":1})"));
    if (!c.leaveMidSave) {
      if (c.saved) {
        EXPECT_EQ(page->themeKey, chosen);
        EXPECT_FALSE(EditorShown(page));
      } else {
        EXPECT_EQ(Settings(page), before) << "nothing changes before the backend takes it";
        EXPECT_TRUE(EditorShown(page)) << "the editor stays open with the choice";
      }
      // A failed save leaves the editor open, so it is closed before the home is left.
      page->Hide_UI_Popup_Widget();
      LeaveHome();
    }
    if (c.saved) theme = chosen;
    page = OpenHome();
    ASSERT_NE(page, nullptr);
    // Checked after reopening, so it tests the stored theme and not the fields of the old page.
    EXPECT_EQ(page->themeKey, theme);
    LeaveHome();
  }
}

TEST_F(WorldHomeBackgroundTest, AThemeRestylesThePanelsAndAKeyWithoutACatalogueRowChangesNothing) {
  UI_Page_World_Home* page = OpenHome();
  ASSERT_NE(page, nullptr);
  page->ApplyTheme(kPastelTheme);
  EXPECT_EQ(page->themeKey, kPastelTheme);
  // The details panel and the see-more collection wear the theme's parts.
  ASSERT_NE(page->worldDetails->imgBg->sprite, nullptr);
  EXPECT_EQ(page->worldDetails->imgBg->sprite->name, "theme_pastel_detail");
  ASSERT_NE(page->buttonCollection->imgBg->sprite, nullptr);
  EXPECT_EQ(page->buttonCollection->imgBg->sprite->name, "theme_pastel_seemore");
  // No catalogue row has this key, so ApplyTheme returns at once and both the key and the sprites
  // of the previous theme remain.
  page->ApplyTheme(4242);
  EXPECT_EQ(page->themeKey, kPastelTheme);
  EXPECT_EQ(page->worldDetails->imgBg->sprite->name, "theme_pastel_detail");
}

TEST_F(WorldHomeBackgroundTest, BlankOrUnreadableSettingsShowTheDefaultPictureBehindAllPages) {
  UI_Page_World_Home* page = OpenHome();
  ASSERT_NE(page, nullptr);
  // Three ways to have no usable settings: blank text, text that is not JSON, and JSON with a word
  // where a boolean belongs.
  for (const char* property : {"", "{nope", R"({"isMultipleBg":"often"})"}) {
    SCOPED_TRACE(property);
    // Fills the fields with non-default values first, so a field the second read failed to reset
    // would show up in the comparison.
    page->ReadBgSettings(R"({"url":"world/bg/1.png","tableKey":12,"isMultipleBg":true,"themeKey":5})");
    page->ReadBgSettings(property);
    EXPECT_EQ(Settings(page), PageBgSaveData{});
    EXPECT_TRUE(page->imgBg->gameObject().activeSelf());
    EXPECT_NE(page->CommonBgPicture(), nullptr);
  }
}

TEST_F(WorldHomeBackgroundTest, OnlyAPlainRelativePathIsFetchedAsTheCommonBackground) {
  UI_Page_World_Home* page = OpenHome();
  ASSERT_NE(page, nullptr);
  struct Case {
    const char* url;
    bool fetched;
  };
  // The refused forms are a full address, an absolute path, a step to the parent folder, a query
  // and a backslash.
  const Case cases[] = {
      {"world/bg/garden.png", true}, {"https://elsewhere.example/bg.png", false},
      {"/etc/passwd", false},        {"world/../../settings.json", false},
      {"world/bg/a.png?x=1", false}, {"world\\bg.png", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    ForgetRequests();
    page->SetSingleBg(c.url, 0);
    WaitForQuietWire("the picture");
    std::vector<std::string> fetched;
    for (const std::string& path : PathsInOrder()) {
      if (path.rfind("/api/", 0) != 0) fetched.push_back(path);
    }
    // A refused path must cause no download at all; a plain one causes exactly one.
    EXPECT_EQ(fetched.size(), c.fetched ? 1u : 0u);
    EXPECT_EQ(page->bg_img_url, c.url) << "the setting is kept as stored";
  }
}

}  // namespace
