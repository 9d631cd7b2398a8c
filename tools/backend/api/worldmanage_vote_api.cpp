#include "backend/api/worldmanage_vote_api.h"

#include <algorithm>
#include <cctype>

#include "backend/api/api_routes.h"
#include "backend/api/fixture_store.h"
#include "backend/api/result_codes.h"
#include "backend/api/worldmanage_support.h"

namespace backend {
namespace {

using api::Json;
using namespace worldmanage;

// The sample votes belong to the sample world; their voters are sample users without accounts.
constexpr int kSampleWorldKey = 1201;
// The sample world whose home pages show the sample votes.
constexpr int kSampleHomeWorldKey = 101;
constexpr int kFirstSampleVoterKey = 20001;
// A second option of a single-choice vote for a user who voted already.
constexpr int kOneOptionOnly = 64;
// The eOption bit of a vote's property "type" that lets a voter choose several options.
constexpr int kMultipleVote = 2;

}  // namespace

WorldManageVoteApi::WorldManageVoteApi(AccountStore& accounts, WorldStore& worlds)
    : accounts_(accounts), worldStore_(worlds) {}

void WorldManageVoteApi::Register(RouteTable& table) {
  api::ApiRoutes routes(table, accounts_, *this);
  routes.SignedIn("world/votesubjectadd", &WorldManageVoteApi::SubjectAdd);
  routes.SignedIn("world/votelistadd", &WorldManageVoteApi::ItemAdd);
  routes.SignedIn("world/votedelete", &WorldManageVoteApi::Remove);
  routes.SignedIn("world/voteend", &WorldManageVoteApi::End);
  routes.SignedIn("world/voteviewauth",
                  [this](const RecordedRequest& r, const Account& a) { return Info(r, a.userKey); });
  // The guest form marks no option as the viewer's.
  routes.Open("world/voteview", [this](const RecordedRequest& r) { return Info(r, 0); });
  routes.SignedIn("world/votecast", &WorldManageVoteApi::Cast);
  routes.SignedIn("world/votecancel", &WorldManageVoteApi::Cancel);
  routes.SignedIn("world/voteuserlist", &WorldManageVoteApi::UserList);
}

bool WorldManageVoteApi::IsDateTime(const std::string& text) {
  // yyyy-MM-dd HH:mm:ss
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':') {
    return false;
  }
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18}) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  auto two = [&](size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
  return two(5) >= 1 && two(5) <= 12 && two(8) >= 1 && two(8) <= 31 && two(11) <= 23 && two(14) <= 59 && two(17) <= 59;
}

void WorldManageVoteApi::SeedLocked() {
  if (seeded_) return;
  seeded_ = true;
  const std::vector<Json> voters = SampleData("world/voteuserlist", "list");
  SeedVoteLocked("world/voteview", voters);
  SeedVoteLocked("world/voteview_crowd", voters);
}

void WorldManageVoteApi::SeedVoteLocked(const std::string& path, const std::vector<Json>& voters) {
  Json sample = FixtureStore::Shared().Reply(path);
  const Json& head = sample["world_vote"];
  Vote vote;
  vote.key = head.value("world_vote_key", 0);
  vote.worldKey = kSampleWorldKey;
  vote.sample = true;
  vote.title = head.value("title", "");
  vote.property = head.value("property", "");
  vote.endDt = head.value("end_dt", "");
  // A voter of a single-choice vote is counted on one option only; several-choice options each start
  // from the first voter.
  const bool several = AllowsSeveral(vote);
  size_t nextVoter = 0;
  for (const Json& item : sample["world_vote_list"]) {
    Option option;
    option.key = item.value("world_vote_list_key", 0);
    option.content = item.value("content", "");
    option.property = item.value("property", "");
    option.sort = item.value("sort", 0);
    if (several) nextVoter = 0;
    const size_t count =
        std::min<size_t>(item.value("vote_cnt", 0), voters.size() - std::min(nextVoter, voters.size()));
    for (size_t i = nextVoter; i < nextVoter + count; ++i) {
      option.voters.push_back({kFirstSampleVoterKey + static_cast<int>(i), voters[i].value("nick_nm", ""),
                               voters[i].value("profile_url", "")});
    }
    nextVoter += count;
    nextOptionKey_ = std::max(nextOptionKey_, option.key + 1);
    vote.options.push_back(std::move(option));
  }
  nextVoteKey_ = std::max(nextVoteKey_, vote.key + 1);
  votes_.emplace(vote.key, std::move(vote));
}

bool WorldManageVoteApi::BelongsTo(const Vote& vote, int worldKey) {
  return vote.worldKey == worldKey || (vote.sample && worldKey == kSampleHomeWorldKey);
}

bool WorldManageVoteApi::AllowsSeveral(const Vote& vote) {
  const Json property = Json::parse(vote.property, nullptr, false);
  if (!property.is_object() || !property.contains("type") || !property["type"].is_number_integer()) return false;
  return (property["type"].get<int>() & kMultipleVote) != 0;
}

std::optional<Reply> WorldManageVoteApi::RefusedToOthers(int worldKey, const Account& account) {
  const bool mayChange =
      worldStore_.Locked([&](WorldStore::State& state) { return state.MayLayOut(worldKey, account.userKey); });
  if (!mayChange) return Fail(kNotOwner, "세계관 주인만 투표를 끝내거나 지울 수 있습니다.");
  return std::nullopt;
}

bool WorldManageVoteApi::IsClosed(const Vote& vote) { return vote.endDt <= NowText(); }

Json WorldManageVoteApi::VoteJson(const Vote& vote) {
  Json j;
  j["world_vote_key"] = vote.key;
  j["title"] = vote.title;
  j["property"] = vote.property;
  j["end_dt"] = vote.endDt;
  return j;
}

Json WorldManageVoteApi::OptionJson(const Vote& vote, const Option& option, int viewerUserKey) {
  const bool mine = viewerUserKey > 0 && std::any_of(option.voters.begin(), option.voters.end(),
                                                     [&](const Voter& v) { return v.userKey == viewerUserKey; });
  Json j;
  j["world_vote_list_key"] = option.key;
  j["world_vote_key"] = vote.key;
  j["content"] = option.content;
  j["property"] = option.property;
  j["sort"] = option.sort;
  j["vote_cnt"] = static_cast<int>(option.voters.size());
  j["user_key"] = mine ? viewerUserKey : 0;
  return j;
}

WorldManageVoteApi::Vote* WorldManageVoteApi::FindVoteLocked(const RecordedRequest& request) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  std::optional<int> voteKey = KeyField(request, "world_vote_key");
  if (!worldKey || !voteKey) return nullptr;
  auto it = votes_.find(*voteKey);
  return it == votes_.end() || !BelongsTo(it->second, *worldKey) ? nullptr : &it->second;
}

std::pair<WorldManageVoteApi::Vote*, WorldManageVoteApi::Option*> WorldManageVoteApi::FindOptionLocked(int optionKey) {
  for (auto& [key, vote] : votes_) {
    for (Option& option : vote.options) {
      if (option.key == optionKey) return {&vote, &option};
    }
  }
  return {nullptr, nullptr};
}

Reply WorldManageVoteApi::SubjectAdd(const RecordedRequest& request, const Account&) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  std::string title = api::TextField(request, "title");
  std::string property = api::TextField(request, "property");
  std::string endDt = api::TextField(request, "end_dt");
  if (!worldKey || title.empty() || !api::IsValidUtf8(title) || CharacterCount(title) > kMaxTitleCharacters ||
      (!property.empty() && !IsJsonObjectText(property)) || !IsDateTime(endDt)) {
    return BadField();
  }
  std::lock_guard lock(mutex_);
  SeedLocked();
  Vote vote{nextVoteKey_++, *worldKey, std::move(title), std::move(property), std::move(endDt), {}};
  Json body;
  body["result"] = api::Result(result::kOk);
  body["world_vote"] = VoteJson(vote);
  votes_.emplace(vote.key, std::move(vote));
  return api::JsonReply(body);
}

Reply WorldManageVoteApi::ItemAdd(const RecordedRequest& request, const Account&) {
  Json list = Json::parse(api::TextField(request, "voletlist"), nullptr, false);
  if (list.is_discarded() || !list.is_array() || list.empty() || list.size() > kMaxOptions) return BadField();
  for (const Json& item : list) {
    if (!item.is_object() || !item.contains("content") || !item["content"].is_string() ||
        item["content"].get<std::string>().empty() || !item.contains("sort") || !item["sort"].is_number_integer()) {
      return BadField();
    }
  }
  std::lock_guard lock(mutex_);
  SeedLocked();
  Vote* vote = FindVoteLocked(request);
  if (!vote) return Fail(kNotExist, "존재하지 않는 투표입니다.");
  if (vote->options.size() + list.size() > kMaxOptions) return BadField();
  Json body;
  body["result"] = api::Result(result::kOk);
  body["world_vote_list"] = Json::array();
  for (const Json& item : list) {
    Option option{nextOptionKey_++, item["content"].get<std::string>(), "", item["sort"].get<int>(), {}};
    body["world_vote_list"].push_back(OptionJson(*vote, option, 0));
    vote->options.push_back(std::move(option));
  }
  std::stable_sort(vote->options.begin(), vote->options.end(),
                   [](const Option& a, const Option& b) { return a.sort < b.sort; });
  return api::JsonReply(body);
}

Reply WorldManageVoteApi::Remove(const RecordedRequest& request, const Account& account) {
  if (std::optional<int> worldKey = KeyField(request, "world_key")) {
    if (std::optional<Reply> refused = RefusedToOthers(*worldKey, account)) return *refused;
  }
  std::lock_guard lock(mutex_);
  SeedLocked();
  Vote* vote = FindVoteLocked(request);
  if (!vote) return Fail(kNotExist, "존재하지 않는 투표입니다.");
  votes_.erase(vote->key);
  return Ok();
}

Reply WorldManageVoteApi::End(const RecordedRequest& request, const Account& account) {
  if (std::optional<int> worldKey = KeyField(request, "world_key")) {
    if (std::optional<Reply> refused = RefusedToOthers(*worldKey, account)) return *refused;
  }
  std::lock_guard lock(mutex_);
  SeedLocked();
  Vote* vote = FindVoteLocked(request);
  if (!vote) return Fail(kNotExist, "존재하지 않는 투표입니다.");
  if (IsClosed(*vote)) return Fail(kVoteClosed, "이미 종료된 투표입니다.");
  vote->endDt = NowText();
  return Ok();
}

Reply WorldManageVoteApi::Info(const RecordedRequest& request, int viewerUserKey) {
  std::lock_guard lock(mutex_);
  SeedLocked();
  Vote* vote = FindVoteLocked(request);
  if (!vote) return Fail(kNotExist, "존재하지 않는 투표입니다.");
  Json body;
  body["result"] = api::Result(result::kOk);
  body["world_vote"] = VoteJson(*vote);
  body["world_vote_list"] = Json::array();
  for (const Option& option : vote->options)
    body["world_vote_list"].push_back(OptionJson(*vote, option, viewerUserKey));
  return api::JsonReply(body);
}

Reply WorldManageVoteApi::Cast(const RecordedRequest& request, const Account& account) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  std::optional<int> optionKey = KeyField(request, "world_vote_list_key");
  if (!worldKey || !optionKey) return BadField();
  std::lock_guard lock(mutex_);
  SeedLocked();
  auto [vote, option] = FindOptionLocked(*optionKey);
  if (!vote || !BelongsTo(*vote, *worldKey)) return Fail(kNotExist, "존재하지 않는 투표 항목입니다.");
  if (IsClosed(*vote)) return Fail(kVoteClosed, "이미 종료된 투표입니다.");
  for (const Voter& v : option->voters) {
    if (v.userKey == account.userKey) return Fail(kVotedAlready, "이미 투표한 항목입니다.");
  }
  if (!AllowsSeveral(*vote)) {
    for (const Option& other : vote->options) {
      for (const Voter& v : other.voters) {
        if (v.userKey == account.userKey) return Fail(kOneOptionOnly, "하나만 고를 수 있는 투표입니다.");
      }
    }
  }
  option->voters.insert(option->voters.begin(), {account.userKey, account.nickname, account.profileUrl});
  Json body;
  body["result"] = api::Result(result::kOk);
  body["vote_cnt"] = static_cast<int>(option->voters.size());
  return api::JsonReply(body);
}

Reply WorldManageVoteApi::Cancel(const RecordedRequest& request, const Account& account) {
  std::optional<int> worldKey = KeyField(request, "world_key");
  std::optional<int> optionKey = KeyField(request, "world_vote_list_key");
  if (!worldKey || !optionKey) return BadField();
  std::lock_guard lock(mutex_);
  SeedLocked();
  auto [vote, option] = FindOptionLocked(*optionKey);
  if (!vote || !BelongsTo(*vote, *worldKey)) return Fail(kNotExist, "존재하지 않는 투표 항목입니다.");
  if (IsClosed(*vote)) return Fail(kVoteClosed, "이미 종료된 투표입니다.");
  auto mine = std::find_if(option->voters.begin(), option->voters.end(),
                           [&](const Voter& v) { return v.userKey == account.userKey; });
  if (mine == option->voters.end()) return Fail(kNotVoted, "투표하지 않은 항목입니다.");
  option->voters.erase(mine);
  Json body;
  body["result"] = api::Result(result::kOk);
  body["vote_cnt"] = static_cast<int>(option->voters.size());
  return api::JsonReply(body);
}

Reply WorldManageVoteApi::UserList(const RecordedRequest& request, const Account&) {
  std::optional<int> voteKey = KeyField(request, "world_vote_key");
  std::optional<int> optionKey = KeyField(request, "world_vote_list_key");
  if (!voteKey || !optionKey) return BadField();
  std::lock_guard lock(mutex_);
  SeedLocked();
  auto [vote, option] = FindOptionLocked(*optionKey);
  if (!vote || vote->key != *voteKey) return Fail(kNotExist, "존재하지 않는 투표 항목입니다.");
  std::vector<Json> voters;
  for (const Voter& v : option->voters) voters.push_back({{"nick_nm", v.nickname}, {"profile_url", v.profileUrl}});
  Json body;
  body["result"] = api::Result(result::kOk);
  body["content"] = option->content;
  body["list"] = PagedList(voters, request);
  return api::JsonReply(body);
}

}  // namespace backend
