/*
 * Answers the Home tab and its modules, the main book and world lists, and the live chat. Register
 * ties each path to a handler; a typical handler parses its fields, answers BadField when one is
 * unusable, filters a sample reply, strips the fields that served only to filter, and pages the
 * rest. The genre list and the user's own books come from the book store instead and are read
 * under its lock. Live chat entries are kept in memory under liveMutex_, starting from a sample
 * that is loaded on first use.
 */
#include "backend/api/home_api.h"

#include <algorithm>
#include <charconv>

#include "backend/api/api_routes.h"
#include "backend/api/book_list_json.h"
#include "backend/api/fixture_store.h"
#include "backend/api/home_lists.h"
#include "backend/api/result_codes.h"
#include "backend/api/search_samples.h"
#include "platform/text/utf16.h"

namespace backend {
namespace {

// Result codes of these routes where the client names none; the backend's own choice.
constexpr int kNoModule = 50;     // "home/hometablist": no module has that key
constexpr int kNoLiveEntry = 51;  // "live/update"

// Module kinds whose lists are filtered by a request field.
constexpr int kRecommendedStories = 47;
// Both kinds are compared with a module's "hmodule_key", not with the "hometab_key" that the
// client sends.
constexpr int kStoriesByGenre = 48;

// "mainworldlist" type 1 is the top three worlds.
constexpr int kTop3Worlds = 1;
constexpr size_t kTop3 = 3;

// Empty text counts as blank. Only these four ASCII characters are looked at, so a full-width
// space is content.
bool IsBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
}

// The whole text must be one number: "12" and "-3" parse, while "", " 12", "+5", "12a" and a value
// too large for int give nothing.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || last != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "age,gender": the keys of the two survey choices; nothing when malformed.
std::optional<std::pair<int, int>> SurveyChoices(std::string_view text) {
  // "20,1" gives 20 and 1. "20,1,3" is malformed, because the split is at the first comma and
  // "1,3" is not a number.
  size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  std::optional<int> age = ParseInt(text.substr(0, comma));
  std::optional<int> gender = ParseInt(text.substr(comma + 1));
  if (!age || !gender) return std::nullopt;
  return std::make_pair(*age, *gender);
}

// The module record of a key, from the home tab sample; null when there is none.
std::optional<api::Json> FindModule(int hometabKey) {
  // The first record with the key wins, and the caller gets a copy of it.
  for (const api::Json& m : home::SampleItems("home/hometab", "hometab")) {
    if (m.value("hometab_key", 0) == hometabKey) return m;
  }
  return std::nullopt;
}

using api::IntOf;

// The items must already be filtered and sorted, since the page is cut from the list as it stands.
api::Json PagedReply(const char* listKey, const std::vector<api::Json>& items, int page, int paginate) {
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body[listKey] = home::PageOf(items, page, paginate);
  return body;
}

}  // namespace

// The comment store is not kept here; it is only handed on to support_, which shares the other
// stores and the deployment too.
HomeApi::HomeApi(AccountStore& accounts, BookStore& books, CommentStore& comments, const Deployment& deployment)
    : accounts_(accounts), books_(books), deployment_(deployment), support_(accounts, comments, deployment) {}

void HomeApi::Register(RouteTable& table) {
  // GuestToo and Open handlers get the request alone. A SignedIn handler may also take the Account
  // of the caller, as LiveStore does, or leave it out, as LiveReport does.
  api::ApiRoutes routes(table, accounts_, *this);
  // Public lists that do not depend on who asks: guests read them too, a lost sign-in is told.
  routes.GuestToo("home/hometab", &HomeApi::HomeTab);
  routes.GuestToo("home/hometablist", &HomeApi::HomeTabList);
  routes.GuestToo("home/bookreadcntsort", &HomeApi::BookReadCountSort);
  routes.GuestToo("studio/surveylist", &HomeApi::SurveyList);

  routes.GuestToo("mainbooklist", &HomeApi::BooksByMainType);
  routes.GuestToo("mainworldlist", &HomeApi::MainWorldList);
  routes.GuestToo("updatebooklist", &HomeApi::UpdateBookList);
  routes.SignedIn("mybookwritinglist", &HomeApi::MyBookWritingList);
  // The lists signed-out users see too.
  routes.Open("featurebanner",
              [](const RecordedRequest&) { return api::JsonReply(FixtureStore::Shared().Reply("featurebanner")); });
  routes.Open("editorspick", &HomeApi::BooksByMainType);
  routes.Open("maintagget",
              [](const RecordedRequest&) { return api::JsonReply(FixtureStore::Shared().Reply("maintagget")); });
  routes.Open("maintaglist", &HomeApi::MainTagList);
  routes.Open("maintaglist_V1", &HomeApi::MainTagWorldList);
  routes.Open("weekranktop10",
              [](const RecordedRequest&) { return api::JsonReply(FixtureStore::Shared().Reply("weekranktop10")); });

  routes.GuestToo("live/list", &HomeApi::LiveList);
  routes.SignedIn("live/store", &HomeApi::LiveStore);
  // A report is written in someone's name.
  routes.SignedIn("live/update", &HomeApi::LiveReport);

  // The support routes go into the same table, so their paths must not clash with those above.
  support_.Register(table);
}

// ---- home tab and modules ---------------------------------------------------------------------

Reply HomeApi::HomeTab(const RecordedRequest& request) {
  std::optional<int> category = api::IntField(request, "home_category_key");
  if (!category) return home::BadField();
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["hometab"] = api::Json::array();
  for (const api::Json& m : home::SampleItems("home/hometab", "hometab")) {
    // The category only selects modules, so it is removed from the records sent out.
    if (IntOf(m, "home_category_key") == *category) body["hometab"].push_back(home::Without(m, {"home_category_key"}));
  }
  return api::JsonReply(body);
}

Reply HomeApi::HomeTabList(const RecordedRequest& request) {
  std::optional<int> key = api::IntField(request, "hometab_key");
  std::optional<std::pair<int, int>> paging = home::Paging(request);
  std::optional<int> genre = api::IntField(request, "tag_genre_key");
  if (!key || !paging || !genre) return home::BadField();
  std::optional<api::Json> module = FindModule(*key);
  // The lists are stored under the module key written as text, so module 101 is looked up as
  // "101". A module has to be in both samples, with a record in the tab and an entry here; either
  // one missing gives kNoModule.
  const api::Json lists = FixtureStore::Shared().Reply("home/hometablist").value("modules", api::Json::object());
  const std::string name = std::to_string(*key);
  if (!module || !lists.contains(name)) return api::ResultReply(kNoModule, "모듈을 찾을 수 없습니다.");
  const int kind = IntOf(*module, "hmodule_key");

  // Stays empty, meaning no survey filter, unless the module recommends stories and the client
  // sent choices. Other kinds ignore the field, so malformed text in it is an error for
  // recommended stories only.
  std::optional<std::pair<int, int>> choices;
  const std::string survey = api::TextField(request, "survey_list_key");
  if (kind == kRecommendedStories && !survey.empty()) {
    choices = SurveyChoices(survey);
    if (!choices) return home::BadField();
  }

  api::Json body;
  body["result"] = api::Result(result::kOk);
  // A module can hold several lists. Each is filtered and paged separately, with the same page and
  // page size.
  for (const auto& [listKey, value] : lists.at(name).items()) {
    if (!value.is_object() || !value.contains("data")) {
      body[listKey] = value;  // a single record, such as the random world
      continue;
    }
    std::vector<api::Json> items;
    for (const api::Json& item : value.at("data")) {
      // Genre 0 stands for all genres.
      if (kind == kStoriesByGenre && *genre != 0 && IntOf(item, "tag_genre_key") != *genre) continue;
      // The age must match exactly, while an item with gender 0 suits everyone. For the choices 20
      // and 1, an item with age 20 and gender 0 stays; age 20 with gender 2 and age 30 with gender
      // 1 are dropped.
      if (choices && (IntOf(item, "age_key") != choices->first ||
                      (IntOf(item, "gender_key") != 0 && IntOf(item, "gender_key") != choices->second))) {
        continue;
      }
      items.push_back(home::Without(item, {"tag_genre_key", "age_key", "gender_key"}));
    }
    body[listKey] = home::PageOf(items, paging->first, paging->second);
  }
  return api::JsonReply(body);
}

Reply HomeApi::BookReadCountSort(const RecordedRequest& request) {
  std::optional<int> userKey = api::IntField(request, "user_key");
  std::optional<std::pair<int, int>> paging = home::Paging(request);
  if (!userKey || !paging) return home::BadField();
  std::vector<api::Json> books;
  for (const api::Json& b : home::SampleItems("home/bookreadcntsort", "booklist")) {
    if (IntOf(b, "user_key") == *userKey) books.push_back(b);
  }
  // Most read first. The sort is stable, so books with equal counts keep their order from the
  // sample. It has to run before the next step, which removes the count it compares.
  std::stable_sort(books.begin(), books.end(),
                   [](const api::Json& a, const api::Json& b) { return IntOf(a, "read_cnt") > IntOf(b, "read_cnt"); });
  for (api::Json& b : books) b = home::Without(b, {"user_key", "read_cnt"});
  return api::JsonReply(PagedReply("booklist", books, paging->first, paging->second));
}

Reply HomeApi::SurveyList(const RecordedRequest& request) {
  std::optional<int> surveyKey = api::IntField(request, "survey_key");
  if (!surveyKey) return home::BadField();
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["surveylist"] = api::Json::array();
  for (const api::Json& choice : home::SampleItems("studio/surveylist", "surveylist")) {
    if (IntOf(choice, "survey_key") == *surveyKey) body["surveylist"].push_back(home::Without(choice, {"survey_key"}));
  }
  return api::JsonReply(body);
}

// ---- main lists -------------------------------------------------------------------------------

Reply HomeApi::MainWorldList(const RecordedRequest& request) {
  std::optional<int> type = api::IntField(request, "mainworld_type");
  if (!type) return home::BadField();
  std::vector<api::Json> worlds;
  // The worlds come from the sample that MainTagWorldList filters by tag; here they are taken
  // whatever their tag, and the reply is not paged.
  for (const api::Json& w : home::SampleItems("maintaglist_V1", "worldlist"))
    worlds.push_back(home::Without(w, {"c_world_tag_key"}));
  if (*type == kTop3Worlds) {
    std::stable_sort(worlds.begin(), worlds.end(),
                     [](const api::Json& a, const api::Json& b) { return IntOf(a, "exp") > IntOf(b, "exp"); });
    // The size check matters: resizing a shorter list would pad it with null entries.
    if (worlds.size() > kTop3) worlds.resize(kTop3);
  }
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["worldlist"] = worlds;
  return api::JsonReply(body);
}

Reply HomeApi::UpdateBookList(const RecordedRequest& request) {
  std::optional<std::pair<int, int>> paging = home::Paging(request);
  if (!paging) return home::BadField();
  return api::JsonReply(
      PagedReply("booklist", home::SampleItems("updatebooklist", "booklist"), paging->first, paging->second));
}

// The main book lists and the editors' pick share one sample, told apart by "mainbook_type".
Reply HomeApi::BooksByMainType(const RecordedRequest& request) {
  std::optional<int> type = api::IntField(request, "mainbook_type");
  if (!type) return home::BadField();
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["booklist"] = api::Json::array();
  for (const api::Json& b : home::SampleItems("editorspick", "booklist")) {
    // The type is dropped from each book once it has done the selecting.
    if (IntOf(b, "mainbook_type") == *type) body["booklist"].push_back(home::Without(b, {"mainbook_type"}));
  }
  return api::JsonReply(body);
}

Reply HomeApi::MainTagList(const RecordedRequest& request) {
  std::optional<int> tag = api::IntField(request, "tagkey");
  std::optional<std::pair<int, int>> paging = home::Paging(request);
  if (!tag || !paging) return home::BadField();
  // The genre's books of the one library, newest first.
  std::vector<api::Json> books = books_.Locked([&](BookStore::State& s) {
    // Runs under the store's lock and returns finished JSON, so paging can happen after the lock
    // is released.
    return api::LibraryBooks(s, [&](const BookStore::Book& b) {
      // A book with several genres is listed when any one of them has the key.
      return std::any_of(b.genres.begin(), b.genres.end(), [&](const BookStore::Genre& g) { return g.key == *tag; });
    });
  });
  return api::JsonReply(PagedReply("booklist", books, paging->first, paging->second));
}

Reply HomeApi::MainTagWorldList(const RecordedRequest& request) {
  std::optional<int> tag = api::IntField(request, "c_world_tag_key");
  std::optional<std::pair<int, int>> paging = home::Paging(request);
  if (!tag || !paging) return home::BadField();
  std::vector<api::Json> worlds;
  for (const api::Json& w : home::SampleItems("maintaglist_V1", "worldlist")) {
    if (IntOf(w, "c_world_tag_key") == *tag) worlds.push_back(home::Without(w, {"c_world_tag_key"}));
  }
  // Added before paging, so the page numbers run over both sources, with the sample's worlds
  // first.
  for (api::Json& w : search::TagWorlds(*tag)) worlds.push_back(std::move(w));
  return api::JsonReply(PagedReply("worldlist", worlds, paging->first, paging->second));
}

Reply HomeApi::MyBookWritingList(const RecordedRequest& request, const Account& account) {
  std::optional<std::pair<int, int>> paging = home::Paging(request);
  std::optional<int> blockStatus = api::IntField(request, "block_status");
  // Only 0 and 1 are accepted; another number is a bad field, not a default.
  if (!paging || !blockStatus || (*blockStatus != 0 && *blockStatus != 1)) return home::BadField();
  // The user's books of the one library, newest first; 1 leaves restricted books out.
  std::vector<api::Json> books = books_.Locked([&](BookStore::State& s) {
    std::vector<api::Json> own;
    // Walking the map backwards visits the highest book key first, so the order relies on newer
    // books having higher keys.
    for (auto it = s.books.rbegin(); it != s.books.rend(); ++it) {
      const BookStore::Book& b = it->second;
      if (b.ownerKey == account.userKey && (*blockStatus == 0 || b.blockType == 0))
        own.push_back(api::BookListJson(s, b, account));
    }
    return own;
  });
  return api::JsonReply(PagedReply("booklist", books, paging->first, paging->second));
}

// ---- live chat --------------------------------------------------------------------------------

void HomeApi::SeedLiveLocked() {
  // The caller must hold liveMutex_, which guards the flag and the list. Each live handler calls
  // this before it touches live_, because loading replaces the whole list and would wipe out an
  // entry stored earlier.
  if (liveSeeded_) return;
  liveSeeded_ = true;
  live_ = home::SampleItems("live/list", "live");
}

Reply HomeApi::LiveList(const RecordedRequest& request) {
  std::optional<std::pair<int, int>> paging = home::Paging(request);
  if (!paging) return home::BadField();
  std::vector<api::Json> newestFirst;
  {
    std::lock_guard lock(liveMutex_);
    SeedLiveLocked();
    // live_ is kept oldest first. The reversed copy lets the paging and the JSON work happen
    // outside the lock.
    newestFirst.assign(live_.rbegin(), live_.rend());
  }
  return api::JsonReply(PagedReply("live", newestFirst, paging->first, paging->second));
}

Reply HomeApi::LiveStore(const RecordedRequest& request, const Account& account) {
  std::string content = api::TextField(request, "content");
  // The encoding is checked before the length is counted. Length is in UTF-16 units, so most emoji
  // count as two, and a text of exactly kMaxLiveUnits is still accepted.
  if (!api::IsValidUtf8(content) || IsBlank(content) || platform::text::Utf16Length(content) > kMaxLiveUnits) {
    return home::BadField();
  }
  api::Json entry;
  entry["live_key"] = 0;  // given under the lock below
  entry["user_key"] = account.userKey;
  entry["nick_nm"] = account.nickname;
  entry["profile_url"] = account.profileUrl;
  entry["content"] = content;
  entry["block_type"] = 0;
  entry["create_dt"] = home::NowText();
  entry["lv"] = account.level;
  {
    std::lock_guard lock(liveMutex_);
    SeedLiveLocked();
    // Taking the number and appending happen under one lock, so two simultaneous posts get
    // different keys and are stored in key order.
    entry["live_key"] = nextLiveKey_++;
    live_.push_back(entry);
  }
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["live"] = entry;
  return api::JsonReply(body);
}

// Changes the stored entry in place, so later LiveList replies still include it, now with
// block_type 1. Reporting the same entry again succeeds and changes nothing more.
Reply HomeApi::LiveReport(const RecordedRequest& request) {
  std::optional<int> key = api::IntField(request, "live_key");
  if (!key) return home::BadField();
  api::Json entry;
  {
    std::lock_guard lock(liveMutex_);
    SeedLiveLocked();
    // The guide entry (key 0 or less) cannot be reported.
    auto it = std::find_if(live_.begin(), live_.end(),
                           [&](const api::Json& e) { return *key > 0 && IntOf(e, "live_key") == *key; });
    if (it == live_.end()) return api::ResultReply(kNoLiveEntry, "채팅을 찾을 수 없습니다.");
    // A reported entry is hidden until it is reviewed.
    (*it)["block_type"] = 1;
    // Copied while the lock is held: once it is released another request may append to the list,
    // and the iterator could no longer be relied on.
    entry = *it;
  }
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["live"] = entry;
  return api::JsonReply(body);
}

}  // namespace backend
