// The content storage over real sockets: what the client's start-up downloads, and the paths it refuses.
#include "backend/server/content_storage.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "backend/server/backend.h"
#include "content/config/app_version.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/asset_bundle_manifest.h"
#include "platform/assets/hash128.h"

namespace backend {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

constexpr char kVerifyKey[] = "lumendeck-loopback-verify-0123456789abcd";

// What one GET brought back. The defaults stand when no reply came, and status 0 then matches no
// expected status.
struct Answer {
  bool arrived = false;
  int status = 0;
  std::string body;
  std::string contentType;
};

class ContentStorageTest : public ::testing::Test {
 protected:
  // Tests call this themselves instead of relying on SetUp, so a derived fixture can lay out its
  // folder first. The backend has to start before the client is made, because the client needs its
  // port.
  void Start(fs::path contentFolder = {}) {
    Backend::Options options;
    options.snsauth = kVerifyKey;
    options.contentFolder = std::move(contentFolder);
    backend_ = std::make_unique<Backend>(options);
    backend_->Start();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
    // Five seconds without data ends a read, so a backend that hangs fails the test instead of
    // blocking it.
    client_->set_read_timeout(5);
    // Paths go out exactly as written, "..", "%2e" and all.
    client_->set_url_encode(false);
  }
  // The client goes first, so its connection is closed before the backend stops. The check covers
  // a test that ended before Start made a backend.
  void TearDown() override {
    client_.reset();
    if (backend_) backend_->Stop();
  }

  Answer Get(const std::string& path) {
    Answer answer;
    // The result is false when no HTTP reply came at all; an error status such as 404 still counts
    // as a reply and sets arrived.
    if (auto result = client_->Get(path.c_str())) {
      answer.arrived = true;
      answer.status = result->status;
      answer.body = result->body;
      answer.contentType = result->get_header_value("Content-Type");
    }
    return answer;
  }
  // GET of a full address the configuration gave, which must point at this backend.
  Answer GetAddress(const std::string& address) {
    const std::string origin = backend_->baseUrl();
    // The slash is part of the check because a bare prefix would let port 80 match an address on
    // port 8080. The origin is then cut off and the slash stays as the start of the path.
    EXPECT_TRUE(address.starts_with(origin + "/")) << address;
    return Get(address.substr(origin.size()));
  }

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
};

// Walks the start-up's downloads against the storage the build wrote: app configuration, contents
// configuration of every target, bundle list, manifest, each bundle under its hash, a stored picture.
TEST_F(ContentStorageTest, StartUpDownloadsChainFromTheAppConfiguration) {
  Start();
  const std::string version(kAppVersion);
  const Answer config = Get("/storage/lumen_deck/config/android/config_v" + version + ".json");
  ASSERT_EQ(config.status, 200) << config.body;
  EXPECT_EQ(config.contentType, "application/json; charset=utf-8");
  // No mark may be left over: Serve has to replace each one in a JSON body, not just the one in
  // the server address checked below.
  EXPECT_EQ(config.body.find(ContentStorage::kOriginMark), std::string::npos);
  const Json app = Json::parse(config.body);
  EXPECT_EQ(app["server_info"]["server_address"], backend_->baseUrl());

  for (const char* suffix : {"", "_qa", "_dev", "_temp", "_pc", "_pcqa"}) {
    const Answer contents = Get("/storage/lumen_deck/contents_config/contents_config" + std::string(suffix) + ".json");
    EXPECT_EQ(contents.status, 200) << suffix;
    // Parsing without exceptions turns broken JSON into a discarded value, which is not an object.
    // A bad file then fails under its own suffix and the loop goes on to the next target.
    EXPECT_TRUE(Json::parse(contents.body, nullptr, false).is_object()) << suffix;
  }

  // The download folder is put together from three configuration values. With version 1.4.2 and
  // asset version 7 it is the CDN address followed by "/android/v1.4.2/7".
  const std::string download = app["cdn_check"]["asset_cdn_url"].get<std::string>() + "/android/v" + version + "/" +
                               std::to_string(app["version_check"]["asset_version"].get<int>());
  const Answer list = GetAddress(download + "/AssetBundleList.txt");
  ASSERT_EQ(list.status, 200);
  EXPECT_TRUE(Json::parse(list.body).contains("Strings-ko"));

  // The manifest bundle is named after the version folder. For "v1.4.2" the text behind the last
  // dot is "2", which matches no known type, so the reply falls back to the octet-stream type.
  const Answer manifestBytes = GetAddress(download + "/v" + version);
  ASSERT_EQ(manifestBytes.status, 200);
  EXPECT_EQ(manifestBytes.contentType, "application/octet-stream");
  auto manifestBundle = platform::AssetBundle::FromBytes("v" + version, manifestBytes.body);
  ASSERT_TRUE(manifestBundle) << manifestBundle.error();
  auto manifest = platform::AssetBundleManifest::Parse(
      (*manifestBundle)->LoadBytes(std::string(platform::AssetBundleManifest::kAssetName)).value_or(""));
  ASSERT_TRUE(manifest) << manifest.error();
  // An empty manifest would let the loop below pass without checking a single bundle.
  ASSERT_FALSE(manifest->entries().empty());
  for (const auto& entry : manifest->entries()) {
    const Answer bundle = GetAddress(download + "/" + entry.name);
    ASSERT_EQ(bundle.status, 200) << entry.name;
    // The hash is taken over the received bytes, so it shows that neither the transfer nor the
    // origin replacement changed the bundle.
    EXPECT_EQ(platform::Hash128::Of(bundle.body), entry.hash) << entry.name;
    EXPECT_TRUE(platform::AssetBundle::FromBytes(entry.name, bundle.body)) << entry.name;
  }

  // The picture path is appended without a slash, so the configured address has to end in one.
  const Answer picture = GetAddress(app["cdn_check"]["cdn_img_url"].get<std::string>() + "profile/a81f.jpg");
  EXPECT_EQ(picture.status, 200);
  EXPECT_EQ(picture.contentType, "image/jpeg");
  // A JPEG file starts with these three bytes, so this looks at the content and not just at the
  // type derived from the name.
  EXPECT_TRUE(picture.body.starts_with("\xFF\xD8\xFF"));

  std::vector<std::string> paths;
  // The backend's own record must start with the configuration and end with the picture, which
  // ties the chain to the paths that really reached it.
  for (const RecordedRequest& request : backend_->Requests()) paths.push_back(request.path);
  EXPECT_EQ(paths.front(), "/storage/lumen_deck/config/android/config_v" + version + ".json");
  EXPECT_EQ(paths.back(), "/storage/images/profile/a81f.jpg");
}

// Covers an override over a stored file, overrides where no file exists, replacing one and
// clearing them all.
TEST_F(ContentStorageTest, TestAnswersTakeThePlaceOfStoredFilesUntilCleared) {
  Start();
  const std::string config = "lumen_deck/config/android/config_v" + std::string(kAppVersion) + ".json";
  backend_->SetContent(config, 503, "점검 중");
  backend_->SetContent("lumen_deck/contents_config/contents_config_qa.json", 200,
                       R"({"promotions": {"data": [{"img_url": "{origin}/a.png"}]}, "config": {}})");
  // The extension "bin" is neither "json" nor "txt", so the mark has to come back unreplaced.
  backend_->SetContent("bundles/raw.bin", 200, "{origin}");
  // Storage does not parse what it serves, so a test can hand the client a broken configuration.
  backend_->SetContent("lumen_deck/config/android/config_v9.9.9.json", 200, "{not json");

  EXPECT_EQ(Get("/storage/" + config).status, 503);
  EXPECT_EQ(Get("/storage/" + config).body, "점검 중");
  const Answer contents = Get("/storage/lumen_deck/contents_config/contents_config_qa.json");
  EXPECT_EQ(Json::parse(contents.body)["promotions"]["data"][0]["img_url"], backend_->baseUrl() + "/a.png");
  EXPECT_EQ(Get("/storage/bundles/raw.bin").body, "{origin}");
  EXPECT_EQ(Get("/storage/lumen_deck/config/android/config_v9.9.9.json").body, "{not json");

  // The second answer for the same path takes the place of the 503 set above.
  backend_->SetContent(config, 404, "");
  EXPECT_EQ(Get("/storage/" + config).status, 404);

  backend_->ClearContent();
  // With the overrides gone the stored file shows again, while the two paths that existed only as
  // overrides turn into 404.
  EXPECT_EQ(Get("/storage/" + config).status, 200);
  EXPECT_EQ(Get("/storage/lumen_deck/config/android/config_v9.9.9.json").status, 404);
  EXPECT_EQ(Get("/storage/bundles/raw.bin").status, 404);
}

// A folder of one test with a file inside, a secret beside it and a link from inside to the secret's folder.
class ContentStorageFolderTest : public ContentStorageTest {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep tests that run at the same time out of each other's
    // folders. Leftovers under the same name are removed before the folder is filled.
    root_ =
        fs::temp_directory_path() / ("lumendeck-content-" + std::string(info->name()) + "-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_ / "storage/sub");
    fs::create_directories(root_ / "outside");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the backend starts.
    std::ofstream(root_ / "storage/inside.json") << R"({"base": "{origin}"})";
    std::ofstream(root_ / "storage/sub/note.txt") << "{origin}/x {origin}/y";
    std::ofstream(root_ / "outside/secret.txt") << "비밀";
    // The link lies inside the served folder but leads to its sibling, so a path through it can
    // look harmless and still end outside.
    fs::create_directory_symlink(root_ / "outside", root_ / "storage/link");
    Start(root_ / "storage");
  }
  void TearDown() override {
    // The base stops the backend before the folder it serves is deleted. A failed deletion is
    // ignored and does not fail the test.
    ContentStorageTest::TearDown();
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  fs::path root_;
};

TEST_F(ContentStorageFolderTest, ServesFilesOfItsFolderWithItsOwnAddress) {
  const Answer json = Get("/storage/inside.json");
  EXPECT_EQ(json.status, 200);
  EXPECT_EQ(Json::parse(json.body)["base"], backend_->baseUrl());
  const Answer text = Get("/storage/sub/note.txt");
  EXPECT_EQ(text.contentType, "text/plain; charset=utf-8");
  // Two marks in one body show that the replacement goes on after the first hit.
  EXPECT_EQ(text.body, backend_->baseUrl() + "/x " + backend_->baseUrl() + "/y");
  // The query is not part of the file path, so the same file is found.
  EXPECT_EQ(Get("/storage/inside.json?v=2").status, 200);
}

TEST_F(ContentStorageFolderTest, ConditionalRequestNamingTheServedHashIsAnsweredNotModified) {
  const Answer full = Get("/storage/sub/note.txt");
  ASSERT_EQ(full.status, 200);
  const std::string current = platform::Hash128::Of(full.body).EntityTag();
  // The body flag says whether the reply must carry any bytes. The unquoted case cuts the first
  // and last character off the tag, and since the comparison is of the whole text, it must get the
  // full file again.
  struct Case {
    const char* name;
    const char* header;
    std::string tag;
    int status;
    bool body;
  } cases[] = {
      {"current tag", "If-None-Match", current, 304, false},
      {"header name in any case", "if-none-match", current, 304, false},
      {"older tag", "If-None-Match", platform::Hash128::Of("older").EntityTag(), 200, true},
      {"tag without quotes", "If-None-Match", current.substr(1, current.size() - 2), 200, true},
      {"missing file", "If-None-Match", current, 404, true},
  };
  for (const Case& c : cases) {
    // Only the 404 case asks for a file that does not exist. It sends a tag that is valid for the
    // other file, which must not turn the missing one into a 304.
    const std::string path = c.status == 404 ? "/storage/sub/gone.txt" : "/storage/sub/note.txt";
    auto result = client_->Get(path.c_str(), httplib::Headers{{c.header, c.tag}});
    ASSERT_TRUE(result) << c.name;
    EXPECT_EQ(result->status, c.status) << c.name;
    EXPECT_EQ(!result->body.empty(), c.body) << c.name;
    if (c.status == 200) {
      EXPECT_EQ(result->body, full.body) << c.name;
    }
  }
  // The backend notes what it sent: tests count downloaded bytes by it.
  const std::vector<RecordedRequest> requests = backend_->Requests();
  // One plain GET and the five cases make six records, in the order they were sent, so index 1 is
  // the case with the current tag.
  ASSERT_EQ(requests.size(), 1u + std::size(cases));
  EXPECT_EQ(requests[0].replyStatus, 200);
  EXPECT_EQ(requests[0].replyBytes, full.body.size());
  EXPECT_EQ(requests[1].replyStatus, 304);
  EXPECT_EQ(requests[1].replyBytes, 0u);
}

// Paths refused for their form or their target expect 400; a well-formed path without a regular
// file behind it expects 404. The "%2e%2e" case expects 400 because it decodes to "..". The link
// path is spelled plainly and is refused for where it resolves. "/storage/sub" is a directory and
// gives 404, while the trailing slash in "/storage/sub/" adds an empty segment and gives 400.
TEST_F(ContentStorageFolderTest, NeverServesWhatLiesOutsideItsFolder) {
  struct Case {
    const char* path;
    int status;
  } cases[] = {
      {"/storage/../outside/secret.txt", 400},
      {"/storage/%2e%2e/outside/secret.txt", 400},
      {"/storage/sub/../../outside/secret.txt", 400},
      {"/storage/link/secret.txt", 400},
      {"/storage/sub\\..\\..\\outside\\secret.txt", 400},
      {"/storage//etc/passwd", 400},
      {"/storage/./inside.json", 400},
      {"/storage/", 400},
      {"/storage/missing.json", 404},
      {"/storage/sub", 404},
      {"/storage/sub/", 400},
  };
  for (const Case& c : cases) {
    const Answer answer = Get(c.path);
    // A refusal has to be a real reply; a dropped connection would hide the text too, but must not
    // pass.
    EXPECT_TRUE(answer.arrived) << c.path;
    EXPECT_EQ(answer.status, c.status) << c.path;
    // Checked apart from the status, so an error reply that carried the outside file's text would
    // fail as well.
    EXPECT_EQ(answer.body.find("비밀"), std::string::npos) << c.path;
  }
}

}  // namespace
}  // namespace backend
