#include "backend/api/worldmanage_api.h"

#include <algorithm>
#include <optional>

#include "backend/api/result_codes.h"
#include "backend/api/worldmanage_support.h"

namespace backend {
namespace {

using api::Json;
using namespace worldmanage;

constexpr int kWaiting = 0;
constexpr int kAccepted = 1;
constexpr int kRejected = 2;

bool IsDecision(int allowYn) { return allowYn == kAccepted || allowYn == kRejected; }

}  // namespace

WorldManageApi::WorldManageApi(AccountStore& accounts, WorldStore& worlds, ItemStore& items,
                               const Deployment& deployment)
    : accounts_(accounts),
      worldStore_(worlds),
      deployment_(deployment),
      widgets_(accounts, worlds, items, deployment),
      votes_(accounts, worlds) {}

bool WorldManageApi::OthersWorld(int worldKey, const Account& account) {
  return worldStore_.Locked([&](WorldStore::State& s) {
    const WorldStore::World* stored = s.Find(worldKey);
    return stored && stored->ownerKey != account.userKey;
  });
}

void WorldManageApi::Share(int worldKey, const std::function<void(WorldStore::World&)>& change) {
  worldStore_.Locked([&](WorldStore::State& s) {
    if (WorldStore::World* stored = s.Find(worldKey)) change(*stored);
  });
}

void WorldManageApi::Register(RouteTable& routes) {
  auto signedIn = [this](Reply (WorldManageApi::*method)(const RecordedRequest&, const Account&)) {
    return api::SignedIn(accounts_, [this, method](const RecordedRequest& request, const Account& account,
                                                   const std::string&) { return (this->*method)(request, account); });
  };
  routes.Add("POST", "/api/worldmanagement/detailprogress", signedIn(&WorldManageApi::DetailProgress));
  routes.Add("POST", "/api/worldmanagement/detailcompleted", signedIn(&WorldManageApi::DetailCompleted));
  routes.Add("POST", "/api/worldmanagement/detailsubmit", signedIn(&WorldManageApi::DetailSubmit));
  routes.Add("POST", "/api/worldmanagement/worldmemberprogress", signedIn(&WorldManageApi::MemberProgress));
  routes.Add("POST", "/api/worldmanagement/worldmembercompleted", signedIn(&WorldManageApi::MemberCompleted));
  routes.Add("POST", "/api/worldmanagement/worldmembersubmit", signedIn(&WorldManageApi::MemberSubmit));
  routes.Add("POST", "/api/worldmanagement/worldmemberwithdrawal", signedIn(&WorldManageApi::MemberWithdraw));
  routes.Add("POST", "/api/worldmanagement/worldedit", signedIn(&WorldManageApi::Edit));
  routes.Add("POST", "/api/worldmanagement/worldownertransfer", signedIn(&WorldManageApi::Transfer));
  routes.Add("POST", "/api/worldmanagement/worldlistimgedit", signedIn(&WorldManageApi::ListImageEdit));
  routes.Add("POST", "/api/worldmanagement/worldimgedit", signedIn(&WorldManageApi::ImageEdit));
  routes.Add("POST", "/api/worldmanagement/worldintroedit", signedIn(&WorldManageApi::IntroEdit));
  routes.Add("POST", "/api/worldmanagement/worldnmedit", signedIn(&WorldManageApi::NameEdit));
  routes.Add("POST", "/api/worldmanagement/worldtagedit", signedIn(&WorldManageApi::TagEdit));
  routes.Add("POST", "/api/worldpagehome/delete", signedIn(&WorldManageApi::Delete));
  widgets_.Register(routes);
  votes_.Register(routes);
}

WorldManageApi::World* WorldManageApi::WorldLocked(int worldKey) {
  auto [it, made] = worlds_.try_emplace(worldKey);
  World& world = it->second;
  if (made) {
    // Sample pages and applications under keys of this world's own.
    for (const char* path : {"worldmanagement/detailprogress", "worldmanagement/detailcompleted"}) {
      for (Json detail : SampleData(path, "world_detail")) {
        detail["world_list_detail_key"] = nextKey_;
        detailWorld_[nextKey_++] = worldKey;
        world.details.push_back(std::move(detail));
      }
    }
    for (const char* path : {"worldmanagement/worldmemberprogress", "worldmanagement/worldmembercompleted"}) {
      for (Json application : SampleData(path, "worlduser")) {
        application["world_user_key"] = nextKey_;
        applicationWorld_[nextKey_++] = worldKey;
        world.applications.push_back(std::move(application));
      }
    }
  }
  if (world.deleted) return nullptr;
  ApplicationsLocked(worldKey, world);
  return &world;
}

void WorldManageApi::ApplicationsLocked(int worldKey, World& world) {
  worldStore_.Locked([&](WorldStore::State& s) {
    for (const WorldStore::Application& a : s.applications) {
      if (a.worldKey != worldKey || applicationWorld_.count(a.worldUserKey)) continue;
      applicationWorld_[a.worldUserKey] = worldKey;
      world.applications.push_back({{"world_user_key", a.worldUserKey},
                                    {"nick_nm", a.nickname},
                                    {"profile_url", a.profileUrl},
                                    {"userlv", a.level},
                                    {"intro", a.intro},
                                    {"allow_yn", a.allowYn},
                                    {"create_dt", a.createDt},
                                    {"user_block_type", 0}});
    }
  });
}

Reply WorldManageApi::DecisionList(const RecordedRequest& request, bool pages, bool decided) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  if (!worldKey) return BadField();
  std::lock_guard lock(mutex_);
  World* world = WorldLocked(*worldKey);
  if (!world) return Fail(kNoWorld, "존재하지 않는 세계관입니다.");
  std::vector<Json> chosen;
  for (const Json& record : pages ? world->details : world->applications) {
    const bool isDecided = record.value("allow_yn", kWaiting) != kWaiting;
    if (isDecided == decided) chosen.push_back(record);
  }
  // Waiting ones oldest first, as they are to be handled; decided ones latest decision first.
  if (decided) std::reverse(chosen.begin(), chosen.end());
  Json body;
  body["result"] = api::Result(result::kOk);
  body[pages ? "world_detail" : "worlduser"] = PagedList(chosen, request);
  return api::JsonReply(body);
}

Reply WorldManageApi::DetailProgress(const RecordedRequest& request, const Account&) {
  return DecisionList(request, true, false);
}

Reply WorldManageApi::DetailCompleted(const RecordedRequest& request, const Account&) {
  return DecisionList(request, true, true);
}

Reply WorldManageApi::MemberProgress(const RecordedRequest& request, const Account&) {
  return DecisionList(request, false, false);
}

Reply WorldManageApi::MemberCompleted(const RecordedRequest& request, const Account&) {
  return DecisionList(request, false, true);
}

Reply WorldManageApi::DetailSubmit(const RecordedRequest& request, const Account&) {
  std::optional<int> key = KeyField(request, "world_list_detail_key");
  std::optional<int> allow = api::IntField(request, "allow_yn");
  if (!key || !allow || !IsDecision(*allow)) return BadField();
  std::lock_guard lock(mutex_);
  auto owner = detailWorld_.find(*key);
  World* world = owner == detailWorld_.end() ? nullptr : WorldLocked(owner->second);
  if (!world) return Fail(kNotExist, "존재하지 않는 페이지입니다.");
  auto it = std::find_if(world->details.begin(), world->details.end(),
                         [&](const Json& d) { return d.value("world_list_detail_key", 0) == *key; });
  if (it == world->details.end()) return Fail(kNotExist, "존재하지 않는 페이지입니다.");
  if ((*it)["allow_yn"] != kWaiting) return Fail(kAlreadyDecided, "이미 처리된 페이지입니다.");
  Json decided = std::move(*it);
  world->details.erase(it);
  decided["allow_yn"] = *allow;
  decided["allow_dt"] = NowText();
  world->details.push_back(std::move(decided));
  return Ok();
}

Reply WorldManageApi::MemberSubmit(const RecordedRequest& request, const Account& account) {
  std::optional<int> key = KeyField(request, "world_user_key");
  std::optional<int> allow = api::IntField(request, "allow_yn");
  if (!key || !allow || !IsDecision(*allow)) return BadField();
  std::lock_guard lock(mutex_);
  auto owner = applicationWorld_.find(*key);
  std::optional<int> worldKey;
  if (owner != applicationWorld_.end()) {
    worldKey = owner->second;
  } else {
    worldKey = worldStore_.Locked([&](WorldStore::State& s) -> std::optional<int> {
      const WorldStore::Application* filed = s.FindApplication(*key);
      return filed ? std::optional<int>(filed->worldKey) : std::nullopt;
    });
  }
  World* world = worldKey ? WorldLocked(*worldKey) : nullptr;
  if (!world) return Fail(kNotExist, "존재하지 않는 가입 신청입니다.");
  if (OthersWorld(*worldKey, account)) return Fail(kNotOwner, "세계관 주인만 가입을 결정할 수 있습니다.");
  auto it = std::find_if(world->applications.begin(), world->applications.end(),
                         [&](const Json& a) { return a.value("world_user_key", 0) == *key; });
  if (it == world->applications.end()) return Fail(kNotExist, "존재하지 않는 가입 신청입니다.");
  if (banished_.count(*key)) return Fail(kLeftMember, "세계관에서 내보낸 멤버입니다.");
  const int previous = (*it)["allow_yn"];
  if (previous == kAccepted) return Fail(kMemberAlready, "이미 세계관 멤버입니다.");
  if (previous != kWaiting) return Fail(kAlreadyDecided, "이미 처리된 가입 신청입니다.");
  if (*allow == kAccepted) {
    int members = 0;
    for (const Json& a : world->applications) members += a["allow_yn"] == kAccepted ? 1 : 0;
    if (members >= kMaxMembers) return Fail(kMembersFull, "세계관 멤버가 가득 찼습니다.");
  }
  Json decided = std::move(*it);
  world->applications.erase(it);
  decided["allow_yn"] = *allow;
  world->applications.push_back(std::move(decided));
  worldStore_.Locked([&](WorldStore::State& s) {
    if (WorldStore::Application* filed = s.FindApplication(*key)) filed->allowYn = *allow;
  });
  return Ok();
}

// The member roster is kept by the world home routes; here a membership is known by its key, and
// banishing the same membership twice finds no member.
Reply WorldManageApi::MemberWithdraw(const RecordedRequest& request, const Account&) {
  std::optional<int> key = KeyField(request, "world_user_key");
  std::string reason = api::TextField(request, "reason");
  if (!key || reason.empty() || !api::IsValidUtf8(reason)) return BadField();
  std::lock_guard lock(mutex_);
  if (!banished_.insert(*key).second) return Fail(kNotMember, "세계관 멤버가 아닙니다.");
  return Ok();
}

bool WorldManageApi::IsUsableTitle(const std::string& title) {
  if (title.empty() || !api::IsValidUtf8(title)) return false;
  if (title.find_first_not_of(' ') == std::string::npos) return false;
  return CharacterCount(title) <= kMaxTitleCharacters;
}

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
  world->imgUrl = api::TextField(request, "img_url");
  Share(*worldKey, [&](WorldStore::World& stored) {
    stored.title = world->title;
    stored.content = world->content;
    stored.imgUrl = world->imgUrl;
  });
  return Ok();
}

Reply WorldManageApi::Transfer(const RecordedRequest& request, const Account& account) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  std::optional<int> target = KeyField(request, "auser_key");
  if (!worldKey || !target) return BadField();
  Account heir;
  const bool exists = *target != account.userKey && accounts_.Update(*target, [&](Account& a) { heir = a; });
  std::lock_guard lock(mutex_);
  World* world = WorldLocked(*worldKey);
  if (!world) return Fail(kNoWorld, "존재하지 않는 세계관입니다.");
  if (OthersWorld(*worldKey, account)) return Fail(kNotOwner, "세계관 주인만 바꿀 수 있습니다.");
  if (!exists) return Fail(kNotMember, "세계관 멤버를 찾을 수 없습니다.");
  world->ownerUserKey = *target;
  Share(*worldKey, [&](WorldStore::World& stored) {
    stored.ownerKey = heir.userKey;
    stored.ownerNick = heir.nickname;
    stored.ownerLv = heir.level;
  });
  return Ok();
}

Reply WorldManageApi::ListImageEdit(const RecordedRequest& request, const Account&) {
  std::optional<int> listKey = KeyField(request, "world_list_key");
  std::string image = api::TextField(request, "img_url");
  if (!listKey || image.empty()) return BadField();
  std::lock_guard lock(mutex_);
  listImages_[*listKey] = std::move(image);
  return Ok();
}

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
  for (const Json& t : Json::parse(tag)) keys.push_back(t["c_world_tag_key"].get<int>());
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
  world->deleted = true;
  worldStore_.Locked([&](WorldStore::State& s) { s.Remove(*worldKey); });
  return Ok();
}

}  // namespace backend
