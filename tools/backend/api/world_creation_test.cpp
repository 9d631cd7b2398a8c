// A world made by the creation wizard: its creator's, holding what was sent and the categories added, which only
// its owner may add to and open.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "backend/api/result_codes.h"
#include "backend/server/backend.h"
#include "backend/server/url_encoded_form.h"

namespace backend {
namespace {

using Json = nlohmann::json;

// Starts a whole Backend on the loopback address and talks to it over HTTP with form-encoded
// bodies, as a client would. Two accounts take part, the maker and somebody else. Make creates a
// world through the wizard's route and returns its key, which the later calls send back to read
// the world, add categories or open it.
constexpr char kVerifyKey[] = "lumendeck-loopback-verify-0123456789abcd";
// Sent and expected back as the same text, so the server has to keep its spaces and field order.
constexpr char kProperty[] = R"({"url": "", "tableKey": 0, "themeKey": 1000001, "isMultipleBg": false})";

class WorldCreationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Backend::Options options;
    options.snsauth = kVerifyKey;
    backend_ = std::make_unique<Backend>(options);
    Account maker;
    maker.nickname = "세계만드는이";
    maker_ = backend_->SeedAccount(maker);
    Account other;
    other.nickname = "지나가는이";
    other_ = backend_->SeedAccount(other);
    // The accounts are seeded before the start, and the port is asked for only after it.
    backend_->Start();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
    client_->set_read_timeout(5);
  }
  void TearDown() override {
    // Lets go of the client's connection before the server stops.
    client_.reset();
    backend_->Stop();
  }
  Json Post(const std::string& path, const FormFields& fields, const std::string& token) {
    httplib::Headers headers{{"Authorization", "Bearer " + token}};
    auto result =
        client_->Post("/api/" + path, headers, UrlEncodedForm::Encode(fields), "application/x-www-form-urlencoded");
    // No answer gives a null value, which Err reports as -1; calling value() on it directly would
    // throw.
    return result ? Json::parse(result->body, nullptr, false) : Json();
  }
  static int Err(const Json& body) {
    return body.is_object() && body.contains("result") ? body["result"].value("err", -1) : -1;
  }
  std::string Make() {
    Json made = Post("worldadd_V1",
                     {{"title", "안개 항구"},
                      {"content", "배가 드나드는 안개의 항구"},
                      {"img_url", "illust/world/misty_castle.png"},
                      {"personal_type", "1"},
                      {"tag", R"([{"c_world_tag_key":5,"tag_nm":"\uBBF8\uC2A4\uD130\uB9AC"}])"},
                      {"property", kProperty}},
                     maker_);
    EXPECT_EQ(Err(made), result::kOk) << made.dump();
    return std::to_string(made.value("world_key", 0));
  }
  Json AddCategory(const std::string& world, const std::string& kind, const std::string& title,
                   const std::string& token) {
    return Post("worldlistadd_V1",
                {{"type", "1"},
                 {"world_key", world},
                 {"catalog_key", kind},
                 {"title", title},
                 {"list_title", ""},
                 {"content", ""},
                 {"intro", ""},
                 {"img_url", ""}},
                token);
  }

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
  std::string maker_;
  std::string other_;
};

TEST_F(WorldCreationTest, TheMadeWorldIsItsCreatorsAndHoldsWhatWasSent) {
  const std::string world = Make();
  // Role 1 is the owner and 0 no role. Each fallback differs from the expected value, so a missing
  // field fails.
  EXPECT_EQ(Post("worldpagehome/role", {{"world_key", world}}, maker_).value("role", 0), 1);
  EXPECT_EQ(Post("worldpagehome/role", {{"world_key", world}}, other_).value("role", -1), 0);
  Json home = Post("worldpagehome_V1", {{"world_key", world}}, maker_);
  ASSERT_EQ(Err(home), result::kOk);
  EXPECT_EQ(home["worldlist"][0].value("title", ""), "안개 항구");
  EXPECT_EQ(home["worldlist"][0].value("personal_type", 0), 1);
  EXPECT_EQ(home["worldlist"][0].value("img_url", ""), "illust/world/misty_castle.png");
  EXPECT_EQ(home["worldlist"][0].value("property", ""), kProperty);
  // Stops here on a wrong size, before the first tag is read.
  ASSERT_EQ(home["worldtag"].size(), 1u);
  EXPECT_EQ(home["worldtag"][0].value("c_world_tag_key", 0), 5);
  EXPECT_EQ(Post("worldpagehome/itemlist", {{"world_key", world}}, maker_)["worldlist"].size(), 0u)
      << "no sample categories in a made world";
}

TEST_F(WorldCreationTest, OnlyTheOwnerAddsCategoriesAndOpensTheWorld) {
  const std::string world = Make();
  struct Case {
    const char* who;
    bool owner;
  } const cases[] = {{"another user", false}, {"the owner", true}};
  // The other user tries first, on the same world. Since those calls must leave nothing behind,
  // exactly two categories remain at the end.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    const std::string& token = c.owner ? maker_ : other_;
    EXPECT_EQ(Err(AddCategory(world, "2", "캐릭터", token)) == result::kOk, c.owner);
    EXPECT_EQ(Err(AddCategory(world, "3", "장소", token)) == result::kOk, c.owner);
    EXPECT_EQ(Err(Post("worldopen", {{"world_key", world}}, token)) == result::kOk, c.owner);
  }
  Json categories = Post("worldpagehome/itemlist", {{"world_key", world}}, maker_)["worldlist"];
  ASSERT_EQ(categories.size(), 2u);
  // The list keeps the order in which the categories were added.
  EXPECT_EQ(categories[0].value("catalog_key", 0), 2);
  EXPECT_EQ(categories[0].value("title", ""), "캐릭터");
  EXPECT_EQ(categories[1].value("catalog_key", 0), 3);
}

TEST_F(WorldCreationTest, TheOfferedWorldCoversLieUnderIllust) {
  Json list = Post("illustlist", {{"ilust_type", "2"}, {"ilust_subtype", "0"}}, maker_);
  ASSERT_EQ(Err(list), result::kOk);
  // An empty list would pass the loop below without checking anything.
  ASSERT_FALSE(list["illustlist"].empty());
  // rfind with position 0 looks only at the start of the text, so a result of 0 means the path
  // begins with "illust/".
  for (const Json& illust : list["illustlist"]) EXPECT_EQ(illust.value("img_url", "").rfind("illust/", 0), 0u);
}

}  // namespace
}  // namespace backend
