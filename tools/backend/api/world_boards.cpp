// The talk board of a world and the comments on its pages, each with replies.
#include <algorithm>
#include <ctime>
#include <map>
#include <set>

#include "backend/api/world_api.h"
#include "backend/api/world_membership_samples.h"
#include "backend/api/world_support.h"

namespace backend {

using world::BadField;
using world::IntFields;
using world::IntOf;
using world::kNotPinned;
using world::Paged;
using world::TextOf;

namespace {

// Runs two comment boards, talk_ for worlds and pageTalk_ for pages, through one set of shared
// helpers. The request handlers take mutex_ and then call the ...Locked methods, which count on it
// being held. Posts and replies are both Comment objects with keys from one sequence, so a reply's
// key differs from its post's. Helpers tell the boards apart by comparing an address with talk_,
// or by a flag where no board is at hand. Likes, pin place and a post's reply count are worked out
// when a row is read, not taken from the stored record.
constexpr int kSortByLikes = 2;
// The notice type of a world's talk board ("notisubscribe" with the world as target).
constexpr int kTalkNotice = 300;
// The bought item whose colour marks its owner's comments while it lasts.
constexpr int kCommentColourItem = 5;
// The "personal_type" of a world on whose talk board only the owner posts.
constexpr int kPersonalWorld = 1;
constexpr int kNotMember = 60;  // "worldpagehome/commentadd": only members post on a world's board
// Earned by a comment on a page and by a reply to one; talk posts and talk replies earn nothing.
constexpr int kCommentExp = 3;
// Counts bytes, not characters: a Hangul syllable takes three bytes in UTF-8, so 1000 of them fill
// the limit.
constexpr size_t kMaxCommentBytes = 3000;

// The answer of an added post or reply, with the colour its writer's item gave it.
Reply AddedReply(api::Json body, const api::Json& record, int commentKey, int replyKey) {
  // The answer uses these two names for both boards, although page records call the first one
  // "wdetailcomment_key". A new post sends 0 as the second: post 7 answers 7 and 0, reply 9 to it
  // answers 7 and 9.
  body["comment_key"] = commentKey;
  body["comment_key2"] = replyKey;
  // All three are empty texts when no colour item applied, because NewCommentLocked sets them so
  // at first.
  for (const char* field : {"colour", "start_dt", "end_dt"}) body[field] = TextOf(record, field);
  return api::JsonReply(body);
}

// A text of exactly 3000 bytes still passes. Broken UTF-8 has to stop here, since nlohmann's
// dump() throws on it by default once it sits in a record.
bool UsableContent(const std::string& content) {
  return !content.empty() && content.size() <= kMaxCommentBytes && api::IsValidUtf8(content);
}

}  // namespace

// Builds the comment but does not store it; the caller passes it to the board's Add. For a post,
// parent is the key of the world or page; for a reply, it is the key of the post.
WorldApi::Comment WorldApi::NewCommentLocked(bool talkBoard, int parent, bool isReply, const std::string& content,
                                             const Account& writer) {
  const int key = NextKeyLocked();
  Comment c;
  c.key = key;
  c.writerKey = writer.userKey;
  c.parent = parent;
  c.isReply = isReply;
  Json& r = c.record;
  // A reply carries its post's key here and its own in "comment2_key". A post carries its own key
  // here and 0 there.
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
  // Has to come after the empty values above: it writes only when an item applies, and setting
  // them later would wipe the colour.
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

// Works on a copy, so what depends on the viewer never gets into the stored record. Without a
// viewer "like_status" is 0.
api::Json WorldApi::CommentRecordLocked(Comment& comment, const std::optional<Account>& viewer) {
  Json r = comment.record;
  r["like_status"] = viewer && comment.LikedBy(viewer->userKey) ? 1 : 0;
  r["like_cnt"] = comment.Likes();
  r["fix_sort"] = comment.place;
  if (!comment.isReply) r["comment2_cnt"] = static_cast<int>(comment.replies.size());
  return r;
}

// One page of posts: the named one first, then the pinned ones, then by likes or newest first.
template <class Op>
Reply WorldApi::WithKeyLocked(const RecordedRequest& request, const char* field, Op op) {
  // Parsing comes before the lock, so a malformed request is answered without waiting. op runs
  // while the lock is held, as LikeLocked and DeleteLocked need.
  auto f = IntFields(request, field);
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  return op((*f)[0]);
}

// Builds and sorts the rows of the whole content before Paged cuts out one page, so the named post
// and the pins lead the list as a whole and not each page. A focusKey of 0 names no post.
Reply WorldApi::ListLocked(Board& board, int content, const RecordedRequest& request,
                           const std::optional<Account>& viewer, const std::string& listName, int focusKey) {
  auto f = IntFields(request, "page", "paginate", "sort_type");
  if (!f) return BadField();
  const std::string focusName = &board == &talk_ ? "comment_key" : "wdetailcomment_key";
  std::vector<Json> items;
  for (Comment* c : board.CommentsOf(content)) items.push_back(CommentRecordLocked(*c, viewer));
  const int sortType = (*f)[2];
  // Stable, so rows with equal likes or the same creation time keep the order CommentsOf gave
  // them, and pages do not shuffle between two reads.
  std::stable_sort(items.begin(), items.end(), [&](const Json& a, const Json& b) {
    const bool focusA = focusKey != 0 && IntOf(a, focusName.c_str()) == focusKey;
    const bool focusB = focusKey != 0 && IntOf(b, focusName.c_str()) == focusKey;
    // The named post wins over the pins. Rows placed 2, unpinned and 1, with the unpinned one
    // named, come out as unpinned, 1, 2.
    if (focusA != focusB) return focusA;
    const int pinA = IntOf(a, "fix_sort"), pinB = IntOf(b, "fix_sort");
    if ((pinA < kNotPinned) != (pinB < kNotPinned)) return pinA < kNotPinned;
    if (pinA < kNotPinned) return pinA < pinB;
    if (sortType == kSortByLikes) return IntOf(a, "like_cnt") > IntOf(b, "like_cnt");
    // Compares texts, which puts the newest first as long as the dates are written year first with
    // a fixed width.
    return TextOf(a, "create_dt") > TextOf(b, "create_dt");
  });
  Json body;
  body["result"] = api::Result(result::kOk);
  body[listName] = Paged(items, (*f)[0], (*f)[1]);
  return api::JsonReply(body);
}

// Rows keep the order RepliesOf gives them; the pin and like order of ListLocked does not apply.
// An unknown post is an error, while a post without replies answers kOk.
Reply WorldApi::RepliesLocked(Board& board, const char* parentName, const RecordedRequest& request,
                              const std::optional<Account>& viewer) {
  auto f = IntFields(request, parentName, "page", "paginate", "sort_type");
  if (!f) return BadField();
  Comment* parent = board.Find((*f)[0], false);
  if (!parent) return api::ResultReply(kNotFound, "존재하지 않는 글입니다.");
  std::vector<Json> items;
  for (Comment* reply : board.RepliesOf(*parent)) items.push_back(CommentRecordLocked(*reply, viewer));
  Json body;
  body["result"] = api::Result(result::kOk);
  body["world_comment2"] = Paged(items, (*f)[1], (*f)[2]);
  return api::JsonReply(body);
}

// Every check that can refuse comes before board.Add, so a refused reply leaves the board as it
// was. A "p_comment2_key" of 0 means a plain reply; another value names the reply being answered,
// whose writer becomes the mention.
Reply WorldApi::AddReplyLocked(Board& board, const RecordedRequest& request, const char* parentName,
                               const Account& writer, bool withExp) {
  auto f = IntFields(request, parentName, "p_comment2_key");
  const std::string content = api::TextField(request, "content");
  if (!f || !UsableContent(content)) return BadField();
  Comment* parent = board.Find((*f)[0], false);
  if (!parent) return api::ResultReply(kNotFound, "존재하지 않는 글입니다.");
  Comment reply = NewCommentLocked(&board == &talk_, (*f)[0], true, content, writer);
  if ((*f)[1] != 0) {
    // Looked up with the post's key as well as its own, which ties the mention to a reply of the
    // same post.
    Comment* mentioned = board.ReplyOf((*f)[0], (*f)[1]);
    if (!mentioned) return api::ResultReply(kNotFound, "존재하지 않는 답글입니다.");
    reply.record["mention_user_key"] = mentioned->writerKey;
    // Copies the name as it is now; a later change to the mentioned record does not reach this
    // one.
    reply.record["mention_nick_nm"] = mentioned->record["nick_nm"];
    reply.record["p_comment2_key"] = (*f)[1];
  }
  int worldKey = 0;
  if (&board == &talk_) {
    worldKey = parent->parent;
  } else if (auto page = pages_.find(parent->parent); page != pages_.end()) {
    // A page comment's parent is the page, so the world comes from the page's category key. That
    // key is the world key times kCategoryFactor plus the category's number, and integer division
    // drops the number. If the page is gone, worldKey stays 0.
    worldKey = IntOf(page->second.record, "world_list_key") / world::kCategoryFactor;
  }
  const Comment* added = board.Add(std::move(reply));
  Json body =
      withExp ? world::ExpReply(accounts_, writer, worldKey, kCommentExp) : Json{{"result", api::Result(result::kOk)}};
  return AddedReply(std::move(body), added->record, (*f)[0], added->key);
}

// One route both gives and takes back a like: ToggleLike decides which, and the answer carries the
// resulting state and count.
Reply WorldApi::LikeLocked(Board& board, int key, bool isReply, const Account& viewer, bool withExp) {
  std::optional<Board::Like> like = board.ToggleLike(key, isReply, viewer.userKey);
  if (!like) return api::ResultReply(kNotFound, "존재하지 않는 글입니다.");
  Json body = withExp ? world::ExpReply(accounts_, viewer, 0, 0) : Json{{"result", api::Result(result::kOk)}};
  body["status"] = like->liked ? 1 : 0;
  body["like_cnt"] = like->likes;
  return api::JsonReply(body);
}

Reply WorldApi::DeleteLocked(Board& board, int key, bool isReply, const Account& viewer) {
  // Remove compares the writer with the viewer. Each refusal must return inside the switch, since
  // whatever leaves it gets the success answer.
  switch (board.Remove(key, isReply, viewer.userKey)) {
    case Board::Removal::NotFound:
      return api::ResultReply(kNotFound, "존재하지 않는 글입니다.");
    case Board::Removal::NotWriter:
      return api::ResultReply(kNotWriter, "직접 쓴 글만 삭제할 수 있습니다.");
    case Board::Removal::Removed:
      break;
  }
  return api::ResultReply(result::kOk, "삭제되었습니다.");
}

// ---- pins and colours --------------------------------------------------------------------------

int WorldApi::ContentOwnerLocked(bool talkBoard, int content) {
  // Answers 0 when the world or page does not exist. The world store's lock is taken here while
  // mutex_ is held, so code run inside worldStore_.Locked must not wait for mutex_.
  if (talkBoard) {
    World* w = WorldLocked(content);
    return w ? worldStore_.Locked([&](WorldStore::State& s) { return s.OwnerKeyOf(w->worldKey); }) : 0;
  }
  Page* page = PageLocked(content);
  return page ? IntOf(page->record, "user_key") : 0;
}

// Hands the board an ownership test along with the changes; the board calls it with the key of the
// content concerned.
CommentStore::PinResult WorldApi::Pin(bool talkBoard, const CommentStore::PinChanges& changes, int userKey) {
  std::lock_guard lock(mutex_);
  return (talkBoard ? talk_ : pageTalk_).Pin(changes, [&](int content) {
    const int owner = ContentOwnerLocked(talkBoard, content);
    // Without the test for 0, a userKey of 0 would match content that has no owner.
    return owner != 0 && owner == userKey;
  });
}

// Takes the first item, in the order Of gives, that has the right type, a colour and an end still
// ahead, and leaves the record alone if there is none. It runs while a comment is built, so an
// item bought later does not recolour older comments.
void WorldApi::ColourLocked(Json& record, const Account& writer) {
  if (!items_) return;
  const std::string now = world::Now();
  for (const ItemStore::Bought& item : items_->Of(writer.userKey)) {
    if (item.itemType != kCommentColourItem || item.colour.empty() || item.period <= 0) continue;
    std::tm start{};
    if (!strptime(item.createDt.c_str(), "%Y-%m-%d %H:%M:%S", &start)) continue;
    // Lets mktime work out daylight saving for the end date itself, so the end keeps the start's
    // time of day even when the clocks change in between.
    start.tm_isdst = -1;
    std::tm end = start;
    end.tm_mday += item.period;
    // Turns a day past the month's end into a real date, which strftime needs: 2099-01-28 plus 7
    // days is January 35 and becomes 2099-02-04.
    std::mktime(&end);
    char endText[32];
    // Written in the same form as now, so the two can be compared. An item that ends at this very
    // second already counts as over.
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
  // Needs only the world store's own lock, not mutex_.
  worldStore_.Locked([&](WorldStore::State& s) { world::JoinKakaoMemberWorlds(s, account); });
}

// ---- talk board -------------------------------------------------------------------------------

Reply WorldApi::TalkList(const RecordedRequest& request, const std::optional<Account>& viewer) {
  // ListLocked reads the paging fields from the same request, so a list call must send those too.
  auto f = IntFields(request, "world_key", "comment_key");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  World* w = WorldLocked((*f)[0]);
  if (!w) return api::ResultReply(kInvalidWorld, "존재하지 않는 월드입니다.");
  Reply reply = ListLocked(talk_, w->worldKey, request, viewer, "world_comment", (*f)[1]);
  if (reply.status != 200) return reply;
  // ListLocked returns finished text, so it is parsed again to add the bell's state. With
  // exceptions off, unreadable text gives a value that is no object and is skipped below.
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
  // Role 0 means no tie to the world. On a personal world even a member with another role is
  // turned away.
  if (role == 0 || (IntOf(w->home, "personal_type") == kPersonalWorld && role != world::kRoleOwner)) {
    return api::ResultReply(kNotMember, "월드 멤버만 글을 쓸 수 있습니다.");
  }
  // Stored under the world's key, by which TalkList finds the posts and ContentOwnerLocked the
  // owner.
  const Comment* post = talk_.Add(NewCommentLocked(true, w->worldKey, false, content, *viewer));
  Json body;
  body["result"] = api::Result(result::kOk);
  return AddedReply(std::move(body), post->record, post->key, 0);
}

Reply WorldApi::TalkLike(const RecordedRequest& request, const std::optional<Account>& viewer) {
  // The first false says the key names a post, the second leaves experience out of the answer.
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
  // The reply's own key is enough here; the request need not name the post.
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
  // Makes an unknown page an error instead of an empty list.
  if (!page) return api::ResultReply(kNotFound, "존재하지 않는 페이지입니다.");
  return ListLocked(pageTalk_, (*f)[0], request, viewer, "comment", (*f)[1]);
}

Reply WorldApi::PageCommentAdd(const RecordedRequest& request, const std::optional<Account>& viewer) {
  // Asks for no role in the world, unlike TalkAdd.
  auto f = IntFields(request, "world_list_detail_key");
  const std::string content = api::TextField(request, "content");
  if (!f || !UsableContent(content)) return BadField();
  std::lock_guard lock(mutex_);
  Page* page = PageLocked((*f)[0]);
  if (!page) return api::ResultReply(kNotFound, "존재하지 않는 페이지입니다.");
  const Comment* comment = pageTalk_.Add(NewCommentLocked(false, (*f)[0], false, content, *viewer));
  const int worldKey = IntOf(page->record, "world_list_key") / world::kCategoryFactor;
  Json body = world::ExpReply(accounts_, *viewer, worldKey, kCommentExp);
  return AddedReply(std::move(body), comment->record, comment->key, 0);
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
  // The true adds experience, which talk replies do not earn.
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
