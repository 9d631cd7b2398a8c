// A world's owner edits its name, cover, introduction and tags; the home read shows each edit, and another user's
// edits are refused and change nothing.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "backend/api/result_codes.h"
#include "backend/api/world_api.h"
#include "backend/pages/web_pages.h"
#include "backend/server/backend.h"
#include "backend/server/url_encoded_form.h"

namespace backend {
namespace {

using Json = nlohmann::ordered_json;

constexpr char kVerifyKey[] = "lumendeck-loopback-verify-0123456789abcd";

// Each test gets a backend of its own on the loopback address and speaks to it over real HTTP, so
// form decoding and token checks are exercised along with the edits.
class WorldEditRoutes : public ::testing::Test {
 protected:
  // Both accounts are seeded before Start; the client comes after it, because it needs the port of
  // the running backend.
  void SetUp() override {
    Backend::Options options;
    options.snsauth = kVerifyKey;
    backend_ = std::make_unique<Backend>(options);
    Account visitor;
    visitor.nickname = "지나가는손님";
    visitorToken_ = backend_->SeedAccount(visitor);
    // The Kakao sample user owns its world from its first request on.
    Account kakao;
    kakao.nickname = "카카오독자";
    kakao.snsType = 1;
    kakao.snsId = WebPages::SampleSnsId(*WebPages::FindProvider("kakao"));
    ownerToken_ = backend_->SeedAccount(kakao);
    backend_->Start();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
    // In seconds: a route that hangs ends the request without a result instead of blocking the
    // test run.
    client_->set_read_timeout(5);
  }
  void TearDown() override {
    // Dropped first, so that no client connection is left open while the backend stops.
    client_.reset();
    backend_->Stop();
  }

  // An empty token sends no Authorization header. A failed request gives a null value and an
  // unreadable body a discarded one; neither is an object, so Err turns both into -1.
  Json Post(const std::string& path, const FormFields& fields, const std::string& token) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    auto result =
        client_->Post("/api/" + path, headers, UrlEncodedForm::Encode(fields), "application/x-www-form-urlencoded");
    if (!result) return {};
    return Json::parse(result->body, nullptr, false);
  }
  static int Err(const Json& body) {
    return body.is_object() && body.contains("result") ? body["result"].value("err", -1) : -1;
  }
  // Read with the owner's token even after a visitor's attempt, so that all compared reads are the
  // same view.
  Json Home() {
    return Post("authworldpagehome_V1", {{"world_key", std::to_string(WorldApi::kKakaoSampleWorld)}}, ownerToken_);
  }

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
  std::string visitorToken_;
  std::string ownerToken_;
};

TEST_F(WorldEditRoutes, TheOwnersEditsShowOnTheNextReadAndOthersAreRefused) {
  const std::string world = std::to_string(WorldApi::kKakaoSampleWorld);
  struct Case {
    const char* path;
    FormFields fields;
    const char* field;  // of the home record, or "worldtag"
    std::string shown;
  } cases[] = {
      {"worldmanagement/worldnmedit", {{"world_key", world}, {"title", "별빛 우주"}}, "title", "별빛 우주"},
      {"worldmanagement/worldintroedit",
       {{"world_key", world}, {"content", "새 소개\n둘째 줄"}},
       "content",
       "새 소개\n둘째 줄"},
      {"worldmanagement/worldimgedit",
       {{"world_key", world}, {"img_url", "illust/world/misty_castle.png"}},
       "img_url",
       "illust/world/misty_castle.png"},
      {"worldmanagement/worldtagedit",
       {{"world_key", world},
        {"tag", R"([{"c_world_tag_key":2,"tag_nm":"로맨스"},{"c_world_tag_key":1,"tag_nm":"판타지"}])"}},
       "worldtag",
       R"([{"c_world_tag_key":2,"tag":"로맨스"},{"c_world_tag_key":1,"tag":"판타지"}])"},
  };
  // Also the owner's first request, from which on the world is its own, so the visitor's edits
  // below meet a world that has an owner.
  ASSERT_EQ(Err(Home()), result::kOk);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Read anew for each case, as the cases before it have already changed the world.
    const Json before = Home();
    EXPECT_NE(Err(Post(c.path, c.fields, visitorToken_)), result::kOk) << "not the owner";
    const Json unchanged = Home();
    // The tags stand at the top of the home reply, the other fields in the first record of its
    // worldlist.
    auto read = [&](const Json& home) {
      return std::string(c.field) == "worldtag" ? home["worldtag"] : home["worldlist"][0][c.field];
    };
    EXPECT_EQ(read(unchanged), read(before));
    EXPECT_EQ(Err(Post(c.path, c.fields, ownerToken_)), result::kOk);
    const Json after = Home();
    // Tags are compared as parsed JSON, where array order counts: key 2 must still come before key
    // 1, and the tag_nm that was sent is read back as tag.
    EXPECT_EQ(read(after), std::string(c.field) == "worldtag" ? Json::parse(c.shown) : Json(c.shown));
  }
}

}  // namespace
}  // namespace backend
