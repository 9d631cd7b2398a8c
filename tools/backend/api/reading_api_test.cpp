// The reading and studio routes of the loopback backend, spoken to over HTTP.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/result_codes.h"
#include "backend/server/backend.h"
#include "backend/server/url_encoded_form.h"

namespace backend {
namespace {

using Json = nlohmann::json;

constexpr char kVerifyKey[] = "lumendeck-loopback-verify-0123456789abcd";

struct Answer {
  int status = 0;
  Json json;
  int err() const {
    if (json.contains("result") && json["result"].is_object()) return json["result"].value("err", -999);
    return json.value("err", -999);
  }
};

class ReadingApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Backend::Options options;
    options.snsauth = kVerifyKey;
    backend_ = std::make_unique<Backend>(options);
    backend_->Start();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
    client_->set_read_timeout(5);
  }
  void TearDown() override {
    client_.reset();
    backend_->Stop();
  }

  Answer Post(const std::string& path, const FormFields& fields, const std::optional<std::string>& authorization) {
    httplib::Headers headers;
    if (authorization) headers.emplace("Authorization", *authorization);
    auto res = client_->Post(("/api/" + path).c_str(), headers, UrlEncodedForm::Encode(fields),
                             "application/x-www-form-urlencoded");
    Answer a;
    if (!res) return a;
    a.status = res->status;
    a.json = Json::parse(res->body, nullptr, false);
    return a;
  }

  std::string Seed(const std::string& nickname, int coins) {
    Account account;
    account.nickname = nickname;
    account.coins = coins;
    return backend_->SeedAccount(account);
  }

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(ReadingApiTest, SignedInRoutesTurnAwayMissingEmptyAndUnknownTokens) {
  const std::vector<std::string> paths = {"bookpage",
                                          "bookchapterlist",
                                          "bookchapterview",
                                          "bookchapterreadadd",
                                          "bookchapterlikeadd",
                                          "bookchapterlikedel",
                                          "mybookfavoriteadd",
                                          "mybookfavoritedelete",
                                          "mybookrecommendtag",
                                          "getchapterviewurl",
                                          "getglchapterviewurl",
                                          "book/chapterpay",
                                          "book/comment/store",
                                          "book/comment/delete",
                                          "book/comment/list",
                                          "book/comment/likeclick",
                                          "book/comment2/list",
                                          "book/comment2/store",
                                          "book/comment2/delete",
                                          "book/comment2/likeclick",
                                          "studio/plot/worlditemlist",
                                          "studio/plot/list",
                                          "studio/plot/booklist",
                                          "studio/plot/bookinsert",
                                          "studio/plot/bookplotcnt",
                                          "studio/plot/bookdelete",
                                          "studio/plot/chapterlist",
                                          "studio/plot/chapterinsert",
                                          "studio/plot/chapterdelete",
                                          "studio/booksteplist",
                                          "studio/bookstepadd",
                                          "studio/inchapterno",
                                          "studio/characterlikeadd",
                                          "studio/chapterratedlist",
                                          "studio/chapterratedadd",
                                          "studio/chapterratedchk",
                                          "studio/survey/list",
                                          "studio/survey/chapteradd",
                                          "studio/whisper/send",
                                          "illustlist"};
  const std::vector<std::optional<std::string>> badTokens = {std::nullopt, "Bearer ",
                                                             "Bearer 0000000000000000000000000000000000000000"};
  for (const std::string& path : paths) {
    for (const auto& auth : badTokens) {
      SCOPED_TRACE(path + " with " + auth.value_or("no header"));
      EXPECT_EQ(Post(path, {{"chapter_key", "5001"}, {"book_key", "1001"}}, auth).status, 401);
    }
  }
}

TEST_F(ReadingApiTest, GuestPathsAnswerWithoutAToken) {
  struct Case {
    std::string path;
    FormFields fields;
  };
  const std::vector<Case> cases = {
      {"bookpagenauth", {{"book_key", "1001"}}},
      {"bookchapterlistnauth", {{"book_key", "1001"}}},
      {"bookchapterreadadd_nauth", {{"chapter_key", "5001"}}},
      {"book/comment/listnauth",
       {{"chapter_key", "5001"}, {"sort_type", "0"}, {"page", "1"}, {"paginate", "20"}, {"comment_key", "0"}}},
      {"book/comment2/listnauth", {{"comment_key", "7001"}, {"sort_type", "0"}, {"page", "1"}, {"paginate", "20"}}},
      {"getfreechapterviewurl", {{"chapter_key", "5001"}, {"device", "2"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Answer a = Post(c.path, c.fields, std::nullopt);
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.err(), result::kOk);
  }
}

TEST_F(ReadingApiTest, MalformedFieldsGetTheBadFieldCode) {
  const std::string token = "Bearer " + Seed("검사하는독자", 100);
  auto with = [](FormFields base, const FormFields& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
  };
  struct Case {
    const char* name;
    std::string path;
    FormFields fields;
  };
  const std::vector<Case> cases = {
      {"book key not a number", "bookpage", {{"book_key", "천일"}}},
      {"empty comment", "book/comment/store", {{"chapter_key", "5001"}, {"content", ""}}},
      {"blank comment", "book/comment/store", {{"chapter_key", "5001"}, {"content", " \n\t"}}},
      {"comment not UTF-8", "book/comment/store", {{"chapter_key", "5001"}, {"content", "\xff\xfe"}}},
      {"page size 0", "book/comment/list", {{"chapter_key", "5001"}, {"page", "1"}, {"paginate", "0"}}},
      {"page size 101", "book/comment2/list", {{"comment_key", "7001"}, {"page", "1"}, {"paginate", "101"}}},
      {"page 0", "studio/plot/list", {{"world_list_key", "3011"}, {"page", "0"}, {"paginate", "10"}}},
      {"plot not JSON", "studio/plot/bookinsert", {{"book_key", "1001"}, {"plot", "[{"}}},
      {"plot not an array", "studio/plot/bookinsert", {{"book_key", "1001"}, {"plot", R"({"title":"a"})"}}},
      {"plot of numbers",
       "studio/plot/chapterinsert",
       {{"chapter_key", "5001"}, {"catalog_key", "2"}, {"plot", "[1]"}}},
      {"keys with an empty one", "studio/plot/bookdelete", {{"book_key", "1001"}, {"book_plot_key", "1,,2"}}},
      {"keys with a trailing comma",
       "studio/plot/chapterdelete",
       {{"chapter_key", "5001"}, {"chapter_plot_key", "1,"}}},
      {"keys with a blank", "studio/plot/bookdelete", {{"book_key", "1001"}, {"book_plot_key", "1, 2"}}},
      {"catalog keys with a blank",
       "studio/plot/worlditemlist",
       {{"world_key", "301"}, {"list_catalog_key", "2, 3"}, {"detail_catalog_key", "2"}}},
      {"six stars", "studio/chapterratedadd", {{"chapter_key", "5001"}, {"rated", "6"}}},
      {"no stars", "studio/chapterratedadd", {{"chapter_key", "5001"}, {"rated", "0"}}},
      {"story stage past the last", "studio/bookstepadd", {{"chapter_key", "5001"}, {"booksteps", "5"}}},
      {"negative planned chapters", "studio/inchapterno", {{"book_key", "1001"}, {"inchapterno", "-1"}}},
      {"unknown survey", "studio/survey/list", {{"survey_key", "4"}, {"chapter_key", "5001"}}},
      {"unknown survey choice", "studio/survey/chapteradd", {{"chapter_key", "5001"}, {"survey_list_key", "99"}}},
      {"empty whisper", "studio/whisper/send", {{"chapter_key", "5001"}, {"content", ""}}},
      {"unknown illustration set", "illustlist", {{"ilust_type", "3"}, {"ilust_subtype", "0"}}},
      {"studio list page size", "studio/plot/booklist",
       with({{"book_key", "1001"}, {"catalog_key", "2"}}, {{"paginate", "1000"}, {"page", "1"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Answer a = Post(c.path, c.fields, token);
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.err(), result::kBadField);
  }
}

TEST_F(ReadingApiTest, BuyingAChapterWithoutEnoughCoinsChargesNothing) {
  const std::string token = "Bearer " + Seed("빈지갑", 4);
  EXPECT_EQ(Post("book/chapterpay", {{"chapter_key", "5004"}}, token).err(), 130);
  EXPECT_EQ(Post("getchapterviewurl", {{"chapter_key", "5004"}, {"device", "2"}}, token).err(), 120);
  EXPECT_EQ(backend_->FindAccount("빈지갑")->coins, 4);
  // A free chapter is not for sale.
  EXPECT_EQ(Post("book/chapterpay", {{"chapter_key", "5001"}}, token).err(), 132);
}

TEST_F(ReadingApiTest, ASurveyQuestionKeepsItsFirstAnswer) {
  const std::string token = "Bearer " + Seed("설문독자", 0);
  const FormFields list = {{"survey_key", "1"}, {"chapter_key", "5001"}};
  EXPECT_TRUE(Post("studio/survey/list", list, token).json["survey_list_key"].empty());
  const int energy = backend_->FindAccount("설문독자")->energy;
  Answer first = Post("studio/survey/chapteradd", {{"chapter_key", "5001"}, {"survey_list_key", "12"}}, token);
  EXPECT_EQ(first.err(), 0);
  EXPECT_EQ(first.json.value("energy", -1), energy + 1);
  // A second answer to the same question is refused and earns nothing.
  EXPECT_EQ(Post("studio/survey/chapteradd", {{"chapter_key", "5001"}, {"survey_list_key", "13"}}, token).err(), 2);
  EXPECT_EQ(backend_->FindAccount("설문독자")->energy, energy + 1);
  Answer again = Post("studio/survey/list", list, token);
  ASSERT_EQ(again.json["survey_list_key"].size(), 1u);
  EXPECT_EQ(again.json["survey_list_key"][0].value("survey_list_key", 0), 12);
}

}  // namespace
}  // namespace backend
