/*
 * Runs each test against its own backend, started in set-up and reached through an HTTP client,
 * and reduces every reply to a status and parsed JSON. The second fixture extends the first: its
 * set-up logs in, keeps the access token, then uses it to read the shelf. The helpers after that
 * depend on both, so a derived fixture with its own set-up has to call the base one first.
 */
#pragma once

// The fixtures of the book routes' tests: the loopback backend over HTTP, and the sample Normal writer signed in
// with his shelf read. Test code only.

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/api/book_result_codes.h"
#include "backend/api/result_codes.h"
#include "backend/api/studio_result_codes.h"
#include "backend/server/backend.h"
#include "backend/server/url_encoded_form.h"

namespace backend {

// Both the backend's snsauth option and the snsauth field of the login request, so the two sides
// agree.
inline constexpr char kVerifyKey[] = "lumendeck-loopback-verify-0123456789abcd";

class BookApiTest : public ::testing::Test {
 protected:
  // The client takes its port from the backend, so the backend is created and started first.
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

  struct Answer {
    int status = 0;
    nlohmann::json json;  // discarded when the body is not JSON
  };
  Answer Post(const std::string& path, const FormFields& fields, const std::optional<std::string>& authorization) {
    httplib::Headers headers;
    if (authorization) headers.emplace("Authorization", *authorization);
    auto result = client_->Post(path, headers, UrlEncodedForm::Encode(fields), "application/x-www-form-urlencoded");
    // No reply gives status 0 and a null json. Like a discarded value, null is not an object, so
    // Err turns both into -999.
    if (!result) return {};
    return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
  }
  // A plain string picks this overload, std::nullopt the other. The explicit optional in the body
  // matters: without it the call would choose this overload again and recurse forever.
  Answer Post(const std::string& path, const FormFields& fields, const std::string& token) {
    return Post(path, fields, std::optional<std::string>("Bearer " + token));
  }
  // The result code, wherever the route puts it; -999 for a reply without one.
  static int Err(const Answer& a) {
    if (!a.json.is_object()) return -999;
    // A nested result wins over a top-level err, and -998 marks a result that has no err.
    // {"result":{"err":0}} gives 0.
    if (a.json.contains("result")) return a.json["result"].value("err", -998);
    return a.json.value("err", -999);
  }
  int NewBook(const std::string& token, const std::string& name) {
    Answer a = Post("/api/bookinsert", {{"book_nm", name}, {"book_type", "1"}, {"tag", "[]"}}, token);
    EXPECT_EQ(Err(a), result::kOk);
    return a.json.value("book_key", 0);
  }

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
};

class SampleWriterStudioTest : public BookApiTest {
 protected:
  static constexpr int kNoStudioBook = result::studio::kNoBook;
  static constexpr int kNoStudioChapter = result::studio::kNoChapter;
  static constexpr int kNoStudioWorld = result::studio::kNoWorld;
  static constexpr int kNoBook = result::book::kNoBook;

  void SetUp() override {
    BookApiTest::SetUp();
    Answer login =
        Post("/api/login2", {{"snstype", "2"}, {"snsid", "naver-sample-user"}, {"ctype", "0"}, {"snsauth", kVerifyKey}},
             std::nullopt);
    // A fatal failure in set-up makes gtest skip the test body, so tests can count on an accepted
    // login and a non-empty shelf.
    ASSERT_EQ(Err(login), result::kOk);
    writer_ = login.json.value("access_token", "");
    shelf_ = Post("/api/mybooklist1", {{"page", "1"}, {"paginate", "100"}, {"block_status", "1"}}, writer_)
                 .json["booklist"]["data"];
    ASSERT_FALSE(shelf_.empty());
  }
  // Searches the copy read during set-up, so a book made later in the test is not found. A miss
  // records a failure and still returns "0", letting the caller run on.
  std::string BookNamed(const std::string& name) const {
    for (const nlohmann::json& b : shelf_)
      if (b.value("book_nm", "") == name) return std::to_string(b.value("book_key", 0));
    ADD_FAILURE() << "no book " << name;
    return "0";
  }
  // A chapter of the book begun through "emptychapter", with its finish_yn.
  std::pair<std::string, int> Begin(const std::string& book) {
    Answer a = Post("/api/emptychapter", {{"book_key", book}}, writer_);
    EXPECT_EQ(Err(a), result::kOk);
    return {std::to_string(a.json.value("chapter_key", 0)), a.json.value("finish_yn", -99)};
  }
  FormFields ChapterLinks(const std::string& chapter, const std::string& catalog) const {
    return {
        {"chapter_key", chapter}, {"catalog_key", catalog}, {"searchtitle", ""}, {"page", "1"}, {"paginate", "100"}};
  }
  // What the world-building stage sends for a section: one record per entry, its thirteen fields.
  static std::string Plot(int catalog, const std::vector<std::pair<int, std::string>>& entries) {
    // An explicit array, so that no entries dump as "[]" and not as "null". Plot(2, {{5, "A"}})
    // gives one record with world_list_key 3011 and world_list_detail_key 5.
    nlohmann::json plot = nlohmann::json::array();
    for (const auto& [detailKey, title] : entries) {
      plot.push_back({{"book_plot_key", 0},
                      {"chapter_plot_key", 0},
                      {"chapter_key", 0},
                      {"user_key", 0},
                      {"world_key", 301},
                      {"world_list_key", catalog == 2 ? 3011 : 3012},
                      {"catalog_key", catalog},
                      {"world_list_detail_key", detailKey},
                      {"title", title},
                      {"intro", nullptr},
                      {"content", nullptr},
                      {"img_url", ""},
                      {"sort", 1}});
    }
    return plot.dump();
  }
  static std::vector<int> Keys(const nlohmann::json& records, const char* name) {
    std::vector<int> keys;
    for (const nlohmann::json& r : records) keys.push_back(r.value(name, 0));
    return keys;
  }

  std::string writer_;
  nlohmann::json shelf_;
};

}  // namespace backend
