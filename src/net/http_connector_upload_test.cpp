#include <gtest/gtest.h>

#include "net/upload_requests.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;

constexpr const char* kStored = R"({"result":{"err":0,"msg":""},"img_url":"img/2026/표지.png"})";

std::shared_ptr<platform::Texture> Picture(bool alpha) {
  auto t = std::make_shared<platform::Texture>();
  t->width = 2;
  t->height = 2;
  t->format = alpha ? platform::Texture::Format::RGBA32 : platform::Texture::Format::RGB24;
  t->pixels.assign(static_cast<size_t>(4 * t->Channels()), 200);
  return t;
}

class UploadTest : public ::testing::Test {
 protected:
  HttpConnector& net() { return HttpConnector::Instance(); }
  void Fail500(int times) {
    for (int i = 0; i < times; ++i)
      host_.backend().Queue("imgstore", {WireResponse::Outcome::Response, 500, R"({"result":{"err":500,"msg":"x"}})",
                                         "Internal Server Error", ""});
  }
  TestHost host_;
};

TEST_F(UploadTest, PicturesWithAlphaGoAsPngOthersAsJpgInAMultipartForm) {
  host_.backend().Answer("imgstore", 200, kStored);
  std::string url;
  UploadRequests::ReqUploadImage(1, Picture(true), "/gallery/a.png", [&](const Upload_Ack& a) { url = a.img_url; });
  UploadRequests::ReqUploadImage(1, Picture(false), "/gallery/b.jpg", [](const Upload_Ack&) {});
  host_.RunFrames(6);
  ASSERT_EQ(host_.backend().sent().size(), 2u);
  const WireRequest& png = host_.backend().sent()[0].request;
  EXPECT_TRUE(png.multipart);
  ASSERT_TRUE(png.file.has_value());
  EXPECT_EQ(png.file->field, "image");
  EXPECT_EQ(png.file->bytes.substr(0, 4), "\x89PNG");
  EXPECT_EQ(png.form, (std::vector<std::pair<std::string, std::string>>{{"type", "1"}}));
  EXPECT_EQ(host_.backend().sent()[1].request.file->bytes.substr(0, 2), "\xFF\xD8");
  EXPECT_EQ(url, "img/2026/표지.png");
}

TEST_F(UploadTest, ThreeServerErrorsAreRepeatedAndTheFourthAnswerIsDelivered) {
  Fail500(3);
  host_.backend().Answer("imgstore", 200, kStored);
  int errors = 0;
  bool stored = false;
  UploadRequests::ReqUploadImage(
      2, Picture(false), "", [&](const Upload_Ack&) { stored = true; }, [&](const Http_Ack_Error&) { ++errors; });
  host_.RunFrames(20);
  EXPECT_TRUE(stored);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(host_.backend().CountSent("imgstore"), 4u);
  EXPECT_EQ(net().requestCount, 0);
}

TEST_F(UploadTest, FourServerErrorsReachTheCallerOnce) {
  Fail500(4);
  int errors = 0;
  UploadRequests::ReqUploadImage(
      2, Picture(false), "", [](const Upload_Ack&) {},
      [&](const Http_Ack_Error& e) {
        ++errors;
        EXPECT_EQ(e.result_code, 500);
      });
  host_.RunFrames(20);
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(host_.backend().CountSent("imgstore"), 4u);
}

// Repeats are counted per upload: a second upload gets its own three, whatever the first used.
TEST_F(UploadTest, EachUploadHasItsOwnRepeats) {
  Fail500(8);
  int errors = 0;
  for (int i = 0; i < 2; ++i)
    UploadRequests::ReqUploadMedia(
        2, std::make_shared<const std::string>("video-bytes"), "/gallery/v.mp4", [](const Upload_Ack&) {},
        [&](const Http_Ack_Error&) { ++errors; });
  host_.RunFrames(40);
  EXPECT_EQ(errors, 2);
  EXPECT_EQ(host_.backend().CountSent("imgstore"), 8u);
}

TEST_F(UploadTest, NothingToSendIsReportedWithItsOwnCode) {
  std::vector<int> codes;
  auto record = [&](const Http_Ack_Error& e) { codes.push_back(e.result_code); };
  UploadRequests::ReqUploadImage(
      0, nullptr, "", [](const Upload_Ack&) {}, record);
  UploadRequests::ReqUploadMedia(
      0, nullptr, "", [](const Upload_Ack&) {}, record);
  UploadRequests::ReqUploadMedia(
      0, std::make_shared<const std::string>(), "", [](const Upload_Ack&) {}, record);
  EXPECT_EQ(codes, (std::vector<int>{UploadRequests::kNothingToUpload, UploadRequests::kNothingToUpload,
                                     UploadRequests::kNothingToUpload}));
  EXPECT_TRUE(host_.log().ContainsError("ReqUploadImage - texture is null!!!!"));
  EXPECT_TRUE(host_.backend().sent().empty());
}

TEST_F(UploadTest, ANonZeroResultIsDeliveredNotRepeated) {
  host_.backend().Answer("imgstore", 200, R"({"result":{"err":3,"msg":"용량 초과"}})");
  int err = 0;
  UploadRequests::ReqUploadImage(0, Picture(false), "", [&](const Upload_Ack& a) { err = a.result.err; });
  host_.RunFrames(6);
  EXPECT_EQ(err, 3);
  EXPECT_EQ(host_.backend().CountSent("imgstore"), 1u);
}

}  // namespace
