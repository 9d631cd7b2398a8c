// The writing assistant's settings in the content the backend serves: the text table's Quib_ and Clova_
// texts and the "AIVelmorData" asset, read from the bundle the client downloads. They are placeholders:
// no real service's address or key ships in the content.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "backend/server/content_storage.h"
#include "content/texts/txt_mgr.h"
#include "platform/assets/asset_bundle.h"

namespace backend {
namespace {

// The "texts" bundle as the backend serves it.
std::unique_ptr<platform::AssetBundle> TextsBundle() {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentStorage::DefaultFolder())) {
    if (entry.path().filename() != "texts" || !entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    auto bundle = platform::AssetBundle::FromBytes("texts", bytes.str());
    if (bundle) return std::move(*bundle);
  }
  return nullptr;
}

// A value that stands for no real service: an address under a domain reserved for examples or invalid names, an
// authorization that says it is a placeholder.
bool IsPlaceholderAddress(const std::string& url) {
  const std::string scheme = "https://";
  if (url.rfind(scheme, 0) != 0) return false;
  const std::string host = url.substr(scheme.size(), url.find('/', scheme.size()) - scheme.size());
  for (const std::string reserved : {".invalid", ".example"}) {
    if (host.size() > reserved.size() && host.compare(host.size() - reserved.size(), reserved.size(), reserved) == 0)
      return true;
  }
  return false;
}
bool IsPlaceholderKey(std::string authorization) {
  std::transform(authorization.begin(), authorization.end(), authorization.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return authorization.find("placeholder") != std::string::npos;
}

class WritingAssistantContentTest : public testing::Test {
 protected:
  void SetUp() override {
    bundle_ = TextsBundle();
    ASSERT_TRUE(bundle_) << "no texts bundle under " << ContentStorage::DefaultFolder();
  }
  void TearDown() override { TxtMgr::Clear(); }
  std::unique_ptr<platform::AssetBundle> bundle_;
};

TEST_F(WritingAssistantContentTest, TextTableHoldsEveryEngineSettingAsAPlaceholder) {
  std::optional<std::string> table = bundle_->LoadBytes("Strings-ko");
  ASSERT_TRUE(table);
  ASSERT_TRUE(TxtMgr::AddFromBytes("Strings-ko", *table));
  for (const char* key : {"Quib_API", "Clova_API"}) EXPECT_TRUE(IsPlaceholderAddress(TxtMgr::Get(key))) << key;
  for (const char* key : {"Quib_Authorization", "Clova_Authorization"})
    EXPECT_TRUE(IsPlaceholderKey(TxtMgr::Get(key))) << key;

  // Every setting the chat engine reads is there and parses; a missing key would read as its own name.
  const struct {
    const char* key;
    const char* value;
  } numbers[] = {{"Quib_Max_Tokens", "1024"},    {"Quib_Temperature", "0.7"},     {"Quib_Top_p", "1"},
                 {"Quib_Presence_Penalty", "0"}, {"Quib_Frequency_Penalty", "0"}, {"Quib_Stream", "false"}};
  for (const auto& n : numbers) EXPECT_EQ(TxtMgr::Get(n.key), n.value) << n.key;
  for (const char* key : {"Quib_Model", "Clova_Model"}) EXPECT_NE(TxtMgr::Get(key), key);

  // Each kind's prompt: as many role and content texts as its count says.
  for (const char* kind : {"01", "02"}) {
    SCOPED_TRACE(kind);
    const int count = std::stoi(TxtMgr::Get(std::string("Quib_Message_") + kind + "_Count"));
    EXPECT_GT(count, 0);
    for (int i = 0; i < count; ++i) {
      const std::string index = (i < 10 ? "0" : "") + std::to_string(i);
      const std::string role = TxtMgr::Get(std::string("Quib_Message_") + kind + "_role_" + index);
      const std::string content = TxtMgr::Get(std::string("Quib_Message_") + kind + "_content_" + index);
      EXPECT_TRUE(role == "system" || role == "user" || role == "assistant") << role;
      EXPECT_NE(content.find(' '), std::string::npos) << "a prompt, not the key: " << content;
    }
  }
  for (const char* key : {"Quib_Network_Error", "Quib_Energy_Not_Enough_Title", "Quib_Energy_Not_Enough_Contents",
                          "Quib_Energy_Charge"}) {
    EXPECT_NE(TxtMgr::Get(key), key);
  }
  EXPECT_NE(TxtMgr::Get("Quib_Network_Error").find("{0}"), std::string::npos) << "takes the error code";
}

TEST_F(WritingAssistantContentTest, VelmorSettingsAssetHasEveryFieldOfItsRecords) {
  std::optional<std::string> bytes = bundle_->LoadBytes("AIVelmorData");
  ASSERT_TRUE(bytes);
  const nlohmann::json asset = nlohmann::json::parse(*bytes, nullptr, false);
  ASSERT_TRUE(asset.is_object());
  const nlohmann::json& data = asset["data"];
  ASSERT_TRUE(data.is_object());
  // One address per kind: recommendation first, creation second.
  ASSERT_TRUE(data["api"].is_array());
  ASSERT_EQ(data["api"].size(), 2u);
  for (const auto& url : data["api"]) EXPECT_TRUE(IsPlaceholderAddress(url.get<std::string>())) << url;
  EXPECT_TRUE(IsPlaceholderKey(data.value("authorization", "")));
  EXPECT_TRUE(data["model"].is_string());
  EXPECT_TRUE(data["show_ongoing"].is_boolean());
  EXPECT_GT(data.value("characterCount", 0), 0);

  const struct {
    const char* record;
    std::vector<const char*> texts;
  } records[] = {
      {"rawDataRecommendation", {"model", "api_polling", "lang", "previous", "current", "next"}},
      {"rawDataCreation", {"model", "api_polling", "lang", "mode", "title", "content"}},
  };
  for (const auto& r : records) {
    SCOPED_TRACE(r.record);
    const nlohmann::json& record = data[r.record];
    ASSERT_TRUE(record.is_object());
    for (const char* field : r.texts) EXPECT_TRUE(record[field].is_string()) << field;
    EXPECT_TRUE(IsPlaceholderAddress(record.value("api_polling", "")));
  }
  // The book's data is the client's to fill in.
  EXPECT_TRUE(data["rawDataCreation"]["charInfo"].is_null());
  EXPECT_TRUE(data["rawDataCreation"]["genre"].is_null());
}

}  // namespace
}  // namespace backend
