/*
 * Checks how the settings text is parsed, which texts are refused and what the errors may say.
 * Most cases paste a 40-character key into a small JSON text and hand it to Parse; Load is tried
 * on files in a temporary folder. Refusals are expected as std::runtime_error, whose message must
 * name the source while leaving out the values. A last test feeds reproducible random bytes and
 * accepts either valid settings or that same exception type.
 */
#include "backend/server/backend_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>

namespace backend {
namespace {

namespace fs = std::filesystem;

// Ten digits, ten small letters, ten capitals and ten signs make 40. None of them is a quote or a
// backslash, so the tests can paste the key into a JSON string without escaping it.
constexpr char kKey[] = "0123456789abcdefghijABCDEFGHIJ!#$%&()*+,";
static_assert(sizeof kKey - 1 == 40);
// A value that must never show in an error message.
constexpr char kSecret[] = "비밀번호-7731";

// Returns an empty string when Parse succeeds, so a text that is accepted by mistake fails the
// caller's search for the source name. Exceptions of other types pass through and fail the test.
std::string ErrorOf(std::string_view text) {
  try {
    BackendSettings::Parse(text, "설정.json");
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return {};
}

TEST(BackendSettingsTest, ReadsTheValuesItChecksAndIgnoresTheRest) {
  BackendSettings settings = BackendSettings::Parse(
      std::string(R"({"snsauth":")") + kKey +
          R"(","supportChannelUrl":"https://pf.kakao.com/x","contentStorageBase":"http://127.0.0.1:9/c",)"
          R"("cipherKey":"키","nested":{"a":[1,2]}})",
      "설정.json");
  EXPECT_EQ(settings.snsauth, kKey);
  EXPECT_EQ(settings.supportChannelUrl, "https://pf.kakao.com/x");
  EXPECT_EQ(settings.contentStorageBase, "http://127.0.0.1:9/c");

  // A null value and an absent key both read as an empty string; snsauth is the one value given
  // here.
  BackendSettings minimal =
      BackendSettings::Parse(std::string(R"({"snsauth":")") + kKey + R"(","supportChannelUrl":null})", "설정.json");
  EXPECT_EQ(minimal.supportChannelUrl, "");
  EXPECT_EQ(minimal.contentStorageBase, "");
}

TEST(BackendSettingsTest, UnusableTextsNameTheProblemNeverTheValue) {
  const std::string key = kKey;
  struct Case {
    const char* name;
    std::string text;
    const char* says;
  };
  // Each text differs from a usable one in one respect. For example, the tab case drops one
  // character and adds an escaped tab, so the length stays 40 and the tab alone makes it unusable.
  const Case cases[] = {
      {"not JSON", std::string(R"({"snsauth":")") + kSecret + R"(" "x")", "not valid JSON"},
      {"broken UTF-8", "{\"snsauth\":\"\xff\xfe" + std::string(kSecret) + "\"}", "not valid JSON"},
      {"array", std::string(R"([")") + kSecret + R"("])", "not a JSON object"},
      {"no snsauth", std::string(R"({"cipherKey":")") + kSecret + R"("})", "\"snsauth\" is missing"},
      {"snsauth 39", R"({"snsauth":")" + key.substr(1) + R"("})", "40 printable"},
      {"snsauth 41", R"({"snsauth":")" + key + R"(x"})", "40 printable"},
      {"snsauth with a tab", R"({"snsauth":")" + key.substr(1) + R"(\t"})", "40 printable"},
      {"snsauth in Hangul", std::string(R"({"snsauth":")") + "가나다라마바사아자차카타파하" + R"(x"})", "40 printable"},
      {"snsauth a number", R"({"snsauth":1234567890123456789012345678901234567890})", "40 printable"},
      {"support channel a number", R"({"snsauth":")" + key + R"(","supportChannelUrl":7})", "\"supportChannelUrl\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error = ErrorOf(c.text);
    EXPECT_NE(error.find("설정.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(error.find(kSecret), std::string::npos) << error;
    // Characters 1 to 20 of the key occur in the 39, 41 and tab cases alike, so this also catches
    // a message that quotes just a part of the key.
    EXPECT_EQ(error.find(key.substr(1, 20)), std::string::npos) << error;
  }
}

TEST(BackendSettingsTest, LoadRefusesWhatIsNotASettingsFile) {
  fs::path dir = fs::temp_directory_path() / ("lumendeck-settings-" + std::to_string(getpid()));
  fs::create_directories(dir);
  // 1,048,577 spaces, one byte more than 1 MiB.
  std::ofstream(dir / "huge.json") << std::string((1 << 20) + 1, ' ');
  std::ofstream(dir / "good.json") << R"({"snsauth":")" << kKey << R"("})";
  // The second entry is the folder itself: a path that exists but is no regular file must end in
  // the same exception type.
  const fs::path refused[] = {dir / "absent.json", dir, dir / "huge.json"};
  for (const fs::path& file : refused) {
    SCOPED_TRACE(file.string());
    try {
      BackendSettings::Load(file);
      ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(BackendSettings::Load(dir / "good.json").snsauth, kKey);
  fs::remove_all(dir);
}

TEST(BackendSettingsTest, ArbitraryBytesGiveSettingsOrAnError) {
  // The constant seed gives the same bytes on every run, so a failing round can be repeated.
  std::mt19937 random(3);
  const std::string prefix = std::string(R"({"snsauth":")") + kKey;
  for (int round = 0; round < 300; ++round) {
    std::string tail(random() % 40, '\0');
    for (char& c : tail) c = static_cast<char>(random() % 256);
    // Odd rounds begin like a valid object, so the random bytes land right behind the key, inside
    // its string. Even rounds are random from the first byte, or empty when the tail has length 0.
    std::string text = round % 2 ? prefix + tail : tail;
    try {
      BackendSettings settings = BackendSettings::Parse(text, "설정.json");
      EXPECT_TRUE(BackendSettings::IsVerifyKey(settings.snsauth));
    } catch (const std::runtime_error&) {
    }
  }
}

}  // namespace
}  // namespace backend
