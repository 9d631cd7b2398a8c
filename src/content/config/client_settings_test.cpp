/*
 * Checks that generated settings survive the file, that files lacking newer keys still load, and
 * that bad values are refused without being quoted. The tests go through the real Load and, where
 * needed, Save on disk. A shared fixture gives each test its own temporary file and removes it
 * afterwards.
 */
#include "content/config/client_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class ClientSettingsTest : public ::testing::Test {
 protected:
  // Process id and test name together keep tests that run side by side in separate processes from
  // sharing a file.
  ClientSettingsTest()
      : file_(fs::temp_directory_path() / ("lumendeck-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json")) {
  }
  // Removing a file that was never written is no error; remove then just returns false.
  ~ClientSettingsTest() override { fs::remove(file_); }
  // The unnamed stream closes at the end of the statement, so the text is written out before Load
  // opens the file. Earlier content is replaced.
  void WriteText(const std::string& text) { std::ofstream(file_) << text; }

  fs::path file_;
};

TEST_F(ClientSettingsTest, FreshSettingsHaveTheirOwnCipherKeyAndSurviveTheFile) {
  const ClientSettings a = ClientSettings::Generate();
  const ClientSettings b = ClientSettings::Generate();
  EXPECT_EQ(a.cipherKey.size(), ClientSettings::kCipherKeyLength);
  // With 32 random characters out of 62 possible ones, two equal keys by chance are out of the
  // question in practice.
  EXPECT_NE(a.cipherKey, b.cipherKey);
  EXPECT_EQ(a.imageStorageBase.back(), '/');
  ASSERT_TRUE(a.Save(file_));
  auto back = ClientSettings::Load(file_);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->cipherKey, a.cipherKey);
  EXPECT_EQ(back->imageStorageBase, a.imageStorageBase);
  EXPECT_EQ(back->snsauth, a.snsauth);
}

TEST_F(ClientSettingsTest, EachInstallationHasItsOwnAIServiceKeyAndTheFileKeepsIt) {
  const ClientSettings a = ClientSettings::Generate();
  const ClientSettings b = ClientSettings::Generate();
  EXPECT_EQ(a.ardeoAIKey.size(), ClientSettings::kArdeoAIKeyLength);
  EXPECT_TRUE(std::all_of(a.ardeoAIKey.begin(), a.ardeoAIKey.end(), [](char c) { return std::isalnum(c) != 0; }));
  EXPECT_NE(a.ardeoAIKey, b.ardeoAIKey);
  ClientSettings changed = a;
  // This differs from the default address, so finding it again after Load shows that it came from
  // the file.
  changed.ardeoAIUrl = "http://127.0.0.1:4000";
  ASSERT_TRUE(changed.Save(file_));
  auto back = ClientSettings::Load(file_);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ardeoAIKey, a.ardeoAIKey);
  EXPECT_EQ(back->ardeoAIUrl, "http://127.0.0.1:4000");

  // An older file has no key; nothing of code stands in for it.
  WriteText(R"({"snsauth":"0123456789012345678901234567890123456789"})");
  auto old = ClientSettings::Load(file_);
  ASSERT_TRUE(old);
  EXPECT_EQ(old->ardeoAIKey, "");
  EXPECT_EQ(old->ardeoAIUrl, ClientSettings{}.ardeoAIUrl);
}

// The verification text alone makes a loadable file, since the defaults of the other settings pass
// Load's checks.
TEST_F(ClientSettingsTest, AFileFromBeforeTheCipherKeyLoadsWithoutOne) {
  WriteText(R"({"snsauth":"0123456789012345678901234567890123456789"})");
  auto s = ClientSettings::Load(file_);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->cipherKey, "");
  EXPECT_EQ(s->imageStorageBase, ClientSettings{}.imageStorageBase);
}

TEST_F(ClientSettingsTest, BadValuesAreRefusedWithoutShowingThem) {
  // Each row has a valid 40-character snsauth, so the refusal comes from the other setting. The
  // first key has 17 characters. The second has 30 ASCII characters and one that takes 3 bytes in
  // UTF-8, 33 bytes in all. The third is a number, and the last address lacks its closing slash.
  const char* bad[] = {
      R"({"snsauth":"0123456789012345678901234567890123456789","cipherKey":"tooShortCipherKey"})",
      R"({"snsauth":"0123456789012345678901234567890123456789","cipherKey":"0123456789abcdef0123456789abcd한"})",
      R"({"snsauth":"0123456789012345678901234567890123456789","cipherKey":12})",
      R"({"snsauth":"0123456789012345678901234567890123456789","imageStorageBase":"https://images.example"})",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    WriteText(text);
    auto loaded = ClientSettings::Load(file_);
    ASSERT_FALSE(loaded);
    const std::string& why = loaded.error();
    EXPECT_FALSE(why.empty());
    // These are pieces of the first two rows' keys; npos means the message does not contain them.
    EXPECT_EQ(why.find("tooShort"), std::string::npos);
    EXPECT_EQ(why.find("0123456789abcdef"), std::string::npos);
  }
}

}  // namespace
