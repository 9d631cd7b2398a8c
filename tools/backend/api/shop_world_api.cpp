// The world lists, world creation and world tag routes of ShopApi.
#include <algorithm>
#include <utility>

#include "backend/api/api_support.h"
#include "backend/api/fixture_store.h"
#include "backend/api/result_codes.h"
#include "backend/api/shop_api.h"
#include "backend/api/shop_support.h"
#include "backend/api/world_list_json.h"
#include "backend/api/world_list_samples.h"
#include "backend/api/world_membership_samples.h"
#include "backend/api/world_tag_samples.h"

namespace backend {
namespace {

using shop::BadField;
using shop::Fail;

constexpr size_t kMaxTitleCharacters = 30;
constexpr size_t kMaxContentCharacters = 1000;
// Counted in bytes, unlike the two limits above, which IsUsableText counts in characters.
constexpr size_t kMaxPropertyBytes = 64 * 1024;
// List kinds that pick worlds by their kind; any other `original_type` lists every world.
constexpr int kOriginalWorld = 1;
// The kind of a contract world (a world's own `original_type`).
constexpr int kContractWorld = 2;
// The list kind of the worlds the caller (or the user named) joined: a member of, not the owner.
constexpr int kJoinedWorlds = 2;
// The list kind of the worlds the caller takes part in: made, joined, and the sample worlds every writer writes in.
constexpr int kInvolvedWorlds = 5;
// `type` of the category routes: the creation wizard 1, the category editor 2.
constexpr int kFirstAddType = 1;
constexpr int kLastAddType = 2;

// Looks the key up in the same sample reply that WorldTagList sends, so the tags on offer are the
// ones accepted.
bool IsKnownTag(int key) {
  for (const api::Json& tag : shop::SampleList("worldtaglist", "tag_list")) {
    if (tag.value("c_world_tag_key", 0) == key) return true;
  }
  return false;
}

// The tag keys of a `tag` text: a JSON array of {c_world_tag_key, tag_nm}; nullopt when it is
// not one or names a tag that does not exist.
std::optional<std::vector<int>> TagKeysOf(const std::string& text) {
  // With exceptions switched off, malformed text comes back as a discarded value, which the next
  // line turns into nullopt.
  api::Json tags = api::Json::parse(text, nullptr, false);
  if (tags.is_discarded() || !tags.is_array()) return std::nullopt;
  std::vector<int> keys;
  for (const api::Json& tag : tags) {
    // The tests run in this order because each one needs the one before: only an object can be
    // asked for the key, and only a present key for its type.
    if (!tag.is_object() || !tag.contains("c_world_tag_key") || !tag["c_world_tag_key"].is_number_integer()) {
      return std::nullopt;
    }
    int key = tag["c_world_tag_key"].get<int>();
    if (!IsKnownTag(key)) return std::nullopt;
    // A repeated key is kept once, at its first place: 1, 5, 1 becomes 1, 5. An empty array passes
    // and gives no tags.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  }
  return keys;
}

// `block_status`: 0 lists restricted worlds too, 1 leaves them out.
std::optional<int> BlockStatusOf(const RecordedRequest& request) {
  std::optional<int> status = api::IntField(request, "block_status");
  if (!status || (*status != 0 && *status != 1)) return std::nullopt;
  return status;
}

// The worlds the user is a member of but does not own, without the restricted ones when `blockStatus` is 1.
std::vector<api::Json> JoinedListed(const WorldStore::State& state, int userKey, int blockStatus) {
  std::vector<api::Json> rows = world::JoinedWorldRows(state, userKey);
  // A row without block_type counts as unrestricted and stays.
  if (blockStatus == 1) std::erase_if(rows, [](const api::Json& w) { return w.value("block_type", 0) != 0; });
  return rows;
}

}  // namespace

// Appends the sample worlds to whatever the store holds. Nothing is cleared first, so a second
// call would add them all again under new keys.
void ShopApi::SeedWorlds() {
  struct Seed {
    const char* title;
    const char* owner;
    int ownerLv;
    const char* content;
    int originalType;
    int lv;
    int users;
    int likes;
    int personal;
    int block;
    std::vector<int> tags;
    const char* createDt;
  };
  const Seed seeds[] = {
      {"달빛 서고",
       "달빛작가",
       12,
       "밤에만 열리는 서고. 책 속 인물들이 말을 걸어옵니다.",
       kOriginalWorld,
       9,
       128,
       342,
       0,
       0,
       {1, 5},
       "2025-03-02 10:00:00"},
      {"별의 바다",
       "별헤는밤",
       8,
       "별빛을 따라 항해하는 선원들의 세계",
       kContractWorld,
       6,
       54,
       120,
       0,
       0,
       {4, 1},
       "2025-05-18 21:30:00"},
      {"검은 숲 연대기",
       "숲지기",
       5,
       "숲의 마녀와 마을 사람들의 이야기",
       0,
       4,
       31,
       76,
       0,
       0,
       {1, 8},
       "2025-07-09 09:12:00"},
      {"청운 학원",
       "달빛소나타",
       3,
       "평범한 듯 평범하지 않은 학원의 하루",
       0,
       2,
       12,
       18,
       0,
       0,
       {7, 6, 2},
       "2025-09-21 16:45:00"},
      {"나의 작은 정원", "달빛소나타", 3, "혼자 가꾸는 작은 이야기 정원", 0, 1, 1, 3, 1, 0, {6}, "2025-10-02 08:20:00"},
      {"무림 객잔", "숲지기", 5, "강호의 소문이 모이는 객잔", 0, 3, 22, 41, 0, 1, {3, 9}, "2025-11-11 11:11:00"},
  };
  int ownerKey = 9001;
  std::map<std::string, int> owners;
  worlds_.Locked([&](WorldStore::State& state) {
    for (const Seed& s : seeds) {
      World w;
      w.worldKey = state.nextWorldKey++;
      // One key for each owner name, from 9001 on. try_emplace keeps the key a name already has,
      // so the third and sixth seeds share 9003 and the fourth and fifth share 9004.
      auto [owner, added] = owners.try_emplace(s.owner, ownerKey);
      if (added) ++ownerKey;
      w.ownerKey = owner->second;
      w.ownerNick = s.owner;
      w.ownerLv = s.ownerLv;
      w.title = s.title;
      w.content = s.content;
      w.imgUrl = "world/" + std::to_string(w.worldKey) + ".png";
      w.originalType = s.originalType;
      if (s.originalType == kContractWorld) {
        w.writerLogoKey = 3;
        w.logoImgUrl = "writer/logo/3.png";
      }
      w.lv = s.lv;
      // The first seed, level 9 with 342 likes, gets 9342.
      w.exp = s.lv * 1000 + s.likes;
      w.userCnt = s.users;
      // A personal world has room for its owner alone; AddWorld sets the same two limits.
      w.limitCnt = s.personal ? 1 : 200;
      w.createDt = s.createDt;
      w.personalType = s.personal;
      w.blockType = s.block;
      w.likeCnt = s.likes;
      w.tags = s.tags;
      w.categories = 2;
      state.worlds.push_back(std::move(w));
    }
  });
}

// Builds the row that WorldTagSearch sends. lv is the world's level and user_lv its owner's.
// autotype, user_block_type and world_like_status are constants, so the row does not depend on who
// asks.
nlohmann::ordered_json ShopApi::WorldHomeJson(const World& w) {
  api::Json j;
  j["world_key"] = w.worldKey;
  j["original_type"] = w.originalType;
  j["writer_logo_key"] = w.writerLogoKey;
  j["logo_img_url"] = w.logoImgUrl;
  j["img_url"] = w.imgUrl;
  j["lv"] = w.lv;
  j["user_lv"] = w.ownerLv;
  j["title"] = w.title;
  j["user_key"] = w.ownerKey;
  j["personal_type"] = w.personalType;
  j["nick_nm"] = w.ownerNick;
  j["usercnt"] = w.userCnt;
  j["limitcnt"] = w.limitCnt;
  j["content"] = w.content;
  j["autotype"] = 0;
  j["block_type"] = w.blockType;
  j["user_block_type"] = 0;
  j["world_like_status"] = 0;
  j["world_like_cnt"] = w.likeCnt;
  j["property"] = w.property;
  return j;
}

// The visibility rule the list routes share. An unopened world is hidden from everyone but its
// owner. Only original_type 1 narrows by kind: a world of kind 2 fails for 1 but passes for 0 or
// 5. Callers pass viewer 0 for a guest.
bool ShopApi::Listed(const World& world, int viewerKey, int originalType, int blockStatus) const {
  if (!world.open && world.ownerKey != viewerKey) return false;
  if (originalType == kOriginalWorld && world.originalType != originalType) return false;
  return blockStatus == 0 || world.blockType == 0;
}

// Collects the matching rows as JSON inside Locked, then pages them outside it, when no World is
// referred to any more. The total therefore covers the whole match, not just the page sent.
Reply ShopApi::WorldList(const RecordedRequest& request, const Account* account) {
  std::optional<shop::PageAsk> page = shop::PageOf(request);
  std::optional<int> type = api::IntField(request, "original_type");
  std::optional<int> blockStatus = BlockStatusOf(request);
  if (!page || !type || !blockStatus) return BadField();
  const int viewer = account ? account->userKey : 0;
  const bool involved = *type == kInvolvedWorlds;
  std::vector<api::Json> listed;
  worlds_.Locked([&](WorldStore::State& s) {
    // In a request 2 means joined worlds, while in a World it means a contract world. The branch
    // has to come before the loop, since Listed would take 2 as no filter at all.
    if (*type == kJoinedWorlds) {
      // The memberships the world homes report; the Kakao sample user's are seeded before the first read.
      if (account) world::JoinKakaoMemberWorlds(s, *account);
      listed = JoinedListed(s, viewer, *blockStatus);
      // Leaves the lambda only; the reply is still built below.
      return;
    }
    for (const World& w : s.worlds) {
      // Role 0 means the viewer has no part in the world. Listed still runs for the others, so
      // block_status 1 also drops restricted worlds the caller takes part in.
      if (involved && s.RoleOf(w.worldKey, viewer) == 0) continue;
      if (Listed(w, viewer, *type, *blockStatus)) listed.push_back(api::WorldListJson(w));
    }
  });
  // A guest takes part in no world.
  if (involved && account)
    for (api::Json& w : api::InvolvedSampleWorlds()) listed.push_back(std::move(w));
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["worldlist"] = shop::Paged(listed, *page);
  return api::JsonReply(body);
}

// Here only original_type 1 filters by kind; 2 and 5 have no branch of their own and draw from
// every world Listed lets through.
Reply ShopApi::WorldListRandom(const RecordedRequest& request, const Account* account) {
  std::optional<int> type = api::IntField(request, "original_type");
  std::optional<int> blockStatus = BlockStatusOf(request);
  if (!type || !blockStatus) return BadField();
  const int viewer = account ? account->userKey : 0;
  return worlds_.Locked([&](WorldStore::State& s) {
    // These pointers lead into the store's vector, so the draw and the JSON have to be finished
    // before Locked returns.
    std::vector<const World*> listed;
    for (const World& w : s.worlds) {
      if (Listed(w, viewer, *type, *blockStatus)) listed.push_back(&w);
    }
    // Has to come before the draw: with an empty list, size() - 1 would wrap round to a huge upper
    // bound.
    if (listed.empty()) return Fail(shop::kNotExist, "세계가 없습니다.");
    // Guards random_. It is taken inside Locked, so code that already holds mutex_ must not enter
    // worlds_.Locked, or the two could wait for each other.
    std::lock_guard lock(mutex_);
    const World* pick = listed[std::uniform_int_distribution<size_t>(0, listed.size() - 1)(random_)];
    api::Json body;
    body["result"] = api::Result(result::kOk);
    // A single object under the name that carries a whole page in WorldList.
    body["worldlist"] = api::WorldListJson(*pick);
    return api::JsonReply(body);
  });
}

Reply ShopApi::UpdatedWorldList(const RecordedRequest& request, const Account& account) {
  std::optional<shop::PageAsk> page = shop::PageOf(request);
  if (!page) return BadField();
  std::vector<api::Json> listed;
  worlds_.Locked([&](WorldStore::State& s) {
    // Walks the store from its end, so the world stored last comes first; no date is compared.
    for (auto it = s.worlds.rbegin(); it != s.worlds.rend(); ++it) {
      // Type 0 and block status 1 are fixed: every kind, without restricted worlds. The caller's
      // own unopened worlds are included.
      if (Listed(*it, account.userKey, 0, 1)) listed.push_back(api::WorldListJson(*it));
    }
  });
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["worldlist"] = shop::Paged(listed, *page);
  return api::JsonReply(body);
}

// Common body of the two creation routes. Everything that needs only the request and the account
// is checked and filled in first, and the store is entered once at the end, so a rejected request
// leaves no trace in it.
Reply ShopApi::AddWorld(const RecordedRequest& request, const Account& account, bool withTags) {
  World w;
  w.title = api::TextField(request, "title");
  w.content = api::TextField(request, "content");
  w.imgUrl = api::TextField(request, "img_url");
  // The title is required. The content may be left out, but when given it must pass the same text
  // check with its own limit.
  if (!shop::IsUsableText(w.title, kMaxTitleCharacters) ||
      (!w.content.empty() && !shop::IsUsableText(w.content, kMaxContentCharacters)) || !api::IsValidUtf8(w.imgUrl)) {
    return BadField();
  }
  // The older route skips this block, so its world keeps the defaults of World for the personal
  // type, tags, property and open flag.
  if (withTags) {
    std::optional<int> personal = api::IntField(request, "personal_type");
    std::optional<std::vector<int>> tags = TagKeysOf(api::TextField(request, "tag"));
    w.property = api::TextField(request, "property");
    if (!personal || (*personal != 0 && *personal != 1) || !tags || w.property.size() > kMaxPropertyBytes ||
        !api::IsValidUtf8(w.property)) {
      return BadField();
    }
    w.personalType = *personal;
    w.tags = std::move(*tags);
    // A world made by the wizard stays hidden until it is opened, once its categories are in.
    w.open = false;
    w.madeByWizard = true;
  }
  w.ownerKey = account.userKey;
  w.ownerNick = account.nickname;
  w.ownerLv = account.level;
  // Has to follow the block above, which sets personalType.
  w.limitCnt = w.personalType ? 1 : 200;
  w.createDt = shop::NowText();
  return worlds_.Locked([&](WorldStore::State& s) {
    // The title test and the insertion share one Locked call, so no other request can take the
    // title between them.
    if (s.TitleTaken(w.title)) return Fail(shop::kWorldTitleTaken, "이미 사용 중인 세계 이름입니다.");
    api::Json body;
    body["result"] = api::Result(result::kOk);
    // Moves w away, so nothing may read it after this line.
    body["world_key"] = s.Add(std::move(w));
    return api::JsonReply(body);
  });
}

Reply ShopApi::WorldAdd(const RecordedRequest& request, const Account& account) {
  // Without tags, the fields personal_type, tag and property are not read from the request.
  return AddWorld(request, account, false);
}

Reply ShopApi::WorldAddV1(const RecordedRequest& request, const Account& account) {
  return AddWorld(request, account, true);
}

// Both forms of the category route; the newer one also sends the first page's `intro`.
Reply ShopApi::WorldListAdd(const RecordedRequest& request, const Account& account) {
  std::optional<int> type = api::IntField(request, "type");
  std::optional<int> worldKey = api::IntField(request, "world_key");
  std::optional<int> catalogKey = api::IntField(request, "catalog_key");
  const std::string title = api::TextField(request, "title");
  // type is only checked against its range; both values lead to the same change below.
  if (!type || *type < kFirstAddType || *type > kLastAddType || !worldKey || !catalogKey || *catalogKey <= 0 ||
      !shop::IsUsableText(title, kMaxTitleCharacters)) {
    return BadField();
  }
  // These texts are checked for their encoding. Of the four only img_url is kept below; the others
  // do not reach the store.
  for (const char* text : {"list_title", "content", "intro", "img_url"}) {
    if (!api::IsValidUtf8(api::TextField(request, text))) return BadField();
  }
  return worlds_.Locked([&](WorldStore::State& s) {
    World* world = s.Find(*worldKey);
    // The unknown world is answered before the foreign one, because ownership can be read only
    // from a world that was found.
    if (!world) return Fail(shop::kNotExist, "없는 세계입니다.");
    if (world->ownerKey != account.userKey) return Fail(shop::kNotOwner, "세계를 만든 사람만 바꿀 수 있습니다.");
    // The counter starts at 2 for seeded worlds, whose addedCategories stays empty, so it is not
    // the length of that list.
    ++world->categories;
    world->addedCategories.push_back({*catalogKey, title, api::TextField(request, "img_url")});
    return shop::Ok();
  });
}

Reply ShopApi::WorldOpen(const RecordedRequest& request, const Account& account) {
  std::optional<int> worldKey = api::IntField(request, "world_key");
  if (!worldKey) return BadField();
  // The owner test comes before the change, so a refused request leaves the flag as it was.
  // Opening an open world again succeeds and changes nothing.
  return worlds_.Locked([&](WorldStore::State& s) {
    World* world = s.Find(*worldKey);
    if (!world) return Fail(shop::kNotExist, "없는 세계입니다.");
    if (world->ownerKey != account.userKey) return Fail(shop::kNotOwner, "세계를 만든 사람만 공개할 수 있습니다.");
    // From here on Listed shows the world to others too.
    world->open = true;
    return api::ResultReply(result::kOk, "세계가 공개되었습니다.");
  });
}

Reply ShopApi::WorldTitleCheck(const RecordedRequest& request, const Account&) {
  const std::string title = api::TextField(request, "title");
  if (!shop::IsUsableText(title, kMaxTitleCharacters)) return BadField();
  // Reserves nothing: another user may take the title after this answer, which is why AddWorld
  // tests it again when it inserts.
  if (worlds_.Locked([&](WorldStore::State& s) { return s.TitleTaken(title); })) {
    return Fail(shop::kWorldTitleTaken, "이미 사용 중인 세계 이름입니다.");
  }
  return api::ResultReply(result::kOk, "사용할 수 있는 이름입니다.");
}

Reply ShopApi::WorldTagSearch(const RecordedRequest& request, const Account& account) {
  std::optional<shop::PageAsk> page = shop::PageOf(request);
  std::optional<int> tag = api::IntField(request, "c_world_tag_key");
  if (!page || !tag || *tag <= 0) return BadField();
  std::vector<api::Json> found;
  worlds_.Locked([&](WorldStore::State& s) {
    for (const World& w : s.worlds) {
      // Uses the fixed filter of UpdatedWorldList, every kind without restricted worlds, and then
      // asks for the tag.
      if (Listed(w, account.userKey, 0, 1) && std::find(w.tags.begin(), w.tags.end(), *tag) != w.tags.end()) {
        found.push_back(WorldHomeJson(w));
      }
    }
  });
  // The store's worlds before the samples, so that a world just tagged shows on page 1.
  for (api::Json& w : SampleTaggedWorlds(*tag)) found.push_back(std::move(w));
  api::Json body;
  body["result"] = api::Result(result::kOk);
  // Store rows and samples are paged as one list, so a page can hold both and total counts both.
  body["worlduser"] = shop::Paged(found, *page);
  return api::JsonReply(body);
}

Reply ShopApi::WorldTagList(const RecordedRequest&, const Account&) {
  // The same reply IsKnownTag searches; a tag removed from it is no longer accepted on creation
  // either.
  return api::JsonReply(FixtureStore::Shared().Reply("worldtaglist"));
}

// Reports success without reading the request or changing anything.
Reply ShopApi::MainWorldTag(const RecordedRequest&, const Account&) { return shop::Ok(); }

Reply ShopApi::WorldListUserKey(const RecordedRequest& request, const Account* account) {
  std::optional<shop::PageAsk> page = shop::PageOf(request);
  std::optional<int> userKey = api::IntField(request, "user_key");
  std::optional<int> type = api::IntField(request, "original_type");
  std::optional<int> blockStatus = BlockStatusOf(request);
  if (!page || !userKey || !type || !blockStatus) return BadField();
  // Two users matter here: user_key says whose worlds are listed, the viewer what may be seen.
  // Unopened worlds appear only when both are the same user.
  const int viewer = account ? account->userKey : 0;
  std::vector<api::Json> listed;
  worlds_.Locked([&](WorldStore::State& s) {
    if (*type == kJoinedWorlds) {
      // Asks for the named user's memberships, not the viewer's. Unlike WorldList, this route does
      // not call JoinKakaoMemberWorlds first.
      listed = JoinedListed(s, *userKey, *blockStatus);
      return;
    }
    for (const World& w : s.worlds) {
      if (w.ownerKey == *userKey && Listed(w, viewer, *type, *blockStatus)) listed.push_back(api::WorldListJson(w));
    }
  });
  // Runs for each list kind, the joined one included, because the return above leaves only the
  // lambda. Without a value, no rows are added.
  if (std::optional<std::vector<api::Json>> sized = api::SizedSampleWorlds(*userKey)) {
    for (api::Json& w : *sized) listed.push_back(std::move(w));
  }
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["worldlist"] = shop::Paged(listed, *page);
  return api::JsonReply(body);
}

}  // namespace backend
