// What a guest (no token, or "Bearer " with an empty one) may read, and what still asks for a sign-in.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "backend/api/result_codes.h"
#include "backend/server/backend.h"
#include "backend/server/url_encoded_form.h"

namespace backend {
namespace {

using Json = nlohmann::json;

constexpr char kVerifyKey[] = "lumendeck-loopback-verify-0123456789abcd";
// SetUp gives this nickname to the seeded account and the "nick_nm" rows below send it, so those
// routes have someone to find.
constexpr char kOtherUser[] = "이웃작가";

// Public lists and pages, each with the fields its reply needs to be a success.
struct GuestRoute {
  const char* path;
  FormFields fields;
};

const FormFields kPaging{{"page", "1"}, {"paginate", "10"}};

// Takes the first list by value, so kPaging itself stays unchanged. Fields are appended, not
// replaced: a name present in both lists ends up in the result twice.
FormFields With(FormFields fields, const FormFields& more) {
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

// These rows copy kPaging while the program starts, so kPaging has to stay defined above them in
// this file.
const GuestRoute kGuestRoutes[] = {
    {"home/hometab", With(kPaging, {{"hometab_key", "0"}})},
    {"home/hometablist", With(kPaging, {{"hometab_key", "101"}, {"survey_list_key", ""}, {"tag_genre_key", "0"}})},
    {"home/bookreadcntsort", kPaging},
    {"studio/surveylist", kPaging},
    {"mainbooklist", With(kPaging, {{"main_type", "1"}})},
    {"mainworldlist", kPaging},
    {"updatebooklist", kPaging},
    {"live/list", kPaging},
    {"featurebanner", {}},
    {"editorspick", With(kPaging, {{"main_type", "1"}})},
    {"maintaglist", kPaging},
    {"weekranktop10", {}},
    {"genrelist", {}},
    {"youuserinfo", {{"nick_nm", kOtherUser}}},
    {"youbooklist1", With(kPaging, {{"nick_nm", kOtherUser}})},
    {"cs/faqList", With(kPaging, {{"countrycode", "KR"}})},
    {"viewterms", {{"terms_type", "0"}, {"countrycode", "KR"}}},
    {"searchbooklist", With(kPaging, {{"search", "달빛"}})},
    {"searchnicknm", With(kPaging, {{"search", "달빛"}})},
    {"searchtag", With(kPaging, {{"search", "판타지"}})},
    {"searchworld", With(kPaging, {{"search", "별의"}})},
    {"searchtag_V1", With(kPaging, {{"search", "용사"}})},
    {"maintaglist_V1", With(kPaging, {{"c_world_tag_key", "903"}})},
    {"worldtagrecommendlist", kPaging},
    {"coinlist", {}},
    {"item/categorylist", {}},
    {"item/mainlist", {{"item_category_key", "1"}}},
    {"updatebworldlist", kPaging},
    {"worldtaglist", {}},
    {"mainworldtagget", {}},
    {"worldlist", kPaging},
    {"worldpagehome_V1", {{"world_key", "1"}}},
    {"bookpagenauth", {{"book_key", "1001"}}},
    {"bookchapterlistnauth", With(kPaging, {{"book_key", "1001"}})},
    {"mission/mylistnauth", {{"mission_type", "1"}, {"book_key", "0"}, {"sort", "0"}}},
    {"worlduserlevellist", {{"lv_type", "1"}}},
    {"blockdesc", {{"report_type", "2"}, {"target_key", "101"}}},
    {"getnoti", {}},
};

// Routes about "my" data or that write: a guest is told to sign in.
const char* const kTokenRoutes[] = {
    "mybookwritinglist",    "live/store", "live/update",        "bookinsert",          "item/buy",
    "myuserinfo",           "worldadd",   "mybookfavoritelist", "support/getheartcnt", "book/comment/store",
    "worldpagehome/signup",
};

// Each test gets a backend and a client of its own, so nothing a route stores in one backend's
// memory carries over to the next test.
class GuestRoutesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Backend::Options options;
    options.snsauth = kVerifyKey;
    backend_ = std::make_unique<Backend>(options);
    Account other;
    other.nickname = kOtherUser;
    // The account is in place before the server starts answering.
    backend_->SeedAccount(other);
    backend_->Start();
    // The port comes from the started backend, so the tests depend on no fixed number.
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
    // Five seconds without data ends the request, so a route that hangs fails its test and does
    // not block the run.
    client_->set_read_timeout(5);
  }
  void TearDown() override {
    // The client goes first, which closes its connection before the server is stopped.
    client_.reset();
    backend_->Stop();
  }

  struct Answer {
    int status = 0;
    Json json;  // discarded when the body is not JSON
  };
  // Without an authorization value no header is sent at all, while "Bearer " is sent just as it
  // stands. The guest tests need both forms.
  Answer Post(const std::string& path, const FormFields& fields, const std::optional<std::string>& authorization) {
    httplib::Headers headers;
    if (authorization) headers.emplace("Authorization", *authorization);
    auto result =
        client_->Post("/api/" + path, headers, UrlEncodedForm::Encode(fields), "application/x-www-form-urlencoded");
    // No HTTP answer at all leaves status 0 and a null json, which Err turns into -999.
    if (!result) return {};
    return {result->status, Json::parse(result->body, nullptr, false)};
  }
  // Reads the result code from either reply shape: "err" inside "result", or "err" at the top
  // level. A "result" object without "err" gives -998. A body that is no object, or has neither
  // field, gives -999, so a malformed reply cannot pass for a success.
  static int Err(const Answer& a) {
    if (!a.json.is_object()) return -999;
    if (a.json.contains("result")) return a.json["result"].value("err", -998);
    return a.json.value("err", -999);
  }

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
};

// The app sends "Bearer " for a guest; a request without the header is a guest as well.
const std::optional<std::string> kGuests[] = {std::nullopt, "Bearer ", "bearer   "};

// Runs each public route with each form of guest. The checks are EXPECT, so one failing pair does
// not hide the others, and the trace names the route and the header of the pair that failed.
TEST_F(GuestRoutesTest, AGuestReadsEveryPublicRoute) {
  for (const GuestRoute& route : kGuestRoutes) {
    for (const auto& guest : kGuests) {
      SCOPED_TRACE(std::string(route.path) + " with " + guest.value_or("<no header>"));
      Answer a = Post(route.path, route.fields, guest);
      EXPECT_EQ(a.status, 200);
      EXPECT_EQ(Err(a), result::kOk) << a.json.dump();
    }
  }
}

// A guest's start-up walks the whole Home feed with "Bearer ": every answer is a success, never the 401 that would
// send the app back to its start.
TEST_F(GuestRoutesTest, AGuestWalksTheHomeFeedWithAnEmptyBearer) {
  const std::optional<std::string> guest = "Bearer ";
  Answer genres = Post("genrelist", {}, guest);
  // Stops here on failure, since the next line reads a field that only a success has.
  ASSERT_EQ(Err(genres), result::kOk);
  EXPECT_FALSE(genres.json["genrelist"].empty());
  Answer tab = Post("home/hometab", {{"home_category_key", "1"}}, guest);
  ASSERT_EQ(Err(tab), result::kOk);
  // An empty list has to fail here: the loop below would otherwise pass without asking for a
  // single module.
  ASSERT_FALSE(tab.json["hometab"].empty());
  for (const Json& module : tab.json["hometab"]) {
    SCOPED_TRACE(module.dump());
    // Asks for each module by the key the tab reply has just given. Genre 1, unlike 0, turns on
    // the filter of the stories-by-genre module, and the answer must still be a success even if
    // the filter leaves nothing.
    Answer a = Post("home/hometablist",
                    With(kPaging, {{"hometab_key", std::to_string(module.value("hometab_key", 0))},
                                   {"survey_list_key", ""},
                                   {"tag_genre_key", "1"}}),
                    guest);
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(Err(a), result::kOk);
  }
  Answer books = Post("home/bookreadcntsort", {{"user_key", "9001"}, {"page", "1"}, {"paginate", "2"}}, guest);
  ASSERT_EQ(Err(books), result::kOk);
  // A full page of two is expected, so the sample needs at least two books whose user_key is 9001.
  EXPECT_EQ(books.json["booklist"]["data"].size(), 2u);
}

// A token that is present but belongs to no account must not be treated as a guest. The same
// routes that answer a guest return 401 here, so the app learns that its sign-in is gone.
TEST_F(GuestRoutesTest, ALostSignInIsStillToldOnPublicRoutes) {
  for (const char* path : {"home/hometab", "genrelist", "youuserinfo", "searchbooklist", "cs/faqList", "viewterms"}) {
    SCOPED_TRACE(path);
    Answer a = Post(path, kPaging, "Bearer 0000000000000000000000000000000000000000");
    EXPECT_EQ(a.status, 401);
    EXPECT_EQ(Err(a), result::kUnauthorized);
  }
}

// The counterpart of the public routes: each form of guest gets 401 both as the HTTP status and as
// the code in the body. Only paging fields are sent, because the missing sign-in has to decide the
// answer whatever the route's own fields are.
TEST_F(GuestRoutesTest, RoutesAboutMyDataOrThatWriteStillAskAGuestToSignIn) {
  for (const char* path : kTokenRoutes) {
    for (const auto& guest : kGuests) {
      SCOPED_TRACE(std::string(path) + " with " + guest.value_or("<no header>"));
      Answer a = Post(path, kPaging, guest);
      EXPECT_EQ(a.status, 401);
      EXPECT_EQ(Err(a), result::kUnauthorized);
    }
  }
}

}  // namespace
}  // namespace backend
