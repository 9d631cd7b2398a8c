/*
 * Drives a real Backend over loopback HTTP and checks its replies, its stored accounts and the
 * requests it recorded. The fixture writes a settings file, starts the backend on the port it
 * reports and sends forms through one client; Read turns each result into an Answer that the tests
 * compare by status, result code and keys. State that no reply shows is prepared and read through
 * the Backend object itself. Further tests provoke faults, concurrent requests and random input,
 * and the last ones run a Backend without the fixture to check start, stop and restart.
 */
#include "backend/server/backend.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "backend/api/result_codes.h"
#include "backend/server/url_encoded_form.h"

namespace backend {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Must stay at 40 printable ASCII characters, or Start refuses the settings and every fixture test
// fails in SetUp.
constexpr char kVerifyKey[] = "lumendeck-loopback-verify-0123456789abcd";
static_assert(sizeof kVerifyKey - 1 == 40);
// A valid verification text that the backend was not given.
constexpr char kOtherVerifyKey[] = "lumendeck-loopback-verify-0123456789abce";

// Holds NUL bytes from the ninth byte on, so the length has to come from sizeof minus the
// terminator. A std::string built from the bare pointer would stop after 8 bytes.
constexpr char kPng[] = "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR";

// Leaves snsauth at its default, so the verification text has to come from the file.
Backend::Options WithSettingsFile(fs::path file) {
  Backend::Options options;
  options.settingsFile = std::move(file);
  return options;
}

// Leaves settingsFile at its default, so a backend can start without any file on disk.
Backend::Options WithVerifyKey(std::string snsauth) {
  Backend::Options options;
  options.snsauth = std::move(snsauth);
  return options;
}

// The defaults suit kinds that need no details. With times set, the fault wears off: 2 gives two
// faulty answers and then the normal one.
Fault MakeFault(Fault::Kind kind, int status = 500, std::string body = {}, double delaySeconds = 0, int times = -1) {
  Fault fault;
  fault.kind = kind;
  fault.status = status;
  fault.body = std::move(body);
  fault.delaySeconds = delaySeconds;
  fault.times = times;
  return fault;
}

// A flat copy of an HTTP result that tests can inspect without checking for a failed transfer
// first. When nothing arrived, status stays 0 and the texts stay empty.
struct Answer {
  bool arrived = false;
  int status = 0;
  std::string body;
  std::string contentType;
  Json json;  // discarded when the body is not JSON
};

// A failed transfer returns the defaults, with json as null rather than discarded. Err treats both
// the same, since neither is an object.
Answer Read(const httplib::Result& result) {
  Answer answer;
  if (!result) return answer;
  answer.arrived = true;
  answer.status = result->status;
  answer.body = result->body;
  answer.contentType = result->get_header_value("Content-Type");
  // The last argument turns parse exceptions off, so a body that is not JSON gives a discarded
  // value that the fault tests can ask for.
  answer.json = Json::parse(answer.body, nullptr, false);
  return answer;
}

// Sends `request` as written on a fresh connection and returns everything the server answers
// until it closes.
std::string RawExchange(int port, const std::string& request) {
  // Any failure to connect or to send the whole request ends in an empty answer, which then fails
  // the caller's check of the status line.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string answer;
  // MSG_NOSIGNAL makes a connection closed by the server an ordinary send error; without it
  // SIGPIPE could end the whole test program.
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
      send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
    char buffer[4096];
    // Reads until the peer closes or an error occurs, and there is no timeout. The request
    // therefore has to carry "Connection: close", or recv would keep waiting on a connection that
    // stays open.
    for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, n);
  }
  close(fd);
  return answer;
}

// A scratch folder of one test, removed with it.
class ScratchDir {
 public:
  // Needs a running test, because the folder is named after it. The process id keeps parallel test
  // processes apart, and the removal clears what an earlier process with the same id may have
  // left.
  ScratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ =
        fs::temp_directory_path() / ("lumendeck-backend-" + std::string(info->name()) + "-" + std::to_string(getpid()));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~ScratchDir() {
    // The overload with an error code does not throw on file system errors. An exception leaving a
    // destructor would terminate the program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  fs::path Path(const std::string& name) const { return path_ / name; }
  fs::path Write(const std::string& name, const std::string& text) const {
    fs::path file = Path(name);
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is returned. Binary mode keeps the bytes as given.
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

 private:
  fs::path path_;
};

// Gives each test its own folder, backend and client. The folder is declared first and so
// destroyed last, after the backend that was given a file in it.
class BackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Holds one key that the backend does not check, cipherKey, as a client's real settings file
    // would.
    Json settings = {{"snsauth", kVerifyKey},
                     {"supportChannelUrl", "https://pf.kakao.com/lumendeck/chat"},
                     {"contentStorageBase", "http://127.0.0.1:1/content"},
                     {"cipherKey", "클라이언트만 쓰는 값"}};
    backend_ = std::make_unique<Backend>(WithSettingsFile(dir_.Write("settings.json", settings.dump())));
    // Every task id counts as one the image service issued, unless a test says otherwise.
    backend_->ReadArdeoTasksFrom([](int) { return std::optional<ArdeoIssuedTask>(ArdeoIssuedTask{"waiting", {}}); });
    // The client below can be built only after this call, because port() is 0 until the backend
    // runs.
    backend_->Start();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
    // Five seconds, so a request that never gets an answer shows up as one that did not arrive
    // instead of hanging the test run.
    client_->set_read_timeout(5);
  }

  // Drops the client before stopping the server. The stop tests have called Stop already, so a
  // second Stop on a stopped backend has to be harmless.
  void TearDown() override {
    client_.reset();
    backend_->Stop();
  }

  // Keeps a missing header apart from an empty one: nullopt adds no Authorization header, while an
  // empty string would add one without text.
  static httplib::Headers Auth(const std::optional<std::string>& authorization) {
    httplib::Headers headers;
    if (authorization) headers.emplace("Authorization", *authorization);
    return headers;
  }

  // Takes the bare token and puts "Bearer " in front of it. Tests that need a malformed or foreign
  // header go through PostRaw, which sends the header text as given.
  Answer Post(const std::string& path, const FormFields& fields, std::optional<std::string> token = std::nullopt) {
    return PostRaw(path, fields, token ? std::optional("Bearer " + *token) : std::nullopt);
  }

  Answer PostRaw(const std::string& path, const FormFields& fields, const std::optional<std::string>& authorization) {
    return Read(client_->Post(path.c_str(), Auth(authorization), UrlEncodedForm::Encode(fields),
                              "application/x-www-form-urlencoded"));
  }

  Answer Get(const std::string& path, std::optional<std::string> token = std::nullopt) {
    return Read(client_->Get(path.c_str(), Auth(token ? std::optional("Bearer " + *token) : std::nullopt)));
  }

  // The result code of a reply, or a marker that tells a broken reply from any code.
  static int Err(const Answer& answer) {
    // -999 covers a reply that never arrived, a body that is not a JSON object and an object
    // without "result"; -998 means that "result" is there but has no "err".
    if (!answer.json.is_object() || !answer.json.contains("result")) return -999;
    return answer.json["result"].value("err", -998);
  }

  // Adds an account directly, past the sign-up endpoints, and returns an access token for it. The
  // provider fields stay at their defaults, so it can sign in by nickname.
  std::string Seed(const std::string& nickname, int coins = 0, int energy = 0) {
    Account account;
    account.nickname = nickname;
    account.coins = coins;
    account.energy = energy;
    return backend_->SeedAccount(account);
  }

  ScratchDir dir_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
};

// Anything but an object gives an empty set, so a comparison with expected keys fails with a
// readable message instead of an exception.
std::set<std::string> Keys(const Json& object) {
  std::set<std::string> keys;
  if (object.is_object()) {
    for (const auto& [key, value] : object.items()) keys.insert(key);
  }
  return keys;
}

// Shared by /api/login and /api/login2, which have to answer the same record.
const std::vector<const char*> kSignInKeys = {"result",      "user_key",  "access_token", "nick_nm",      "writerchk",
                                              "profile_url", "image_url", "lv",           "exp",          "coin_user",
                                              "energy_user", "minor",     "di",           "parental_chk", "sns_type"};

// Each endpoint answers its own record, key for key: a misspelt or missing key reads as a default
// on the client without any error.
TEST_F(BackendTest, EveryEndpointAnswersItsRecordShape) {
  // Three accounts, because logout ends the token it is sent with and signout deletes the account;
  // the other cases need a token that keeps working. The 10 energy exactly cover the type 3 spend
  // further down, which costs 10.
  std::string reader = Seed("새벽감성", 100, 10);
  std::string leaving = Seed("떠날사람");
  std::string signingOff = Seed("잠깐로그인");
  Account google;
  google.nickname = "밤하늘";
  google.snsType = 3;
  google.snsId = "google-31337";
  backend_->SeedAccount(google);
  // A waiting sign-in is handed out once, so exactly one case may ask for this device key.
  backend_->PutSocialToken("기기-7f3a", {"kakao-77", 1, "카카오-접근-토큰"});

  struct Case {
    const char* path;
    bool get;
    const std::string* token;
    FormFields fields;
    std::vector<const char*> keys;  // every key of the reply
  };
  // The cases that ask about 달빛서재 rely on a writer the backend knows by itself, since this test
  // seeds no such account. The token pointers refer to the strings above, which outlive the table.
  const Case cases[] = {
      {"/api/imageurl", false, nullptr, {}, {"result", "Image_URL"}},
      {"/api/nicknmcheck", false, nullptr, {{"nick_nm", "처음보는닉네임"}}, {"result"}},
      {"/api/register", false, nullptr, {{"nick_nm", "게스트작가"}}, {"result", "access_token", "nick_nm"}},
      {"/api/register4",
       false,
       nullptr,
       {{"snsauth", kVerifyKey},
        {"snstype", "1"},
        {"snsid", "kakao-new-1"},
        {"accessToken", "카카오토큰"},
        {"nicknm", "소셜작가"},
        {"birth", "1999-03-14"},
        {"marketing_agree", "1"},
        {"ctype", "0"}},
       {"result", "access_token", "nick_nm"}},
      {"/api/login", false, nullptr, {{"nick_nm", "새벽감성"}}, kSignInKeys},
      {"/api/login2",
       false,
       nullptr,
       {{"snsauth", kVerifyKey}, {"snstype", "3"}, {"snsid", "google-31337"}, {"ctype", "0"}},
       kSignInKeys},
      {"/api/snsgettoken",
       false,
       nullptr,
       {{"snsauth", kVerifyKey}, {"token_key", "기기-7f3a"}},
       {"result", "snstoken"}},
      {"/api/userinfo",
       true,
       &reader,
       {},
       {"nick_nm", "user_key", "lv", "exp", "coin_user", "energy_user", "minor", "di", "parental_chk"}},
      {"/api/youuserinfo",
       false,
       &reader,
       {{"nick_nm", "달빛서재"}},
       {"result", "writer", "user_key", "nick_nm", "lv", "profile_url", "intro", "block_type", "user_block_type"}},
      {"/api/youbooklist1",
       false,
       &reader,
       {{"nick_nm", "달빛서재"}, {"page", "1"}, {"paginate", "30"}},
       {"result", "booklist"}},
      {"/api/getpassurl", false, &reader, {{"mode", "1"}}, {"result", "pass_url"}},
      {"/api/getglpassurl", false, &reader, {{"mode", "2"}}, {"result", "pass_url"}},
      {"/api/item/updateparent", false, &reader, {{"parents_email", "parent@example.kr"}}, {"result"}},
      {"/api/rewardcoin", false, &reader, {{"coin_key", "7"}}, {"result", "coin"}},
      {"/api/ardeo/use", false, &reader, {{"task_id", "12"}, {"type", "3"}}, {"result", "energy"}},
      {"/api/ardeo/promptsave", false, &reader, {{"task_id", "12"}, {"property", "{}"}}, {"result"}},
      {"/api/ardeo/promptlist", false, &reader, {{"task_id", "12"}}, {"result", "prompt"}},
      {"/api/logout", false, &signingOff, {}, {"result"}},
      {"/api/signout", false, &leaving, {}, {"result"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::optional<std::string> token = c.token ? std::optional(*c.token) : std::nullopt;
    Answer answer = c.get ? Get(c.path, token) : Post(c.path, c.fields, token);
    ASSERT_EQ(answer.status, 200);
    ASSERT_TRUE(answer.json.is_object()) << answer.body;
    // Comparing whole sets catches an extra key as well as a missing one.
    EXPECT_EQ(Keys(answer.json), std::set<std::string>(c.keys.begin(), c.keys.end()));
    // The record of /api/userinfo has no "result", so its success shows in the status and the keys
    // alone.
    if (answer.json.contains("result")) {
      EXPECT_EQ(Keys(answer.json["result"]), (std::set<std::string>{"err", "msg"}));
      EXPECT_EQ(Err(answer), result::kOk) << answer.json["result"].value("msg", "");
    }
  }
}

TEST_F(BackendTest, NestedRecordsCarryTheirFields) {
  std::string token = Seed("새벽감성");
  backend_->PutSocialToken("기기-1", {"naver-123", 2, "네이버-토큰"});

  Answer social = Post("/api/snsgettoken", {{"snsauth", kVerifyKey}, {"token_key", "기기-1"}});
  EXPECT_EQ(social.json["snstoken"], (Json{{"sns_id", "naver-123"}, {"sns_type", 2}, {"accesstoken", "네이버-토큰"}}));

  // Task 3 has no saved settings. That is a success with an empty property, not an error code.
  Answer prompt = Post("/api/ardeo/promptlist", {{"task_id", "3"}}, token);
  EXPECT_EQ(prompt.json["prompt"], (Json{{"property", ""}}));
}

// Compares user_key between the two replies, as equal nicknames alone would not prove that the
// second sign-in found the same account.
TEST_F(BackendTest, GuestSignUpThenSignInByNicknameGivesTheSameUser) {
  Answer registered = Post("/api/register", {{"nick_nm", "이야기조각"}});
  ASSERT_EQ(Err(registered), result::kOk);
  std::string firstToken = registered.json["access_token"];
  EXPECT_EQ(registered.json["nick_nm"], "이야기조각");

  Answer info = Get("/api/userinfo", firstToken);
  EXPECT_EQ(info.json["nick_nm"], "이야기조각");

  Answer login = Post("/api/login", {{"nick_nm", "이야기조각"}});
  ASSERT_EQ(Err(login), result::kOk);
  EXPECT_EQ(login.json["user_key"], info.json["user_key"]);
  EXPECT_EQ(login.json["sns_type"], 0);
  // The image base ends in a slash, so the client can append a relative picture path directly.
  EXPECT_EQ(login.json["image_url"], backend_->baseUrl() + "/img/");
  // A second sign-in is a second device: both tokens work.
  EXPECT_EQ(Get("/api/userinfo", login.json["access_token"].get<std::string>()).status, 200);
  EXPECT_EQ(Get("/api/userinfo", firstToken).status, 200);
}

// Signs up with provider type 4 and signs in with the same type and id. The nickname is not sent
// the second time, so its return proves that the pair of type and id found the account.
TEST_F(BackendTest, SocialSignUpIsFoundBySocialSignIn) {
  Answer registered = Post("/api/register4", {{"snsauth", kVerifyKey},
                                              {"snstype", "4"},
                                              {"snsid", "apple-000912"},
                                              {"accessToken", "애플-토큰"},
                                              {"nicknm", "사과나무"},
                                              {"birth", "2010-12-31"},
                                              {"marketing_agree", "0"},
                                              {"ctype", "2"}});
  ASSERT_EQ(Err(registered), result::kOk);

  Answer login =
      Post("/api/login2", {{"snsauth", kVerifyKey}, {"snstype", "4"}, {"snsid", "apple-000912"}, {"ctype", "0"}});
  ASSERT_EQ(Err(login), result::kOk);
  EXPECT_EQ(login.json["nick_nm"], "사과나무");
  EXPECT_EQ(login.json["sns_type"], 4);

  // Birth date, marketing consent, channel and provider token appear in no reply here, so they are
  // read from the stored account.
  std::optional<Account> stored = backend_->FindAccount("사과나무");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->birth, "2010-12-31");
  EXPECT_FALSE(stored->marketingAgree);
  // The sign-up sent ctype 2 and the later sign-in sent 0; the stored channel must still be the
  // one from the sign-up.
  EXPECT_EQ(stored->signUpChannel, 2);
  EXPECT_EQ(stored->snsAccessToken, "애플-토큰");

  // The same provider id under another provider is another account.
  Answer otherProvider =
      Post("/api/login2", {{"snsauth", kVerifyKey}, {"snstype", "1"}, {"snsid", "apple-000912"}, {"ctype", "0"}});
  EXPECT_EQ(Err(otherProvider), result::kNoAccount);
}

// Shows that a refusal is an ordinary HTTP 200 reply whose code stands in "result". The table also
// fixes which code wins where two seem to fit.
TEST_F(BackendTest, RefusalsCarryTheirResultCodes) {
  std::string token = Seed("새벽감성");
  Account google;
  google.nickname = "밤하늘";
  google.snsType = 3;
  google.snsId = "google-31337";
  backend_->SeedAccount(google);

  // Builds a complete register4 form that is valid apart from what the caller changes, so the
  // expected code can be traced to that one field.
  auto social = [](std::string type, std::string id, std::string nickname, std::string birth = "2001-05-05") {
    return FormFields{{"snsauth", kVerifyKey},  {"snstype", type},    {"snsid", id},
                      {"accessToken", "토큰"},  {"nicknm", nickname}, {"birth", birth},
                      {"marketing_agree", "1"}, {"ctype", "0"}};
  };
  struct Case {
    const char* name;
    const char* path;
    bool signedIn;
    FormFields fields;
    int err;
  };
  // The register4 cases can reuse kakao-9 and 새이름 because each of them is refused and leaves no
  // account behind. The overlong nickname has 21 syllables. The last task id, 99999999999, lies
  // above 2147483647, the largest 32-bit int, and must be refused rather than cut down to some
  // other task's number.
  const Case cases[] = {
      {"nickname in use", "/api/nicknmcheck", false, {{"nick_nm", "새벽감성"}}, result::kCheckNicknameTaken},
      {"nickname free", "/api/nicknmcheck", false, {{"nick_nm", "아무도안쓴이름"}}, result::kOk},
      {"blank nickname", "/api/nicknmcheck", false, {{"nick_nm", "   "}}, result::kBadField},
      {"guest again", "/api/register", false, {{"nick_nm", "새벽감성"}}, result::kAccountExists},
      {"guest takes a social nickname",
       "/api/register",
       false,
       {{"nick_nm", "밤하늘"}},
       result::kRegisterNicknameTaken},
      {"nickname too long",
       "/api/register",
       false,
       {{"nick_nm", "가나다라마바사아자차카타파하가나다라마바사"}},
       result::kBadField},
      {"social account exists", "/api/register4", false, social("3", "google-31337", "새이름"), result::kAccountExists},
      {"social takes a used nickname", "/api/register4", false, social("1", "kakao-9", "새벽감성"),
       result::kRegisterNicknameTaken},
      {"month 13", "/api/register4", false, social("1", "kakao-9", "새이름", "1999-13-01"), result::kBadField},
      {"guest type on register4", "/api/register4", false, social("0", "kakao-9", "새이름"), result::kBadField},
      {"no provider id", "/api/register4", false, social("1", "", "새이름"), result::kBadField},
      {"no token for the device",
       "/api/snsgettoken",
       false,
       {{"snsauth", kVerifyKey}, {"token_key", "모르는기기"}},
       result::kNoSocialToken},
      {"unknown nickname", "/api/login", false, {{"nick_nm", "없는사람"}}, result::kNoAccount},
      {"unknown social id",
       "/api/login2",
       false,
       {{"snsauth", kVerifyKey}, {"snstype", "3"}, {"snsid", "google-0"}, {"ctype", "0"}},
       result::kNoAccount},
      {"snstype not a number",
       "/api/login2",
       false,
       {{"snsauth", kVerifyKey}, {"snstype", "구글"}, {"snsid", "google-31337"}, {"ctype", "0"}},
       result::kBadField},
      {"other user unknown", "/api/youuserinfo", true, {{"nick_nm", "없는사람"}}, result::kNoAccount},
      {"page size 0",
       "/api/youbooklist1",
       true,
       {{"nick_nm", "달빛서재"}, {"page", "1"}, {"paginate", "0"}},
       result::kBadField},
      {"pass mode 0", "/api/getpassurl", true, {{"mode", "0"}}, result::kBadField},
      {"pass mode 4", "/api/getglpassurl", true, {{"mode", "4"}}, result::kBadField},
      {"not an e-mail address", "/api/item/updateparent", true, {{"parents_email", "부모님메일"}}, result::kBadField},
      {"unknown reward", "/api/rewardcoin", true, {{"coin_key", "3"}}, result::kBadField},
      {"unknown energy spend", "/api/ardeo/use", true, {{"task_id", "1"}, {"type", "9"}}, result::kBadField},
      {"task id beyond int", "/api/ardeo/promptlist", true, {{"task_id", "99999999999"}}, result::kBadField},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A token goes along just where the endpoint needs one; without it those cases would end in
    // 401 before their fields are looked at.
    Answer answer = Post(c.path, c.fields, c.signedIn ? std::optional(token) : std::nullopt);
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(Err(answer), c.err) << answer.body;
  }
}

// Three endpoints need the verification text, and each must refuse it before doing any work. The
// seeded account and the waiting sign-in would let two of the requests succeed with the right
// text.
TEST_F(BackendTest, WrongVerifyKeyIsRefused) {
  Account google;
  google.nickname = "밤하늘";
  google.snsType = 3;
  google.snsId = "google-31337";
  backend_->SeedAccount(google);
  backend_->PutSocialToken("기기-1", {"kakao-5", 1, "토큰"});

  // From coarse to fine: not sent, empty, different in the last character, and right but with a
  // blank behind it. The last one shows that the text is compared as it stands, without trimming.
  const std::optional<std::string> keys[] = {std::nullopt, "", kOtherVerifyKey, std::string(kVerifyKey) + " "};
  for (const auto& key : keys) {
    SCOPED_TRACE(key.value_or("<not sent>"));
    // Takes the form by value, so the caller's list is not changed. When key is empty as an
    // optional, no snsauth field is added at all.
    auto withKey = [&](FormFields fields) {
      if (key) fields.insert(fields.begin(), {"snsauth", *key});
      return fields;
    };
    EXPECT_EQ(Err(Post("/api/login2", withKey({{"snstype", "3"}, {"snsid", "google-31337"}, {"ctype", "0"}}))),
              result::kBadVerifyKey);
    EXPECT_EQ(Err(Post("/api/register4", withKey({{"snstype", "1"},
                                                  {"snsid", "kakao-8"},
                                                  {"accessToken", "토큰"},
                                                  {"nicknm", "새이름"},
                                                  {"birth", ""},
                                                  {"marketing_agree", "0"},
                                                  {"ctype", "0"}}))),
              result::kBadVerifyKey);
    EXPECT_EQ(Err(Post("/api/snsgettoken", withKey({{"token_key", "기기-1"}}))), result::kBadVerifyKey);
  }
  // The name used in the refused sign-ups must still be free, so no account was created before the
  // check.
  EXPECT_FALSE(backend_->FindAccount("새이름"));
  // A refused request hands nothing out: the waiting sign-in is still there for the right key.
  EXPECT_EQ(Err(Post("/api/snsgettoken", {{"snsauth", kVerifyKey}, {"token_key", "기기-1"}})), result::kOk);
}

// The first answer uses up the entry, so a repeated request with the same device key finds
// nothing.
TEST_F(BackendTest, WaitingSocialSignInIsHandedOutOnce) {
  backend_->PutSocialToken("기기-9", {"kakao-1", 1, "첫-토큰"});
  EXPECT_EQ(Err(Post("/api/snsgettoken", {{"snsauth", kVerifyKey}, {"token_key", "기기-9"}})), result::kOk);
  EXPECT_EQ(Err(Post("/api/snsgettoken", {{"snsauth", kVerifyKey}, {"token_key", "기기-9"}})), result::kNoSocialToken);
}

// Follows one balance through several spends. The prices follow from the steps: type 5 costs 15,
// type 6 costs 8 and type 4 costs 5, while type 3 is out of reach with 7 left.
TEST_F(BackendTest, EnergySpendChargesEachTaskOnceAtItsPriceAndStopsAt1060) {
  std::string token = Seed("그림작가", 0, 30);
  std::string other = Seed("남의그림", 0, 30);
  // Replaces the fixture's answer, which accepts any id. Here 101 to 105 count as issued, so 999
  // can stand for a made-up task.
  backend_->ReadArdeoTasksFrom([](int id) -> std::optional<ArdeoIssuedTask> {
    if (id < 101 || id > 105) return std::nullopt;
    return ArdeoIssuedTask{"waiting", {}};
  });
  struct Step {
    const char* task;
    const char* type;
    int err;
    int energyAfter;
  };
  // The balance runs 30, 15, 15, 7, 7, 2, 2, 2. The steps build on each other and must keep their
  // order: a refused spend leaves the balance alone, and a task that is already paid succeeds even
  // when the balance would not cover it.
  const Step steps[] = {
      {"101", "5", result::kOk, 15},     {"101", "5", result::kOk, 15},  // sent again: answered, not charged again
      {"102", "6", result::kOk, 7},      {"103", "3", result::kNotEnoughEnergy, 7},
      {"104", "4", result::kOk, 2},      {"105", "4", result::kNotEnoughEnergy, 2},
      {"102", "3", result::kOk, 2},         // a paid task, whatever kind it is sent with
      {"999", "4", result::kBadField, 0}};  // never issued by the image service: nothing charged
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.task) + "/" + step.type);
    Answer answer = Post("/api/ardeo/use", {{"task_id", step.task}, {"type", step.type}}, token);
    EXPECT_EQ(Err(answer), step.err);
    // For a bad field the energyAfter entry is a mere filler, so the energy is compared for the
    // other codes, including the one for too little energy.
    if (step.err != result::kBadField) {
      EXPECT_EQ(answer.json["energy"], step.energyAfter);
    }
  }
  EXPECT_EQ(Get("/api/userinfo", token).json["energy_user"], 2);
  // A task somebody else paid for is not charged again to another user.
  EXPECT_EQ(Err(Post("/api/ardeo/use", {{"task_id", "101"}, {"type", "5"}}, other)), result::kBadField);
  EXPECT_EQ(Get("/api/userinfo", other).json["energy_user"], 30);
  // Without the image service nothing counts as issued.
  backend_->ReadArdeoTasksFrom(nullptr);
  // Task 103 was issued under the earlier reader and is still unpaid, and this user has 30 energy.
  // What makes the request fail is that no reader is set any more.
  EXPECT_EQ(Err(Post("/api/ardeo/use", {{"task_id", "103"}, {"type", "3"}}, other)), result::kBadField);
}

// Pays for three drawings, changes their state as the image service would and checks what the user
// finds afterwards: one postbox entry for the drawing with pictures, and the price back for the
// two that brought none.
TEST_F(BackendTest, APaidDrawingReachesThePostboxOnceAndAFailedOneGivesItsEnergyBack) {
  std::string token = Seed("그림작가", 0, 40);
  // The backend asks for task states while it serves requests on its own threads, and the test
  // changes the map in between, so both sides take this lock.
  std::mutex mutex;
  std::map<int, ArdeoIssuedTask> tasks = {
      {301, {"waiting", {}}}, {302, {"waiting", {}}}, {303, {"waiting", {}}}, {304, {"waiting", {}}}};
  backend_->ReadArdeoTasksFrom([&](int id) -> std::optional<ArdeoIssuedTask> {
    std::lock_guard lock(mutex);
    auto it = tasks.find(id);
    if (it == tasks.end()) return std::nullopt;
    return it->second;
  });
  for (const auto& [task, type] : {std::pair{"301", "3"}, {"302", "5"}, {"303", "4"}})
    ASSERT_EQ(Err(Post("/api/ardeo/use", {{"task_id", task}, {"type", type}}, token)), result::kOk);
  // The three spends cost 10, 15 and 5, which leaves 10 of the 40.
  EXPECT_EQ(Get("/api/userinfo", token).json["energy_user"], 10);
  {
    // The lock ends with this block. If the test still held it while sending a request, the reader
    // callback would wait for it and the request could not finish.
    std::lock_guard lock(mutex);
    tasks[301] = {"done", {"http://ardeo.test/images/301/1.png", "http://ardeo.test/images/301/2.png"}};
    tasks[302] = {"failed", {}};
    tasks[303] = {"done", {}};                                      // finished, but nothing drawn
    tasks[304] = {"done", {"http://ardeo.test/images/304/1.png"}};  // never paid for
  }
  // Fetches the postbox afresh and keeps the entries with send_type 1 whose target_key lies
  // between 300 and 399, the range of this test's tasks. Other entries in the postbox therefore do
  // not disturb the count.
  auto aiEntries = [&] {
    Json box = Post("/api/postbox/mylist", {{"page", "1"}, {"paginate", "50"}}, token).json;
    std::vector<Json> found;
    for (const Json& entry : box["postbox"]["data"])
      if (entry.value("send_type", 0) == 1 && entry.value("target_key", 0) / 100 == 3) found.push_back(entry);
    return found;
  };
  // Settled once, however often the user comes back.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    // 10 were left; task 302 gives back 15 and task 303 gives back 5, so both visits must show 30.
    // A second refund would show 50 on the next visit.
    EXPECT_EQ(Get("/api/userinfo", token).json["energy_user"], 10 + 15 + 5);
    std::vector<Json> entries = aiEntries();
    // One entry, for task 301. Task 304 has a picture too, but nobody paid for it, so it must not
    // turn up here.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["target_key"], 301);
    EXPECT_EQ(entries[0]["agree_gb"], 0);
    // The property is JSON text stored inside a JSON string, so it takes a parse of its own before
    // the picture list can be compared.
    EXPECT_EQ(Json::parse(entries[0]["property"].get<std::string>())["image_urls"],
              Json::array({"http://ardeo.test/images/301/1.png", "http://ardeo.test/images/301/2.png"}));
  }
  // The entry opens as any AI entry does.
  std::vector<Json> entries = aiEntries();
  ASSERT_EQ(entries.size(), 1u);
  Answer confirmed =
      Post("/api/postbox/confirm", {{"postbox_key", std::to_string(entries[0]["postbox_key"].get<int>())}}, token);
  EXPECT_EQ(Err(confirmed), result::kOk);
  EXPECT_EQ(confirmed.json["postbox"]["target_key"], 301);
}

// The settings are opaque text to the backend: what was saved must come back byte for byte, and
// only for the same user and the same task id.
TEST_F(BackendTest, SavedImageSettingsComeBackUnchangedToTheirOwner) {
  std::string owner = Seed("그림작가");
  std::string other = Seed("구경꾼");
  // Form-encoding specials and Korean text inside the maker's JSON.
  const std::string property = R"({"style":"수채화 & 잉크","prompt":"a+b=c, 밤하늘 100%","seed":-7})";
  ASSERT_EQ(Err(Post("/api/ardeo/promptsave", {{"task_id", "-42"}, {"property", property}}, owner)), result::kOk);

  // Inside this test the name Read means this struct and hides the helper function. Post still
  // works, because the fixture resolved the function before.
  struct Read {
    const std::string* token;
    const char* taskId;
    std::string property;
  };
  // Larger than a server's usual limit for form bodies.
  std::string large = R"({"prompt":")";
  while (large.size() < 64 * 1024) large += "별이 빛나는 밤에 고래가 난다 ";
  large += R"("})";
  ASSERT_EQ(Err(Post("/api/ardeo/promptsave", {{"task_id", "7"}, {"property", large}}, owner)), result::kOk);

  // Task 42 was never saved, so it must not be confused with -42. The second user gets an empty
  // property for -42, because settings are kept per user.
  const Read reads[] = {{&owner, "-42", property}, {&owner, "7", large}, {&owner, "42", ""}, {&other, "-42", ""}};
  for (const Read& read : reads) {
    SCOPED_TRACE(read.taskId);
    Answer answer = Post("/api/ardeo/promptlist", {{"task_id", read.taskId}}, *read.token);
    EXPECT_EQ(answer.json["prompt"]["property"], read.property);
  }
}

// The reward is 50 coins: 100 become 150. The repeated request is refused but still carries the
// balance, so the client can show it without asking again.
TEST_F(BackendTest, VerificationRewardIsGivenOnce) {
  std::string token = Seed("인증한사람", 100);
  Answer first = Post("/api/rewardcoin", {{"coin_key", "7"}}, token);
  EXPECT_EQ(Err(first), result::kOk);
  EXPECT_EQ(first.json["coin"], 150);
  Answer second = Post("/api/rewardcoin", {{"coin_key", "7"}}, token);
  EXPECT_EQ(Err(second), result::kAlreadyRewarded);
  EXPECT_EQ(second.json["coin"], 150);
  EXPECT_EQ(Get("/api/userinfo", token).json["coin_user"], 150);
}

TEST_F(BackendTest, PassUrlPointsAtThisServer) {
  std::string token = Seed("인증할사람");
  const std::string url = Post("/api/getpassurl", {{"mode", "3"}}, token).json["pass_url"];
  // rfind with start position 0 can match at the beginning alone, so this is a prefix check. What
  // follows "ticket=" is left open.
  EXPECT_EQ(url.rfind(backend_->baseUrl() + "/pass/verify?mode=3&ticket=", 0), 0u) << url;
}

TEST_F(BackendTest, ParentEmailIsKept) {
  std::string token = Seed("어린작가");
  ASSERT_EQ(Err(Post("/api/item/updateparent", {{"parents_email", "엄마@example.kr"}}, token)), result::kOk);
  // The part before the @ may be Korean. The address is read from the stored account and must be
  // unchanged after its trip through the form encoding.
  EXPECT_EQ(backend_->FindAccount("어린작가")->parentEmail, "엄마@example.kr");
}

// Two tokens of one account: after the logout the first gives 401 and the second keeps working, so
// tokens are ended one by one and not per account.
TEST_F(BackendTest, LogoutEndsOnlyTheTokenItWasSentWith) {
  std::string first = Seed("두기기사용자");
  std::string second = Post("/api/login", {{"nick_nm", "두기기사용자"}}).json["access_token"];
  ASSERT_EQ(Err(Post("/api/logout", {}, first)), result::kOk);
  EXPECT_EQ(Get("/api/userinfo", first).status, 401);
  EXPECT_EQ(Get("/api/userinfo", second).status, 200);
}

// In contrast to logout, this ends the tokens of other devices too, because the account behind
// them is gone. The nickname can be taken again at once.
TEST_F(BackendTest, SignoutDeletesTheAccountAndFreesItsNickname) {
  std::string token = Seed("떠날사람");
  std::string otherDevice = Post("/api/login", {{"nick_nm", "떠날사람"}}).json["access_token"];
  ASSERT_EQ(Err(Post("/api/signout", {}, token)), result::kOk);
  EXPECT_EQ(Get("/api/userinfo", otherDevice).status, 401);
  EXPECT_EQ(Err(Post("/api/login", {{"nick_nm", "떠날사람"}})), result::kNoAccount);
  EXPECT_EQ(Err(Post("/api/nicknmcheck", {{"nick_nm", "떠날사람"}})), result::kOk);
}

// Sends each endpoint every kind of unusable authorization: 11 endpoints times 5 headers. The
// answer must be HTTP 401 together with the matching result code in the body.
TEST_F(BackendTest, SignedInEndpointsAnswer401WithoutAValidToken) {
  std::string token = Seed("새벽감성");
  // Its token was valid once, which makes it a different case from a token that never existed.
  std::string gone = Seed("떠난사람");
  ASSERT_EQ(Err(Post("/api/signout", {}, gone)), result::kOk);

  struct Endpoint {
    const char* path;
    bool get;
  };
  const Endpoint endpoints[] = {
      {"/api/userinfo", true},          {"/api/logout", false},       {"/api/signout", false},
      {"/api/getpassurl", false},       {"/api/getglpassurl", false}, {"/api/item/updateparent", false},
      {"/api/rewardcoin", false},       {"/api/ardeo/use", false},    {"/api/ardeo/promptlist", false},
      {"/api/ardeo/promptsave", false}, {"/api/imgstore", false},
  };
  // The fourth entry carries a valid token under the wrong scheme, so a backend that looked at the
  // token alone would let it through.
  const std::optional<std::string> authorizations[] = {
      std::nullopt, "Bearer ", "Bearer 0000000000000000000000000000000000000000", "Basic " + token, "Bearer " + gone,
  };
  for (const Endpoint& endpoint : endpoints) {
    for (const auto& authorization : authorizations) {
      SCOPED_TRACE(std::string(endpoint.path) + " with " + authorization.value_or("<no header>"));
      // The form holds a valid pass mode and a valid reward key. Without the token check, those
      // two requests would succeed and the reward would show in the account below.
      Answer answer = endpoint.get ? Read(client_->Get(endpoint.path, Auth(authorization)))
                                   : PostRaw(endpoint.path, {{"mode", "1"}, {"coin_key", "7"}}, authorization);
      EXPECT_EQ(answer.status, 401);
      EXPECT_EQ(Err(answer), result::kUnauthorized) << answer.body;
    }
  }
  // Nothing was done on behalf of the refused requests.
  EXPECT_TRUE(backend_->FindAccount("새벽감성"));
  // The account still exists although signout was among the requests, and no reward was noted for
  // it.
  EXPECT_TRUE(backend_->FindAccount("새벽감성")->rewardedCoinKeys.empty());
}

TEST_F(BackendTest, UploadedPictureIsServedUnderTheImageBase) {
  std::string token = Seed("표지작가");
  // The explicit length keeps the NUL bytes, so the comparison at the end covers a picture that
  // text handling would cut short.
  const std::string png(kPng, sizeof kPng - 1);
  httplib::MultipartFormDataItems items = {{"type", "1", "", ""}, {"image", png, "cover.png", "image/png"}};
  Answer stored = Read(client_->Post("/api/imgstore", Auth("Bearer " + token), items));
  ASSERT_EQ(Err(stored), result::kOk) << stored.body;
  std::string imgUrl = stored.json["img_url"];
  // The path must be relative, since the client appends it to an image base that already ends in a
  // slash.
  EXPECT_FALSE(imgUrl.starts_with("/"));

  std::string imageBase = Post("/api/imageurl", {}).json["Image_URL"];
  // Splits the base at "/img/": the part in front gives the host and port for a new client, and
  // the rest becomes the start of the request path. The picture is fetched the way the app would
  // build its address.
  httplib::Client pictures(imageBase.substr(0, imageBase.find("/img/")));
  Answer picture = Read(pictures.Get((imageBase.substr(imageBase.find("/img/")) + imgUrl).c_str()));
  EXPECT_EQ(picture.status, 200);
  EXPECT_EQ(picture.body, png);
  EXPECT_EQ(picture.contentType, "image/png");
}

TEST_F(BackendTest, SamplePicturesAreServedUnderTheImageBaseAndUnknownOnesAreNot) {
  std::string imageBase = Post("/api/imageurl", {}).json["Image_URL"];
  httplib::Client pictures(imageBase.substr(0, imageBase.find("/img/")));
  const std::string path = imageBase.substr(imageBase.find("/img/"));
  Answer sample = Read(pictures.Get((path + "thumbs/b2.png").c_str()));
  EXPECT_EQ(sample.status, 200);
  EXPECT_FALSE(sample.body.empty());
  EXPECT_EQ(Read(pictures.Get((path + "thumbs/none.png").c_str())).status, 404);
  // A path that steps out of the picture folder gets 400, which sets it apart from a picture that
  // is simply not there.
  EXPECT_EQ(Read(pictures.Get((path + "../config/none.json").c_str())).status, 400);
}

// A part that is missing, a part without bytes and a kind the backend does not know all end in the
// same result code, as a normal reply and not as an HTTP error.
TEST_F(BackendTest, UploadWithoutPictureOrKindIsRefused) {
  std::string token = Seed("표지작가");
  const std::string png(kPng, sizeof kPng - 1);
  struct Case {
    const char* name;
    httplib::MultipartFormDataItems items;
  };
  const Case cases[] = {
      {"no image part", {{"type", "0", "", ""}}},
      {"empty image", {{"type", "0", "", ""}, {"image", "", "a.png", "image/png"}}},
      {"unknown kind", {{"type", "7", "", ""}, {"image", png, "a.png", "image/png"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Err(Read(client_->Post("/api/imgstore", Auth("Bearer " + token), c.items))), result::kBadField);
  }
}

// Some paths differ by nothing but a blank at the end, and the backend must keep them apart. The
// routes are added while the server is already running.
TEST_F(BackendTest, PathWithTrailingBlankIsItsOwnRoute) {
  backend_->AddRoute("POST", "/api/test/echo", [](const RecordedRequest&) {
    return Reply{200, R"({"route":"plain"})"};
  });
  backend_->AddRoute("POST", "/api/test/echo ", [](const RecordedRequest&) {
    return Reply{200, R"({"route":"blank"})"};
  });
  struct Case {
    const char* wirePath;
    int status;
    const char* route;
  };
  // The %20 is decoded before the route is looked up, so one of them finds the blank route. Two of
  // them match nothing, which shows that blanks are neither trimmed nor merged.
  const Case cases[] = {{"/api/test/echo%20", 200, "blank"},
                        {"/api/test/echo", 200, "plain"},
                        {"/api/test/echo%20%20", 404, nullptr},
                        {"/api/test/ech", 404, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wirePath);
    Answer answer = Post(c.wirePath, {});
    EXPECT_EQ(answer.status, c.status);
    if (c.route) {
      EXPECT_EQ(answer.json["route"], c.route);
    } else {
      EXPECT_EQ(Err(answer), result::kNotFound);
    }
  }
  // The first request in the table was the one with %20; the record holds the decoded path with
  // its blank.
  EXPECT_EQ(backend_->Requests().front().path, "/api/test/echo ");
}

// The requests are written by hand to control the headers: the first has no Content-Length at all,
// the second announces 0 bytes. Both must be answered like an empty form and not as a bad request.
TEST_F(BackendTest, PostWithoutBodyIsAnEmptyForm) {
  const char* requests[] = {
      "POST /api/imageurl HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n",
      "POST /api/imageurl HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
  };
  for (const char* request : requests) {
    SCOPED_TRACE(request);
    std::string answer = RawExchange(backend_->port(), request);
    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer;
    EXPECT_NE(answer.find(R"("Image_URL")"), std::string::npos) << answer;
  }
}

// A known path with the wrong method gets 405, unlike an unknown path, which gets 404. It is
// checked in both directions: POST to a GET route and GET to a POST route.
TEST_F(BackendTest, MethodIsPartOfTheRoute) {
  std::string token = Seed("새벽감성");
  Answer postedUserInfo = Post("/api/userinfo", {}, token);
  EXPECT_EQ(postedUserInfo.status, 405);
  EXPECT_EQ(Err(postedUserInfo), result::kMethodNotAllowed);
  EXPECT_EQ(Get("/api/login").status, 405);
}

// Walks through the fault kinds on one path and compares what reaches the client. A dropped
// connection leaves the Answer at its defaults, which is why that case expects status 0 and an
// empty body.
TEST_F(BackendTest, FaultsAnswerBadlyOnPurpose) {
  struct Case {
    const char* name;
    Fault fault;
    bool arrives;
    int status;
    std::string body;  // checked when it arrives; "*" for a body that is there but not JSON
  };
  const Case cases[] = {
      {"status with JSON", MakeFault(Fault::Status, 500, R"({"result":{"err":77,"msg":"점검"}})"), true, 500,
       R"({"result":{"err":77,"msg":"점검"}})"},
      {"status with text", MakeFault(Fault::Status, 404, "찾을 수 없음"), true, 404, "찾을 수 없음"},
      {"status 401 without body", MakeFault(Fault::Status, 401), true, 401, ""},
      {"garbage", MakeFault(Fault::Garbage), true, 200, "*"},
      {"empty", MakeFault(Fault::Empty), true, 200, ""},
      {"drop", MakeFault(Fault::Drop), false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sets a new fault on the same path without clearing the old one, so the newest must replace
    // it: the second case expects 404 and no longer 500.
    backend_->SetFault("/api/imageurl", c.fault);
    Answer answer = Post("/api/imageurl", {});
    ASSERT_EQ(answer.arrived, c.arrives);
    EXPECT_EQ(answer.status, c.status);
    if (c.body == "*") {
      EXPECT_FALSE(answer.body.empty());
      // Garbage comes with status 200, so a client can notice it by the failed parse alone.
      EXPECT_TRUE(answer.json.is_discarded());
    } else {
      EXPECT_EQ(answer.body, c.body);
    }
    // Other paths are not touched.
    EXPECT_EQ(Err(Post("/api/nicknmcheck", {{"nick_nm", "아무개"}})), result::kOk);
  }
  backend_->ClearFaults();
  EXPECT_EQ(Err(Post("/api/imageurl", {})), result::kOk);
}

TEST_F(BackendTest, FaultWithTimesWearsOff) {
  // Lasts for two requests. The body looks like a success, so the HTTP status is what marks these
  // answers as faulty.
  backend_->SetFault("/api/imageurl", MakeFault(Fault::Status, 503, R"({"result":{"err":0,"msg":""}})", 0, 2));
  EXPECT_EQ(Post("/api/imageurl", {}).status, 503);
  EXPECT_EQ(Post("/api/imageurl", {}).status, 503);
  EXPECT_EQ(Err(Post("/api/imageurl", {})), result::kOk);
}

// A fault matched to a field's text meets only the request that carries it; the others neither meet nor spend it.
TEST_F(BackendTest, FaultMatchedToAFieldMeetsOnlyTheRequestThatHoldsIt) {
  // The field is matched by containment: the third request's text merely ends in the marker and is
  // hit. As times is 1, the first two requests would have used the fault up if they counted; the
  // fourth, with the same text as the third, is answered normally.
  backend_->SetFault("/api/imageurl", MakeFault(Fault::Status, 503, "", 0, 1), {"content", "[둘째]"});
  EXPECT_EQ(Err(Post("/api/imageurl", {{"content", "첫 문장.[첫째]"}})), result::kOk);
  EXPECT_EQ(Err(Post("/api/imageurl", {})), result::kOk);
  EXPECT_EQ(Post("/api/imageurl", {{"content", "첫 문장.[첫째][둘째]"}}).status, 503);
  EXPECT_EQ(Err(Post("/api/imageurl", {{"content", "첫 문장.[첫째][둘째]"}})), result::kOk);
}

TEST_F(BackendTest, DelayAnswersNormallyAfterTheWait) {
  // The 0.2 seconds stay far below the client's 5 second limit. The status 500 passed here has no
  // effect, because a delay changes when the answer comes and not what it says.
  backend_->SetFault("/api/imageurl", MakeFault(Fault::Delay, 500, "", 0.2));
  EXPECT_EQ(Err(Post("/api/imageurl", {})), result::kOk);

  // A client that gives up first sees no answer.
  backend_->SetFault("/api/imageurl", MakeFault(Fault::Delay, 500, "", 2.0, 1));
  // 100,000 microseconds, a twentieth of the 2 second delay, so the client gives up first. The
  // limit stays on this client, which lives for this test only.
  client_->set_read_timeout(0, 100'000);
  EXPECT_FALSE(Post("/api/imageurl", {}).arrived);
}

TEST_F(BackendTest, StopDoesNotWaitOutADelay) {
  backend_->SetFault("/api/imageurl", MakeFault(Fault::Delay, 500, "", 600));
  // The thread needs its own client because it blocks for as long as the request lasts. Its limit
  // of 700 seconds lies above the 600 second delay, so an early end can come only from the server.
  // The port is copied here, before Stop sets it to 0.
  std::thread request([port = backend_->port()] {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(700);
    client.Post("/api/imageurl", "", "application/x-www-form-urlencoded");
  });
  while (backend_->Requests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Reached once the request has been recorded, so the stop meets a request that has already
  // arrived and not an idle server.
  backend_->Stop();
  // Returns when the client call has ended. If Stop waited for the delay, the test would take ten
  // minutes.
  request.join();
}

// A request that a Hold fault keeps ends when the backend stops.
TEST_F(BackendTest, StopEndsAHold) {
  // Unlike a delay, this fault is given no duration, so the request below goes on until something
  // ends it.
  backend_->SetFault("/api/imageurl", MakeFault(Fault::Hold));
  std::thread request([port = backend_->port()] {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(700);
    client.Post("/api/imageurl", "", "application/x-www-form-urlencoded");
  });
  while (backend_->HeldCount("/api/imageurl") == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // HeldCount has left 0 by now, so the request is known to be held and the stop has to release
  // it.
  backend_->Stop();
  request.join();
  EXPECT_EQ(backend_->HeldCount("/api/imageurl"), 0);
}

// The recorder must keep what was sent, in the order it was sent, whatever the endpoint makes of
// it. The replies are therefore ignored; the upload even goes out without a token.
TEST_F(BackendTest, RecordsFieldsFilesAndHeadersInWireOrder) {
  std::string token = Seed("기록대상");
  // Chosen to expose any sorting or merging: the names are not in alphabetical order, one comes
  // twice with different values, one value is empty and one holds the characters that separate
  // form fields.
  const FormFields fields = {{"z_last", "마지막"}, {"a_first", "a&b=c+d"}, {"m_middle", ""}, {"a_first", "둘째"}};
  PostRaw("/api/ardeo/promptsave", fields, "Bearer " + token);
  httplib::MultipartFormDataItems items = {{"type", "2", "", ""},
                                           {"image", "JPEGDATA", "photo.jpg", "image/jpeg"},
                                           {"after", "뒤", "", "text/plain; charset=utf-8"}};
  client_->Post("/api/imgstore", Auth(std::nullopt), items);
  Get("/api/userinfo?x=1");

  std::vector<RecordedRequest> requests = backend_->Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_EQ(requests[0].method, "POST");
  EXPECT_EQ(requests[0].path, "/api/ardeo/promptsave");
  EXPECT_EQ(requests[0].fields, fields);
  EXPECT_EQ(requests[0].authorization, "Bearer " + token);

  // What makes a part a file is its filename. The last part has a content type but no filename, so
  // it counts as a field, and the order of the fields around the picture is kept.
  EXPECT_EQ(requests[1].fields, (FormFields{{"type", "2"}, {"after", "뒤"}}));
  ASSERT_EQ(requests[1].files.size(), 1u);
  EXPECT_EQ(requests[1].files[0].name, "image");
  EXPECT_EQ(requests[1].files[0].filename, "photo.jpg");
  EXPECT_EQ(requests[1].files[0].contentType, "image/jpeg");
  EXPECT_EQ(requests[1].files[0].bytes, "JPEGDATA");
  EXPECT_FALSE(requests[1].authorization);

  EXPECT_EQ(requests[2].method, "GET");
  EXPECT_EQ(requests[2].path, "/api/userinfo");
  EXPECT_EQ(requests[2].query, "x=1");
  // Query parameters are kept as raw text in query and are not mixed into the form fields.
  EXPECT_TRUE(requests[2].fields.empty());
  // The HTTP library adds this header to a request on the server side. It was never on the wire,
  // so it must not appear in the record.
  for (const auto& [name, value] : requests[2].headers) EXPECT_NE(name, "REMOTE_ADDR");

  backend_->ClearRequests();
  EXPECT_TRUE(backend_->Requests().empty());
}

TEST_F(BackendTest, SameNicknameRegisteredAtOnceMakesOneAccount) {
  // Within the server's listen backlog, so that no connection waits for a second SYN.
  constexpr int kThreads = 5;
  // Atomic, because the threads count their successes at the same time.
  std::atomic<int> created = 0;
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&, port = backend_->port()] {
      httplib::Client client("127.0.0.1", port);
      auto result = client.Post("/api/register", UrlEncodedForm::Encode({{"nick_nm", "동시가입"}}),
                                "application/x-www-form-urlencoded");
      // The threads that lose the race get some other result code. A second success would mean
      // that checking the nickname and adding the account are not done as one step.
      if (Err(Read(result)) == result::kOk) ++created;
    });
  }
  // Every thread has to finish before the counter is read and before the locals they refer to go
  // away.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(created, 1);
}

// Whatever arrives in the fields, every route answers JSON with a result code or a refusal.
TEST_F(BackendTest, ArbitraryFieldsNeverBreakAReply) {
  // Has plenty of coins and energy, so random spends are not cut short by an empty balance.
  std::string token = Seed("시험대상", 1000, 1000);
  // Neither logout nor signout is listed: either would end the token, and the requests after it
  // would get 401 instead of the expected 200.
  const char* paths[] = {"/api/nicknmcheck", "/api/register",         "/api/register4",         "/api/login",
                         "/api/login2",      "/api/snsgettoken",      "/api/youuserinfo",       "/api/youbooklist1",
                         "/api/getpassurl",  "/api/getglpassurl",     "/api/item/updateparent", "/api/rewardcoin",
                         "/api/ardeo/use",   "/api/ardeo/promptlist", "/api/ardeo/promptsave",  "/api/imgstore"};
  const char* names[] = {"nick_nm", "nicknm",   "snsauth", "snstype",         "snsid",    "token_key",
                         "page",    "paginate", "mode",    "parents_email",   "coin_key", "task_id",
                         "type",    "property", "birth",   "marketing_agree", "ctype"};
  // With a constant seed, a failure shows up again on the next run. There are 16 paths with 20
  // rounds each, so 320 requests.
  std::mt19937 random(20240611);
  auto junk = [&] {
    std::string text(random() % 24, '\0');
    for (char& c : text) c = static_cast<char>(random() % 256);
    return text;
  };
  for (const char* path : paths) {
    for (int round = 0; round < 20; ++round) {
      // Each name is sent with a chance of one half, so required fields are often missing. Every
      // third round sends numbers, negative ones among them, to get past the number parsing; the
      // other rounds send up to 23 arbitrary bytes, which may be invalid UTF-8.
      FormFields fields;
      for (const char* name : names) {
        if (random() % 2)
          fields.emplace_back(name, round % 3 == 0 ? std::to_string(static_cast<int>(random())) : junk());
      }
      Answer answer = Post(path, fields, token);
      // Junk in a field has to end in a result code inside a 200 reply. A 500 here would mean that
      // an exception got out of a handler.
      ASSERT_EQ(answer.status, 200) << path;
      ASSERT_TRUE(answer.json.is_object()) << path << ": " << answer.body;
    }
  }
  // The account and its token must have survived all of the requests.
  EXPECT_EQ(Get("/api/userinfo", token).status, 200);
}

// Covers settings that are absent, unparsable or hold a text of the wrong length, from the file or
// from the option. Start must report each by an exception that names the file, where there is one,
// and must not repeat the value.
TEST(BackendStartTest, StartWithoutUsableSettingsThrowsAndPrintsNothing) {
  ScratchDir dir;
  const std::string secret = "비밀-값-0123456789";
  struct Case {
    const char* name;
    fs::path file;
    std::string snsauth;
  };
  const Case cases[] = {
      {"missing file", dir.Path("absent.json"), ""},
      {"not JSON", dir.Write("broken.json", R"({"snsauth": ")" + secret + R"(" oops)"), ""},
      {"short key", dir.Write("short.json", Json{{"snsauth", secret}}.dump()), ""},
      {"no file, short option", {}, secret},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Backend::Options options = WithSettingsFile(c.file);
    options.snsauth = c.snsauth;
    // Built outside the try block, so unusable settings must not make the constructor throw; Start
    // is the place where they are reported.
    Backend backend(options);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    std::string message;
    try {
      backend.Start();
    } catch (const std::runtime_error& e) {
      message = e.what();
    }
    // Both captures have to be fetched in every round, because the test library allows one running
    // capture per stream and would abort at the next start.
    std::string printed = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
    ASSERT_FALSE(message.empty()) << "Start did not throw";
    if (!c.file.empty()) {
      EXPECT_NE(message.find(c.file.string()), std::string::npos) << message;
    }
    EXPECT_EQ(message.find(secret), std::string::npos) << message;
    EXPECT_EQ(printed, "");
    // After a failed start the port must read 0, so callers do not connect to a server that is not
    // there.
    EXPECT_EQ(backend.port(), 0);
  }
}

// The first backend picks its own port and the second is told to use that same one. The message
// has to contain the address and port, so the reader knows which one is taken.
TEST(BackendStartTest, TakenPortIsAClearError) {
  Backend first(WithVerifyKey(kVerifyKey));
  first.Start();
  Backend::Options options = WithVerifyKey(kVerifyKey);
  options.port = first.port();
  Backend second(options);
  try {
    second.Start();
    ADD_FAILURE() << "two servers on one port";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("127.0.0.1:" + std::to_string(first.port())), std::string::npos) << e.what();
  }
  EXPECT_EQ(second.port(), 0);
}

// The verification text from the options is enough to start and to serve an endpoint that checks
// it. The waiting sign-in is added while the server is running.
TEST(BackendStartTest, VerifyKeyOptionServesWithoutSettingsFile) {
  Backend backend(WithVerifyKey(kVerifyKey));
  backend.Start();
  httplib::Client client("127.0.0.1", backend.port());
  backend.PutSocialToken("기기", {"kakao-2", 1, "토큰"});
  Answer answer =
      Read(client.Post("/api/snsgettoken", UrlEncodedForm::Encode({{"snsauth", kVerifyKey}, {"token_key", "기기"}}),
                       "application/x-www-form-urlencoded"));
  EXPECT_EQ(answer.json["result"]["err"], result::kOk);
}

// The account is seeded before the first start, and its token must still be accepted after a stop
// and a second start.
TEST(BackendLifetimeTest, RestartKeepsAccounts) {
  Backend backend(WithVerifyKey(kVerifyKey));
  std::string token = backend.SeedAccount({});
  backend.Start();
  backend.Stop();
  EXPECT_EQ(backend.port(), 0);
  backend.Start();
  // Built after the second start, since the port was 0 in between and need not be the same as
  // before.
  httplib::Client client("127.0.0.1", backend.port());
  auto result = client.Get("/api/userinfo", {{"Authorization", "Bearer " + token}});
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 200);
  // An account seeded without a nickname gets a Korean sample nickname.
  std::string nickname = Json::parse(result->body)["nick_nm"];
  EXPECT_FALSE(nickname.empty());
  // Checks for the lead byte of a three-byte UTF-8 sequence, which is how Hangul syllables are
  // encoded. For example, 가 is EA B0 80, and EA masked with F0 gives E0; an ASCII letter such as
  // 61 would give 60.
  EXPECT_EQ(static_cast<unsigned char>(nickname[0]) & 0xf0, 0xe0u);
}

}  // namespace
}  // namespace backend
