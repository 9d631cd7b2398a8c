/*
 * Runs the media viewer on a test host with scripted picture downloads and a clock that moves by
 * frames. The cases follow a viewer from Show through the slide-in to its close button or another
 * end, and check who owns the texture, when multi-touch is on and when onClose arrives. Several of
 * them hold their own reference to a texture, so that they can look at it after the viewer is
 * gone. Slide and destruction take frames, so the order of RunFrames calls and checks is part of
 * what is tested.
 */
#include "app/popups/ui_popup_media_player.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/controls/zr_video_player.h"
#include "app/host/game_manager.h"
#include "client/client_root.h"
#include "platform/image/image_encoder.h"
#include "platform/media/video_player.h"
#include "platform/scene/capture/render_texture.h"
#include "platform/scene/input/pinch_zoom_area.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;
using Viewer = UI::UI_Popup_MediaPlayer;
using TexturePtr = std::shared_ptr<platform::Texture>;

const std::string kViewer = "UICanvas/PopupPanel/UI_Popup_MediaPlayer/";
const std::string kPictureUrl = "http://img.test/world/portrait.png";
const std::string kVideoUrl = "https://cdn.test/movie/intro.mp4";
// Frames the 0.5-second slide takes on the host's clock, with one to spare.
const int kSlideFrames = static_cast<int>(0.5 / TestHost::kFrameSeconds) + 1;

platform::Texture Pixels(int w, int h) {
  platform::Texture t;
  t.width = w;
  t.height = h;
  t.format = platform::Texture::Format::RGB24;
  // RGB24 takes three bytes a pixel, so 200 x 100 makes 60000 bytes. The cast comes first so that
  // the whole product is computed as size_t.
  t.pixels.assign(static_cast<size_t>(w) * h * 3, 120);
  return t;
}
std::string Png(int w, int h) { return *platform::EncodeToPNG(Pixels(w, h)); }
TexturePtr CallerTexture(int w, int h) { return std::make_shared<platform::Texture>(Pixels(w, h)); }

TestHost::Options WithClientPages() {
  TestHost::Options o;
  o.registerTemplates = RegisterClientPages;
  return o;
}

class MediaPlayerTest : public ::testing::Test {
 protected:
  // The catalog is shared by the whole process. The video's length is registered before each test
  // and cleared after it, so no test depends on entries left by another.
  MediaPlayerTest() { platform::VideoCatalog::Instance().SetLength(kVideoUrl, 10); }
  ~MediaPlayerTest() override { platform::VideoCatalog::Instance().Clear(); }

  GameManager& gm() { return host_.host(); }
  Viewer* Open() { return gm().ShowUI<Viewer>(); }
  Viewer* Loaded() { return gm().GetUILoaded<Viewer>(); }
  bool MultiTouch() { return host_.device().MultiTouchEnabled(); }
  float CanvasHeight() { return gm().CanvasRectTransform().rect().height; }
  float Y(const Viewer& v) { return v.transform().localPosition().y; }
  platform::TapResult TapClose() { return host_.Tap(kViewer + "UiTop/BtnClose"); }

  TestHost host_{WithClientPages()};
};

TEST_F(MediaPlayerTest, APictureSlidesUpUnderItsTitleAndTheCloseButtonSlidesItOutAndDestroysIt) {
  TexturePtr picture = CallerTexture(200, 100);
  Viewer* v = Open();
  ASSERT_NE(v, nullptr);
  v->Show("캐릭터 이미지", picture, nullptr);

  EXPECT_EQ(host_.Find(kViewer + "UiTop/TxtLeftTitle")->GetComponent<platform::Text>()->text, "캐릭터 이미지");
  EXPECT_TRUE(host_.Find(kViewer + "UiTop/BtnClose")->activeSelf());
  EXPECT_EQ(v->imgMedia->texture, picture);
  EXPECT_FALSE(v->imgWorldBg->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(v->scrl->normalizedScale(), 0.5f);
  // A 2:1 picture covers the half-size box (540 x 960) by its height; the pinch content follows it.
  EXPECT_FLOAT_EQ(v->rtMedia->rect().height, 960);
  EXPECT_FLOAT_EQ(v->rtMedia->rect().width, 1920);
  EXPECT_EQ(v->scrl->contentSize(), v->rtMedia->rect().size());
  EXPECT_TRUE(MultiTouch());

  // No frame has run since Show, so this reads the starting point of the slide.
  EXPECT_FLOAT_EQ(Y(*v), -CanvasHeight()) << "starts below the screen";
  host_.RunFrames(kSlideFrames);
  EXPECT_FLOAT_EQ(Y(*v), 0);

  ASSERT_EQ(TapClose(), platform::TapResult::Clicked);
  EXPECT_FALSE(MultiTouch()) << "off as soon as the viewer starts closing";
  // Half of the frames catches the viewer on its way out: still loaded, but already below its
  // resting place. The full count that follows is enough for the rest of the slide and the
  // destruction.
  host_.RunFrames(kSlideFrames / 2);
  EXPECT_EQ(Loaded(), v) << "still sliding out";
  EXPECT_LT(Y(*v), 0);
  host_.RunFrames(kSlideFrames);
  EXPECT_EQ(Loaded(), nullptr);
  EXPECT_FALSE(gm().IsAnyPopupActive());
  // The caller's picture is the caller's.
  EXPECT_EQ(picture->width, 200);
  EXPECT_EQ(picture->pixels.size(), 200u * 100u * 3u);
}

TEST_F(MediaPlayerTest, TheWorldBackgroundShowsBehindThePictureOnlyWhenGiven) {
  TexturePtr bg = CallerTexture(90, 160);
  Viewer* v = Open();
  ASSERT_NE(v, nullptr);
  v->Show("배경", CallerTexture(10, 10), bg);
  EXPECT_TRUE(v->imgWorldBg->gameObject().activeSelf());
  EXPECT_EQ(v->imgWorldBg->texture, bg);

  // The same viewer is shown again without closing, which proves that a null background also
  // removes the texture of the previous call.
  v->Show("배경 없음", CallerTexture(10, 10), nullptr);
  EXPECT_FALSE(v->imgWorldBg->gameObject().activeSelf());
  EXPECT_EQ(v->imgWorldBg->texture, nullptr);
}

TEST_F(MediaPlayerTest, APictureTheViewerDownloadedIsDestroyedWithIt) {
  host_.content().Answer(kPictureUrl, 200, Png(64, 32));
  Viewer* v = Open();
  ASSERT_NE(v, nullptr);
  // A plain nullptr would be ambiguous here, because it converts to the shared_ptr of the download
  // overload as well as to the std::function of the video overload.
  v->Show("캐릭터", kPictureUrl, TexturePtr{});
  ASSERT_TRUE(host_.RunUntil([&] { return v->imgMedia->texture != nullptr; }, 2));
  // This second reference keeps the texture object alive after the viewer has gone, so the test
  // can see that its pixels were really given up and not just released by the last owner.
  TexturePtr shown = v->imgMedia->texture;
  EXPECT_EQ(shown->name, "portrait");
  EXPECT_EQ(shown->width, 64);
  EXPECT_TRUE(v->isNotPoolUsed);
  EXPECT_TRUE(MultiTouch());

  host_.RunFrames(kSlideFrames);
  ASSERT_EQ(TapClose(), platform::TapResult::Clicked);
  host_.RunFrames(kSlideFrames + 1);
  EXPECT_EQ(Loaded(), nullptr);
  EXPECT_TRUE(shown->pixels.empty());
  EXPECT_EQ(shown->width, 0);
  EXPECT_FALSE(MultiTouch());
}

TEST_F(MediaPlayerTest, APictureAddressThatCannotBeFetchedClosesTheViewerSilently) {
  struct Case {
    const char* name;
    std::function<void(testhost::ScriptedTransport&)> serve;
  };
  // Each case breaks the download at another point: the status, the kind of content, the decoding,
  // the connection or the time. A PNG's signature and header chunk take 33 bytes, so the first 40
  // bytes still look like a picture but hold no complete image data.
  const Case cases[] = {
      {"not found", [](auto& t) { t.Answer(kPictureUrl, 404, "", "Not Found"); }},
      {"no picture", [](auto& t) { t.Answer(kPictureUrl, 200, "<html>점검 중</html>"); }},
      {"a broken picture", [](auto& t) { t.Answer(kPictureUrl, 200, Png(8, 8).substr(0, 40)); }},
      {"no connection", [](auto& t) { t.Fail(kPictureUrl, WireResponse::Outcome::Error); }},
      {"timed out", [](auto& t) { t.Fail(kPictureUrl, WireResponse::Outcome::TimedOut); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The answer is scripted before Show, since Show starts the request.
    c.serve(host_.content());
    Viewer* v = Open();
    ASSERT_NE(v, nullptr);
    v->Show("캐릭터", kPictureUrl, TexturePtr{});
    host_.RunFrames(3);
    EXPECT_EQ(Loaded(), nullptr);
    EXPECT_FALSE(gm().IsAnyPopupActive()) << "no message either";
    EXPECT_FALSE(MultiTouch());
  }
}

TEST_F(MediaPlayerTest, AViewerDestroyedWhileItsPictureDownloadsGetsNoReply) {
  // Hold leaves the request unanswered until Release, so the first viewer can be destroyed while
  // its routine still waits.
  host_.content().Hold(kPictureUrl);
  Viewer* first = Open();
  ASSERT_NE(first, nullptr);
  first->Show("첫 번째", kPictureUrl, TexturePtr{});
  host_.RunFrames(2);
  gm().DestroyUI<Viewer>();
  host_.RunFrames(1);
  ASSERT_EQ(Loaded(), nullptr);

  // The next viewer must not receive the late picture of the first.
  TexturePtr own = CallerTexture(30, 30);
  Viewer* second = Open();
  ASSERT_NE(second, nullptr);
  second->Show("두 번째", own, nullptr);
  // The assertion ends the test if the late reply could not be sent, because the checks below
  // would then pass without proving anything.
  ASSERT_TRUE(host_.content().Release(kPictureUrl, 200, Png(64, 32)));
  host_.RunFrames(3);
  EXPECT_EQ(Loaded(), second);
  EXPECT_EQ(second->imgMedia->texture, own);
  EXPECT_EQ(host_.Find(kViewer + "UiTop/TxtLeftTitle")->GetComponent<platform::Text>()->text, "두 번째");
}

TEST_F(MediaPlayerTest, ClosingTheVideoRaisesOnCloseOnceAfterTheSlideOutTheStopAndTheDestruction) {
  // The flags start with the values that the checks reject, so a callback that never ran cannot
  // pass for a clean close.
  struct AtClose {
    int calls = 0;
    int frame = 0;
    bool loaded = true;
    bool playing = true;
    bool ready = true;
    float y = 0;
  } at;
  Viewer* v = Open();
  ASSERT_NE(v, nullptr);
  int frame = 0;
  Viewer* next = nullptr;
  // The viewer is still read through v here although Loaded() no longer finds it: the object
  // outlasts the call that hands it over for destruction.
  v->Show("소개 영상", kVideoUrl, [&] {
    ++at.calls;
    at.frame = frame;
    at.loaded = Loaded() != nullptr;
    at.playing = v->videoPlayer->IsPlaying();
    at.ready = v->videoPlayer->IsReady();
    at.y = Y(*v);
    // The owner may go straight on to the next picture.
    next = Open();
    if (next) next->Show("다음", CallerTexture(8, 8), nullptr);
  });
  EXPECT_FALSE(MultiTouch()) << "a video does not zoom";
  ASSERT_TRUE(host_.RunUntil([&] { return v->videoPlayer->IsPlaying(); }, 2));
  EXPECT_EQ(v->videoPlayer->VPlayer()->url, kVideoUrl);
  // Keeps the render target alive beyond the viewer, so its release can be checked at the end.
  auto target = std::static_pointer_cast<platform::RenderTexture>(v->imgMedia->texture);
  ASSERT_NE(target, nullptr);
  host_.RunFrames(kSlideFrames);

  ASSERT_EQ(TapClose(), platform::TapResult::Clicked);
  // One frame puts the viewer into its slide-out, so the next tap arrives while the hide routine
  // is running.
  host_.RunFrames(1);
  // A second tap while the viewer slides out changes nothing.
  EXPECT_EQ(TapClose(), platform::TapResult::Clicked);
  // The loop stops in the frame in which the callback ran, and twice the length of the slide
  // bounds it if the callback never comes.
  for (frame = 1; frame <= 2 * kSlideFrames && at.calls == 0; ++frame) host_.RunFrames(1);
  // Gives a wrongly accepted second close time to finish, which would show as a second call or as
  // the loss of the next viewer.
  host_.RunFrames(kSlideFrames);

  EXPECT_EQ(at.calls, 1);
  // One frame of tolerance is allowed, since the slide can only end on a frame boundary.
  EXPECT_GE(at.frame * TestHost::kFrameSeconds, 0.5 - TestHost::kFrameSeconds) << "not before the slide-out";
  EXPECT_FLOAT_EQ(at.y, -CanvasHeight()) << "slid out to below the screen";
  EXPECT_FALSE(at.playing);
  EXPECT_FALSE(at.ready) << "unloaded";
  EXPECT_FALSE(at.loaded) << "already handed to the view manager's destroy";
  EXPECT_FALSE(target->IsCreated()) << "the video's render target goes with the viewer";
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, v);
  EXPECT_EQ(Loaded(), next) << "the second tap's close must not take the next viewer with it";
}

TEST_F(MediaPlayerTest, MultiTouchIsOnOnlyWhileAPictureViewerIsActive) {
  struct Case {
    const char* name;
    std::function<void(Viewer&)> end;
  };
  const Case cases[] = {
      {"deactivated", [](Viewer& v) { v.gameObject().SetActive(false); }},
      {"hidden by the view manager", [this](Viewer&) { gm().HideUI<Viewer>(); }},
      {"destroyed by the view manager", [this](Viewer&) { gm().DestroyUI<Viewer>(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Viewer* v = Open();
    ASSERT_NE(v, nullptr);
    v->Show("사진", CallerTexture(16, 16), nullptr);
    // Without this the later check could pass simply because multi-touch had never been switched
    // on.
    ASSERT_TRUE(MultiTouch());
    c.end(*v);
    host_.RunFrames(kSlideFrames + 1);
    EXPECT_FALSE(MultiTouch());
    // A viewer that was only deactivated may still be loaded, so it is removed here and the next
    // case begins with a new one.
    gm().DestroyUI<Viewer>();
    host_.RunFrames(1);
  }
}

}  // namespace
