// Start-up over real HTTP with a stored user record that is damaged, left in the clear by an
// earlier installation, or whose key is gone: the client reaches the main screen every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "content/config/user_prefs_store.h"
#include "platform/device/key_store.h"
#include "platform/prefs/preference_store.h"
#include "services/world/world.h"
#include "testing/test_host.h"

namespace {

using testhost::TestHost;
namespace fs = std::filesystem;

// The seeded account, the stored record and the final check share this name. The plain JSON below
// spells it out again, so both must change together.
constexpr const char* kNickName = "이야기꾼";

// A row says what the preference holds, what then happens to the key file, and what start-up must
// make of it. The defaults suit a damaged record: the key is kept, nobody is signed in, and a
// sealed record is stored in the end.
struct StoredCase {
  const char* name;
  enum Form { Plain, TruncatedPlain, Garbage, Sealed, TruncatedSealed } form;
  // Missing removes the key file, Directory puts a folder in its place so that no key can be read
  // or written there, and WrongLength leaves a file of 5 bytes.
  enum Key { Kept, Missing, Directory, WrongLength } key = Kept;
  bool signedIn = false;
  // Whether a sealed record is stored once the main screen shows.
  bool storedAfter = true;
};

class StoredRecordStartTest : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredRecordStartTest, ReachesTheMainScreen) {
  const StoredCase& c = GetParam();
  TestHost::Options options = testhost::WithRealStartup();
  // Start-up is held back so that the record and the key file are in place before it reads them.
  options.start = false;
  TestHost t(options);
  backend::Account account;
  account.nickname = kNickName;
  t.server().SeedAccount(account);

  platform::PreferenceStore& prefs = t.runtime().prefs();
  const fs::path folder = t.runtime().persistentDataPath();
  // This works on key files in the client's own data folder, so what is done to them here is what
  // start-up meets.
  platform::FileKeyStore keys(folder);
  UserPrefs record;
  record.nickName = kNickName;
  record.token = "tok-earlier";
  const std::string key(UserPrefsStore::kKey);
  switch (c.form) {
    case StoredCase::Plain:
      prefs.SetString(key, R"({"nickName":"이야기꾼","token":"tok-earlier"})");
      break;
    case StoredCase::TruncatedPlain:
      prefs.SetString(key, R"({"nickName":"이야기)");
      break;
    case StoredCase::Garbage:
      // The length is given because the text begins with a zero byte, where a C string would end.
      // Without the colon of the sealed mark, the store takes these bytes for plain JSON and
      // cannot read them.
      prefs.SetString(key, std::string("\x00\xff\x01 gcm1", 8));
      break;
    case StoredCase::Sealed:
    case StoredCase::TruncatedSealed: {
      // Saving through the real store also creates the key file, which the key cases below then
      // remove or damage.
      ASSERT_TRUE(UserPrefsStore(prefs, keys).Save(record));
      if (c.form == StoredCase::TruncatedSealed) {
        const std::string sealed = prefs.GetString(key);
        // The first half still begins with the sealed mark, so Load takes the sealed path and
        // fails there, not in the plain JSON reading.
        prefs.SetString(key, sealed.substr(0, sealed.size() / 2));
      }
      break;
    }
  }
  const fs::path keyFile = *keys.PathOf(key);
  // The removal also clears the path for the folder or the short file. It does no harm when there
  // is no key file, as nothing has been sealed here for the plain rows.
  if (c.key != StoredCase::Kept) fs::remove(keyFile);
  if (c.key == StoredCase::Directory) fs::create_directory(keyFile);
  // A plain record needs no key to be read, so its row still signs in; storing it sealed then
  // requires a usable key in place of this one.
  if (c.key == StoredCase::WrongLength) std::ofstream(keyFile, std::ios::binary) << "short";

  t.RunFrames(1);
  // Main has to be current with no change under way, because the world is taken from the host
  // right after this.
  ASSERT_TRUE(t.WaitFor([&] { return t.host().CurrentStateId() == EGameState::Main && !t.host().IsChanging(); }, 30))
      << c.name;
  World& world = *t.host().CurrentWorld();
  EXPECT_EQ(world.HasToken(), c.signedIn) << c.name;
  auto requests = t.server().Requests();
  // A login request is expected just when the stored record gave a session; otherwise the main
  // screen must be reached without one.
  const bool loginSent =
      std::any_of(requests.begin(), requests.end(), [](const auto& r) { return r.path == "/api/login"; });
  EXPECT_EQ(loginSent, c.signedIn) << c.name;

  // Rows whose record was lost still expect a stored one, sealed and with an empty nickName. Only
  // the Directory row expects none: with no key to be had, Save deletes the preference.
  EXPECT_EQ(prefs.HasKey(key), c.storedAfter) << c.name;
  if (c.storedAfter) {
    const std::string stored = prefs.GetString(key);
    EXPECT_EQ(stored.rfind(UserPrefsStore::kSealedMark, 0), 0u) << c.name << ": nothing stays in the clear";
    EXPECT_EQ(stored.find("tok-"), std::string::npos) << c.name;
    // A new store reads the record back through the key file, which shows that the key on disk
    // fits the sealed text.
    std::optional<UserPrefs> after = UserPrefsStore(prefs, keys).Load();
    ASSERT_TRUE(after.has_value()) << c.name;
    EXPECT_EQ(after->nickName, c.signedIn ? kNickName : "") << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Records, StoredRecordStartTest,
    testing::Values(StoredCase{"plain JSON of an earlier installation", StoredCase::Plain, StoredCase::Kept, true},
                    StoredCase{"plain JSON of an earlier installation, damaged key file", StoredCase::Plain,
                               StoredCase::WrongLength, true},
                    StoredCase{"truncated plain JSON", StoredCase::TruncatedPlain},
                    StoredCase{"bytes that are no record", StoredCase::Garbage},
                    StoredCase{"sealed record", StoredCase::Sealed, StoredCase::Kept, true},
                    StoredCase{"truncated sealed record", StoredCase::TruncatedSealed},
                    StoredCase{"sealed record whose key file is gone", StoredCase::Sealed, StoredCase::Missing},
                    StoredCase{"sealed record whose key file is damaged", StoredCase::Sealed, StoredCase::WrongLength},
                    StoredCase{"sealed record whose key cannot be read or stored", StoredCase::Sealed,
                               StoredCase::Directory, false, false}),
    [](const testing::TestParamInfo<StoredCase>& info) {
      // Test names in GoogleTest may hold only letters, digits and underscores, so the spaces and
      // the comma are replaced. The row names must still differ after that.
      std::string name = info.param.name;
      // The cast matters because isalnum is undefined for negative values, which a plain char can
      // have.
      std::replace_if(
          name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
      return name;
    });

}  // namespace
