// A picture picked for an image widget from the device's gallery stand-in: shown at once as not uploaded, a picture
// too large told in a popup, and no answer reaching a widget that is gone.
#include "world/home/widgets/ui_widget_image.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_a.h"
#include "content/texts/txt_mgr.h"
#include "net/messages/widget_page_save_data.h"
#include "platform/device/gallery.h"
#include "platform/image/image_encoder.h"
#include "platform/scene/widgets.h"
#include "services/utilities/utilities.h"
#include "services/world/globals.h"
#include "testing/scoped_image_url.h"
#include "testing/test_host.h"

namespace {

namespace fs = std::filesystem;

// Makes a one-colour picture and returns its PNG bytes. RGB24 takes three bytes a pixel, so 8 x 8
// needs 192 bytes; the cast on width makes the whole product a size_t instead of an int.
std::string Png(int width, int height) {
  platform::Texture t;
  t.width = width;
  t.height = height;
  t.format = platform::Texture::Format::RGB24;
  t.pixels.assign(static_cast<size_t>(width) * height * 3, 120);
  return *platform::EncodeToPNG(t);
}

class ImageWidgetGalleryTest : public ::testing::Test {
 protected:
  // Permission is granted up front, so the tests deal with the pick alone. The process id and the
  // test's name in the directory keep tests that run side by side from sharing files.
  ImageWidgetGalleryTest() {
    gallery_->permission = platform::GalleryPermission::Granted;
    Utilities::SetGallery(gallery_);
    dir_ = fs::temp_directory_path() / ("lumendeck-image-widget-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  ~ImageWidgetGalleryTest() override {
    // The widgets live outside the host's tree, so they go first: a widget gives its picture back to the world's
    // storage as it is destroyed.
    for (auto& [go, alive] : made_)
      if (!alive.expired()) platform::GameObject::Destroy(go);
    // The destroyed widgets get a frame while the gallery, the files and the host still exist;
    // host_ itself goes only after this body has run.
    host_.RunFrames(1);
    Utilities::SetGallery(nullptr);
    fs::remove_all(dir_);
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return (dir_ / name).string();
  }
  UI::UI_Widget_Image* Make(bool preview) {
    platform::GameObject* go = host_.runtime().scene().root().Adopt(UI::UI_Widget_Image::BuildTemplate());
    // The token expires with the object. A test may destroy its widget itself, and the destructor
    // then skips that entry instead of destroying a dangling pointer.
    made_.emplace_back(go, go->AliveToken());
    auto* widget = go->GetComponent<UI::UI_Widget_Image>();
    widget->Initialize(&host_.host(), nullptr);
    if (preview) widget->SetPreviewMode();
    return widget;
  }
  // Answers a LoadImage made before, so call that first. The path is queued as the user's choice
  // and two frames carry the answer to the widget.
  void Pick(const std::string& path) {
    gallery_->QueuePick(path);
    host_.RunFrames(2);
  }
  // False both when the popup was never loaded and when it is loaded but hidden.
  bool PopupShown() {
    auto* popup = host_.host().GetUILoaded<UI::UI_Popup_Common_A>();
    return popup && popup->gameObject().activeSelf();
  }

  // Declared first and so destroyed last, after the members below it.
  testhost::TestHost host_;
  std::vector<std::pair<platform::GameObject*, std::weak_ptr<const int>>> made_;
  std::shared_ptr<platform::LocalGallery> gallery_ = std::make_shared<platform::LocalGallery>();
  fs::path dir_;
};

TEST_F(ImageWidgetGalleryTest, APickedPictureShowsAsNotUploadedYet) {
  struct Case {
    const char* why;
    bool preview;
    bool markerShown;
    std::string markerText;
  };
  const Case cases[] = {
      {"on the home", false, false, TxtMgr::Get("ImageWidget_placeholder_2")},
      {"in the editor", true, true, TxtMgr::Get("ImageWidget_placeholder")},
  };
  // Twice as wide as kGalleryMaxSize: the picked picture is expected to come back 1024 wide, not
  // 2048.
  const std::string path = Write("wide.png", Png(2048, 1024));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    UI::UI_Widget_Image* widget = Make(c.preview);
    // An address from an earlier picture, so that the empty ImageUrl below proves the pick cleared
    // it.
    widget->SetImageUrl("world/101/old.png");
    int completed = 0;
    std::shared_ptr<platform::Texture> heard;
    widget->LoadImage([&](std::shared_ptr<platform::Texture> texture) {
      ++completed;
      heard = texture;
    });
    // One request for each round; the list is emptied at the end of the loop so that this count
    // holds for the second case too.
    ASSERT_EQ(gallery_->pickRequests.size(), 1u);
    Pick(path);
    EXPECT_EQ(completed, 1);
    ASSERT_TRUE(heard);
    EXPECT_EQ(heard->width, UI::UI_Widget_Image::kGalleryMaxSize);
    // Compares pointers: the callback hears of the very texture the widget shows, not of a copy.
    EXPECT_EQ(widget->Image(), heard);
    EXPECT_EQ(widget->ImageUrl(), "");
    // On the home the picked picture hides the marker, while in the editor's preview the marker
    // stays over it with its own text.
    EXPECT_EQ(widget->objEmpty->activeSelf(), c.markerShown);
    EXPECT_EQ(widget->textEmpty->text, c.markerText);
    // Written now, the record holds no path until the editor uploads the picture.
    EXPECT_EQ(widget->ToWidgetSaveData().contents, std::vector<std::string>{""});
    gallery_->pickRequests.clear();
  }
}

TEST_F(ImageWidgetGalleryTest, AStoredPictureTakesTheEmptyMarkersPlaceOnlyOnceItArrives) {
  const testhost::ScopedImageUrl imageUrl("http://img.test/");
  for (bool arrives : {true, false}) {
    SCOPED_TRACE(arrives);
    const std::string path = arrives ? "world/101/a.png" : "world/101/missing.png";
    // The record holds only the path, and the scoped prefix completes it to the address answered
    // here. The second round answers 404 with an empty body.
    host_.content().Answer("http://img.test/" + path, arrives ? 200 : 404, arrives ? Png(8, 8) : "");
    UI::UI_Widget_Image* widget = Make(false);
    WidgetSaveData record;
    record.contents = {path};
    widget->SetData(record);
    EXPECT_TRUE(widget->objEmpty->activeSelf()) << "the marker stays while the picture is on its way";
    // Enough frames for the answer to be handled. A failed load leaves the picture without a
    // texture and the marker in place.
    host_.RunFrames(30);
    EXPECT_EQ(widget->imgPicture->texture != nullptr, arrives);
    EXPECT_EQ(widget->objEmpty->activeSelf(), !arrives);
  }
}

TEST_F(ImageWidgetGalleryTest, ACancelledOrTooLargePickKeepsThePicture) {
  UI::UI_Widget_Image* widget = Make(false);
  widget->SetImageUrl("world/101/kept.png");
  int completed = 0;
  widget->LoadImage([&](std::shared_ptr<platform::Texture>) { ++completed; });
  // The request is already open, so this cancel is its answer: no callback, no popup, and the old
  // address stays.
  gallery_->QueueCancel();
  host_.RunFrames(2);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(widget->ImageUrl(), "world/101/kept.png");
  EXPECT_FALSE(PopupShown());

  const std::string tooLarge = Write("large.png", "\x89PNG\r\n\x1a\n");
  // Stretches the eight signature bytes to one byte over the limit, so the file's size alone is
  // put to the test and no huge picture has to be encoded.
  fs::resize_file(tooLarge, Utilities::MAX_IMG_SIZE + 1);
  widget->LoadImage([&](std::shared_ptr<platform::Texture>) { ++completed; });
  Pick(tooLarge);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(widget->ImageUrl(), "world/101/kept.png");
  ASSERT_TRUE(PopupShown());
  EXPECT_EQ(host_.host().GetUILoaded<UI::UI_Popup_Common_A>()->txtContents->text,
            TxtMgr::Get("Alert_Image_Select_Fail_Desc"));
}

TEST_F(ImageWidgetGalleryTest, NoAnswerReachesAWidgetThatIsGone) {
  UI::UI_Widget_Image* widget = Make(false);
  int completed = 0;
  widget->LoadImage([&](std::shared_ptr<platform::Texture>) { ++completed; });
  // The widget goes while its request is still open; the frame that follows completes this before
  // the answer is queued.
  platform::GameObject::Destroy(&widget->gameObject());
  host_.RunFrames(1);
  Pick(Write("late.png", Png(64, 64)));
  EXPECT_EQ(completed, 0);
  // Neither the callback nor a popup may come from the late answer.
  EXPECT_FALSE(PopupShown());
}

}  // namespace
