/*
 * Runs the gallery picks of Utilities from call to answer against a platform::LocalGallery whose
 * permission, picks and cancellations each test scripts. A test starts a flow with ShowV1 (a
 * texture) or ShowV2 (encoded bytes), queues the user's action, runs frames so that the answer can
 * arrive, then reads what the callbacks wrote into the shared Answers. The gallery and the texts
 * are static state, so the fixture sets them before the test body runs and takes the gallery out
 * afterwards. Picked files are real ones in a folder of the test's own, since the flows judge a
 * file by its first bytes and its size.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/host/game_manager.h"
#include "app/popups/ui_popup_common_ab.h"
#include "app/views/ui_toast_message.h"
#include "content/texts/txt_mgr.h"
#include "platform/device/gallery.h"
#include "platform/image/image_encoder.h"
#include "services/utilities/utilities.h"
#include "testing/test_host.h"

namespace {

namespace fs = std::filesystem;
using platform::MediaKind;
using testhost::TestHost;

// Popup() looks this scene path up, and the taps append a button's path such as "/Box/BtnYes" to
// it.
const std::string kPopup = "UICanvas/PopupPanel/UI_Popup_Common_AB";

std::string Png(int width, int height) {
  platform::Texture t;
  t.width = width;
  t.height = height;
  t.format = platform::Texture::Format::RGB24;
  // RGB24 takes three bytes a pixel, so a 10 × 10 picture needs 300. The cast comes first so that
  // the whole product is taken in size_t.
  t.pixels.assign(static_cast<size_t>(width) * height * 3, 90);
  return *platform::EncodeToPNG(t);
}

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const std::string& png) {
  // Reads four bytes, highest first: 00 00 02 00 gives 2 << 8 = 512. Without the casts to unsigned
  // char, a byte from 0x80 up could be sign-extended where char is signed and would spoil the
  // higher bits.
  auto be = [&](size_t at) {
    return static_cast<int>(static_cast<unsigned char>(png[at]) << 24 | static_cast<unsigned char>(png[at + 1]) << 16 |
                            static_cast<unsigned char>(png[at + 2]) << 8 | static_cast<unsigned char>(png[at + 3]));
  };
  // The 8-byte signature and the first chunk's 4-byte length and 4-byte type come before the
  // width, which puts it at 16 and the height at 20.
  return {be(16), be(20)};
}

// What the gallery flows answered.
struct Answers {
  int sizeErrors = 0;
  int popupResults = 0;
  struct Image {
    std::string path;
    std::shared_ptr<platform::Texture> texture;
  };
  std::vector<Image> images;
  struct Media {
    std::string path;
    // Optional, so that "no bytes handed over" stays distinct from an empty content.
    std::optional<std::string> bytes;
    MediaKind kind;
  };
  std::vector<Media> media;

  std::function<void()> SizeError() {
    // The callbacks hold a pointer to this object, so it must stay where it is while a pick is
    // open. Resetting it with answers_ = {} assigns in place and keeps them valid.
    return [this] { ++sizeErrors; };
  }
  std::function<void()> PopupResult() {
    return [this] { ++popupResults; };
  }
  Utilities::OnImageLoaded OnImage() {
    return [this](const std::string& path, std::shared_ptr<platform::Texture> texture) {
      images.push_back({path, std::move(texture)});
    };
  }
  Utilities::OnMediaLoaded OnMedia() {
    return [this](const std::string& path, const std::optional<std::string>& bytes, MediaKind kind) {
      media.push_back({path, bytes, kind});
    };
  }
};

class GalleryFlowTest : public ::testing::Test {
 protected:
  GalleryFlowTest() {
    TxtMgr::SetTable({{"Desc_Gallery_Permission_Denied", "사진 접근 권한이 필요합니다"},
                      {"Btn_Permission_Allow", "허용"},
                      {"Btn_Permission_Close", "닫기"},
                      {"Toast_Error_Device_Settings", "설정을 열 수 없습니다"},
                      {"popup_confirm", "확인"}});
    gallery_->permission = platform::GalleryPermission::Granted;
    Utilities::SetGallery(gallery_);
    // The process id keeps parallel runs apart and the test name keeps the tests of one run apart.
    dir_ = fs::temp_directory_path() / ("lumendeck-gallery-flow-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  ~GalleryFlowTest() override {
    // The static holder shares ownership of the gallery, which would otherwise live on into the
    // next test.
    Utilities::SetGallery(nullptr);
    fs::remove_all(dir_);
  }

  GameManager& gm() { return host_.host(); }
  std::string Write(const std::string& name, const std::string& bytes) {
    // The stream is a temporary that is closed at the end of this statement, so the file is
    // complete before its path is handed out.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return (dir_ / name).string();
  }
  // A file of that size whose first bytes are the given ones; the rest is a hole, never stored.
  std::string Sparse(const std::string& name, const std::string& head, std::uintmax_t size) {
    // The head has to be written before the file is grown, because opening the stream cuts an
    // existing file to nothing.
    const std::string path = Write(name, head);
    fs::resize_file(path, size);
    return path;
  }
  void ShowV1(int maxSize = 1024, platform::RawImage* target = nullptr) {
    Utilities::ShowGallery(&gm(), target, answers_.SizeError(), answers_.OnImage(), answers_.PopupResult(), maxSize);
  }
  void ShowV2(int maxSize = 1024) {
    Utilities::ShowGallery_V2(&gm(), answers_.SizeError(), answers_.OnMedia(), answers_.PopupResult(), maxSize);
  }
  // Picks the file in the open picker and lets the answer arrive.
  void Pick(const std::string& path) {
    // The answer does not come from within QueuePick; it needs frames to run, so a test that looks
    // at answers_ earlier finds nothing new.
    gallery_->QueuePick(path);
    host_.RunFrames(2);
  }
  UI::UI_Popup_Common_AB* Popup() {
    platform::GameObject* go = host_.Find(kPopup);
    // An inactive popup counts as none, so a null result covers both one that was never created
    // and one that is hidden.
    return go && go->activeInHierarchy() ? go->GetComponent<UI::UI_Popup_Common_AB>() : nullptr;
  }

  TestHost host_;
  std::shared_ptr<platform::LocalGallery> gallery_ = std::make_shared<platform::LocalGallery>();
  fs::path dir_;
  Answers answers_;
};

// ---- one picture as a texture -------------------------------------------------------------------------------

TEST_F(GalleryFlowTest, APickedPictureArrivesScaledToItsLimit) {
  const std::string path = Write("wide.png", Png(2000, 1000));
  ShowV1(1024);
  ASSERT_EQ(gallery_->pickRequests.size(), 1u);
  EXPECT_EQ(gallery_->pickRequests[0].mime, "image/*");
  EXPECT_EQ(gallery_->pickRequests[0].title, "");
  // The picker is open but nothing has been chosen, so the caller must not have heard anything
  // yet.
  EXPECT_TRUE(answers_.images.empty());
  Pick(path);
  ASSERT_EQ(answers_.images.size(), 1u);
  EXPECT_EQ(answers_.images[0].path, path);
  ASSERT_TRUE(answers_.images[0].texture);
  // The longer side is brought to the limit and the other follows: 1024 / 2000 = 0.512, and 1000 ×
  // 0.512 = 512.
  EXPECT_EQ(answers_.images[0].texture->width, 1024);
  EXPECT_EQ(answers_.images[0].texture->height, 512);
  EXPECT_EQ(answers_.sizeErrors, 0);
}

TEST_F(GalleryFlowTest, APickedPictureIsShownInTheTargetImageWhileItIsThere) {
  const std::string path = Write("tall.png", Png(300, 600));
  // Starts with the PNG signature and goes on with plain text, so it passes for a picture by its
  // first bytes and fails when it is decoded.
  const std::string junk = Write("junk.png", "\x89PNG\r\n\x1a\n 그림이 아님");
  platform::GameObject* go = platform::GameObject::Create("Target", &host_.runtime().scene().root());
  auto* target = go->AddComponent<platform::RawImage>();
  ShowV1(1024, target);
  Pick(path);
  ASSERT_EQ(answers_.images.size(), 1u);
  ASSERT_TRUE(target->texture);
  // Compares pointers: the target and the callback share one texture, not two copies.
  EXPECT_EQ(target->texture, answers_.images[0].texture);
  // Both sides of the 300 × 600 picture are below 1024, so it is not scaled, and not enlarged
  // either.
  EXPECT_EQ(target->texture->height, 600);

  // A cancelled or unreadable pick leaves what the target shows.
  const std::shared_ptr<platform::Texture> shown = target->texture;
  ShowV1(1024, target);
  gallery_->QueueCancel();
  host_.RunFrames(2);
  ShowV1(1024, target);
  Pick(junk);
  EXPECT_EQ(target->texture, shown);
  // Both answer without a picture.
  ASSERT_EQ(answers_.images.size(), 3u);
  // Answer 1 belongs to the cancelled pick and answer 2 to the junk file.
  EXPECT_FALSE(answers_.images[1].texture);
  EXPECT_FALSE(answers_.images[2].texture);

  // A target that went while the picker was open is skipped; the caller still hears of the picture.
  ShowV1(1024, target);
  platform::GameObject::Destroy(go);
  // Lets the destruction take effect before the pick arrives. From here on target dangles and must
  // not be read.
  host_.RunFrames(1);
  Pick(path);
  ASSERT_EQ(answers_.images.size(), 4u);
  EXPECT_TRUE(answers_.images[3].texture);
}

TEST_F(GalleryFlowTest, CancelledBusyTooLargeAndUnreadablePicks) {
  struct Case {
    const char* name;
    std::function<void()> pick;
    // Expected numbers of calls. No case has both above zero, since a pick ends either in onLoaded
    // or in onFileSizeError.
    int images, sizeErrors;
  };
  // One byte over the limit, 3,145,729 in all, behind a valid signature, so that the size is what
  // gets it refused.
  const std::string tooLarge = Sparse("large.png", "\x89PNG\r\n\x1a\n", Utilities::MAX_IMG_SIZE + 1);
  const std::string junk = Write("junk.png", "\x89PNG\r\n\x1a\n 그림이 아님");
  const Case cases[] = {
      {"cancelled", [&] { gallery_->QueueCancel(); }, 1, 0},
      {"too large", [&] { gallery_->QueuePick(tooLarge); }, 0, 1},
      // A pick that yields no picture still answers, as a cancelled one, so that a waiting caller goes on.
      {"unreadable", [&] { gallery_->QueuePick(junk); }, 1, 0},
      {"missing", [&] { gallery_->QueuePick((dir_ / "gone.png").string()); }, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answers_ = {};
    ShowV1();
    // Runs after ShowV1, so the queued action meets a picker that is already open.
    c.pick();
    host_.RunFrames(2);
    EXPECT_EQ(answers_.images.size(), static_cast<size_t>(c.images));
    EXPECT_EQ(answers_.sizeErrors, c.sizeErrors);
    if (c.images) {
      // The path is empty even for the unreadable file, although a path was picked: without a
      // texture the caller learns no path.
      EXPECT_EQ(answers_.images[0].path, "");
      EXPECT_FALSE(answers_.images[0].texture);
    }
  }
}

TEST_F(GalleryFlowTest, ABusyPickerAnswersTheSecondCallAtOnceWithNothing) {
  ShowV1();
  ShowV1();
  // No frame has run since the second call, so its empty answer was given from within the call
  // itself.
  ASSERT_EQ(answers_.images.size(), 1u);
  EXPECT_EQ(answers_.images[0].path, "");
  // The second call never got as far as the gallery, and the first one stays open and is served by
  // the pick below.
  EXPECT_EQ(gallery_->pickRequests.size(), 1u);
  Pick(Write("a.png", Png(10, 10)));
  ASSERT_EQ(answers_.images.size(), 2u);
  EXPECT_TRUE(answers_.images[1].texture);
}

TEST_F(GalleryFlowTest, WithoutPermissionTheTextOnlyPopupOpensAndItsAnswerIsPassedOn) {
  gallery_->permission = platform::GalleryPermission::Denied;
  ShowV1();
  EXPECT_TRUE(gallery_->pickRequests.empty());
  UI::UI_Popup_Common_AB* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->TxtContents()->text, "사진 접근 권한이 필요합니다");
  EXPECT_EQ(host_.Tap(kPopup + "/Box/BtnConfirm"), platform::TapResult::Clicked);
  EXPECT_EQ(answers_.popupResults, 1);

  // Without a UI to show it on, nothing happens at all.
  Utilities::ShowGallery(nullptr, nullptr, answers_.SizeError(), answers_.OnImage(), answers_.PopupResult(), 1024);
  host_.RunFrames(2);
  EXPECT_EQ(answers_.popupResults, 1);
  EXPECT_TRUE(answers_.images.empty());
}

TEST_F(GalleryFlowTest, NoAnswerReachesACallerThatIsGone) {
  struct Caller : platform::Owner {};
  const std::string path = Write("a.png", Png(10, 10));
  for (bool bytes : {false, true}) {
    SCOPED_TRACE(bytes);
    auto caller = std::make_unique<Caller>();
    {
      // The owner is ambient just for the duration of the call. The flow has to remember it from
      // then, because the scope has ended by the time the pick arrives.
      platform::AmbientOwner::Scope scope(caller->Ref());
      bytes ? ShowV2() : ShowV1();
    }
    // The caller goes while its picker is open, which is the moment under test.
    caller.reset();
    Pick(path);
  }
  EXPECT_TRUE(answers_.images.empty());
  EXPECT_TRUE(answers_.media.empty());
  // Both picks did reach the gallery, so the silence comes from the missing owner and not from a
  // flow that never started.
  EXPECT_EQ(gallery_->pickRequests.size(), 2u);
}

TEST_F(GalleryFlowTest, WithoutAGalleryAPickEndsAsCancelledAndSaysWhy) {
  Utilities::SetGallery(nullptr);
  ShowV1();
  ShowV2();
  // Both answers are there without a frame having run.
  ASSERT_EQ(answers_.images.size(), 1u);
  ASSERT_EQ(answers_.media.size(), 1u);
  EXPECT_EQ(answers_.media[0].kind, MediaKind::Image);
  EXPECT_TRUE(host_.log().ContainsError("no device gallery"));
}

// ---- one picture as bytes -----------------------------------------------------------------------------------

TEST_F(GalleryFlowTest, PicturesArriveAsBytesOfAScaledCopy) {
  const std::string path = Write("wide.png", Png(2000, 1000));
  ShowV2(512);
  Pick(path);
  ASSERT_EQ(answers_.media.size(), 1u);
  EXPECT_EQ(answers_.media[0].path, path);
  EXPECT_EQ(answers_.media[0].kind, MediaKind::Image);
  ASSERT_TRUE(answers_.media[0].bytes);
  // 512 / 2000 = 0.256, and 1000 × 0.256 = 256. The size is read from the delivered bytes, so it
  // is the copy that is measured and not the file.
  EXPECT_EQ(PngSize(*answers_.media[0].bytes), std::make_pair(512, 256));

  // No limit given: the device's largest texture; a small picture comes as it is.
  const std::string small = Png(100, 50);
  // A limit of 0 stands for kMaxTextureSize, 8192, far above 100 × 50, so the bytes must equal
  // those of the file.
  ShowV2(0);
  Pick(Write("small.png", small));
  ASSERT_EQ(answers_.media.size(), 2u);
  EXPECT_EQ(answers_.media[1].bytes, small);
}

TEST_F(GalleryFlowTest, FilesAreJudgedByKindAndSizeAndVideosAreNeverRead) {
  // The length is given because the text begins with NUL, where a plain C string would end: 4
  // bytes of size and 8 of "ftypisom" make 12. The literal is split because "f" is a hex digit and
  // would be read as part of \x20.
  const std::string mp4Head = std::string(
      "\0\0\0\x20"
      "ftypisom",
      12);
  struct Case {
    const char* name;
    std::string path;
    int sizeErrors;
    // Without a value nothing may be delivered; a null logged means that the log is not looked at.
    std::optional<MediaKind> delivered;
    const char* logged;
  };
  // The unknown file has 12,582,912 bytes, well under the video limit, and is refused for its
  // kind. A missing file calls neither callback here and is merely logged, whereas ShowGallery
  // answers it with an empty result.
  const Case cases[] = {
      {"video at the limit", Sparse("max.mp4", mp4Head, Utilities::MAX_VIDEO_SIZE), 0, MediaKind::Video, nullptr},
      {"video over the limit", Sparse("over.mp4", mp4Head, Utilities::MAX_VIDEO_SIZE + 1), 1, std::nullopt, nullptr},
      {"picture over the limit", Sparse("large.jpg", "\xff\xd8\xff\xe0", Utilities::MAX_IMG_SIZE + 1), 1, std::nullopt,
       nullptr},
      {"unreadable picture", Write("junk.png", "\x89PNG\r\n\x1a\n 그림이 아님"), 1, std::nullopt, "Gallery:"},
      {"unknown kind", Sparse("notes.bin", "메모", Utilities::MAX_IMG_SIZE * 4), 1, std::nullopt,
       "neither a picture nor a video"},
      {"missing file", (dir_ / "gone.png").string(), 0, std::nullopt, "File not found at "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answers_ = {};
    // Otherwise a message left by an earlier case could satisfy the check of a later one.
    host_.log().Clear();
    ShowV2();
    Pick(c.path);
    EXPECT_EQ(answers_.sizeErrors, c.sizeErrors);
    ASSERT_EQ(answers_.media.size(), c.delivered ? 1u : 0u);
    if (c.delivered) {
      EXPECT_EQ(answers_.media[0].kind, *c.delivered);
      EXPECT_EQ(answers_.media[0].path, c.path);
      // The one delivered case is a video, which arrives by its path without content.
      EXPECT_FALSE(answers_.media[0].bytes);
    }
    if (c.logged) {
      EXPECT_TRUE(host_.log().ContainsError(c.logged));
    }
  }
}

TEST_F(GalleryFlowTest, CancelledAndBusyPicksAnswerWithNothingOfThePictureKind) {
  ShowV2();
  ShowV2();
  ASSERT_EQ(answers_.media.size(), 1u);
  // Ends the first pick, which is still open; the second was answered as busy at once. Both
  // answers must look alike.
  gallery_->QueueCancel();
  host_.RunFrames(2);
  ASSERT_EQ(answers_.media.size(), 2u);
  for (const auto& m : answers_.media) {
    EXPECT_EQ(m.path, "");
    EXPECT_FALSE(m.bytes);
    EXPECT_EQ(m.kind, MediaKind::Image);
  }
}

TEST_F(GalleryFlowTest, PermissionIsAskedOnceAndAGrantLetsThePickGoOn) {
  gallery_->permission = platform::GalleryPermission::ShouldAsk;
  ShowV2();
  EXPECT_EQ(gallery_->permissionRequests, 1);
  EXPECT_TRUE(gallery_->pickRequests.empty());  // the answer comes on the next frame
  host_.RunFrames(1);
  EXPECT_EQ(gallery_->pickRequests.size(), 1u);
  // The popup belongs to a refusal and must not appear after a grant.
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(GalleryFlowTest, ARefusalOffersTheSettingsPageOrSaysItCannotOpenIt) {
  gallery_->permission = platform::GalleryPermission::Denied;
  // The permission is denied beforehand and denied again when asked, so each ShowV2 below ends in
  // a refusal.
  gallery_->answerWhenAsked = platform::GalleryPermission::Denied;
  gm().LoadToastMessage();
  for (bool canOpen : {true, false}) {
    SCOPED_TRACE(canOpen);
    gallery_->canOpenSettings = canOpen;
    ShowV2();
    // The refusal arrives with the next frame, and the popup cannot be there before it.
    host_.RunFrames(1);
    UI::UI_Popup_Common_AB* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->TxtContents()->text, "사진 접근 권한이 필요합니다");
    EXPECT_EQ(popup->txtYes->text, "허용");
    EXPECT_EQ(popup->txtNo->text, "닫기");
    EXPECT_EQ(host_.Tap(kPopup + "/Box/BtnYes"), platform::TapResult::Clicked);
    // Gives the popup and the outcome of the tap time to settle before the next pass opens the
    // popup again.
    host_.RunFrames(30);
  }
  // Two passes tapped "allow", but just the one with canOpenSettings set opened the page; the
  // other left the toast text checked below.
  EXPECT_EQ(gallery_->settingsOpened, 1);
  auto* toast = host_.Find("UICanvas/TopPanel/UI_Toast_Message")->GetComponent<UI::UI_Toast_Message>();
  EXPECT_EQ(toast->textSingleMessage->text, "설정을 열 수 없습니다");

  // "Close" does nothing more, and the popup answer is not passed on.
  ShowV2();
  host_.RunFrames(1);
  EXPECT_EQ(host_.Tap(kPopup + "/Box/BtnNo"), platform::TapResult::Clicked);
  EXPECT_EQ(gallery_->settingsOpened, 1);
  // Covers all three popups of this test, two answered with yes and one with no.
  EXPECT_EQ(answers_.popupResults, 0);
  EXPECT_TRUE(gallery_->pickRequests.empty());
}

}  // namespace
