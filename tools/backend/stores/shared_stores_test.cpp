// What one route group writes, another reads: the backend keeps one store per domain.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "backend/api/result_codes.h"
#include "backend/api/world_api.h"
#include "backend/api/worldmanage_support.h"
#include "backend/server/backend.h"
#include "backend/server/url_encoded_form.h"

namespace backend {
namespace {

using Json = nlohmann::json;

constexpr char kVerifyKey[] = "lumendeck-loopback-verify-0123456789abcd";
constexpr char kMaker[] = "세계짓는이";
constexpr char kHeir[] = "물려받는이";
// A comment colour of the item shop (its 7-day option) and its price.
constexpr char kThemeKey[] = "1121";
constexpr int kThemePrice = 30;

class SharedStoresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Backend::Options options;
    options.snsauth = kVerifyKey;
    backend_ = std::make_unique<Backend>(options);
    Account maker;
    maker.nickname = kMaker;
    maker.coins = 100;
    maker.energy = 10;
    token_ = backend_->SeedAccount(maker);
    Account heir;
    heir.nickname = kHeir;
    heirToken_ = backend_->SeedAccount(heir);
    // Every task id counts as one the image service issued.
    backend_->ReadArdeoTasksFrom([](int) { return std::optional<ArdeoIssuedTask>(ArdeoIssuedTask{"waiting", {}}); });
    backend_->Start();
    client_ = std::make_unique<httplib::Client>("127.0.0.1", backend_->port());
    client_->set_read_timeout(5);
  }
  void TearDown() override {
    client_.reset();
    backend_->Stop();
  }

  Json Post(const std::string& path, const FormFields& fields, const std::string& token) {
    httplib::Headers headers{{"Authorization", "Bearer " + token}};
    auto result =
        client_->Post("/api/" + path, headers, UrlEncodedForm::Encode(fields), "application/x-www-form-urlencoded");
    if (!result) return {};
    return Json::parse(result->body, nullptr, false);
  }
  static int Err(const Json& body) {
    return body.is_object() && body.contains("result") ? body["result"].value("err", -1) : -1;
  }
  int MakeWorld(const std::string& title) {
    Json made =
        Post("worldadd", {{"title", title}, {"content", "바람이 머무는 곳"}, {"img_url", "world/new.png"}}, token_);
    EXPECT_EQ(Err(made), result::kOk) << made.dump();
    return made.value("world_key", 0);
  }
  // The world as its home page shows it.
  Json Home(int worldKey) {
    Json home = Post("worldpagehome_V1", {{"world_key", std::to_string(worldKey)}}, "");
    return Err(home) == result::kOk ? home["worldlist"][0] : Json();
  }
  // The titles the shop's world list shows.
  std::vector<std::string> Listed() {
    Json list = Post("worldlist", {{"page", "1"}, {"paginate", "100"}, {"original_type", "0"}}, "");
    std::vector<std::string> titles;
    for (const Json& w : list["worldlist"]["data"]) titles.push_back(w.value("title", ""));
    return titles;
  }

  std::unique_ptr<Backend> backend_;
  std::unique_ptr<httplib::Client> client_;
  std::string token_;
  std::string heirToken_;
};

TEST_F(SharedStoresTest, AWorldMadeByTheWizardReadsOnItsHomePage) {
  const int key = MakeWorld("바람의 언덕");
  ASSERT_GT(key, 0);
  Json home = Home(key);
  EXPECT_EQ(home.value("title", ""), "바람의 언덕");
  EXPECT_EQ(home.value("content", ""), "바람이 머무는 곳");
  EXPECT_EQ(home.value("nick_nm", ""), kMaker);
  EXPECT_EQ(home.value("user_key", 0), backend_->FindAccount(kMaker)->userKey);
}

TEST_F(SharedStoresTest, AWorldMadeIsOnTheMakersPageAndOnceOpenOnTheirProfile) {
  Json made =
      Post("worldadd_V1",
           {{"title", "비밀 정원"}, {"content", ""}, {"img_url", ""}, {"personal_type", "0"}, {"tag", "[]"}}, token_);
  ASSERT_EQ(Err(made), result::kOk) << made.dump();
  const std::string world = std::to_string(made.value("world_key", 0));
  const std::string maker = std::to_string(backend_->FindAccount(kMaker)->userKey);
  auto titles = [&](const std::string& path, const FormFields& fields, const std::string& token) {
    std::vector<std::string> names;
    Json reply = Post(path, fields, token);
    for (const Json& w : reply["worldlist"]["data"]) names.push_back(w.value("title", ""));
    return names;
  };
  const FormFields mine{{"page", "1"}, {"paginate", "50"}, {"block_status", "0"}};
  const FormFields profile{{"user_key", maker}, {"page", "1"}, {"paginate", "50"}, {"block_status", "0"}};
  auto has = [](const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), "비밀 정원") != names.end();
  };
  // The wizard's world stays hidden from others until it is opened.
  EXPECT_TRUE(has(titles("myworldmakelist", mine, token_)));
  EXPECT_FALSE(has(titles("worldmakelist_user_key", profile, heirToken_)));
  ASSERT_EQ(Err(Post("worldopen", {{"world_key", world}}, token_)), result::kOk);
  EXPECT_TRUE(has(titles("worldmakelist_user_key", profile, heirToken_)));
}

TEST_F(SharedStoresTest, AnOwnersChangesReadInTheListsAndOnTheHomePage) {
  const int key = MakeWorld("처음 이름");
  const std::string world = std::to_string(key);
  // The world is handed to a member only.
  ASSERT_EQ(Err(Post("worldpagehome/signup", {{"world_key", world}, {"intro", "물려받을게요"}}, heirToken_)),
            result::kOk);
  Json waiting =
      Post("worldmanagement/worldmemberprogress", {{"world_key", world}, {"page", "1"}, {"paginate", "50"}}, token_);
  for (const Json& a : waiting["worlduser"]["data"]) {
    if (a.value("nick_nm", "") != kHeir) continue;
    ASSERT_EQ(Err(Post("worldmanagement/worldmembersubmit",
                       {{"world_user_key", std::to_string(a.value("world_user_key", 0))}, {"allow_yn", "1"}}, token_)),
              result::kOk);
  }
  struct Case {
    const char* path;
    FormFields fields;
    const char* field;  // in the home page's record
    std::string expected;
  };
  const Case cases[] = {
      {"worldmanagement/worldnmedit", {{"world_key", world}, {"title", "새 이름"}}, "title", "새 이름"},
      {"worldmanagement/worldintroedit", {{"world_key", world}, {"content", "새 소개"}}, "content", "새 소개"},
      {"worldmanagement/worldimgedit",
       {{"world_key", world}, {"img_url", "world/other.png"}},
       "img_url",
       "world/other.png"},
      {"worldmanagement/worldownertransfer",
       {{"world_key", world}, {"auser_key", std::to_string(backend_->FindAccount(kHeir)->userKey)}},
       "nick_nm",
       kHeir},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ASSERT_EQ(Err(Post(c.path, c.fields, token_)), result::kOk);
    EXPECT_EQ(Home(key).value(c.field, ""), c.expected);
  }
  std::vector<std::string> titles = Listed();
  EXPECT_NE(std::find(titles.begin(), titles.end(), "새 이름"), titles.end());
  EXPECT_EQ(std::find(titles.begin(), titles.end(), "처음 이름"), titles.end());
}

// Shared, a world's record is changed by its owner alone.
TEST_F(SharedStoresTest, AnotherUserCannotChangeOrDecideForAWorld) {
  const std::string world = std::to_string(MakeWorld("내 세계"));
  ASSERT_EQ(Err(Post("worldpagehome/signup", {{"world_key", world}, {"intro", "들어가고 싶어요"}}, heirToken_)),
            result::kOk);
  Json waiting =
      Post("worldmanagement/worldmemberprogress", {{"world_key", world}, {"page", "1"}, {"paginate", "50"}}, token_);
  std::string application;
  for (const Json& a : waiting["worlduser"]["data"]) {
    if (a.value("nick_nm", "") == kHeir) application = std::to_string(a.value("world_user_key", 0));
  }
  ASSERT_FALSE(application.empty());
  struct Case {
    const char* path;
    FormFields fields;
  };
  const Case cases[] = {
      {"worldmanagement/worldedit", {{"world_key", world}, {"title", "빼앗긴 세계"}, {"content", ""}}},
      {"worldmanagement/worldnmedit", {{"world_key", world}, {"title", "빼앗긴 세계"}}},
      {"worldmanagement/worldintroedit", {{"world_key", world}, {"content", "남의 소개"}}},
      {"worldmanagement/worldimgedit", {{"world_key", world}, {"img_url", "world/stolen.png"}}},
      {"worldmanagement/worldtagedit", {{"world_key", world}, {"tag", "[]"}}},
      {"worldmanagement/worldownertransfer",
       {{"world_key", world}, {"auser_key", std::to_string(backend_->FindAccount(kMaker)->userKey)}}},
      {"worldmanagement/worldmembersubmit", {{"world_user_key", application}, {"allow_yn", "1"}}},
      {"worldpagehome/delete", {{"world_key", world}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Err(Post(c.path, c.fields, heirToken_)), worldmanage::kNotOwner);
  }
  Json home = Home(std::stoi(world));
  EXPECT_EQ(home.value("title", ""), "내 세계");
  EXPECT_EQ(home.value("nick_nm", ""), kMaker);
  EXPECT_NE(Err(Post("worldpagehome/worldmembercheck", {{"world_key", world}}, heirToken_)), WorldApi::kAlreadyMember);
}

TEST_F(SharedStoresTest, ADeletedWorldLeavesTheListsAndItsHomePage) {
  const int key = MakeWorld("사라질 세계");
  ASSERT_FALSE(Home(key).is_null());
  ASSERT_EQ(Err(Post("worldpagehome/delete", {{"world_key", std::to_string(key)}}, token_)), result::kOk);
  std::vector<std::string> titles = Listed();
  EXPECT_EQ(std::find(titles.begin(), titles.end(), "사라질 세계"), titles.end());
  EXPECT_TRUE(Home(key).is_null());
  // Its name is free again.
  EXPECT_EQ(Err(Post("worldtitlecheck", {{"title", "사라질 세계"}}, token_)), result::kOk);
}

TEST_F(SharedStoresTest, AnApplicationFromTheHomePageIsDecidedByTheOwnerAndMakesAMember) {
  const std::string world = std::to_string(MakeWorld("함께 짓는 세계"));
  ASSERT_EQ(Err(Post("worldpagehome/signup", {{"world_key", world}, {"intro", "같이 쓰고 싶어요"}}, heirToken_)),
            result::kOk);
  Json waiting =
      Post("worldmanagement/worldmemberprogress", {{"world_key", world}, {"page", "1"}, {"paginate", "50"}}, token_);
  int application = 0;
  for (const Json& a : waiting["worlduser"]["data"]) {
    if (a.value("nick_nm", "") == kHeir) {
      application = a.value("world_user_key", 0);
      EXPECT_EQ(a.value("intro", ""), "같이 쓰고 싶어요");
    }
  }
  ASSERT_GT(application, 0) << waiting.dump();
  Json asked = Post("worldpagehome/worldmembercheck", {{"world_key", world}}, heirToken_);
  EXPECT_EQ(asked.value("allow_yn", -1), 0);

  ASSERT_EQ(Err(Post("worldmanagement/worldmembersubmit",
                     {{"world_user_key", std::to_string(application)}, {"allow_yn", "1"}}, token_)),
            result::kOk);
  EXPECT_EQ(Err(Post("worldpagehome/worldmembercheck", {{"world_key", world}}, heirToken_)), WorldApi::kAlreadyMember);
  Json members = Post("worldpagehome/members", {{"world_key", world}, {"page", "1"}, {"paginate", "50"}}, "");
  EXPECT_NE(members.dump().find(kHeir), std::string::npos) << members.dump();
  // Leaving ends the membership for good.
  ASSERT_EQ(Err(Post("worldmanagement/withdrawal", {{"world_key", world}}, heirToken_)), result::kOk);
  EXPECT_NE(Err(Post("worldpagehome/worldmembercheck", {{"world_key", world}}, heirToken_)), WorldApi::kAlreadyMember);
}

TEST_F(SharedStoresTest, ABookWrittenReadsInTheWritersListsAndOnceOutOnTheirProfile) {
  Json made = Post("bookinsert", {{"book_nm", "바다의 노래"}, {"book_type", "1"}, {"tag", "[]"}}, token_);
  ASSERT_EQ(Err(made), result::kOk) << made.dump();
  const std::string book = std::to_string(made.value("book_key", 0));
  auto titles = [&](const Json& reply) {
    std::vector<std::string> names;
    for (const Json& b : reply["booklist"]["data"]) names.push_back(b.value("book_nm", ""));
    return names;
  };
  const FormFields paging{{"page", "1"}, {"paginate", "50"}, {"block_status", "0"}};
  for (const char* list : {"mybookwritinglist", "mybooklist1"}) {
    SCOPED_TRACE(list);
    std::vector<std::string> mine = titles(Post(list, paging, token_));
    EXPECT_NE(std::find(mine.begin(), mine.end(), "바다의 노래"), mine.end());
  }

  const FormFields profile{{"nick_nm", kMaker}, {"page", "1"}, {"paginate", "50"}};
  EXPECT_TRUE(titles(Post("youbooklist1", profile, heirToken_)).empty());
  const int chapter = Post("emptychapter", {{"book_key", book}}, token_).value("chapter_key", 0);
  ASSERT_GT(chapter, 0);
  ASSERT_EQ(Err(Post("publish", {{"book_key", book}, {"chapter_key", std::to_string(chapter)}}, token_)), result::kOk);
  EXPECT_EQ(titles(Post("youbooklist1", profile, heirToken_)), std::vector<std::string>{"바다의 노래"});
}

// A comment pinned through the pin route by the content's owner heads its board's list; released, it goes back.
TEST_F(SharedStoresTest, PinnedCommentsHeadTheirBoardsList) {
  struct Board {
    const char* name;
    int keyType;
    const char* listPath;
    FormFields listFields;
    const char* listName;
    const char* keyName;
  };
  // The maker's own world and chapter: only the owner pins on a world's board, only the writer on a chapter's.
  const std::string world = std::to_string(MakeWorld("고정 댓글의 세계"));
  const Json made = Post("bookinsert", {{"book_nm", "고정 댓글의 책"}, {"book_type", "1"}, {"tag", "[]"}}, token_);
  const std::string book = std::to_string(made.value("book_key", 0));
  const std::string chapter =
      std::to_string(Post("emptychapter", {{"book_key", book}}, token_).value("chapter_key", 0));
  ASSERT_EQ(Err(Post("publish", {{"book_key", book}, {"chapter_key", chapter}}, token_)), result::kOk);
  for (const char* text : {"첫 댓글", "둘째 댓글"})
    ASSERT_EQ(Err(Post("book/comment/store", {{"chapter_key", chapter}, {"content", text}}, token_)), result::kOk);
  const Board boards[] = {
      {"a world's talk",
       1,
       "worldpagehome/commentlist",
       {{"world_key", world}, {"page", "1"}, {"paginate", "50"}, {"sort_type", "0"}},
       "world_comment",
       "comment_key"},
      {"a chapter's comments",
       3,
       "book/comment/listnauth",
       {{"chapter_key", chapter}, {"sort_type", "0"}, {"page", "1"}, {"paginate", "50"}, {"comment_key", "0"}},
       "comment",
       "comment_key"},
  };
  for (const Board& b : boards) {
    SCOPED_TRACE(b.name);
    auto list = [&] { return Post(b.listPath, b.listFields, "")[b.listName]["data"]; };
    const Json before = list();
    ASSERT_GE(before.size(), 2u) << before.dump();
    const int last = before.back().value(b.keyName, 0);
    // Second place: the samples may hold it, and a board keeps at most three pins, so its holder gives it up.
    int holder = 0;
    for (const Json& c : before)
      if (c.value("fix_sort", 0) == 2) holder = c.value(b.keyName, 0);
    auto pin = [&](int place, int holderPlace) {
      std::string change = "[{\"key\":" + std::to_string(last) + ",\"sort\":" + std::to_string(place) + "}";
      if (holder != 0)
        change += ",{\"key\":" + std::to_string(holder) + ",\"sort\":" + std::to_string(holderPlace) + "}";
      return Err(
          Post("common/fixsort", {{"key_type", std::to_string(b.keyType)}, {"fixudpate", change + "]"}}, token_));
    };
    ASSERT_EQ(pin(2, 99), result::kOk);
    const size_t ahead = std::count_if(before.begin(), before.end(), [](const Json& c) { return c["fix_sort"] < 2; });
    Json pinned = list();
    ASSERT_GT(pinned.size(), ahead);
    EXPECT_EQ(pinned[ahead].value(b.keyName, 0), last);
    EXPECT_EQ(pinned[ahead].value("fix_sort", 0), 2);
    ASSERT_EQ(pin(99, 2), result::kOk);
    Json released = list();
    EXPECT_EQ(released.back().value(b.keyName, 0), last);
    EXPECT_EQ(released.back().value("fix_sort", 0), 99);
  }
}

TEST_F(SharedStoresTest, CoinsSpentInTheShopReadOnTheAccount) {
  ASSERT_EQ(Err(Post("item/buy", {{"item_key", kThemeKey}}, token_)), result::kOk);
  auto info = client_->Get("/api/userinfo", httplib::Headers{{"Authorization", "Bearer " + token_}});
  ASSERT_TRUE(info);
  EXPECT_EQ(Json::parse(info->body).value("coin_user", -1), 100 - kThemePrice);
  EXPECT_EQ(backend_->FindAccount(kMaker)->coins, 100 - kThemePrice);
}

TEST_F(SharedStoresTest, AnItemBoughtInTheShopIsInTheUsersItemsAndCanBeApplied) {
  ASSERT_EQ(Err(Post("item/buy", {{"item_key", kThemeKey}}, token_)), result::kOk);
  Json mine = Post("item/buylist", {{"item_type", "1"}}, token_);
  ASSERT_EQ(Err(mine), result::kOk);
  const Json* bought = nullptr;
  for (const Json& item : mine["itemList"]) {
    if (item.value("item_key", 0) == std::stoi(kThemeKey)) bought = &item;
  }
  ASSERT_NE(bought, nullptr) << mine.dump();
  EXPECT_EQ(bought->value("coin", 0), kThemePrice);
  const std::string buyKey = std::to_string(bought->value("itembuy_key", 0));
  EXPECT_EQ(Err(Post("item/use", {{"itembuy_key", buyKey}, {"book_key", "0"}}, token_)), result::kOk);
  // Owned now: the shop does not sell it twice, and listing again does not repeat it.
  EXPECT_NE(Err(Post("item/buy", {{"item_key", kThemeKey}}, token_)), result::kOk);
  int listed = 0;
  const Json again = Post("item/buylist", {{"item_type", "1"}}, token_);
  for (const Json& item : again["itemList"]) {
    if (item.value("item_key", 0) == std::stoi(kThemeKey)) {
      ++listed;
      EXPECT_EQ(item.value("equip_type", 0), 1);
    }
  }
  EXPECT_EQ(listed, 1);
}

// Every route that spends coins or energy writes the one history the shop shows.
TEST_F(SharedStoresTest, SpendingsOfEveryRouteReadInTheHistories) {
  struct Spend {
    const char* path;
    FormFields fields;
  };
  const Spend spends[] = {
      {"item/buy", {{"item_key", kThemeKey}}},
      {"book/chapterpay", {{"chapter_key", "5004"}}},
      {"world/item/buy", {{"item_key", "7103"}, {"world_key", "1201"}}},
      {"ardeo/use", {{"task_id", "1"}, {"type", "4"}}},
      {"quib/use", {{"type", "0"}}},
  };
  for (const Spend& spend : spends) {
    SCOPED_TRACE(spend.path);
    ASSERT_EQ(Err(Post(spend.path, spend.fields, token_)), result::kOk);
  }
  const FormFields paging{{"page", "1"}, {"paginate", "50"}};
  auto amounts = [&](const std::string& path, const char* field) {
    std::vector<int> seen;
    Json history = Post(path, paging, token_);
    EXPECT_EQ(Err(history), result::kOk) << history.dump();
    for (const Json& line : history["historyList"]["data"]) seen.push_back(line.value(field, 0));
    return seen;
  };
  // Newest first: the world item, the chapter, the theme; then the writing assistant, the AI image.
  EXPECT_EQ(amounts("getcoinchargeusehistory", "coin"), (std::vector<int>{50, 5, kThemePrice}));
  EXPECT_EQ(amounts("getenergyusehistory ", "energy"), (std::vector<int>{-1, -5}));
  EXPECT_EQ(backend_->FindAccount(kMaker)->coins, 100 - 50 - 5 - kThemePrice);
}

}  // namespace
}  // namespace backend
