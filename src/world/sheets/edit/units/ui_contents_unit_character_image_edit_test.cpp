/*
 * Binds the picture units to hand-made records and checks what they show against what they write
 * back. A record holds its picture as two pairs: "mediaType" first, then "s3" for a stored path or
 * "local" for a file picked on the device. The tests go from binding alone, through Apply and the
 * source choice popup, to video playback on the editor page. The popup tests need frames to run
 * between a tap and its result, because the popup and the picked picture appear later than the
 * call that asks for them.
 */
#include "world/sheets/edit/units/ui_contents_unit_character_image_edit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/controls/zr_video_player.h"
#include "app/popups/ui_popup_image_select.h"
#include "content/texts/txt_mgr.h"
#include "kit/world/world_image_address.h"
#include "platform/device/analytics.h"
#include "platform/device/device.h"
#include "platform/device/gallery.h"
#include "platform/image/image_encoder.h"
#include "platform/image/texture.h"
#include "platform/media/video_player.h"
#include "platform/scene/game_object.h"
#include "platform/scene/widgets.h"
#include "platform/tables/table_writer.h"
#include "services/agents/firebase_agent.h"
#include "services/utilities/utilities.h"
#include "testing/feature_fixture.h"
#include "world/sheets/edit/sheet/ui_page_world_category_edit_v2.h"
#include "world/sheets/edit/units/edit_unit_test_support.h"
#include "world/sheets/edit/units/ui_contents_unit_character_image_com_edit.h"

namespace {

using sheets_test::Pairs;
using sheets_test::PairsOf;
using sheets_test::Record;
using UI::UI_ContentsUnit_Character_Image_Edit;
using UI::UI_ContentsUnit_Character_ImageCom_Edit;

using ImageEditTest = sheets_test::UnitFixture<UI_ContentsUnit_Character_Image_Edit, testhost::FeatureFixture>;
using ImageComEditTest = sheets_test::UnitFixture<UI_ContentsUnit_Character_ImageCom_Edit, testhost::FeatureFixture>;

// Encodes a 4 by 2 picture, 4 bytes per pixel, so 32 bytes of value 200. If encoding fails the
// result is an empty string, and the tests that wait for a texture then fail on that check rather
// than here.
std::string PngBytes() {
  platform::Texture t;
  t.width = 4;
  t.height = 2;
  t.format = platform::Texture::Format::RGBA32;
  t.pixels.assign(static_cast<size_t>(t.width * t.height * 4), 200);
  return platform::EncodeToPNG(t).value_or(std::string());
}

// The kind is valid in most rows, so it is the second pair that decides: it is empty, missing, a
// device path this unit did not pick, or a path outside the stored form. The last-but-one row has
// a good path and fails on its kind instead.
TEST_F(ImageEditTest, ContentsThatNameNoPictureOfThisVisitShowTheDefaultAndReadNothing) {
  struct Case {
    const char* what;
    Pairs stored;
  };
  const Case cases[] = {
      {"no contents", {}},
      {"an empty stored path", {{"mediaType", "1"}, {"s3", ""}}},
      {"a device path from the server", {{"mediaType", "1"}, {"local", "/sdcard/DCIM/secret.png"}}},
      {"a stored path climbing out", {{"mediaType", "1"}, {"s3", "../../etc/passwd"}}},
      {"a stored path with a scheme", {{"mediaType", "1"}, {"s3", "file:///data/secret.png"}}},
      {"a kind that is not a number", {{"mediaType", "사진"}, {"s3", "world/101/a.png"}}},
      {"one pair only", {{"mediaType", "1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto r = Record(1, c.stored, 0, "Component_Title_Image");
    // The same unit is bound again for each row, so the default must also hold when the unit has
    // been used before. Category 3 gives "world_setup_3".
    unit_->Set(r, 3, "");
    host().RunFrames(2);
    EXPECT_EQ(unit_->ShownDefault(), "world_setup_3");
    EXPECT_EQ(unit_->Texture(), nullptr);
    EXPECT_EQ(PairsOf(*r), c.stored) << "binding writes nothing";
    EXPECT_FALSE(unit_->HasDifference());
  }
  EXPECT_FALSE(unit_->btnPlay->gameObject().activeSelf());
}

// Apply receives the bytes along with the path, so the path need not exist on disk. The width of 4
// checked below comes from PngBytes, which shows that the bytes were decoded.
TEST_F(ImageEditTest, APickedPictureShowsAtOnceAndIsRecordedAsALocalPair) {
  auto r = Record(1, {}, 0, "Component_Title_Image");
  unit_->Set(r, 2, "");
  EXPECT_EQ(unit_->ShownDefault(), "world_setup_2");
  EXPECT_FALSE(unit_->IsDataExisted());

  unit_->Apply(platform::MediaKind::Image, "/data/picked/용사.png", PngBytes());
  EXPECT_EQ(PairsOf(*r), (Pairs{{"mediaType", "1"}, {"local", "/data/picked/용사.png"}}));
  EXPECT_TRUE(unit_->HasDifference());
  EXPECT_TRUE(unit_->IsDataExisted());
  ASSERT_NE(unit_->Texture(), nullptr);
  EXPECT_EQ(unit_->Texture()->width, 4);
  EXPECT_EQ(unit_->ShownDefault(), "");
  EXPECT_EQ(unit_->ImagePath(), "/data/picked/용사.png");
  EXPECT_EQ(unit_->MediaType(), 1);

  // Bound again (a save whose upload failed keeps the local pair for a retry), the picked picture stays.
  unit_->Set(r, 2, "");
  ASSERT_NE(unit_->Texture(), nullptr);
  EXPECT_EQ(unit_->ShownDefault(), "");

  // Another record naming the same device path is not read.
  auto other = Record(1, {{"mediaType", "1"}, {"local", "/data/picked/용사.png"}});
  // The path is the same but the record is not the one Apply wrote to, so the picture belongs to
  // the record that was picked for and cannot be claimed by naming its path.
  unit_->Set(other, 2, "");
  EXPECT_EQ(unit_->Texture(), nullptr);
  EXPECT_EQ(unit_->ShownDefault(), "world_setup_2");
}

// The pairs are written whether or not the bytes decode; only the texture depends on decoding. The
// image widget must stay empty as well, both after the failed pick and after Unset.
TEST_F(ImageEditTest, APickThatDoesNotDecodeKeepsItsPairsAndShowsNoPicture) {
  auto r = Record(1, {});
  unit_->Set(r, 3, "");
  unit_->Apply(platform::MediaKind::Image, "/data/picked/broken.jpg", std::string("not a picture"));
  EXPECT_EQ(PairsOf(*r), (Pairs{{"mediaType", "1"}, {"local", "/data/picked/broken.jpg"}}));
  EXPECT_EQ(unit_->Texture(), nullptr);
  EXPECT_EQ(unit_->imgMedia->texture, nullptr);
  unit_->Unset();
  EXPECT_EQ(unit_->imgMedia->texture, nullptr);
}

// Only category 2 has a picture of its own here, with the suffix "_1"; categories 3 and 0 use the
// plain "world_setup_" name with their number.
TEST_F(ImageComEditTest, TheFurtherPictureHasItsOwnDefaultOnCharacterSheetsAndItsOwnSubLine) {
  struct Case {
    int category;
    const char* picture;
  };
  for (const Case& c : {Case{2, "world_setup_2_1"}, Case{3, "world_setup_3"}, Case{0, "world_setup_0"}}) {
    SCOPED_TRACE(c.category);
    unit_->Set(Record(13, {}), c.category, "도시");
    EXPECT_EQ(unit_->ShownDefault(), c.picture);
  }
  // Initialised again after the bindings, so the sub line read next is the one that initialisation
  // sets.
  unit_->InitAfterCreation(&gm());
  EXPECT_EQ(unit_->txtSub->text, TxtMgr::Get("Component_Media_Text_06"));
}

}  // namespace

namespace {

// Opening and logging are separate results: each of the three links logs one event, but only the
// https link reaches the device. The record must come out with the pairs it went in with.
TEST_F(ImageEditTest, TheLinkOptionOpensOnlyAWebAddressAndLogsWithoutTouchingTheComponent) {
  FirebaseAgent::SetAnalyticsCollectionEnabled();
  // The cast to a reference throws if the agent holds another kind of analytics, so the test
  // cannot go on without a readable event list.
  auto& analytics = dynamic_cast<platform::LocalAnalytics&>(FirebaseAgent::Instance().analytics());
  struct Case {
    const char* link;
    bool opened;
  };
  const Case cases[] = {{"https://maker.example/character?from=lumen", true},
                        {"javascript:alert(1)", false},
                        {"intent://maker#Intent;end", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    TxtMgr::Clear();
    // The text table is replaced by one holding just the link, which is how each row feeds its
    // address to the popup.
    ASSERT_TRUE(TxtMgr::AddFromBytes("t", TableWriter::TextTable({{"cm_dynamic_link", c.link}})));
    host().device().openedUrls.clear();
    analytics.events.clear();
    auto r = Record(1, {{"mediaType", "1"}, {"s3", ""}});
    unit_->Set(r, 2, "");
    ASSERT_TRUE(Tap(At("BtnOpen")));
    UI::UI_Popup_ImageSelect* popup = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
          popup = gm().GetUILoaded<UI::UI_Popup_ImageSelect>();
          // A popup loaded in an earlier pass may still be found, so being loaded is not enough;
          // it must also be active before its button is tapped.
          return popup != nullptr && popup->gameObject().activeInHierarchy();
        },
        "the source choice opens"));
    ASSERT_EQ(host().Tap(&popup->btnQZ_BL->gameObject()), platform::TapResult::Clicked);
    host().RunFrames(2);
    EXPECT_EQ(host().device().openedUrls.size(), c.opened ? 1u : 0u);
    size_t logged = 0;
    for (const auto& e : analytics.events) {
      // Other events may be logged by the same taps, so only the link event is counted.
      if (e.name != "goto_tavik_link") continue;
      ++logged;
      ASSERT_EQ(e.parameters.size(), 2u);
      EXPECT_EQ(e.parameters[0].name, "user");
      EXPECT_EQ(e.parameters[1].name, "fm_from");
    }
    EXPECT_EQ(logged, 1u);
    EXPECT_EQ(PairsOf(*r), (Pairs{{"mediaType", "1"}, {"s3", ""}}));
  }
}

}  // namespace

namespace {

// Puts a scripted gallery in place of the device's and gives each test its own folder for files to
// pick.
class ImageEditAlbumTest : public ImageEditTest {
 protected:
  void SetUp() override {
    ImageEditTest::SetUp();
    gallery_->permission = platform::GalleryPermission::Granted;
    Utilities::SetGallery(gallery_);
    // The process id and test name keep the folders of test processes running side by side apart.
    dir_ = std::filesystem::temp_directory_path() / ("lumendeck-image-edit-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // The gallery is taken out before the base fixture is torn down, the reverse of the order in
    // SetUp.
    Utilities::SetGallery(nullptr);
    std::filesystem::remove_all(dir_);
    ImageEditTest::TearDown();
  }
  // Taps the unit's picture, then the album in the source choice that opens.
  bool ChooseAlbum() {
    // Failure is returned rather than asserted, since the fatal gtest assertions need a function
    // returning void. Callers wrap the call in ASSERT_TRUE.
    if (!Tap(At("BtnOpen"))) return false;
    UI::UI_Popup_ImageSelect* popup = nullptr;
    if (!RunUntil(
            [&] {
              popup = gm().GetUILoaded<UI::UI_Popup_ImageSelect>();
              return popup != nullptr && popup->gameObject().activeInHierarchy();
            },
            "the source choice opens"))
      return false;
    return host().Tap(&popup->btnAlbum_BR->gameObject()) == platform::TapResult::Clicked;
  }
  std::shared_ptr<platform::LocalGallery> gallery_ = std::make_shared<platform::LocalGallery>();
  std::filesystem::path dir_;
};

TEST_F(ImageEditAlbumTest, AnAlbumPickIsShownAndRecordedAndACancelChangesNothing) {
  auto r = Record(1, {}, 0, "Component_Title_Image");
  unit_->Set(r, 3, "");
  const std::filesystem::path file = dir_ / "기사.png";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the gallery offers it.
  std::ofstream(file, std::ios::binary) << PngBytes();

  ASSERT_TRUE(ChooseAlbum());
  // The answer is queued after the album tap and takes effect in the frames run next.
  gallery_->QueueCancel();
  host().RunFrames(3);
  EXPECT_TRUE(r->contentList.empty()) << "a cancelled pick writes nothing";
  EXPECT_EQ(unit_->ShownDefault(), "world_setup_3");

  ASSERT_TRUE(ChooseAlbum());
  gallery_->QueuePick(file);
  ASSERT_TRUE(RunUntil([&] { return unit_->Texture() != nullptr; }, "the picked picture shows"));
  EXPECT_EQ(PairsOf(*r), (Pairs{{"mediaType", "1"}, {"local", file.string()}}));
  EXPECT_TRUE(unit_->HasDifference());
}

}  // namespace

namespace {

// Playback follows the unit's position each time frames run, with no new binding in between: it
// stops when the unit leaves the page's view and resumes when it returns.
TEST_F(ImageEditTest, AStoredVideoPlaysOnlyWhileTheUnitOverlapsItsEditorPage) {
  auto* page = gm().GetUI<UI::UI_Page_WorldCategory_Edit_V2>();
  ASSERT_NE(page, nullptr);
  const std::optional<std::string> address = WorldImageAddress::Of("world/101/고래.mp4");
  ASSERT_TRUE(address);
  // The catalog is keyed by the resolved address, not the stored path, and is shared by the
  // process, hence the Clear at the end.
  platform::VideoCatalog::Instance().SetLength(*address, 100);
  auto r = Record(1, {{"mediaType", "2"}, {"s3", "world/101/고래.mp4"}});
  unit_->Set(r, 2, "");
  EXPECT_EQ(unit_->UiEdit(), page);
  EXPECT_EQ(unit_->MediaType(), 2);
  host().RunFrames(3);
  ASSERT_NE(unit_->videoPlayer->VPlayer(), nullptr);
  EXPECT_EQ(unit_->videoPlayer->VPlayer()->url, *address);
  EXPECT_TRUE(unit_->videoPlayer->IsPlaying());

  const platform::Vector2 home = unit_->transform().anchoredPosition;
  // Far enough down that no part of the unit can still overlap the page.
  unit_->transform().anchoredPosition = {home.x, home.y - 100000};
  host().RunFrames(2);
  EXPECT_FALSE(unit_->videoPlayer->IsPlaying()) << "scrolled out of the sheet's view";
  unit_->transform().anchoredPosition = home;
  host().RunFrames(2);
  EXPECT_TRUE(unit_->videoPlayer->IsPlaying()) << "scrolled back";

  // A picked picture replaces the video, which is stopped and unloaded first.
  unit_->Apply(platform::MediaKind::Image, "/data/picked/고래.png", PngBytes());
  EXPECT_EQ(unit_->videoPlayer->VPlayer(), nullptr);
  EXPECT_NE(unit_->Texture(), nullptr);
  EXPECT_EQ(PairsOf(*r), (Pairs{{"mediaType", "1"}, {"local", "/data/picked/고래.png"}}));
  platform::VideoCatalog::Instance().Clear();
}

}  // namespace
