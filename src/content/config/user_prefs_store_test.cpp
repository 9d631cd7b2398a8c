/*
 * Checks how UserPrefsStore keeps the user's record in one preference entry: sealed by Save,
 * opened by Load, and dropped when no key can protect it. The fixture joins an in-memory
 * preference store to a file key store in a temporary folder and builds a new UserPrefsStore for
 * each call, so a record passes from one call to the next through those two stores. Tests also
 * overwrite the raw entry or the key file, then look at what Load returns, what entry is left and
 * what was logged.
 */
#include "content/config/user_prefs_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "platform/crypto/aes_cipher.h"
#include "platform/crypto/base64.h"
#include "platform/device/key_store.h"
#include "platform/json/json_reader.h"
#include "platform/log/debug.h"
#include "platform/prefs/memory_preference_store.h"

namespace {

namespace fs = std::filesystem;
using platform::crypto::AesCipher;
using platform::crypto::Base64;

// The raw JSON literals below spell this text out again, so change them together; otherwise the
// searches for the token would look for a text that no record holds.
constexpr const char* kToken = "tok-3f9a1c0e77d2";
// One name serves both stores: the preference entry and the sealing key are looked up under it.
const std::string kKey(UserPrefsStore::kKey);

UserPrefs FullRecord() {
  UserPrefs r;
  r.user_key = 10001;
  r.sns_type = 1;
  r.token = kToken;
  r.di = "di-value";
  r.minor = 2;
  r.parental_chk = 1;
  r.nickName = "한글닉네임";
  r.level = 7;
  r.profileUrl = "profile/10001.png";
  r.writerType = eWriterType::With;
  return r;
}

// A key store that can hold no key.
class RefusingKeyStore final : public platform::KeyStore {
 public:
  std::optional<std::string> Find(const std::string&, std::string* error) override {
    if (error) *error = "refused";
    return std::nullopt;
  }
  std::optional<std::string> FindOrCreate(const std::string&, std::string* error) override {
    if (error) *error = "refused";
    return std::nullopt;
  }
};

class UserPrefsStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // create_directory returns false when the folder already exists, so the loop draws another
    // name until this test has a new folder; other failures throw and end it.
    do {
      folder_ = fs::temp_directory_path() /
                ("lumendeck_record_" + std::to_string(::getpid()) + "_" + std::to_string(random()));
    } while (!fs::create_directory(folder_));
    keys_ = std::make_unique<platform::FileKeyStore>(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  UserPrefsStore Store() { return UserPrefsStore(prefs_, *keys_); }
  std::string Stored() const { return prefs_.GetString(kKey); }
  // The sealed record's JSON, opened with the stored key.
  std::string Opened() {
    // What follows the mark is Base64 of the sealed bytes. substr throws when the entry is shorter
    // than the mark, so this is for use after a successful Save.
    auto sealed = Base64::Decode(Stored().substr(UserPrefsStore::kSealedMark.size()));
    std::optional<std::string> key = keys_->Find(kKey);
    if (!sealed || !key) return {};
    return AesCipher::Open(*key, *sealed).value_or("");
  }

  fs::path folder_;
  platform::MemoryPreferenceStore prefs_;
  std::unique_ptr<platform::FileKeyStore> keys_;
  Debug::Capture log_;
};

TEST_F(UserPrefsStoreTest, SavedRecordIsSealedAndReadsBackWhole) {
  ASSERT_TRUE(Store().Save(FullRecord()));
  const std::string stored = Stored();
  EXPECT_EQ(stored.rfind(UserPrefsStore::kSealedMark, 0), 0u);
  EXPECT_EQ(stored.find(kToken), std::string::npos);
  EXPECT_EQ(stored.find("token"), std::string::npos);

  std::optional<UserPrefs> back = Store().Load();
  ASSERT_TRUE(back.has_value());
  UserPrefs expected = FullRecord();
  // Comparing the written JSON covers each field that WriteJson puts out, including those
  // FullRecord leaves at their defaults.
  EXPECT_EQ(msg::WriteJson(*back), msg::WriteJson(expected));
}

TEST_F(UserPrefsStoreTest, SealedTextIsTheRecordsFieldsInOrder) {
  UserPrefs record = FullRecord();
  record.guest_id.clear();
  ASSERT_TRUE(Store().Save(record));
  // ordered_json keeps the keys as they stand in the text; plain nlohmann::json would sort them by
  // name and hide the written order.
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(Opened());
  std::vector<std::string> keys;
  for (auto& [k, v] : json.items()) keys.push_back(k);
  const std::vector<std::string> expected = {"user_key",
                                             "member_type",
                                             "sns_type",
                                             "guest_idx",
                                             "guest_id",
                                             "token",
                                             "social_identity",
                                             "email",
                                             "password",
                                             "certificate",
                                             "di",
                                             "msg_receive_agree",
                                             "email_receive_agree",
                                             "minor",
                                             "parental_chk",
                                             "contractFileName",
                                             "nickName",
                                             "level",
                                             "exp",
                                             "profileUrl",
                                             "writerType"};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(json["guest_id"], "") << "an absent text is written empty";
  EXPECT_EQ(json["writerType"], 2);
}

TEST_F(UserPrefsStoreTest, PlainRecordOfAnEarlierInstallationIsReadAndSealedAtOnce) {
  prefs_.SetString(kKey, R"({"user_key":7,"token":"tok-3f9a1c0e77d2","nickName":"Abc"})");
  // No Save is called in this test: Load itself must replace the plain entry with a sealed one,
  // which the second Load then reads.
  std::optional<UserPrefs> record = Store().Load();
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->user_key, 7);
  EXPECT_EQ(record->token, kToken);
  EXPECT_EQ(record->nickName, "Abc");
  EXPECT_EQ(record->level, 0) << "a missing key leaves its field zero";
  EXPECT_EQ(Stored().rfind(UserPrefsStore::kSealedMark, 0), 0u);
  EXPECT_EQ(Stored().find(kToken), std::string::npos);
  std::optional<UserPrefs> again = Store().Load();
  ASSERT_TRUE(again.has_value());
  EXPECT_EQ(again->token, kToken);
}

TEST_F(UserPrefsStoreTest, UnreadableRecordCountsAsNoneAndIsNeverQuoted) {
  ASSERT_TRUE(Store().Save(FullRecord()));
  const std::string sealed = Stored();
  std::string tampered = sealed;
  // The new character differs from the old one and is still a Base64 letter, so the text decodes
  // and the change has to be noticed when the record is opened.
  tampered[tampered.size() / 2] = tampered[tampered.size() / 2] == 'A' ? 'B' : 'A';
  struct Case {
    const char* what;
    std::string stored;
  };
  // The case with bytes that are no text passes the length 4 because its literal holds a zero
  // byte; without the length the string would end after one byte.
  const Case cases[] = {
      {"truncated plain JSON", std::string(R"({"token":"tok-3f9a1c0e77d2","nickName":"Ab)")},
      {"plain JSON of the wrong shape", R"(["tok-3f9a1c0e77d2"])"},
      {"a field of the wrong type", R"({"token":{"v":"tok-3f9a1c0e77d2"}})"},
      {"bytes that are no text", std::string("\xff\x00\xfe{", 4) + kToken},
      {"sealed text cut short", sealed.substr(0, sealed.size() - 7)},
      {"sealed text that is no Base64", std::string(UserPrefsStore::kSealedMark) + "%%%tok-3f9a1c0e77d2"},
      {"sealed text changed", tampered},
      {"the mark alone", std::string(UserPrefsStore::kSealedMark)},
  };
  for (const Case& c : cases) {
    prefs_.SetString(kKey, c.stored);
    // Clearing for each case makes the error found below this case's own, not one left by the case
    // before.
    log_.Clear();
    EXPECT_FALSE(Store().Load().has_value()) << c.what;
    EXPECT_TRUE(log_.ContainsError("PelkoAuthorization")) << c.what;
    EXPECT_FALSE(log_.Contains("tok-3f9a1c0e77d2")) << c.what;
  }
}

TEST_F(UserPrefsStoreTest, RecordWhoseKeyIsGoneOrReplacedCountsAsNone) {
  ASSERT_TRUE(Store().Save(FullRecord()));
  const fs::path keyFile = *keys_->PathOf(kKey);
  fs::remove(keyFile);
  EXPECT_FALSE(Store().Load().has_value());
  EXPECT_TRUE(log_.ContainsError("key of the stored record is missing"));
  EXPECT_FALSE(fs::exists(keyFile)) << "reading makes no key";

  ASSERT_TRUE(Store().Save(FullRecord())) << "the next save makes a new key";
  ASSERT_TRUE(Store().Load().has_value());
  // The new key has the right length, so only its value is wrong. The temporary stream closes at
  // the end of the statement, so the file is written before Load reads it.
  std::ofstream(keyFile, std::ios::binary | std::ios::trunc) << std::string(platform::KeyStore::kKeyBytes, 'x');
  EXPECT_FALSE(Store().Load().has_value()) << "another key opens nothing";
}

TEST_F(UserPrefsStoreTest, RecordThatCannotBeProtectedIsNotKeptAtAll) {
  ASSERT_TRUE(Store().Save(FullRecord()));
  RefusingKeyStore refusing;
  // Shares prefs_ with the stores used so far but gets no key, so its failed Save has to remove
  // the record left by the first one.
  UserPrefsStore store(prefs_, refusing);
  EXPECT_FALSE(store.Save(FullRecord()));
  EXPECT_FALSE(prefs_.HasKey(kKey)) << "no older session outlives the failed save";
  EXPECT_TRUE(log_.ContainsError("cannot be protected"));

  prefs_.SetString(kKey, R"({"token":"tok-3f9a1c0e77d2","nickName":"Abc"})");
  std::optional<UserPrefs> plain = store.Load();
  ASSERT_TRUE(plain.has_value()) << "the earlier installation's record still signs this run in";
  EXPECT_EQ(plain->nickName, "Abc");
  EXPECT_FALSE(prefs_.HasKey(kKey)) << "but it does not stay in the clear";
}

}  // namespace
