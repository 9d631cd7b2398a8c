#include "aiimage/ui_page_ai_image_result.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "aiimage/ui_contents_unit_ai_image.h"
#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_ab.h"
#include "content/texts/txt_mgr.h"
#include "platform/device/gallery.h"
#include "platform/runtime/runtime.h"
#include "services/utilities/utilities.h"
#include "testing/feature_fixture.h"

namespace {

using UI::UI_Page_AIimage_Result;

constexpr const char* kPicture = "http://ardeo.test/images/7/0.png";
constexpr const char* kSlow = "http://ardeo.test/images/7/1.png";

class AIimageResultPageTest : public testhost::FeatureFixture {
 protected:
  void SetUp() override {
    Boot(Who::SampleUser, WithPreference("Tutorial", 1));
    gallery = std::make_shared<platform::LocalGallery>();
    gallery->albumsFolder = platform::Runtime::Instance().persistentDataPath() / "test-gallery";
    Utilities::SetGallery(gallery);
    gm().LoadToastMessage();
    // Among the pages, under the popups.
    std::unique_ptr<platform::GameObject> tree = UI_Page_AIimage_Result::BuildTemplate();
    page = host().Find("UICanvas/PagePanel")->Adopt(std::move(tree))->GetComponent<UI_Page_AIimage_Result>();
    page->InitAfterCreation(&gm());
    host().RunFrames(1);
    host().content().Answer(kPicture, 200, testhost::PngBytes(24, 32));
    host().content().Hold(kSlow);
    page->SetData(7, {kPicture, kSlow});
    ASSERT_TRUE(RunUntil([this] { return page->units[0]->Texture() != nullptr; }, "the first picture"));
    ForgetRequests();
  }
  void TearDown() override { Utilities::SetGallery(nullptr); }

  UI::UI_Popup_Common_AB* Popup() {
    auto* p = gm().GetUILoaded<UI::UI_Popup_Common_AB>();
    return p && p->gameObject().activeInHierarchy() ? p : nullptr;
  }
  std::string PopupText() { return Popup() ? Popup()->TxtContents()->text : ""; }
  std::vector<std::string> SaveAndCollectToasts() {
    page->OnClickSave();
    if (!RunUntil([this] { return !page->IsSaving(); }, "the save's end")) return {};
    return testhost::ToastsShown(host(), 120);
  }
  std::vector<std::filesystem::path> Files() {
    std::vector<std::filesystem::path> out;
    const auto album = gallery->AlbumFolder(UI_Page_AIimage_Result::kAlbum);
    if (std::filesystem::exists(album))
      for (const auto& e : std::filesystem::directory_iterator(album)) out.push_back(e.path());
    return out;
  }

  std::shared_ptr<platform::LocalGallery> gallery;
  UI_Page_AIimage_Result* page = nullptr;
};

TEST_F(AIimageResultPageTest, SaveOrPhotoCardWithNothingPickedAsksToPickAndSendsNothing) {
  page->OnClickSave();
  EXPECT_EQ(PopupText(), TxtMgr::Get("Popup_Select_Image_4"));
  Popup()->Hide();
  page->OnClickPhotoCard();
  EXPECT_EQ(PopupText(), TxtMgr::Get("Popup_Select_Image_4"));
  host().RunFrames(10);
  EXPECT_TRUE(RequestsTo("/api/ardeo/promptlist").empty());
  EXPECT_EQ(gallery->writePermissionRequests, 0);
}

TEST_F(AIimageResultPageTest, PickingMarksOnlyTheTappedCell) {
  ASSERT_EQ(host().Tap(&page->units[1]->btnMain->gameObject()), platform::TapResult::Clicked);
  EXPECT_EQ(page->SelectedUnit(), page->units[1]);
  for (size_t i = 0; i < page->units.size(); ++i) EXPECT_EQ(page->units[i]->objSelected->activeSelf(), i == 1) << i;
  page->OnClickImage(*page->units[0]);
  EXPECT_TRUE(page->units[0]->objSelected->activeSelf());
  EXPECT_FALSE(page->units[1]->objSelected->activeSelf());
}

TEST_F(AIimageResultPageTest, ASaveWritesAPngNamedEightDotThreeIntoTheAlbumAndThenSaysSo) {
  page->OnClickImage(*page->units[0]);
  const std::vector<std::string> toasts = SaveAndCollectToasts();
  EXPECT_EQ(toasts, std::vector<std::string>{TxtMgr::Get("Complete_Download_Image")});
  EXPECT_EQ(RequestsTo("/api/ardeo/promptlist").size(), 1u);
  EXPECT_EQ(Field("/api/ardeo/promptlist", "task_id"), "7");
  EXPECT_FALSE(gm().IsLoadingBlockingTouch());
  ASSERT_EQ(gallery->saved.size(), 1u);
  EXPECT_EQ(gallery->saved[0].album, "Fablemoor");
  EXPECT_TRUE(std::regex_match(gallery->saved[0].file, std::regex("[A-Za-z0-9]{8}\\.[A-Za-z0-9]{3}\\.png")))
      << gallery->saved[0].file;
  EXPECT_EQ(gallery->saved[0].width, 24);
  const auto files = Files();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].filename().string(), gallery->saved[0].file);
}

TEST_F(AIimageResultPageTest, PermissionCasesDecideBetweenTheSaveAndThePermissionPopup) {
  struct Case {
    const char* name;
    platform::GalleryPermission before, answer;
    bool canOpenSettings;
    bool saved;
  };
  using P = platform::GalleryPermission;
  const Case cases[] = {
      {"granted already", P::Granted, P::Granted, true, true},
      {"asked and allowed", P::ShouldAsk, P::Granted, true, true},
      {"asked and refused, settings open", P::ShouldAsk, P::Denied, true, false},
      {"refused before, settings cannot open", P::Denied, P::Denied, false, false},
  };
  page->OnClickImage(*page->units[0]);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gallery->saved.clear();
    gallery->writePermission = c.before;
    gallery->writeAnswerWhenAsked = c.answer;
    gallery->canOpenSettings = c.canOpenSettings;
    const int opened = gallery->settingsOpened;
    const std::vector<std::string> toasts = SaveAndCollectToasts();
    EXPECT_EQ(gallery->saved.size(), c.saved ? 1u : 0u);
    if (c.saved) {
      EXPECT_EQ(toasts, std::vector<std::string>{TxtMgr::Get("Complete_Download_Image")});
      continue;
    }
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(PopupText(), TxtMgr::Get("Desc_Gallery_Permission_Denied"));
    ASSERT_TRUE(Popup());
    host().RunFrames(30);
    ASSERT_EQ(host().Tap(&Popup()->btnYes->gameObject()), platform::TapResult::Clicked);
    if (c.canOpenSettings) {
      EXPECT_EQ(gallery->settingsOpened, opened + 1);
    } else {
      EXPECT_EQ(testhost::ToastsShown(host(), 120),
                std::vector<std::string>{TxtMgr::Get("Toast_Error_Device_Settings")});
    }
  }
  EXPECT_TRUE(RequestsTo("/api/ardeo/promptlist").size() == 2u) << "only the saves with permission asked";
}

TEST_F(AIimageResultPageTest, AFailedWriteOrAPictureNotDownloadedIsNeverReportedAsSaved) {
  gallery->writePermission = platform::GalleryPermission::Granted;
  // A file where the album folder would go: the write fails.
  std::filesystem::create_directories(gallery->albumsFolder);
  std::ofstream(gallery->AlbumFolder(UI_Page_AIimage_Result::kAlbum)) << "not a folder";
  page->OnClickImage(*page->units[0]);
  EXPECT_EQ(SaveAndCollectToasts(), std::vector<std::string>{TxtMgr::Get("Toast_Save_Fail")});
  EXPECT_TRUE(gallery->saved.empty());
  EXPECT_FALSE(gm().IsLoadingBlockingTouch());

  // The second picture is still on its way.
  page->OnClickImage(*page->units[1]);
  EXPECT_EQ(SaveAndCollectToasts(), std::vector<std::string>{TxtMgr::Get("Toast_Invalid_Image")});
  page->OnClickPhotoCard();
  EXPECT_EQ(testhost::ToastsShown(host(), 120), std::vector<std::string>{TxtMgr::Get("Toast_Invalid_Image")});
}

TEST_F(AIimageResultPageTest, APageThatGoesMidSaveTakesItsCoverAlong) {
  gallery->writePermission = platform::GalleryPermission::Granted;
  // The save's request is held until the page is gone, so its answer cannot come first.
  backend::Fault held;
  held.kind = backend::Fault::Hold;
  server().SetFault("/api/ardeo/promptlist", held);
  page->OnClickImage(*page->units[0]);
  page->OnClickSave();
  ASSERT_TRUE(RunUntil([this] { return server().HeldCount("/api/ardeo/promptlist") == 1; }, "the save's request"));
  ASSERT_TRUE(page->IsSaving());
  platform::GameObject::Destroy(&page->gameObject());
  host().RunFrames(1);
  EXPECT_FALSE(gm().IsLoadingBlockingTouch());
  server().ReleaseHeld("/api/ardeo/promptlist");
  WaitForQuietWire("the save's answer");
  host().RunFrames(5);
  EXPECT_TRUE(gallery->saved.empty());
}

TEST_F(AIimageResultPageTest, AddressesBeyondTheCellsAreDroppedAndTheButtonsFollowThePromptType) {
  std::vector<std::string> many;
  for (int i = 0; i < UI_Page_AIimage_Result::kCellCount + 2; ++i)
    many.push_back("http://ardeo.test/images/9/" + std::to_string(i) + ".png");
  for (const std::string& u : many) host().content().Answer(u, 200, testhost::PngBytes(8, 8));
  page->SetData(9, many);
  EXPECT_EQ(page->TaskId(), 9);
  for (int i = 0; i < UI_Page_AIimage_Result::kCellCount; ++i) EXPECT_EQ(page->units[i]->URL(), many[i]);

  page->SetPromptType(true);
  EXPECT_EQ(page->txtChangeSettings->text, TxtMgr::Get("AIimage_Change_Prompt"));
  EXPECT_EQ(page->txtTryAgain->text, TxtMgr::Get("AIimage_Try_Again_Prompt"));
  EXPECT_EQ(page->txtTryAgainCost->text, std::to_string(gm().GetAIimageCost(true, true)));
  page->SetPromptType(false);
  EXPECT_EQ(page->txtChangeSettings->text, TxtMgr::Get("AIimage_Change_Settings"));
  EXPECT_EQ(page->txtTryAgainCost->text, std::to_string(gm().GetAIimageCost(false, true)));
  EXPECT_EQ(page->txtSaveBtn->text, TxtMgr::Get("Btn_Save_Image"));
}

}  // namespace
