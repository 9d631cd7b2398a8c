#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/api/api_support.h"
#include "backend/server/deployment.h"
#include "backend/server/route_table.h"
#include "backend/stores/account_store.h"
#include "backend/stores/book_store.h"
#include "backend/stores/comment_board.h"
#include "backend/stores/comment_store.h"
#include "backend/stores/item_store.h"
#include "backend/stores/world_store.h"

namespace backend {

// A world's home, categories, membership, weekly ranks and books; its pages with their component
// sheets; its talk board and the comments on its pages; and the users' postboxes.
//
// Worlds come into being on first use, filled from the sample replies. Keys are derived so that a
// page names its world: a world's category is world_key * 10 + n (n from 1), and a sample page is
// world_list_key * 100 + n. Pages written later take keys from a counter of their own.
class WorldApi {
 public:
  WorldApi(AccountStore& accounts, WorldStore& worlds, CommentStore& pins, const Deployment& deployment);
  ~WorldApi();
  // The users' bought items: a comment colour item in use colours their posts.
  void ReadItemsFrom(ItemStore& items) { items_ = &items; }
  // The book library, whose books of a world its book list shows.
  void ReadBooksFrom(BookStore& books) { books_ = &books; }
  // Puts an entry at the head of a user's postbox under a postbox_key of its own.
  void Deliver(int userKey, api::Json entry);
  void Register(RouteTable& routes);

  // Result codes the client tells apart.
  static constexpr int kInvalidWorld = 1;    // world home: no such world
  static constexpr int kNotFound = 1;        // no such page, post, reply or message
  static constexpr int kAlreadyMember = 1;   // "worldmembercheck"
  static constexpr int kTitleTaken = 2;      // "itemdetailadd", "itemdetailupdate"
  static constexpr int kNotWriter = 3;       // deleting what somebody else wrote
  static constexpr int kNoApplication = 46;  // "worldmembercheck": none yet; "signup": one exists
  static constexpr int kMembersFull = 47;    // "worldmembercheck", "signup"
  static constexpr int kPageNotYours = 48;   // "itemdetaildel"
  static constexpr int kPageMissing = 50;    // "itemdetaildel"
  // Listing or deciding applications and pages, handing over, banishing or reordering as somebody
  // other than the world's owner (the management routes answer it too).
  static constexpr int kNotOwner = 48;
  static constexpr int kNoSuchMember = 45;  // "worldownertransfer", "worldmemberwithdrawal": no such member
  static constexpr int kBanished = 60;      // "signup": the user was banished from the world
  static constexpr int kNoWeeklyRank = 1;   // "myweekranks": the user is not ranked
  static constexpr int kMailExpired = 74;   // "postbox/confirm", with the reason in msg
  static constexpr int kMailAccepted = 78;  // "postbox/confirm": accepted before

  // The world the Kakao sample user (the one the Kakao provider page signs in) owns: a home without page
  // records. Its owner is the account of that sign-in, from its first request on.
  static constexpr int kKakaoSampleWorld = 2801;

  // World keys the backend knows; sample page keys stay below the keys of pages written here.
  static constexpr int kMaxWorldKey = 2'000'000;
  static constexpr int kFirstWrittenPage = 2'100'000'000;

 private:
  using Json = api::Json;

  struct World {
    int worldKey = 0;
    Json home;  // WorldViewHomeStructure
    Json tags;  // WorldTagStructure array
    std::vector<Json> categories;
    std::set<int> likes;
    int baseLikes = 0;
  };
  struct Page {
    Json record;  // WorldCategoryDetailStructure
    std::vector<Json> components;
    std::set<int> likes;
  };
  // The talk board (posts on worlds) and the page comments (on pages), each with replies; an entry's record
  // is the post or comment as the lists show it.
  using Board = CommentBoard<Json>;
  using Comment = Board::Entry;

  // Every route reads and writes under `viewer`, the signed-in user when there is one.
  // Gives the signed-in user the sample worlds that wait for them.
  void ClaimWorlds(const Account& account);
  // Makes the Kakao sample user a member of the worlds whose boards it takes part in.
  void JoinSampleMember(const Account& account);

  // Home, membership, ranks, books and postbox.
  Reply ViewHome(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply CategoryList(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply Role(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply JoinState(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply Members(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply Signup(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply Withdraw(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply BookList(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply Like(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply MyWeekRank(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply WeekRanks(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply Mailbox(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply MailboxConfirm(const RecordedRequest& request, const std::optional<Account>& viewer);

  // Pages and component sheets.
  Reply PageList(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply PageAdd(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply PageDelete(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply PageTop1(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply PageTop10(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply CharacterCheck(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply BuildingCheck(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply CharacterAdd(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply CharacterUpdate(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply CharacterDelete(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply ComponentList(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply ComponentMultiList(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply ComponentAdd(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply ComponentRemove(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply PageLike(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply PageGet(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply SortUpdate(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply PageUpdate(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply PagesOfUser(const RecordedRequest& request, const std::optional<Account>& viewer);

  // Both comment boards.
  Reply TalkList(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply TalkAdd(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply TalkLike(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply TalkDelete(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply TalkReplies(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply TalkReplyAdd(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply TalkReplyLike(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply TalkReplyDelete(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply PageComments(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply PageCommentAdd(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply PageCommentLike(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply PageCommentDelete(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply PageReplies(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply PageReplyAdd(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply PageReplyLike(const RecordedRequest& request, const std::optional<Account>& viewer);
  Reply PageReplyDelete(const RecordedRequest& request, const std::optional<Account>& viewer);

  // State; every *Locked call expects mutex_ held.
  World* WorldLocked(int worldKey);
  // Takes in what other route groups changed: the world's record (made by the wizard, renamed,
  // handed over) and the owner's decisions on pages under review.
  void SharedLocked(World& world);
  // Gives the pages under review in the world's categories a page record each, once.
  void ReviewPagesLocked(World& world);
  // A page under review is in no list until its owner approves it.
  void ReviewStatesLocked();
  // A member's page (not the owner's) in a world without auto-add waits for review.
  void HoldForReviewLocked(const World& world, Page& page, const Account& writer);
  // A world the wizard made shows the categories its owner added and the tags it was made with.
  static void WizardPartsLocked(World& world, const WorldStore::World& stored);
  Page* PageLocked(int detailKey);
  int RoleLocked(const World& world, const std::optional<Account>& viewer) const;
  Json PageRecordLocked(Page& page, const std::optional<Account>& viewer);
  Json CommentRecordLocked(Comment& comment, const std::optional<Account>& viewer);
  Reply CharacterSaveLocked(const RecordedRequest& request, const Account& writer, bool create);
  // Fills a world's talk or a page's comments from the samples, with the likes and pins they show; the first
  // comment takes the sample replies. `keyName` names a comment's key on its records and its replies'.
  void SeedBoardLocked(Board& board, int content, const Json& comments, const Json& replies, const char* keyName);
  // A new post (on a world or page) or reply (to a post or page comment), with the writer's face.
  Comment NewCommentLocked(bool talkBoard, int parent, bool isReply, const std::string& content, const Account& writer);
  Reply ListLocked(Board& board, int content, const RecordedRequest& request, const std::optional<Account>& viewer,
                   const std::string& listName, int focusKey);
  Reply AddReplyLocked(Board& board, const RecordedRequest& request, const char* parentName, const Account& writer,
                       bool withExp);
  // Reads the one key field an entry request names and runs op with it under the lock.
  template <class Op>
  Reply WithKeyLocked(const RecordedRequest& request, const char* field, Op op);
  Reply LikeLocked(Board& board, int key, bool isReply, const Account& viewer, bool withExp);
  Reply DeleteLocked(Board& board, int key, bool isReply, const Account& viewer);
  // The pin route's changes on a talk board (talkBoard) or on page comments, kept on the records.
  CommentStore::PinResult Pin(bool talkBoard, const CommentStore::PinChanges& changes, int userKey);
  // The owner of the world (talkBoard) or page that posts or comments are written on; 0 when unknown.
  int ContentOwnerLocked(bool talkBoard, int content);
  // Gives a new post or reply the colour of the writer's comment colour item while it lasts.
  void ColourLocked(Json& record, const Account& writer);
  Reply RepliesLocked(Board& board, const char* parentName, const RecordedRequest& request,
                      const std::optional<Account>& viewer);
  std::vector<Json>& PostboxLocked(int userKey);
  int NextKeyLocked() { return nextKey_++; }

  AccountStore& accounts_;
  WorldStore& worldStore_;
  CommentStore& pins_;
  ItemStore* items_ = nullptr;
  BookStore* books_ = nullptr;
  const Deployment& deployment_;
  mutable std::mutex mutex_;
  std::map<int, World> worlds_;
  std::map<int, Page> pages_;
  Board talk_;      // posts on worlds and their replies, by comment_key / comment2_key
  Board pageTalk_;  // comments on pages and their replies, by wdetailcomment_key / comment2_key
  std::map<int, std::vector<Json>> postboxes_;
  int nextKey_ = 50001;
  int nextDetailKey_ = kFirstWrittenPage;
  int nextComponentKey_ = 70001;
};

}  // namespace backend
