// The talk board of a world and the comments on its pages, each with replies.
#include <algorithm>
#include <ctime>
#include <map>
#include <set>

#include "backend/api/world_api.h"
#include "backend/api/world_support.h"
#include "backend/pages/web_pages.h"

namespace backend {

using world::BadField;
using world::IntFields;
using world::IntOf;
using world::kNotPinned;
using world::Paged;
using world::TextOf;

namespace {

constexpr int kSortByLikes = 2;
// The notice type of a world's talk board ("notisubscribe" with the world as target).
constexpr int kTalkNotice = 300;
// The bought item whose colour marks its owner's comments while it lasts.
constexpr int kCommentColourItem = 5;
constexpr int kPersonalWorld = 1;
constexpr int kNotMember = 60;  // "worldpagehome/commentadd": only members post on a world's board
constexpr int kMemberRole = 3;
constexpr int kCommentExp = 3;
constexpr size_t kMaxCommentBytes = 3000;

// The answer of an added post or reply, with the colour its writer's item gave it.
Reply AddedReply(api::Json body, const api::Json& record, int commentKey, int replyKey) {
  body["comment_key"] = commentKey;
  body["comment_key2"] = replyKey;
  for (const char* field : {"colour", "start_dt", "end_dt"}) body[field] = TextOf(record, field);
  return api::JsonReply(body);
}

bool UsableContent(const std::string& content) {
  return !content.empty() && content.size() <= kMaxCommentBytes && api::IsValidUtf8(content);
}

}  // namespace

WorldApi::Comment WorldApi::NewCommentLocked(bool talkBoard, int parent, bool isReply, const std::string& content,
                                             const Account& writer) {
  const int key = NextKeyLocked();
  Comment c;
  c.writerKey = writer.userKey;
  c.parent = parent;
  c.isReply = isReply;
  Json& r = c.record;
  r[talkBoard ? "comment_key" : "wdetailcomment_key"] = isReply ? parent : key;
  r["nick_nm"] = writer.nickname;
  r["profile_url"] = writer.profileUrl;
  r["lv"] = writer.level;
  r["content"] = content;
  r["create_dt"] = world::Now();
  r["block_type"] = 0;
  r["user_block_type"] = 0;
  r["itembuy_key"] = "";
  r["like_status"] = 0;
  r["like_cnt"] = 0;
  r["colour"] = "";
  r["start_dt"] = "";
  r["end_dt"] = "";
  r["fix_sort"] = kNotPinned;
  ColourLocked(r, writer);
  r["comment2_cnt"] = 0;
  r["comment2_key"] = isReply ? key : 0;
  r["mention_user_key"] = 0;
  r["mention_nick_nm"] = "";
  r["p_comment2_key"] = 0;
  if (talkBoard) {
    r["status"] = 1;
    r["isReported"] = false;
  }
  return c;
}

api::Json WorldApi::CommentRecordLocked(Comment& comment, const std::optional<Account>& viewer) {
  Json r = comment.record;
  r["like_status"] = viewer && comment.likes.count(viewer->userKey) ? 1 : 0;
  if (!comment.isReply) r["comment2_cnt"] = static_cast<int>(comment.replies.size());
  return r;
}

// One page of posts: the named one first, then the pinned ones, then by likes or newest first.
template <class Op>
Reply WorldApi::WithKeyLocked(const RecordedRequest& request, const char* field, Op op) {
  auto f = IntFields(request, field);
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  return op((*f)[0]);
}

Reply WorldApi::ListLocked(std::map<int, Comment>& board, const std::vector<int>& keys, const RecordedRequest& request,
                           const std::optional<Account>& viewer, const std::string& listName, int focusKey) {
  auto f = IntFields(request, "page", "paginate", "sort_type");
  if (!f) return BadField();
  const std::string focusName = &board == &talk_ ? "comment_key" : "wdetailcomment_key";
  std::vector<Json> items;
  for (int key : keys) {
    auto it = board.find(key);
    if (it != board.end()) items.push_back(CommentRecordLocked(it->second, viewer));
  }
  const int sortType = (*f)[2];
  std::stable_sort(items.begin(), items.end(), [&](const Json& a, const Json& b) {
    const bool focusA = focusKey != 0 && IntOf(a, focusName.c_str()) == focusKey;
    const bool focusB = focusKey != 0 && IntOf(b, focusName.c_str()) == focusKey;
    if (focusA != focusB) return focusA;
    const int pinA = IntOf(a, "fix_sort"), pinB = IntOf(b, "fix_sort");
    if ((pinA < kNotPinned) != (pinB < kNotPinned)) return pinA < kNotPinned;
    if (pinA < kNotPinned) return pinA < pinB;
    if (sortType == kSortByLikes) return IntOf(a, "like_cnt") > IntOf(b, "like_cnt");
    return TextOf(a, "create_dt") > TextOf(b, "create_dt");
  });
  Json body;
  body["result"] = api::Result(result::kOk);
  body[listName] = Paged(items, (*f)[0], (*f)[1]);
  return api::JsonReply(body);
}

Reply WorldApi::RepliesLocked(std::map<int, Comment>& board, const char* parentName, const RecordedRequest& request,
                              const std::optional<Account>& viewer) {
  auto f = IntFields(request, parentName, "page", "paginate", "sort_type");
  if (!f) return BadField();
  auto parent = board.find((*f)[0]);
  if (parent == board.end() || parent->second.isReply) return api::ResultReply(kNotFound, "존재하지 않는 글입니다.");
  std::vector<Json> items;
  for (int key : parent->second.replies)
    if (auto it = board.find(key); it != board.end()) items.push_back(CommentRecordLocked(it->second, viewer));
  Json body;
  body["result"] = api::Result(result::kOk);
  body["world_comment2"] = Paged(items, (*f)[1], (*f)[2]);
  return api::JsonReply(body);
}

Reply WorldApi::AddReplyLocked(std::map<int, Comment>& board, const RecordedRequest& request, const char* parentName,
                               const Account& writer, bool withExp) {
  auto f = IntFields(request, parentName, "p_comment2_key");
  const std::string content = api::TextField(request, "content");
  if (!f || !UsableContent(content)) return BadField();
  auto parent = board.find((*f)[0]);
  if (parent == board.end() || parent->second.isReply) return api::ResultReply(kNotFound, "존재하지 않는 글입니다.");
  Comment reply = NewCommentLocked(&board == &talk_, (*f)[0], true, content, writer);
  if ((*f)[1] != 0) {
    auto mentioned = board.find((*f)[1]);
    if (mentioned == board.end() || !mentioned->second.isReply || mentioned->second.parent != (*f)[0]) {
      return api::ResultReply(kNotFound, "존재하지 않는 답글입니다.");
    }
    reply.record["mention_user_key"] = mentioned->second.writerKey;
    reply.record["mention_nick_nm"] = mentioned->second.record["nick_nm"];
    reply.record["p_comment2_key"] = (*f)[1];
  }
  const int key = IntOf(reply.record, "comment2_key");
  parent->second.replies.push_back(key);
  board.emplace(key, std::move(reply));
  int worldKey = 0;
  if (&board == &talk_) {
    worldKey = parent->second.parent;
  } else if (auto page = pages_.find(parent->second.parent); page != pages_.end()) {
    worldKey = IntOf(page->second.record, "world_list_key") / world::kCategoryFactor;
  }
  Json body =
      withExp ? world::ExpReply(accounts_, writer, worldKey, kCommentExp) : Json{{"result", api::Result(result::kOk)}};
  return AddedReply(std::move(body), board.at(key).record, (*f)[0], key);
}

Reply WorldApi::LikeLocked(std::map<int, Comment>& board, int key, bool isReply, const Account& viewer, bool withExp) {
  auto it = board.find(key);
  if (it == board.end() || it->second.isReply != isReply) return api::ResultReply(kNotFound, "존재하지 않는 글입니다.");
  Comment& c = it->second;
  const bool liked = !c.likes.erase(viewer.userKey);
  if (liked) c.likes.insert(viewer.userKey);
  const int likes = std::max(0, IntOf(c.record, "like_cnt") + (liked ? 1 : -1));
  c.record["like_cnt"] = likes;
  Json body = withExp ? world::ExpReply(accounts_, viewer, 0, 0) : Json{{"result", api::Result(result::kOk)}};
  body["status"] = liked ? 1 : 0;
  body["like_cnt"] = likes;
  return api::JsonReply(body);
}

Reply WorldApi::DeleteLocked(std::map<int, Comment>& board, int key, bool isReply, const Account& viewer) {
  auto it = board.find(key);
  if (it == board.end() || it->second.isReply != isReply) return api::ResultReply(kNotFound, "존재하지 않는 글입니다.");
  if (it->second.writerKey != viewer.userKey) return api::ResultReply(kNotWriter, "직접 쓴 글만 삭제할 수 있습니다.");
  const int parent = it->second.parent;
  if (isReply) {
    if (auto p = board.find(parent); p != board.end()) std::erase(p->second.replies, key);
  } else {
    for (int reply : it->second.replies) board.erase(reply);
    if (&board == &talk_) {
      if (auto w = worlds_.find(parent); w != worlds_.end()) std::erase(w->second.posts, key);
    } else if (auto page = pages_.find(parent); page != pages_.end()) {
      std::erase(page->second.comments, key);
    }
  }
  board.erase(key);
  return api::ResultReply(result::kOk, "삭제되었습니다.");
}

// ---- pins and colours --------------------------------------------------------------------------

int WorldApi::ContentOwnerLocked(bool talkBoard, const Comment& comment) {
  if (talkBoard) {
    World* w = WorldLocked(comment.parent);
    return w ? worldStore_.Locked([&](WorldStore::State& s) { return s.OwnerKeyOf(w->worldKey); }) : 0;
  }
  Page* page = PageLocked(comment.parent);
  return page ? IntOf(page->record, "user_key") : 0;
}

CommentStore::PinResult WorldApi::Pin(bool talkBoard, const CommentStore::PinChanges& changes, int userKey) {
  using Result = CommentStore::PinResult;
  std::lock_guard lock(mutex_);
  std::map<int, Comment>& board = talkBoard ? talk_ : pageTalk_;
  // Checked for every change before any is made: all or none.
  std::map<int, int> places;          // comment key -> place after the changes
  std::map<int, std::set<int>> kept;  // content -> its comments pinned after the changes
  for (auto [key, place] : changes) {
    auto it = board.find(key);
    if (it == board.end() || it->second.isReply) return Result::Unknown;
    const int owner = ContentOwnerLocked(talkBoard, it->second);
    if (owner == 0 || owner != userKey) return Result::NotOwner;
    places[key] = place;
  }
  for (auto [key, place] : places) {
    const int content = board.at(key).parent;
    if (kept.count(content)) continue;
    std::set<int>& pinned = kept[content];
    for (const auto& [otherKey, other] : board) {
      if (other.isReply || other.parent != content) continue;
      auto changed = places.find(otherKey);
      const int otherPlace = changed != places.end() ? changed->second : IntOf(other.record, "fix_sort");
      if (otherPlace != kNotPinned) pinned.insert(otherKey);
    }
    if (pinned.size() > CommentStore::kMaxPinned) return Result::TooMany;
  }
  for (auto [key, place] : places) board.at(key).record["fix_sort"] = place;
  return Result::Pinned;
}

void WorldApi::ColourLocked(Json& record, const Account& writer) {
  if (!items_) return;
  const std::string now = world::Now();
  for (const ItemStore::Bought& item : items_->Of(writer.userKey)) {
    if (item.itemType != kCommentColourItem || item.colour.empty() || item.period <= 0) continue;
    std::tm start{};
    if (!strptime(item.createDt.c_str(), "%Y-%m-%d %H:%M:%S", &start)) continue;
    start.tm_isdst = -1;
    std::tm end = start;
    end.tm_mday += item.period;
    std::mktime(&end);
    char endText[32];
    std::strftime(endText, sizeof endText, "%Y-%m-%d %H:%M:%S", &end);
    // The texts sort as the times they name.
    if (std::string(endText) <= now) continue;
    record["itembuy_key"] = std::to_string(item.itemBuyKey);
    record["colour"] = item.colour;
    record["start_dt"] = item.createDt;
    record["end_dt"] = endText;
    return;
  }
}

// ---- membership -------------------------------------------------------------------------------

void WorldApi::JoinSampleMember(const Account& account) {
  std::optional<WebPages::Provider> kakao = WebPages::FindProvider("kakao");
  if (!kakao || account.snsType != kakao->snsType || account.snsId != WebPages::SampleSnsId(*kakao)) return;
  std::lock_guard lock(mutex_);
  for (int worldKey : kKakaoMemberWorlds) {
    World* w = WorldLocked(worldKey);
    if (!w || RoleLocked(*w, account) != 0) continue;
    WorldStore::Member m;
    m.userKey = account.userKey;
    m.nickname = account.nickname;
    m.profileUrl = account.profileUrl;
    m.role = kMemberRole;
    m.level = account.level;
    worldStore_.Locked([&](WorldStore::State& s) { s.AddMember(worldKey, std::move(m)); });
  }
}

// ---- talk board -------------------------------------------------------------------------------

Reply WorldApi::TalkList(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_key", "comment_key");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  World* w = WorldLocked((*f)[0]);
  if (!w) return api::ResultReply(kInvalidWorld, "존재하지 않는 월드입니다.");
  Reply reply = ListLocked(talk_, w->posts, request, viewer, "world_comment", (*f)[1]);
  if (reply.status != 200) return reply;
  Json body = Json::parse(reply.body, nullptr, false);
  if (body.is_object() && body.contains("world_comment"))
    body["subscribe"] = viewer && pins_.Subscribed(viewer->userKey, kTalkNotice, w->worldKey) ? 1 : 0;
  return api::JsonReply(body);
}

Reply WorldApi::TalkAdd(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_key");
  const std::string content = api::TextField(request, "content");
  if (!f || !UsableContent(content)) return BadField();
  std::lock_guard lock(mutex_);
  World* w = WorldLocked((*f)[0]);
  if (!w) return api::ResultReply(kInvalidWorld, "존재하지 않는 월드입니다.");
  // Members post; on a personal world only its owner.
  const int role = RoleLocked(*w, viewer);
  if (role == 0 || (IntOf(w->home, "personal_type") == kPersonalWorld && role != world::kRoleOwner)) {
    return api::ResultReply(kNotMember, "월드 멤버만 글을 쓸 수 있습니다.");
  }
  Comment post = NewCommentLocked(true, w->worldKey, false, content, *viewer);
  const int key = IntOf(post.record, "comment_key");
  w->posts.push_back(key);
  talk_.emplace(key, std::move(post));
  Json body;
  body["result"] = api::Result(result::kOk);
  return AddedReply(std::move(body), talk_.at(key).record, key, 0);
}

Reply WorldApi::TalkLike(const RecordedRequest& request, const std::optional<Account>& viewer) {
  return WithKeyLocked(request, "comment_key", [&](int key) { return LikeLocked(talk_, key, false, *viewer, false); });
}

Reply WorldApi::TalkDelete(const RecordedRequest& request, const std::optional<Account>& viewer) {
  return WithKeyLocked(request, "comment_key", [&](int key) { return DeleteLocked(talk_, key, false, *viewer); });
}

Reply WorldApi::TalkReplies(const RecordedRequest& request, const std::optional<Account>& viewer) {
  std::lock_guard lock(mutex_);
  return RepliesLocked(talk_, "comment_key", request, viewer);
}

Reply WorldApi::TalkReplyAdd(const RecordedRequest& request, const std::optional<Account>& viewer) {
  std::lock_guard lock(mutex_);
  return AddReplyLocked(talk_, request, "comment_key", *viewer, false);
}

Reply WorldApi::TalkReplyLike(const RecordedRequest& request, const std::optional<Account>& viewer) {
  return WithKeyLocked(request, "comment2_key", [&](int key) { return LikeLocked(talk_, key, true, *viewer, false); });
}

Reply WorldApi::TalkReplyDelete(const RecordedRequest& request, const std::optional<Account>& viewer) {
  return WithKeyLocked(request, "comment2_key", [&](int key) { return DeleteLocked(talk_, key, true, *viewer); });
}

// ---- page comments ----------------------------------------------------------------------------

Reply WorldApi::PageComments(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_list_detail_key", "comment_key");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  Page* page = PageLocked((*f)[0]);
  if (!page) return api::ResultReply(kNotFound, "존재하지 않는 페이지입니다.");
  return ListLocked(pageTalk_, page->comments, request, viewer, "comment", (*f)[1]);
}

Reply WorldApi::PageCommentAdd(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_list_detail_key");
  const std::string content = api::TextField(request, "content");
  if (!f || !UsableContent(content)) return BadField();
  std::lock_guard lock(mutex_);
  Page* page = PageLocked((*f)[0]);
  if (!page) return api::ResultReply(kNotFound, "존재하지 않는 페이지입니다.");
  Comment comment = NewCommentLocked(false, (*f)[0], false, content, *viewer);
  const int key = IntOf(comment.record, "wdetailcomment_key");
  page->comments.push_back(key);
  pageTalk_.emplace(key, std::move(comment));
  const int worldKey = IntOf(page->record, "world_list_key") / world::kCategoryFactor;
  Json body = world::ExpReply(accounts_, *viewer, worldKey, kCommentExp);
  return AddedReply(std::move(body), pageTalk_.at(key).record, key, 0);
}

Reply WorldApi::PageCommentLike(const RecordedRequest& request, const std::optional<Account>& viewer) {
  return WithKeyLocked(request, "wdetailcomment_key",
                       [&](int key) { return LikeLocked(pageTalk_, key, false, *viewer, false); });
}

Reply WorldApi::PageCommentDelete(const RecordedRequest& request, const std::optional<Account>& viewer) {
  return WithKeyLocked(request, "wdetailcomment_key",
                       [&](int key) { return DeleteLocked(pageTalk_, key, false, *viewer); });
}

Reply WorldApi::PageReplies(const RecordedRequest& request, const std::optional<Account>& viewer) {
  std::lock_guard lock(mutex_);
  return RepliesLocked(pageTalk_, "wdetailcomment_key", request, viewer);
}

Reply WorldApi::PageReplyAdd(const RecordedRequest& request, const std::optional<Account>& viewer) {
  std::lock_guard lock(mutex_);
  return AddReplyLocked(pageTalk_, request, "wdetailcomment_key", *viewer, true);
}

Reply WorldApi::PageReplyLike(const RecordedRequest& request, const std::optional<Account>& viewer) {
  return WithKeyLocked(request, "comment2_key",
                       [&](int key) { return LikeLocked(pageTalk_, key, true, *viewer, false); });
}

Reply WorldApi::PageReplyDelete(const RecordedRequest& request, const std::optional<Account>& viewer) {
  return WithKeyLocked(request, "comment2_key", [&](int key) { return DeleteLocked(pageTalk_, key, true, *viewer); });
}

}  // namespace backend
