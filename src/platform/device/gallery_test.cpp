/*
 * Checks LocalGallery against real files in a folder of each test's own, with a Runtime driven by
 * a manual clock. Answers are posted to that runtime, so a test makes a request, calls Tick to run
 * the next frame and then looks at the task. Gradient supplies pictures, the encoders turn them
 * into file bytes, and Write puts those on disk for the gallery to read back. gallery_ is fresh
 * for each test, so permissions and counters start at their defaults.
 */
#include "platform/device/gallery.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/image/image_decoder.h"
#include "platform/image/image_encoder.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/runtime.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Byte i holds i * 7 modulo 256, so byte 36 is 252 and byte 37 wraps to 3. format has to be set
// before the resize, since the buffer size depends on Channels.
Texture Gradient(int width, int height, Texture::Format format = Texture::Format::RGB24) {
  Texture t;
  t.width = width;
  t.height = height;
  t.format = format;
  t.pixels.resize(static_cast<size_t>(width) * height * t.Channels());
  for (size_t i = 0; i < t.pixels.size(); ++i) t.pixels[i] = static_cast<unsigned char>(i * 7);
  return t;
}

class GalleryTest : public ::testing::Test {
 protected:
  // Process id and test name keep test processes running side by side out of each other's folder.
  GalleryTest() : runtime_(std::make_unique<ManualClock>()) {
    dir_ = fs::temp_directory_path() / ("lumendeck-gallery-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  ~GalleryTest() override { fs::remove_all(dir_); }

  fs::path Write(const std::string& name, const std::string& bytes) {
    fs::path p = dir_ / name;
    // The temporary stream closes at the end of this statement, so the file is complete when its
    // path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

  // Declared before gallery_, so the runtime exists for the gallery's whole life.
  Runtime runtime_;
  fs::path dir_;
  LocalGallery gallery_;
};

TEST_F(GalleryTest, MediaKindComesFromTheFirstBytes) {
  const std::string png = *EncodeToPNG(Gradient(4, 4));
  const std::string jpg = *EncodeToJPG(Gradient(4, 4));
  struct Case {
    const char* name;
    std::string bytes;
    MediaKind kind;
  };
  // The strings with an explicit length hold NULs, where a plain literal would stop. The ISO
  // headers are split before ftyp because the f would otherwise be read as a further hex digit of
  // the escape. named.png is text, which shows that the extension plays no part, and ftyp-cut ends
  // after two of the four letters.
  const Case cases[] = {
      {"a.png", png, MediaKind::Image},
      {"a.jpg", jpg, MediaKind::Image},
      {"a.gif", "GIF89a\x01\x00", MediaKind::Image},
      {"a.webp", std::string("RIFF\x10\0\0\0WEBPVP8 ", 16), MediaKind::Image},
      {"a.heic",
       std::string("\0\0\0\x18"
                   "ftypheic",
                   12),
       MediaKind::Image},
      {"a.mp4",
       std::string("\0\0\0\x20"
                   "ftypisom",
                   12),
       MediaKind::Video},
      {"a.mov",
       std::string("\0\0\0\x14"
                   "ftypqt  ",
                   12),
       MediaKind::Video},
      {"a.webm", "\x1a\x45\xdf\xa3\x9f", MediaKind::Video},
      {"named.png", "이 파일은 그림이 아닙니다", MediaKind::Other},
      {"short", "\x89P", MediaKind::Other},
      {"empty", "", MediaKind::Other},
      {"ftyp-cut",
       std::string("\0\0\0\x20"
                   "ft",
                   6),
       MediaKind::Other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(gallery_.GetMediaKind(Write(c.name, c.bytes)), c.kind);
  }
  EXPECT_EQ(gallery_.GetMediaKind(dir_ / "missing.png"), MediaKind::Other);
}

TEST_F(GalleryTest, LoadedPicturesAreScaledToTheLimitOfTheirLongerSide) {
  const fs::path wide = Write("wide.png", *EncodeToPNG(Gradient(400, 200, Texture::Format::RGBA32)));
  // The factor is 100 / 400 = 0.25, which takes 400 x 200 to 100 x 50.
  auto scaled = gallery_.LoadImage(wide, 100);
  ASSERT_TRUE(scaled);
  EXPECT_EQ(scaled->width, 100);
  EXPECT_EQ(scaled->height, 50);
  EXPECT_EQ(scaled->format, Texture::Format::RGBA32);
  EXPECT_EQ(scaled->name, "wide");

  auto unlimited = gallery_.LoadImage(wide, 0);
  ASSERT_TRUE(unlimited);
  EXPECT_EQ(unlimited->width, 400);
  // A limit above the picture's size must not enlarge it.
  auto small = gallery_.LoadImage(wide, 1024);
  ASSERT_TRUE(small);
  EXPECT_EQ(small->height, 200);
}

TEST_F(GalleryTest, ScaledCopiesKeepSmallFilesAsTheyAreAndTheFormatOfLargeOnes) {
  const std::string jpg = *EncodeToJPG(Gradient(300, 600));
  const fs::path file = Write("tall.jpg", jpg);
  // The longer side equals the limit, which still counts as within it, so the very bytes of the
  // file come back.
  EXPECT_EQ(gallery_.ScaledImageCopy(file, 600), jpg);

  // Height is the longer side here: 150 / 600 = 0.25 turns 300 x 600 into 75 x 150.
  auto copy = gallery_.ScaledImageCopy(file, 150);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->substr(0, 3), "\xff\xd8\xff");
  auto decoded = DecodeImage(*copy);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 75);
  EXPECT_EQ(decoded->height, 150);

  auto png = gallery_.ScaledImageCopy(Write("wide.png", *EncodeToPNG(Gradient(600, 300))), 300);
  ASSERT_TRUE(png);
  EXPECT_EQ(png->substr(1, 3), "PNG");
}

TEST_F(GalleryTest, UnreadablePicturesAreErrorsNotFaults) {
  // A PNG header announcing 100000 x 100000 pixels, and nothing after it.
  std::string huge = *EncodeToPNG(Gradient(1, 1));
  // In a PNG the width lies at bytes 16 to 19 and the height at 20 to 23, high byte first, after
  // the signature, the chunk length and the chunk type. 00 01 86 A0 is 65536 + 34304 + 160 =
  // 100000.
  huge[16] = huge[20] = 0;
  huge[17] = huge[21] = 0x01;
  huge[18] = huge[22] = static_cast<char>(0x86);
  huge[19] = huge[23] = static_cast<char>(0xA0);
  // junk.png starts with a valid signature, so its failure has to come from the decoder; the last
  // entry is a folder.
  const fs::path files[] = {Write("huge.png", huge), Write("junk.png", "\x89PNG\r\n\x1a\n garbage"),
                            Write("empty.png", ""), dir_ / "missing.png", dir_};
  for (const fs::path& f : files) {
    SCOPED_TRACE(f.filename().string());
    std::string error;
    EXPECT_FALSE(gallery_.LoadImage(f, 1024, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(gallery_.ScaledImageCopy(f, 1024, &error));
  }
}

TEST_F(GalleryTest, SavesAreWrittenAsPngInsideTheAlbumOnlyWithTheWritePermission) {
  gallery_.albumsFolder = dir_ / "albums";
  const Texture picture = Gradient(12, 9);
  auto Save = [&](const Texture& t, const std::string& album, const std::string& name) {
    Task<Gallery::SaveOutcome> task = gallery_.SaveImageToAlbum(t, album, name);
    runtime_.Tick();
    EXPECT_TRUE(task.IsCompleted());
    return task.IsCompleted() ? task.Result() : Gallery::SaveOutcome{};
  };

  Gallery::SaveOutcome before = Save(picture, "Fablemoor", "ABCDEFGH.XYZ");
  EXPECT_EQ(before.permission, GalleryPermission::ShouldAsk);
  EXPECT_FALSE(before.written);
  // The permission is checked before folders are made, so a refusal leaves no trace on disk.
  EXPECT_FALSE(fs::exists(dir_ / "albums"));

  Task<GalleryPermission> asked = gallery_.RequestWritePermission();
  runtime_.Tick();
  ASSERT_TRUE(asked.IsCompleted());
  EXPECT_EQ(asked.Result(), GalleryPermission::Granted);

  Gallery::SaveOutcome ok = Save(picture, "Fablemoor", "ABCDEFGH.XYZ");
  EXPECT_TRUE(ok.written) << ok.error;
  // The suffix is appended and not swapped in, so the dot in the name and what follows it stay.
  const fs::path file = dir_ / "albums" / "Fablemoor" / "ABCDEFGH.XYZ.png";
  ASSERT_TRUE(fs::exists(file));
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::optional<Texture> back = DecodeImage(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 12);
  ASSERT_EQ(gallery_.saved.size(), 1u);
  EXPECT_EQ(gallery_.saved[0].file, "ABCDEFGH.XYZ.png");

  struct Case {
    const char* name;
    std::string album, file;
    Texture texture;
  };
  const Case refused[] = {
      {"a file name that climbs out", "Fablemoor", "../../escape", picture},
      {"an album that climbs out", "..", "name", picture},
      {"a path as album", "a/b", "name", picture},
      {"an empty name", "Fablemoor", "", picture},
      {"an empty picture", "Fablemoor", "empty", Texture{}},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.name);
    Gallery::SaveOutcome out = Save(c.texture, c.album, c.file);
    EXPECT_FALSE(out.written);
    EXPECT_FALSE(out.error.empty());
  }
  // From albums/Fablemoor, ../../escape would land here.
  EXPECT_FALSE(fs::exists(dir_ / "escape.png"));
  EXPECT_EQ(gallery_.saved.size(), 1u);

  // An album that cannot be made is a failed write, not a saved picture.
  std::ofstream(dir_ / "albums" / "Blocked") << "a file where the folder would go";
  Gallery::SaveOutcome blocked = Save(picture, "Blocked", "name");
  EXPECT_EQ(blocked.permission, GalleryPermission::Granted);
  EXPECT_FALSE(blocked.written);
  EXPECT_FALSE(blocked.error.empty());
}

TEST_F(GalleryTest, APickerStaysOpenUntilTheUserAnswersAndAnswersOnTheNextFrame) {
  Task<std::string> first = gallery_.PickImage("image/*", "");
  EXPECT_TRUE(gallery_.IsPickerBusy());
  // A second picker is not opened while one is.
  Task<std::string> second = gallery_.PickImage("image/*", "다른 제목");
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_EQ(second.Result(), "");

  // No answer is queued yet, so a frame passes without closing the picker.
  runtime_.Tick();
  EXPECT_FALSE(first.IsCompleted());
  gallery_.QueuePick(dir_ / "a.png");
  EXPECT_FALSE(first.IsCompleted());
  runtime_.Tick();
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_EQ(first.Result(), (dir_ / "a.png").string());
  EXPECT_FALSE(gallery_.IsPickerBusy());

  // The refused second request is recorded as well.
  ASSERT_EQ(gallery_.pickRequests.size(), 2u);
  EXPECT_EQ(gallery_.pickRequests[0].mime, "image/*");
  EXPECT_EQ(gallery_.pickRequests[1].title, "다른 제목");
}

TEST_F(GalleryTest, QueuedAnswersAreUsedOneAPickerInOrder) {
  gallery_.QueueCancel();
  gallery_.QueuePick("/photos/b.jpg");
  // Takes just the cancel; the pick stays queued for the next picker.
  Task<std::string> cancelled = gallery_.PickImage("image/*", "");
  runtime_.Tick();
  ASSERT_TRUE(cancelled.IsCompleted());
  EXPECT_EQ(cancelled.Result(), "");
  Task<std::string> picked = gallery_.PickImage("image/*", "");
  runtime_.Tick();
  EXPECT_EQ(picked.Result(), "/photos/b.jpg");
}

TEST_F(GalleryTest, AnAnswerPostedBeforeTheGalleryWentAwayIsHarmless) {
  auto gallery = std::make_unique<LocalGallery>();
  Task<std::string> pick = gallery->PickImage("image/*", "");
  gallery->QueuePick("/photos/c.png");
  // The posted answer holds the shared picker state and no pointer to the gallery, so it can still
  // complete the task after this.
  gallery.reset();
  runtime_.Tick();
  EXPECT_EQ(pick.Result(), "/photos/c.png");
}

TEST_F(GalleryTest, PermissionRequestsAnswerWhatTheUserWouldAndAreCounted) {
  EXPECT_EQ(gallery_.CheckImagePermission(), GalleryPermission::ShouldAsk);
  gallery_.answerWhenAsked = GalleryPermission::Denied;
  Task<GalleryPermission> answer = gallery_.RequestImagePermission();
  EXPECT_FALSE(answer.IsCompleted());
  runtime_.Tick();
  EXPECT_EQ(answer.Result(), GalleryPermission::Denied);
  // The answer has become the state, so a later check agrees with it.
  EXPECT_EQ(gallery_.CheckImagePermission(), GalleryPermission::Denied);
  EXPECT_EQ(gallery_.permissionRequests, 1);
}

}  // namespace
}  // namespace platform
