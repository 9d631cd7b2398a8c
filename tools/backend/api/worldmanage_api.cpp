/*
 * Answers the requests by which a world is managed: deciding on waiting pages and membership
 * applications, editing the world, handing it over and deleting it. A handler checks its fields
 * before it locks or changes anything, then takes mutex_ for this class's own records and, inside
 * it, the store's lock through Locked. New code must keep that order, as the reverse could
 * deadlock. Decisions are made by the shared store and turned into replies by DecisionReply. Edits
 * of a world's texts and image go into the own record first and are then copied to the store.
 */
#include "backend/api/worldmanage_api.h"

#include <algorithm>
#include <optional>

#include "backend/api/api_routes.h"
#include "backend/api/result_codes.h"
#include "backend/api/world_membership_samples.h"
#include "backend/api/worldmanage_support.h"

namespace backend {
namespace {

using api::Json;
using namespace worldmanage;

constexpr int kWaiting = 0;
constexpr int kAccepted = 1;
constexpr int kRejected = 2;

// Waiting is a state and no decision: a submit with 0 is refused like one with 3, so a settled
// record can't be sent back to waiting.
bool IsDecision(int allowYn) { return allowYn == kAccepted || allowYn == kRejected; }

}  // namespace

// The widget and vote routes work on the same accounts and worlds as this class; items is only
// handed on to the widgets.
WorldManageApi::WorldManageApi(AccountStore& accounts, WorldStore& worlds, ItemStore& items,
                               const Deployment& deployment)
    : accounts_(accounts),
      worldStore_(worlds),
      deployment_(deployment),
      widgets_(accounts, worlds, items, deployment),
      votes_(accounts, worlds) {}

// True only when the store holds the world under another owner. For a key the store does not know
// it is false, and an edit then stays in this class's own record, because Share finds nothing to
// change.
bool WorldManageApi::OthersWorld(int worldKey, const Account& account) {
  return worldStore_.Locked([&](WorldStore::State& s) {
    const WorldStore::World* stored = s.Find(worldKey);
    return stored && stored->ownerKey != account.userKey;
  });
}

// Runs change on the stored world while the store is locked, so the pointer never leaves the lock.
// A world the store does not hold is skipped without an error.
void WorldManageApi::Share(int worldKey, const std::function<void(WorldStore::World&)>& change) {
  worldStore_.Locked([&](WorldStore::State& s) {
    if (WorldStore::World* stored = s.Find(worldKey)) change(*stored);
  });
}

// Handlers registered through SignedIn receive the caller's account, which they need for their
// owner checks.
void WorldManageApi::Register(RouteTable& table) {
  api::ApiRoutes routes(table, accounts_, *this);
  routes.SignedIn("worldmanagement/detailprogress", &WorldManageApi::DetailProgress);
  routes.SignedIn("worldmanagement/detailcompleted", &WorldManageApi::DetailCompleted);
  routes.SignedIn("worldmanagement/detailsubmit", &WorldManageApi::DetailSubmit);
  routes.SignedIn("worldmanagement/worldmemberprogress", &WorldManageApi::MemberProgress);
  routes.SignedIn("worldmanagement/worldmembercompleted", &WorldManageApi::MemberCompleted);
  routes.SignedIn("worldmanagement/worldmembersubmit", &WorldManageApi::MemberSubmit);
  routes.SignedIn("worldmanagement/worldmemberwithdrawal", &WorldManageApi::MemberWithdraw);
  routes.SignedIn("worldmanagement/worldedit", &WorldManageApi::Edit);
  routes.SignedIn("worldmanagement/worldownertransfer", &WorldManageApi::Transfer);
  routes.SignedIn("worldmanagement/worldlistimgedit", &WorldManageApi::ListImageEdit);
  routes.SignedIn("worldmanagement/worldimgedit", &WorldManageApi::ImageEdit);
  routes.SignedIn("worldmanagement/worldintroedit", &WorldManageApi::IntroEdit);
  routes.SignedIn("worldmanagement/worldnmedit", &WorldManageApi::NameEdit);
  routes.SignedIn("worldmanagement/worldtagedit", &WorldManageApi::TagEdit);
  routes.SignedIn("worldpagehome/delete", &WorldManageApi::Delete);
  // These two parts have routes of their own, which reach the table only through these calls.
  widgets_.Register(table);
  votes_.Register(table);
}

// The caller must hold mutex_ and keep it for as long as it uses the returned pointer, which leads
// into worlds_. Null means that the world was deleted through this class and nothing else: a key
// seen for the first time gets a blank record and is not refused.
WorldManageApi::World* WorldManageApi::WorldLocked(int worldKey) {
  World& world = worlds_[worldKey];
  if (world.deleted) return nullptr;
  // Runs before the caller opens the store itself, so the membership data seeded here is in place
  // when the caller looks for members, applications or reviews.
  worldStore_.Locked([&](WorldStore::State& s) { world::SeedMembership(s, worldKey); });
  return &world;
}

namespace {

Json ApplicationJson(const WorldStore::Application& a) {
  return {{"world_user_key", a.worldUserKey},
          {"nick_nm", a.nickname},
          {"profile_url", a.profileUrl},
          {"userlv", a.level},
          {"intro", a.intro},
          {"allow_yn", a.allowYn},
          {"create_dt", a.createDt},
          {"user_block_type", a.userBlockType}};
}

// The title field carries the category's title; the page's own title goes out as dtitle. Swapping
// them would still give a valid reply, with the wrong names shown.
Json ReviewJson(const WorldStore::PageReview& r) {
  return {{"world_list_detail_key", r.detailKey},
          {"user_key", r.userKey},
          {"nick_nm", r.nickname},
          {"lv", r.level},
          {"profile_url", r.profileUrl},
          {"title", r.categoryTitle},
          {"catalog_key", r.catalogKey},
          {"img_url", r.imgUrl},
          {"dtitle", r.title},
          {"intro", r.intro},
          {"content", r.content},
          {"position_info", r.positionInfo},
          {"allow_yn", r.allowYn},
          {"user_block_type", r.userBlockType},
          {"create_dt", r.createDt},
          {"allow_dt", r.allowDt},
          {"block_type", r.blockType},
          {"body_type", r.bodyType}};
}

// Waiting records oldest first, as they are to be handled; decided ones latest decision first.
template <class Record>
std::vector<Json> Chosen(const std::vector<Record>& all, int worldKey, bool decided, Json (*json)(const Record&)) {
  // Collects pointers so that sorting moves no records. They are valid only while the vector stays
  // unchanged, which the store's lock around the call ensures.
  std::vector<const Record*> chosen;
  for (const Record& r : all)
    if (r.worldKey == worldKey && (r.allowYn != kWaiting) == decided) chosen.push_back(&r);
  // The comparison above serves both lists: with decided false it keeps allow_yn 0, with true it
  // keeps 1 and 2. Waiting records stay in stored order; decided ones with sequence numbers 4, 9,
  // 7 come out as 9, 7, 4.
  if (decided) {
    std::stable_sort(chosen.begin(), chosen.end(),
                     [](const Record* a, const Record* b) { return a->decidedSeq > b->decidedSeq; });
  }
  std::vector<Json> records;
  for (const Record* r : chosen) records.push_back(json(*r));
  return records;
}

// Shared by page and member decisions; page only picks the wording where the two differ, never the
// code.
Reply DecisionReply(WorldStore::Decision decision, bool page) {
  using D = WorldStore::Decision;
  switch (decision) {
    case D::kDone:
      return Ok();
    case D::kNotOwner:
      return Fail(kNotOwner, "세계관 주인만 결정할 수 있습니다.");
    case D::kDecidedBefore:
      return Fail(kAlreadyDecided, page ? "이미 처리된 페이지입니다." : "이미 처리된 가입 신청입니다.");
    case D::kMemberAlready:
      return Fail(kMemberAlready, "이미 세계관 멤버입니다.");
    case D::kFull:
      return Fail(kMembersFull, "세계관 멤버가 가득 찼습니다.");
    case D::kBanished:
      return Fail(kLeftMember, "세계관에서 내보낸 멤버입니다.");
    case D::kNotMember:
      return Fail(kNotMember, "세계관 멤버가 아닙니다.");
    // Leaves the switch for the reply at the end, which also catches a value outside the enum.
    // Without a default case, compilers can warn when a new decision is not handled here.
    case D::kNotFound:
      break;
  }
  return Fail(kNotExist, page ? "존재하지 않는 페이지입니다." : "존재하지 않는 가입 신청입니다.");
}

}  // namespace

// Stands behind four routes: pages chooses between page reviews and applications, decided between
// settled and waiting ones. The right to manage is checked under the same store lock as the
// reading, so ownership can't change in between.
Reply WorldManageApi::DecisionList(const RecordedRequest& request, const Account& account, bool pages, bool decided) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  if (!worldKey) return BadField();
  std::lock_guard lock(mutex_);
  if (!WorldLocked(*worldKey)) return Fail(kNoWorld, "존재하지 않는 세계관입니다.");
  return worldStore_.Locked([&](WorldStore::State& s) {
    if (!s.MayManage(*worldKey, account.userKey)) return Fail(kNotOwner, "세계관 주인만 볼 수 있습니다.");
    std::vector<Json> chosen = pages ? Chosen(s.reviews, *worldKey, decided, &ReviewJson)
                                     : Chosen(s.applications, *worldKey, decided, &ApplicationJson);
    Json body;
    body["result"] = api::Result(result::kOk);
    // The two kinds of list sit under different names in the reply, so a client reading the wrong
    // one finds nothing.
    body[pages ? "world_detail" : "worlduser"] = PagedList(chosen, request);
    return api::JsonReply(body);
  });
}

Reply WorldManageApi::DetailProgress(const RecordedRequest& request, const Account& account) {
  return DecisionList(request, account, true, false);
}

Reply WorldManageApi::DetailCompleted(const RecordedRequest& request, const Account& account) {
  return DecisionList(request, account, true, true);
}

Reply WorldManageApi::MemberProgress(const RecordedRequest& request, const Account& account) {
  return DecisionList(request, account, false, false);
}

Reply WorldManageApi::MemberCompleted(const RecordedRequest& request, const Account& account) {
  return DecisionList(request, account, false, true);
}

// The request names a page and no world, so the world has to be found through the review. Finding
// it and deciding happen in one Locked call, which keeps another request from settling the page in
// between.
Reply WorldManageApi::DetailSubmit(const RecordedRequest& request, const Account& account) {
  std::optional<int> key = KeyField(request, "world_list_detail_key");
  std::optional<int> allow = api::IntField(request, "allow_yn");
  if (!key || !allow || !IsDecision(*allow)) return BadField();
  std::lock_guard lock(mutex_);
  const WorldStore::Decision decision = worldStore_.Locked([&](WorldStore::State& s) {
    const WorldStore::PageReview* review = s.FindReview(*key);
    // The count comes first because operator[] would add a record for a world that has none yet. A
    // page of a deleted world is answered as not existing.
    if (!review || (worlds_.count(review->worldKey) && worlds_[review->worldKey].deleted))
      return WorldStore::Decision::kNotFound;
    return s.DecidePage(*key, *allow, account.userKey, NowText());
  });
  return DecisionReply(decision, true);
}

// Works like DetailSubmit, but accepting also depends on the member limit of the world applied to.
Reply WorldManageApi::MemberSubmit(const RecordedRequest& request, const Account& account) {
  std::optional<int> key = KeyField(request, "world_user_key");
  std::optional<int> allow = api::IntField(request, "allow_yn");
  if (!key || !allow || !IsDecision(*allow)) return BadField();
  std::lock_guard lock(mutex_);
  const WorldStore::Decision decision = worldStore_.Locked([&](WorldStore::State& s) {
    const WorldStore::Application* filed = s.FindApplication(*key);
    if (!filed) return WorldStore::Decision::kNotFound;
    // The limit is worked out under the same lock as the decision, so two acceptances can't both
    // take the last free place. The application must be found first, since it tells which world's
    // limit counts.
    return s.Decide(*key, *allow, account.userKey, world::MemberLimit(s, filed->worldKey));
  });
  return DecisionReply(decision, false);
}

// Banishing ends the membership the key names; banishing it twice finds no member.
Reply WorldManageApi::MemberWithdraw(const RecordedRequest& request, const Account& account) {
  std::optional<int> key = KeyField(request, "world_user_key");
  std::string reason = api::TextField(request, "reason");
  // A withdrawal without a reason is refused before anything is locked.
  if (!key || reason.empty() || !api::IsValidUtf8(reason)) return BadField();
  std::lock_guard lock(mutex_);
  const WorldStore::Decision decision =
      worldStore_.Locked([&](WorldStore::State& s) { return s.Banish(*key, account.userKey); });
  return DecisionReply(decision, false);
}

// UTF-8 is checked before the characters are counted. The byte length would not do for the limit,
// as a Hangul syllable takes three bytes. A title of spaces alone counts as empty.
bool WorldManageApi::IsUsableTitle(const std::string& title) {
  if (title.empty() || !api::IsValidUtf8(title)) return false;
  if (title.find_first_not_of(' ') == std::string::npos) return false;
  return CharacterCount(title) <= kMaxTitleCharacters;
}

// Takes a JSON array of objects, each with an integer key and a text name. An empty array passes
// and clears the tags. TagEdit reads the keys without further checks and relies on what is ensured
// here.
bool WorldManageApi::IsUsableTagList(const std::string& tag) {
  Json tags = Json::parse(tag, nullptr, false);
  if (tags.is_discarded() || !tags.is_array() || tags.size() > kMaxTags) return false;
  for (const Json& t : tags) {
    if (!t.is_object() || !t.contains("c_world_tag_key") || !t["c_world_tag_key"].is_number_integer() ||
        !t.contains("tag_nm") || !t["tag_nm"].is_string()) {
      return false;
    }
  }
  return true;
}

// Replaces title, intro and image together. Since all checks come before the first assignment, a
// refused request leaves both the own and the stored record as they were.
Reply WorldManageApi::Edit(const RecordedRequest& request, const Account& account) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  std::string title = api::TextField(request, "title");
  std::string content = api::TextField(request, "content");
  if (!worldKey || !IsUsableTitle(title) || !api::IsValidUtf8(content) ||
      CharacterCount(content) > kMaxIntroCharacters) {
    return BadField();
  }
  std::lock_guard lock(mutex_);
  World* world = WorldLocked(*worldKey);
  if (!world) return Fail(kNoWorld, "존재하지 않는 세계관입니다.");
  if (OthersWorld(*worldKey, account)) return Fail(kNotOwner, "세계관 주인만 바꿀 수 있습니다.");
  world->title = std::move(title);
  world->content = std::move(content);
  // An empty or missing image is not refused here and clears the old one, unlike in ImageEdit.
  world->imgUrl = api::TextField(request, "img_url");
  // Copies from the record and not from the local strings, which were moved from above.
  Share(*worldKey, [&](WorldStore::World& stored) {
    stored.title = world->title;
    stored.content = world->content;
    stored.imgUrl = world->imgUrl;
  });
  return Ok();
}

// Ownership can go only to a member of the world. The new owner's name, level and picture are
// passed along, taken from the account if there is one and otherwise from the member record.
Reply WorldManageApi::Transfer(const RecordedRequest& request, const Account& account) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  std::optional<int> target = KeyField(request, "auser_key");
  if (!worldKey || !target) return BadField();
  Account heir;
  // Update serves as a read here: the callback copies the account, and false means there is none
  // under this key. It runs before mutex_ is taken, so the account store is not entered while the
  // world locks are held.
  const bool exists = accounts_.Update(*target, [&](Account& a) { heir = a; });
  std::lock_guard lock(mutex_);
  if (!WorldLocked(*worldKey)) return Fail(kNoWorld, "존재하지 않는 세계관입니다.");
  const WorldStore::Decision decision = worldStore_.Locked([&](WorldStore::State& s) {
    const WorldStore::Member* member = s.FindMember(*worldKey, *target);
    // Checked before the membership, so a caller who may not manage the world gets the same answer
    // whether or not the target is a member.
    if (!s.MayManage(*worldKey, account.userKey)) return WorldStore::Decision::kNotOwner;
    // Must come before the transfer, whose fallback values are read through this pointer.
    if (!member) return WorldStore::Decision::kNotMember;
    // A sample member is no account: it keeps the face the member list shows.
    return s.Transfer(*worldKey, account.userKey, *target, exists ? heir.nickname : member->nickname,
                      exists ? heir.level : member->level, exists ? heir.profileUrl : member->profileUrl);
  });
  return DecisionReply(decision, false);
}

// Keyed by category and not by world, so the image goes into listImages_ instead of a world
// record. A later save for the same category replaces the earlier one.
Reply WorldManageApi::ListImageEdit(const RecordedRequest& request, const Account&) {
  std::optional<int> listKey = KeyField(request, "world_list_key");
  std::string image = api::TextField(request, "img_url");
  if (!listKey || image.empty()) return BadField();
  std::lock_guard lock(mutex_);
  listImages_[*listKey] = std::move(image);
  return Ok();
}

// Changes the image alone, and an empty one is refused, so this route can't be used to clear it.
Reply WorldManageApi::ImageEdit(const RecordedRequest& request, const Account& account) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  std::string image = api::TextField(request, "img_url");
  if (!worldKey || image.empty()) return BadField();
  std::lock_guard lock(mutex_);
  World* world = WorldLocked(*worldKey);
  if (!world) return Fail(kNoWorld, "존재하지 않는 세계관입니다.");
  if (OthersWorld(*worldKey, account)) return Fail(kNotOwner, "세계관 주인만 바꿀 수 있습니다.");
  world->imgUrl = std::move(image);
  Share(*worldKey, [&](WorldStore::World& stored) { stored.imgUrl = world->imgUrl; });
  return Ok();
}

// An empty intro is allowed and clears the old text; only broken UTF-8 and too many characters are
// refused.
Reply WorldManageApi::IntroEdit(const RecordedRequest& request, const Account& account) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  std::string content = api::TextField(request, "content");
  if (!worldKey || !api::IsValidUtf8(content) || CharacterCount(content) > kMaxIntroCharacters) return BadField();
  std::lock_guard lock(mutex_);
  World* world = WorldLocked(*worldKey);
  if (!world) return Fail(kNoWorld, "존재하지 않는 세계관입니다.");
  if (OthersWorld(*worldKey, account)) return Fail(kNotOwner, "세계관 주인만 바꿀 수 있습니다.");
  world->content = std::move(content);
  Share(*worldKey, [&](WorldStore::World& stored) { stored.content = world->content; });
  return Ok();
}

// Uses the same title rule as Edit, so a name refused by one is refused by the other.
Reply WorldManageApi::NameEdit(const RecordedRequest& request, const Account& account) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  std::string title = api::TextField(request, "title");
  if (!worldKey || !IsUsableTitle(title)) return BadField();
  std::lock_guard lock(mutex_);
  World* world = WorldLocked(*worldKey);
  if (!world) return Fail(kNoWorld, "존재하지 않는 세계관입니다.");
  if (OthersWorld(*worldKey, account)) return Fail(kNotOwner, "세계관 주인만 바꿀 수 있습니다.");
  world->title = std::move(title);
  Share(*worldKey, [&](WorldStore::World& stored) { stored.title = world->title; });
  return Ok();
}

Reply WorldManageApi::TagEdit(const RecordedRequest& request, const Account& account) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  std::string tag = api::TextField(request, "tag");
  if (!worldKey || !IsUsableTagList(tag)) return BadField();
  std::lock_guard lock(mutex_);
  World* world = WorldLocked(*worldKey);
  if (!world) return Fail(kNoWorld, "존재하지 않는 세계관입니다.");
  if (OthersWorld(*worldKey, account)) return Fail(kNotOwner, "세계관 주인만 바꿀 수 있습니다.");
  std::vector<int> keys;
  // Parses without the no-throw flag, which is fine only because IsUsableTagList accepted the same
  // text. A tag list of [{"c_world_tag_key":2,"tag_nm":"로맨스"}] gives the keys {2}.
  for (const Json& t : Json::parse(tag)) keys.push_back(t["c_world_tag_key"].get<int>());
  // Has to follow the loop above, because the move empties the text the keys are read from. The
  // record keeps the whole text with the names, the store gets only the keys.
  world->tags = std::move(tag);
  // The world's home reads the tags saved here.
  worldStore_.Locked([&](WorldStore::State& s) { s.SetEditedTags(*worldKey, std::move(keys)); });
  return Ok();
}

Reply WorldManageApi::Delete(const RecordedRequest& request, const Account& account) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  if (!worldKey) return BadField();
  std::lock_guard lock(mutex_);
  World* world = WorldLocked(*worldKey);
  if (!world) return Fail(kNoWorld, "존재하지 않는 세계관입니다.");
  if (OthersWorld(*worldKey, account)) return Fail(kNotOwner, "세계관 주인만 바꿀 수 있습니다.");
  // The record is marked and not erased: WorldLocked would make a fresh one for an erased key, and
  // the world would seem to exist again. With the mark, a second delete is answered as no such
  // world.
  world->deleted = true;
  worldStore_.Locked([&](WorldStore::State& s) { s.Remove(*worldKey); });
  return Ok();
}

}  // namespace backend
