// Every book, world, user and picture that the sample data names opens by the route the client opens it with, as a
// guest: a card, a cell or a widget of the samples never leads to "no such book" or a missing picture.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "backend/api/fixture_store.h"
#include "backend/api/reading_library.h"
#include "backend/api/result_codes.h"
#include "backend/api/sample_writer.h"
#include "backend/api/world_entry_samples.h"
#include "backend/server/backend.h"
#include "backend/server/url_encoded_form.h"

namespace backend {
namespace {

using Json = api::Json;
namespace fs = std::filesystem;

// The keys one sample names, each with the first file that names it (for the failure message).
struct NamedKeys {
  // The maps are ordered by key and filled with emplace, which leaves an existing entry alone, so
  // a key named in many places is requested once and reported with the place that was read first.
  std::map<int, std::string> books;
  std::map<int, std::string> worlds;
  std::map<std::string, std::string> users;
  std::map<std::string, std::string> pictures;
};

// Goes by the ending alone, in lower case: "book/writer/1.png" counts, while a bare ".png" does
// not, because the text must be longer than its suffix.
bool IsPictureName(const std::string& text) {
  auto endsWith = [&](const char* suffix) {
    const std::string s = suffix;
    return text.size() > s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
  };
  if (!endsWith(".png") && !endsWith(".jpg") && !endsWith(".jpeg")) return false;
  // Addresses of other hosts are not the image base's; "images/" are the bundles' own textures.
  return text.find("://") == std::string::npos && text.rfind("images/", 0) != 0;
}

// Walks a sample, nested JSON texts (a page's widget layout) included.
void Collect(const Json& node, const std::string& key, const std::string& where, NamedKeys& keys) {
  // A member's name travels down as the key. Array elements keep the array's own name, so numbers
  // in a list called "book_key" are collected as book keys, just like a single number there.
  if (node.is_object()) {
    for (const auto& [name, value] : node.items()) Collect(value, name, where, keys);
  } else if (node.is_array()) {
    for (const Json& value : node) Collect(value, key, where, keys);
  } else if (node.is_number_integer()) {
    const int value = node.get<int>();
    // Zero and negative numbers are not collected as keys, so a "world_key" of 0 is never
    // requested.
    if (value <= 0) return;
    if (key == "book_key") keys.books.emplace(value, where);
    if (key == "world_key") keys.worlds.emplace(value, where);
  } else if (node.is_string()) {
    const std::string text = node.get<std::string>();
    if (key == "nick_nm" && !text.empty()) keys.users.emplace(text, where);
    // One string may count twice: the two tests are independent, so a nickname that ends like a
    // picture would be looked up both ways. A picture under "source" is left out.
    if (key != "source" && IsPictureName(text)) keys.pictures.emplace(text, where);
    // Only text that opens with a brace or bracket is tried as JSON. The parse is told not to
    // throw, so ordinary text such as "[notice] hello" comes back discarded and is passed over.
    // Nested JSON is walked under the same key.
    if (!text.empty() && (text.front() == '{' || text.front() == '[')) {
      Json nested = Json::parse(text, nullptr, false);
      if (!nested.is_discarded()) Collect(nested, key, where, keys);
    }
  }
}

// The sample replies, the contents configurations and the reading library's books.
NamedKeys KeysOfTheSamples() {
  NamedKeys keys;
  const fs::path fixtures = FixtureStore::DefaultFolder().parent_path();
  std::vector<fs::path> files;
  // The iteration does not go into subfolders, and a folder that does not exist throws, which
  // fails the test instead of quietly checking less.
  for (const fs::path& folder : {fixtures / "replies", fixtures / "content" / "contents_config"}) {
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  for (const fs::path& file : files) {
    const Json sample = FixtureStore::ParseFile(file);
    // A failed expectation does not end the loop. A discarded value is of none of the kinds
    // Collect handles, so it adds nothing and the remaining files are still read.
    EXPECT_FALSE(sample.is_discarded()) << file;
    Collect(sample, "", file.filename().string(), keys);
  }
  for (const reading::SampleBook& book : reading::Books()) {
    const std::string where = "the reading library's book " + std::to_string(book.key);
    // The compiled-in samples come after the files, so a key that a reply also names keeps that
    // file's name in the failure message.
    keys.books.emplace(book.key, where);
    if (book.worldKey > 0) keys.worlds.emplace(book.worldKey, where);
    keys.users.emplace(book.writer, where);
    keys.pictures.emplace(book.cover, where);
    // Tests the first character: an empty string means no world picture. The pointer itself must
    // not be null.
    if (*book.worldImage) keys.pictures.emplace(book.worldImage, where);
  }
  for (int i = 0; i < sample_writer::kBooks; ++i)
    keys.pictures.emplace(sample_writer::CoverOf(i), "the sample writer's shelf");
  for (const SampleEntryWorld& world : SampleEntryWorlds()) {
    const std::string where = std::string("the sample world ") + world.title;
    keys.worlds.emplace(world.worldKey, where);
    keys.pictures.emplace(world.image, where);
  }
  for (const SampleWorldCategory& category : SampleWorldCategories()) {
    for (const SampleWorldEntry& entry : category.entries)
      if (*entry.image) keys.pictures.emplace(entry.image, std::string("the world entry ") + entry.title);
  }
  return keys;
}

class SampleKeysTest : public ::testing::Test {
 protected:
  // The server has to be started before its port is read for the client. Each test gets a backend
  // and a client of its own.
  void SetUp() override {
    Backend::Options options;
    options.snsauth = "lumendeck-loopback-verify-0123456789abcd";
    backend_ = std::make_unique<Backend>(options);
    backend_->Start();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
    client_->set_read_timeout(5);
  }
  void TearDown() override {
    // Undoes SetUp in reverse: the client goes before the server it talks to.
    client_.reset();
    backend_->Stop();
  }

  // The err of a guest's request, or a text saying what went wrong on the way.
  std::string GuestErr(const std::string& path, const FormFields& fields) {
    httplib::Headers headers{{"Authorization", "Bearer "}};
    auto result =
        client_->Post("/api/" + path, headers, UrlEncodedForm::Encode(fields), "application/x-www-form-urlencoded");
    if (!result) return "no answer";
    if (result->status != 200) return "status " + std::to_string(result->status);
    Json body = Json::parse(result->body, nullptr, false);
    if (!body.is_object()) return "not JSON";
    // The code is read from inside "result" when the reply has one, otherwise from the top level.
    // A missing code becomes "-1", which, like the texts returned above, never equals the "0" of
    // success.
    return std::to_string(body.contains("result") ? body["result"].value("err", -1) : body.value("err", -1));
  }

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(SampleKeysTest, EveryNamedKeyOpens) {
  const NamedKeys keys = KeysOfTheSamples();
  // Without these checks, an empty collection would skip its loop below and let the test pass with
  // nothing requested.
  ASSERT_FALSE(keys.books.empty());
  ASSERT_FALSE(keys.worlds.empty());
  ASSERT_FALSE(keys.users.empty());
  ASSERT_FALSE(keys.pictures.empty());
  const std::string ok = std::to_string(result::kOk);
  // Failures are gathered instead of asserted one by one, so a single run reports each broken key
  // together with where it is named.
  std::vector<std::string> broken;
  for (const auto& [key, where] : keys.books) {
    std::string err = GuestErr("bookpagenauth", {{"book_key", std::to_string(key)}});
    if (err != ok) broken.push_back("book " + std::to_string(key) + " (" + where + "): bookpagenauth err " + err);
  }
  for (const auto& [key, where] : keys.worlds) {
    std::string err = GuestErr("worldpagehome_V1", {{"world_key", std::to_string(key)}});
    if (err != ok) broken.push_back("world " + std::to_string(key) + " (" + where + "): worldpagehome_V1 err " + err);
  }
  for (const auto& [nickname, where] : keys.users) {
    std::string err = GuestErr("youuserinfo", {{"nick_nm", nickname}});
    if (err != ok) broken.push_back("user " + nickname + " (" + where + "): youuserinfo err " + err);
  }
  for (const auto& [picture, where] : keys.pictures) {
    auto result = client_->Get("/img/" + picture);
    // Status 200 is not enough: the body must start with the PNG or JPEG signature, so an error
    // page sent under a picture's name counts as broken. The signature is not compared with the
    // extension, so PNG data under a ".jpg" name passes.
    const bool isPicture = result && result->status == 200 &&
                           (result->body.rfind("\x89PNG", 0) == 0 || result->body.rfind("\xFF\xD8\xFF", 0) == 0);
    if (!isPicture)
      broken.push_back("picture " + picture + " (" + where + "): status " +
                       (result ? std::to_string(result->status) : std::string("none")));
  }
  std::string list;
  for (const std::string& line : broken) list += "\n  " + line;
  EXPECT_TRUE(broken.empty()) << broken.size() << " sample keys open nothing:" << list;
}

}  // namespace
}  // namespace backend
