// The profile editor over real HTTP: what each kind of save sends and in which order, what a refused step leaves
// (the session as it was, the choice and the typed text kept), the introduction's limit in UTF-16 units, the
// picture sources (gallery size limit, presets, the maker's link) and what the close reports.
#include "account/profile/state_my_info_edit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/profile/ui_contents_unit_my_profile_image.h"
#include "account/profile/ui_contents_unit_my_profile_image_element.h"
#include "account/profile/ui_page_my_info_edit.h"
#include "account/profile/ui_page_my_profile_image.h"
#include "app/controls/zr_input_field.h"
#include "app/lists/infinity_scroll_view.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_image_select.h"
#include "content/config/user_prefs.h"
#include "content/texts/txt_mgr.h"
#include "net/service_requests.h"
#include "platform/device/analytics.h"
#include "platform/device/gallery.h"
#include "platform/image/image_encoder.h"
#include "platform/image/texture.h"
#include "platform/tables/table_writer.h"
#include "services/agents/firebase_agent.h"
#include "services/utilities/utilities.h"
#include "services/world/world.h"
#include "testing/feature_fixture.h"

namespace {

using GameState::StateMyInfoEdit;
using UI::UI_Page_My_InfoEdit;
using UI::UI_Page_My_ProfileImage;
using Who = testhost::FeatureFixture::Who;

constexpr const char* kUpload = "/api/imgstore";
constexpr const char* kPicture = "/api/myprofileupdate";
constexpr const char* kIntro = "/api/myintroupdate";
constexpr const char* kPresets = "/api/illustlist";
// A refusal is a well-formed reply with a nonzero err, so the tests exercise the path for an
// answered request and not that of a broken connection.
constexpr const char* kRefused = R"({"result":{"err":8,"msg":"거절"}})";

// How a case picks its picture before saving. The two gallery kinds are apart because transparency
// decides the format of the uploaded file.
enum class Choice { None, Preset, Gallery, GalleryWithAlpha };

// Gives a 40 by 30 PNG. For the alpha kind all 40 * 30 * 4 = 4800 bytes are 120, so each pixel is
// partly transparent. If encoding fails the result is an empty string.
std::string PictureBytes(bool alpha) {
  if (!alpha) return testhost::PngBytes(40, 30);
  platform::Texture t;
  t.width = 40;
  t.height = 30;
  t.format = platform::Texture::Format::RGBA32;
  t.pixels.assign(static_cast<size_t>(t.width) * t.height * 4, 120);
  return platform::EncodeToPNG(t).value_or(std::string());
}

// rfind with position 0 can match only at the start, so this and the next check compare the
// leading signature and do not search the rest of the bytes.
bool IsPng(const std::string& bytes) { return bytes.rfind("\x89PNG", 0) == 0; }
bool IsJpeg(const std::string& bytes) { return bytes.rfind("\xFF\xD8", 0) == 0; }

// Drives the editor through taps on a running app and reads back what the server received. The
// helpers return false or null when a step does not happen, so a test can assert on each of them.
class StateMyInfoEditTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    gallery_ = std::make_shared<platform::LocalGallery>();
    gallery_->permission = platform::GalleryPermission::Granted;
    Utilities::SetGallery(gallery_);
    // The process id keeps test processes that run at the same time from writing into or removing
    // each other's files.
    dir_ = std::filesystem::temp_directory_path() / ("lumendeck-profile-edit-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // The gallery was set through a static call and would otherwise outlast this test.
    Utilities::SetGallery(nullptr);
    std::filesystem::remove_all(dir_);
    server().Stop();
  }

  // Opens the editor over the main screen; the close's report lands in reported_.
  UI_Page_My_InfoEdit* OpenEditor() {
    if (!Open("StateMyInfoEdit") || !WaitForState("StateMyInfoEdit")) return nullptr;
    UI_Page_My_InfoEdit* page = Page();
    // The load writes the stored introduction once more after its slide, so a test that typed
    // before the slide ended could lose its text.
    if (!page || !RunUntil([&] { return page->isCompletedTween; }, "the entry slide")) return nullptr;
    // The state's own handler is kept and called after the report is noted. Without it the page
    // would report its close but the state would not be popped.
    auto inner = page->onClickClose;
    page->onClickClose = [this, inner](bool isUpdated) {
      reported_ = isUpdated;
      if (inner) inner(isUpdated);
    };
    // Requests made by opening the page are dropped, so that a test counts only what it causes
    // itself.
    ForgetRequests();
    return page;
  }
  UI_Page_My_InfoEdit* Page() {
    auto* state = Current<StateMyInfoEdit>();
    return state ? state->uiMyInfoEdit() : nullptr;
  }
  UI::UI_Popup_ImageSelect* SourcePopup() {
    // The popup can be loaded and yet hidden, so being active in the hierarchy is what counts as
    // open. Presets() and CloseCommonError() decide in the same way.
    auto* popup = gm().GetUILoaded<UI::UI_Popup_ImageSelect>();
    return popup && popup->gameObject().activeInHierarchy() ? popup : nullptr;
  }
  bool PickSource(UI::UI_Popup_ImageSelect::eType source) {
    if (!Tapped(Page()->btnAlbum) || !RunUntil([&] { return SourcePopup() != nullptr; }, "the source popup"))
      return false;
    UI::UI_Popup_ImageSelect* popup = SourcePopup();
    // Any source other than the preset and the album falls through to the wide button.
    platform::Button* button = source == UI::UI_Popup_ImageSelect::eType::FromPreset_BR  ? popup->btnPreset_BR
                               : source == UI::UI_Popup_ImageSelect::eType::FromAlbum_BL ? popup->btnAlbum_BL
                                                                                         : popup->btnQZ_Wide;
    return Tapped(button);
  }
  bool Tapped(platform::Button* button) {
    return button && host().Tap(&button->gameObject()) == platform::TapResult::Clicked;
  }
  UI_Page_My_ProfileImage* Presets() {
    auto* page = gm().GetUILoaded<UI_Page_My_ProfileImage>();
    return page && page->gameObject().activeInHierarchy() ? page : nullptr;
  }
  std::filesystem::path WriteFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path file = dir_ / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
  }
  bool ChooseGallery(bool alpha) {
    const std::filesystem::path file = WriteFile(alpha ? "alpha.png" : "opaque.png", PictureBytes(alpha));
    if (!PickSource(UI::UI_Popup_ImageSelect::eType::FromAlbum_BL)) return false;
    gallery_->QueuePick(file);
    // The pick is complete only when the page holds the picture itself, so a save that follows has
    // something to upload.
    return RunUntil([&] { return Page()->saveImage != nullptr; }, "the gallery picture");
  }
  // Picks by position in the whole list, with three presets to a row: index 1 is row 0, slot 1,
  // and index 4 would be row 1, slot 1. An index past the end throws from at().
  bool ChoosePreset(int index) {
    if (!PickSource(UI::UI_Popup_ImageSelect::eType::FromPreset_BR)) return false;
    if (!RunUntil([&] { return Presets() != nullptr; }, "the preset grid")) return false;
    UI::InfinityScrollView* list = Presets()->scroll;
    auto row = list->Datas().at(index / 3)->Data<UI::UI_ContentsUnit_My_ProfileImage::Row>();
    // The detail is set directly in place of a tap on a cell, which may not be on screen; only the
    // apply button is really tapped.
    Presets()->SetImageDetail(row->items.at(index % 3).img_url, nullptr);
    // No frame runs between the two checks, so the grid has to be hidden by the tap itself.
    return Tapped(Presets()->btnApply) && Presets() == nullptr;
  }
  bool Choose(Choice choice) {
    switch (choice) {
      case Choice::None:
        return true;
      case Choice::Preset:
        return ChoosePreset(1);
      case Choice::Gallery:
        return ChooseGallery(false);
      case Choice::GalleryWithAlpha:
        return ChooseGallery(true);
    }
    return false;
  }
  // The save's paths in order, repeats of one path (the upload's silent repeats) counted once.
  std::vector<std::string> Steps() {
    std::vector<std::string> steps;
    for (const std::string& path : PathsInOrder()) {
      if (path != kUpload && path != kPicture && path != kIntro) continue;
      // Only neighbours are merged: upload, upload, picture gives two steps, while a path that
      // came back after a different one would be listed again and fail the comparison.
      if (steps.empty() || steps.back() != path) steps.push_back(path);
    }
    return steps;
  }
  // False when no error popup is showing, so a test can use it both to dismiss the message and to
  // prove that there was one.
  bool CloseCommonError() {
    auto* common = gm().GetUILoaded<UI::UI_Popup_Common_A>();
    if (!common || !common->gameObject().activeInHierarchy()) return false;
    return Tap("UICanvas/PopupPanel/UI_Popup_Common_A/Box/BtnConfirm");
  }
  UserPrefs& Session() { return *world().User(); }

  std::shared_ptr<platform::LocalGallery> gallery_;
  std::filesystem::path dir_;
  std::optional<bool> reported_;
};

TEST_F(StateMyInfoEditTest, EachSaveSendsItsStepsInOrderAndARefusedStepChangesNothingMore) {
  // failing is the path the server refuses, or null when all steps succeed. steps holds the paths
  // that must be sent, with the refused one last, since nothing may follow it.
  struct Case {
    const char* name;
    Choice choice;
    const char* failing;
    std::vector<std::string> steps;
  };
  const std::vector<Case> cases = {
      {"nothing chosen", Choice::None, nullptr, {kIntro}},
      {"nothing chosen, intro refused", Choice::None, kIntro, {kIntro}},
      {"preset", Choice::Preset, nullptr, {kPicture, kIntro}},
      {"preset, picture refused", Choice::Preset, kPicture, {kPicture}},
      {"preset, intro refused", Choice::Preset, kIntro, {kPicture, kIntro}},
      {"gallery", Choice::Gallery, nullptr, {kUpload, kPicture, kIntro}},
      {"gallery, upload refused", Choice::Gallery, kUpload, {kUpload}},
      {"gallery, picture refused", Choice::Gallery, kPicture, {kUpload, kPicture}},
      {"gallery, intro refused", Choice::Gallery, kIntro, {kUpload, kPicture, kIntro}},
      {"gallery with alpha", Choice::GalleryWithAlpha, nullptr, {kUpload, kPicture, kIntro}},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reported_.reset();
    // The round number makes each text different, so a value left by an earlier case cannot
    // satisfy a later one.
    const std::string typed = "새 소개 " + std::to_string(++round);
    const std::string pictureBefore = Session().profileUrl;
    const std::string introBefore = world().UserDescription();
    UI_Page_My_InfoEdit* page = OpenEditor();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(Choose(c.choice));
    const std::string chosen = page->saveImageFullPath;
    page->inputDescription->SetText(typed, true);
    // Choosing a picture can send requests too, so the record is emptied right before the save.
    ForgetRequests();
    if (c.failing) server().SetFault(c.failing, testhost::Replying(kRefused));
    ASSERT_TRUE(Tapped(page->btnSave));
    ASSERT_TRUE(WaitForQuietWire("the save"));
    // The wire is quiet once the replies are out; a few more frames let the page act on the last
    // one before anything is checked.
    host().RunFrames(5);
    // The refusal is lifted here so that the second save at the end of the round can succeed.
    server().ClearFaults();
    EXPECT_EQ(Steps(), c.steps);
    if (c.choice == Choice::Gallery || c.choice == Choice::GalleryWithAlpha) {
      // The first upload is enough to check, as silent repeats go to the same path. An opaque
      // picture must arrive as JPEG and one with alpha as PNG, which keeps its transparency.
      const backend::RecordedRequest upload = RequestsTo(kUpload).front();
      EXPECT_EQ(upload.Field("type"), "0");
      ASSERT_FALSE(upload.files.empty());
      EXPECT_TRUE(c.choice == Choice::GalleryWithAlpha ? IsPng(upload.files[0].bytes) : IsJpeg(upload.files[0].bytes));
    }
    if (c.choice == Choice::Preset) {
      EXPECT_EQ(Field(kPicture, "profile_url"), chosen);
    }
    // True also when only the introduction is refused: the picture step was already accepted by
    // then, so the session must show the new picture although the save as a whole failed. In
    // "gallery, upload refused" it is false and the old picture stays.
    const bool pictureSaved = c.choice != Choice::None && c.failing != kUpload && c.failing != kPicture;
    if (pictureSaved) {
      const auto sent = Field(kPicture, "profile_url");
      ASSERT_TRUE(sent.has_value());
      EXPECT_EQ(Session().profileUrl, *sent);
    } else {
      EXPECT_EQ(Session().profileUrl, pictureBefore) << "the session keeps its picture";
    }
    if (!c.failing) {
      EXPECT_EQ(Field(kIntro, "intro"), typed);
      ASSERT_TRUE(WaitForState("StateMain"));
      EXPECT_EQ(reported_, true);
      EXPECT_EQ(world().UserDescription(), typed);
      // The profile is asked for again, which proves that the server stored the values and that
      // the session does not merely echo what was typed.
      const MyUserInfo_Ack reread = Call(&ServiceRequests::ReqWriterMyUserInfo);
      EXPECT_EQ(reread.intro, typed);
      EXPECT_EQ(reread.profile_url, Session().profileUrl);
      // A successful save has already returned to the main screen, from which the next case opens
      // the editor again. The checks below are for refused saves.
      continue;
    }
    EXPECT_TRUE(CloseCommonError()) << "the refusal is told";
    ASSERT_EQ(CurrentStateName(), "StateMyInfoEdit") << "the page stays open";
    ASSERT_EQ(Page(), page);
    EXPECT_EQ(page->inputDescription->Text(), typed) << "what was typed stays";
    EXPECT_EQ(world().UserDescription(), introBefore);
    // The choice must survive for a retry only while the picture is unsaved. After an accepted
    // picture step this test makes no demand on it.
    if (!pictureSaved) {
      EXPECT_EQ(page->saveImageFullPath, chosen) << "the choice stays";
    }
    // Nothing is typed or chosen again before this tap, so it shows that what the page kept is
    // enough for a full save.
    ASSERT_TRUE(Tapped(page->btnSave));
    ASSERT_TRUE(WaitForQuietWire("the second save"));
    ASSERT_TRUE(WaitForState("StateMain")) << "a second save goes through";
    EXPECT_EQ(reported_, true);
  }
}

// The introduction's reply is held back so that the first save is certainly unfinished when the
// second tap comes.
TEST_F(StateMyInfoEditTest, ASecondTapWhileTheSaveIsOutSendsNothingMore) {
  UI_Page_My_InfoEdit* page = OpenEditor();
  ASSERT_NE(page, nullptr);
  backend::Fault hold;
  hold.kind = backend::Fault::Hold;
  server().SetFault(kIntro, hold);
  ASSERT_TRUE(Tapped(page->btnSave));
  // Waiting for the held request proves that the first save has reached the server; otherwise both
  // taps might come before anything was sent.
  ASSERT_TRUE(RunUntil([&] { return server().HeldCount(kIntro) == 1; }, "the held save"));
  // The button still accepts the tap, so it is the page that has to ignore it.
  ASSERT_TRUE(Tapped(page->btnSave));
  host().RunFrames(10);
  server().ReleaseHeld(kIntro);
  server().ClearFaults();
  ASSERT_TRUE(WaitForState("StateMain"));
  // Counted after the release and the return to the main screen, so a late second request would be
  // seen as well.
  EXPECT_EQ(RequestsTo(kIntro).size(), 1u);
}

TEST_F(StateMyInfoEditTest, TheCloseReportsAChangeOnlyWhenSomethingWasChosen) {
  // pick is both the action and the expected report. A close that never reported leaves reported_
  // empty, which equals neither true nor false, so that fails too.
  for (const bool pick : {false, true}) {
    SCOPED_TRACE(pick ? "preset picked" : "nothing picked");
    reported_.reset();
    UI_Page_My_InfoEdit* page = OpenEditor();
    ASSERT_NE(page, nullptr);
    if (pick) {
      ASSERT_TRUE(ChoosePreset(0));
    }
    ForgetRequests();
    ASSERT_TRUE(Tap("UICanvas/PagePanel/UI_Page_My_InfoEdit/TopBar/BtnClose"));
    ASSERT_TRUE(WaitForState("StateMain"));
    EXPECT_EQ(reported_, pick);
    for (const std::string& path : PathsInOrder())
      EXPECT_TRUE(path != kUpload && path != kPicture && path != kIntro) << path << ": nothing is saved";
  }
}

TEST_F(StateMyInfoEditTest, TheIntroductionCountsUtf16UnitsAndNeverSplitsAnEmoji) {
  // kept is what the field holds after typing, and counter is the text shown beside it.
  struct Case {
    const char* name;
    std::string typed;
    std::string kept;
    const char* counter;
  };
  const std::string fortyNine(49, 'a');
  const std::string fortyEight(48, 'a');
  // Each of these characters is one UTF-16 unit but three UTF-8 bytes, so a limit counted in bytes
  // would cut this text of 150 bytes.
  const std::string korean50 = [] {
    std::string s;
    for (int i = 0; i < 50; ++i) s += "가";
    return s;
  }();
  // An emoji here takes two units: 48 + 2 = 50 just fits, while 49 + 2 = 51 does not, and then the
  // whole emoji is left out and the counter stops at 49.
  const std::vector<Case> cases = {
      {"exactly 50 Korean characters", korean50, korean50, "50/50"},
      {"60 letters are cut to 50", std::string(60, 'b'), std::string(50, 'b'), "50/50"},
      {"an emoji that fits takes two units", fortyEight + "😀", fortyEight + "😀", "50/50"},
      {"an emoji at the edge stays out", fortyNine + "😀", fortyNine, "49/50"},
  };
  UI_Page_My_InfoEdit* page = OpenEditor();
  ASSERT_NE(page, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The field is emptied so that each case starts with all 50 units free.
    page->inputDescription->SetText("", true);
    ASSERT_TRUE(Type("UICanvas/PagePanel/UI_Page_My_InfoEdit/InputBox/InputDescription", c.typed));
    EXPECT_EQ(page->inputDescription->Text(), c.kept);
    EXPECT_EQ(page->textDescCount->text, c.counter);
  }
}

TEST_F(StateMyInfoEditTest, AStoredIntroductionIsShownWithoutCarriageReturns) {
  world().SetUserDescription("첫 줄\r\n둘째 줄\r");
  UI_Page_My_InfoEdit* page = OpenEditor();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->inputDescription->Text(), "첫 줄\n둘째 줄");
  EXPECT_EQ(page->textDescCount->text, "8/50");
}

TEST_F(StateMyInfoEditTest, AGalleryFileOverTheLimitIsRefusedAndTheEarlierChoiceStays) {
  UI_Page_My_InfoEdit* page = OpenEditor();
  ASSERT_NE(page, nullptr);
  // A preset is chosen first so that the refused file has an earlier choice it could wrongly
  // replace.
  ASSERT_TRUE(ChoosePreset(0));
  const std::string preset = page->saveImageFullPath;
  std::string big = PictureBytes(false);
  // 3 * 1024 * 1024 = 3145728, so this is one byte over 3 MiB. The zeros are added behind a real
  // PNG, so the file still starts as a proper picture.
  big.resize(3'145'729, '\0');
  const std::filesystem::path file = WriteFile("big.png", big);
  ASSERT_TRUE(PickSource(UI::UI_Popup_ImageSelect::eType::FromAlbum_BL));
  gallery_->QueuePick(file);
  host().RunFrames(10);
  EXPECT_NE(FindText(TxtMgr::Get("Alert_Image_Select_Fail_Desc")), nullptr);
  EXPECT_EQ(page->saveImageFullPath, preset);
  // A preset is kept as a path only, so a picture held here would mean that the large file had
  // been taken after all.
  EXPECT_EQ(page->saveImage, nullptr);
}

TEST_F(StateMyInfoEditTest, FourPresetsMakeTwoRowsTheSecondWithOneShownSlot) {
  UI_Page_My_InfoEdit* page = OpenEditor();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(PickSource(UI::UI_Popup_ImageSelect::eType::FromPreset_BR));
  ASSERT_TRUE(RunUntil([&] { return Presets() != nullptr; }, "the preset grid"));
  EXPECT_EQ(Field(kPresets, "ilust_type"), "0");
  EXPECT_EQ(Field(kPresets, "ilust_subtype"), "0");
  UI::InfinityScrollView* list = Presets()->scroll;
  // Four presets at three to a row give one full row and a second row with a single picture.
  ASSERT_EQ(list->Datas().size(), 2u);
  host().RunFrames(3);
  // The live rows in list order, each with how many of its slots show.
  std::vector<std::pair<int, int>> shown;
  platform::GameObject* content = list->gameObject().Find("Viewport/Content");
  // The content object is looked for in both places, so the test does not depend on whether the
  // list has a viewport.
  if (!content) content = list->gameObject().Find("Content");
  ASSERT_NE(content, nullptr);
  for (size_t i = 0; i < content->childCount(); ++i) {
    auto* row = content->child(i)->GetComponent<UI::UI_ContentsUnit_My_ProfileImage>();
    // Inactive rows are skipped, since only those in use say anything about the list.
    if (!row || !row->gameObject().activeSelf()) continue;
    int count = 0;
    for (auto* cell : row->cells) count += cell->gameObject().activeSelf() ? 1 : 0;
    shown.emplace_back(row->index, count);
  }
  // The order of the child objects need not follow the list, so the rows are sorted by index
  // before they are compared.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{0, 3}, {1, 1}}));
  // An empty list still counts as one row; 3 fills one row exactly, and 4 starts a second.
  EXPECT_EQ(UI_Page_My_ProfileImage::RowCount(0), 1);
  EXPECT_EQ(UI_Page_My_ProfileImage::RowCount(3), 1);
  EXPECT_EQ(UI_Page_My_ProfileImage::RowCount(4), 2);
}

TEST_F(StateMyInfoEditTest, TheMakersLinkOpensOnlyAWebAddress) {
  struct Case {
    const char* link;
    bool opened;
  };
  FirebaseAgent::SetAnalyticsCollectionEnabled();
  // The cast is to a reference, so it throws at once if the agent uses some other kind of
  // analytics.
  auto& analytics = dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics());
  UI_Page_My_InfoEdit* page = OpenEditor();
  ASSERT_NE(page, nullptr);
  // Both http and https open, while other schemes and an empty link open nothing.
  for (const Case& c : {Case{"https://example.com/maker", true}, Case{"http://example.com/maker", true},
                        Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false}, Case{"", false}}) {
    SCOPED_TRACE(c.link);
    TxtMgr::Clear();
    // The link comes from the text table, so each round replaces the table with one that holds
    // just this link.
    ASSERT_TRUE(TxtMgr::AddFromBytes("t", TableWriter::TextTable({{"tavik_dynamic_link", c.link}})));
    host().device().openedUrls.clear();
    analytics.events.clear();
    ASSERT_TRUE(PickSource(UI::UI_Popup_ImageSelect::eType::FromQZ_Wide));
    host().RunFrames(2);
    EXPECT_EQ(host().device().openedUrls, c.opened ? std::vector<std::string>{c.link} : std::vector<std::string>{});
    int logged = 0;
    for (const auto& e : analytics.events) logged += e.name == "goto_tavik_link" ? 1 : 0;
    // The tap is logged once in every round, whether or not the link was opened.
    EXPECT_EQ(logged, 1);
    // Following the link is not a choice of picture, so the page must have nothing new to save.
    EXPECT_TRUE(page->saveImageFullPath.empty());
  }
}

}  // namespace
