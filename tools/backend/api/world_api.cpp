/*
 * Answers the world routes: home, categories, membership, books, weekly ranks and the postbox, and
 * ties the page and comment routes to their handlers. A request arrives through a route set up in
 * Register; a world handler takes mutex_ and asks WorldLocked for the world, which is built from
 * sample data at first use and kept in worlds_ and pages_. Memberships, applications, reviews and
 * edited settings live in the WorldStore shared with other routes, so SharedLocked copies settings
 * and review decisions over the cached data at each lookup. mutex_ is taken before the store's
 * lock, and methods ending in Locked expect their caller to hold mutex_.
 */
#include "backend/api/world_api.h"

#include <algorithm>

#include "backend/api/api_routes.h"
#include "backend/api/book_list_json.h"
#include "backend/api/sample_writer.h"
#include "backend/api/sheet_save_form.h"
#include "backend/api/world_membership_samples.h"
#include "backend/api/world_page_samples.h"
#include "backend/api/world_support.h"
#include "backend/pages/web_pages.h"

namespace backend {

using world::BadField;
using world::IntFields;
using world::IntOf;
using world::kCategoryFactor;
using world::kPageFactor;
using world::kRoleOwner;
using world::Paged;
using world::Sample;
using world::TextOf;

namespace {

// Built in the constructor; WorldLocked builds the others when a lookup first names them.
constexpr int kSampleWorlds[] = {1001, 1002, 1003};
// The original_type at which Signup makes the caller a member at once; in other worlds it files an
// application.
constexpr int kOriginalWorld = 1;
// The role Signup gives to a member who joins without an application.
constexpr int kRoleCreator = 3;
// The allowYn of a review that puts its page on the lists; at any other value ReviewStatesLocked
// hides the page.
constexpr int kApproved = 1;
constexpr int kOwnerStays = 3;  // "worldmanagement/withdrawal": the owner cannot leave
// What accepting a postbox message gives, by its item_key.
constexpr int kMailCoinItem = 1;
constexpr int kMailCoins = 30;
constexpr int kMailEnergyItem = 2;
constexpr int kMailEnergy = 5;

// Also used for the owner, whom the store hands out as a Member through OwnerFaceOf, so both have
// the same fields. Ranking builds its lines from this too and takes out world_user_key.
api::Json MemberJson(const WorldStore::Member& m) {
  return {{"world_user_key", m.worldUserKey},
          {"user_key", m.userKey},
          {"nick_nm", m.nickname},
          {"profile_url", m.profileUrl},
          {"role", m.role},
          {"userlv", m.level},
          {"world_user_exp", m.exp},
          {"user_block_type", m.blockType}};
}

// The world tags under these keys, with their names from the tag list; a key the list lacks is left out.
api::Json TagsOf(const std::vector<int>& keys) {
  // The result follows the order of the keys, not that of the tag list. The inner loop stops at
  // the first match, so a tag listed twice under one key still gives one entry per requested key.
  const api::Json list = Sample("worldtaglist")["tag_list"];
  api::Json tags = api::Json::array();
  for (int key : keys) {
    for (const api::Json& t : list) {
      if (IntOf(t, "c_world_tag_key") != key) continue;
      tags.push_back({{"c_world_tag_key", key}, {"tag", t.value("tag_nm", std::string())}});
      break;
    }
  }
  return tags;
}

}  // namespace

// Fills one board with sample comments under the given content key, a world key for talk_ and a
// page key for pageTalk_. Comments get fresh keys, so the same samples can be seeded under several
// worlds without clashing.
void WorldApi::SeedBoardLocked(Board& board, int content, const Json& comments, const Json& replies,
                               const char* keyName) {
  auto add = [&](const Json& sample, int key, int parent, bool isReply) {
    Comment c{.key = key,
              .parent = parent,
              .isReply = isReply,
              .place = IntOf(sample, "fix_sort"),
              .baseLikes = IntOf(sample, "like_cnt"),
              .record = sample};
    // In a reply's record the keyName field holds the key of the comment it answers, and its own
    // key goes into comment2_key. A comment with key 50 and a reply with key 51 give keyName 50 in
    // both records, and comment2_key 51 in the reply.
    c.record[keyName] = isReply ? parent : key;
    if (isReply) c.record["comment2_key"] = key;
    board.Add(std::move(c));
  };
  bool first = true;
  for (const Json& sample : comments) {
    const int key = NextKeyLocked();
    add(sample, key, content, false);
    // All sample replies go under the first comment; the later ones start with none.
    if (!first) continue;
    first = false;
    for (const Json& reply : replies) add(reply, NextKeyLocked(), key, true);
  }
}

WorldApi::WorldApi(AccountStore& accounts, WorldStore& worlds, CommentStore& pins, const Deployment& deployment)
    : accounts_(accounts), worldStore_(worlds), pins_(pins), deployment_(deployment) {
  // This world has to be in the store before WorldLocked builds it, because the building copies
  // the owner's key and nickname from there into the pages. The check for an existing entry keeps
  // a world that the store already has.
  worldStore_.Locked([&](WorldStore::State& s) {
    if (s.Find(kKakaoSampleWorld)) return;
    WorldStore::World made;
    made.worldKey = kKakaoSampleWorld;
    made.ownerNick = "카카오독자";
    made.title = "카카오독자의 작은 우주";
    made.content = "이제 막 문을 연 세계관입니다. 천천히 꾸며 갈게요 ✨";
    made.imgUrl = "world/cover/starlight.png";
    made.createDt = "2026-12-01 09:00:00";
    // The owner is named by a sign-in identity rather than a user key. ClaimWorlds later passes
    // the caller's snsType and snsId to the store, which is how an account can be matched to this
    // world.
    if (std::optional<WebPages::Provider> kakao = WebPages::FindProvider("kakao")) {
      made.ownerSnsType = kakao->snsType;
      made.ownerSnsId = WebPages::SampleSnsId(*kakao);
    }
    s.homesOnly.push_back(std::move(made));
  });
  // The sample worlds exist from the start, so that their writers' pages show on profiles.
  {
    std::lock_guard lock(mutex_);
    for (int key : kSampleWorlds) WorldLocked(key);
    // A member's page waiting for review: in no category list, read by the review list's viewer.
    const Json review = Sample("worldpagehome/sheet_samples")["review"];
    // These pages go into pages_ under the keys the sample gives them, with no world or category
    // factor worked in.
    for (const Json& sheet : review) {
      Page page;
      page.record = sheet["page"];
      page.record["position_info"] = world::SeedSheet(sheet, nextComponentKey_, page.components);
      pages_.emplace(IntOf(page.record, "world_list_detail_key"), std::move(page));
    }
  }
  // Both boards share one Pin method; its first argument is true for the world talk and false for
  // page comments.
  pins_.SetPinner(CommentStore::kWorldTalk,
                  [this](const CommentStore::PinChanges& changes, int userKey) { return Pin(true, changes, userKey); });
  pins_.SetPinner(CommentStore::kWorldPage, [this](const CommentStore::PinChanges& changes, int userKey) {
    return Pin(false, changes, userKey);
  });
}

// The pinners capture this, and the comment store is held by reference and outlives this object's
// use of it, so they are cleared before the members they reach are gone.
WorldApi::~WorldApi() {
  pins_.SetPinner(CommentStore::kWorldTalk, nullptr);
  pins_.SetPinner(CommentStore::kWorldPage, nullptr);
}

// Many handlers serve two routes, one for signed-in callers and one for anybody. Handlers such as
// Signup, Like and Mailbox read viewer without testing it and so depend on SignedIn; before one of
// them moves to AnyCaller it needs a branch for an empty viewer, as ViewHome has.
void WorldApi::Register(RouteTable& table) {
  // A signed-in caller first takes the sample worlds that wait for them.
  api::ApiRoutes routes(table, accounts_, *this, [this](const Account& account) { ClaimWorlds(account); });
  routes.SignedIn("authworldpagehome_V1", &WorldApi::ViewHome);
  routes.AnyCaller("worldpagehome_V1", &WorldApi::ViewHome);
  routes.AnyCaller("worldpagehome/itemlist", &WorldApi::CategoryList);
  routes.SignedIn("worldpagehome/role", &WorldApi::Role);
  routes.SignedIn("worldpagehome/worldmembercheck", &WorldApi::JoinState);
  routes.AnyCaller("worldpagehome/members", &WorldApi::Members);
  routes.SignedIn("worldpagehome/signup", &WorldApi::Signup);
  routes.SignedIn("worldmanagement/withdrawal", &WorldApi::Withdraw);
  routes.AnyCaller("worldpagehome/booklist", &WorldApi::BookList);
  routes.SignedIn("worldpagehome/worldlikeclick ", &WorldApi::Like);
  routes.SignedIn("worldpagehome/myweekranks", &WorldApi::MyWeekRank);
  routes.SignedIn("worldpagehome/weekranks", &WorldApi::WeekRanks);
  routes.AnyCaller("worldpagehome/weekranksnauth", &WorldApi::WeekRanks);
  routes.SignedIn("postbox/mylist", &WorldApi::Mailbox);
  routes.SignedIn("postbox/confirm", &WorldApi::MailboxConfirm);

  routes.SignedIn("worldpagehome/itemlistdetail_V2", &WorldApi::PageList);
  routes.AnyCaller("worldpagehome/itemlistdetail_nauth", &WorldApi::PageList);
  routes.SignedIn("worldpagehome/itemdetailadd", &WorldApi::PageAdd);
  routes.SignedIn("worldpagehome/itemdetaildel ", &WorldApi::PageDelete);
  routes.AnyCaller("worldpagehome/itemlistdetailtop1", &WorldApi::PageTop1);
  routes.AnyCaller("worldpagehome/itemlistdetailtop10", &WorldApi::PageTop10);
  routes.SignedIn("worldpagehome/charactercheck", &WorldApi::CharacterCheck);
  routes.SignedIn("worldpagehome/worldbuildingcheck", &WorldApi::BuildingCheck);
  routes.SignedIn("worldpagehome/characteradd", &WorldApi::CharacterAdd);
  routes.SignedIn("worldpagehome/characterupdate", &WorldApi::CharacterUpdate);
  routes.SignedIn("worldpagehome/characterdel", &WorldApi::CharacterDelete);
  routes.SignedIn("worldpagehome/charactercomponent/list", &WorldApi::ComponentList);
  routes.SignedIn("worldpagehome/charactercomponent/multilist", &WorldApi::ComponentMultiList);
  routes.SignedIn("worldpagehome/charactercomponent/add", &WorldApi::ComponentAdd);
  routes.SignedIn("worldpagehome/charactercomponent/remove", &WorldApi::ComponentRemove);
  routes.SignedIn("worldpagehome/likeclick", &WorldApi::PageLike);
  routes.SignedIn("worldpagehome/worldlistdetailauthget", &WorldApi::PageGet);
  routes.AnyCaller("worldpagehome/worldlistdetailget", &WorldApi::PageGet);
  routes.SignedIn("worldpagehome/itemdetailsortupdate", &WorldApi::SortUpdate);
  routes.SignedIn("worldpagehome/itemdetailupdate", &WorldApi::PageUpdate);
  routes.AnyCaller("worldpagehome/itemlistdetail_user_key", &WorldApi::PagesOfUser);

  routes.SignedIn("worldpagehome/authcommentlist", &WorldApi::TalkList);
  routes.AnyCaller("worldpagehome/commentlist", &WorldApi::TalkList);
  routes.SignedIn("worldpagehome/commentadd", &WorldApi::TalkAdd);
  routes.SignedIn("worldcomment/likeclick", &WorldApi::TalkLike);
  routes.SignedIn("worldcomment/destroy", &WorldApi::TalkDelete);
  routes.SignedIn("world/comment2/list", &WorldApi::TalkReplies);
  routes.AnyCaller("world/comment2/listnauth", &WorldApi::TalkReplies);
  routes.SignedIn("world/comment2/store", &WorldApi::TalkReplyAdd);
  routes.SignedIn("world/comment2/likeclick", &WorldApi::TalkReplyLike);
  routes.SignedIn("world/comment2/delete", &WorldApi::TalkReplyDelete);
  routes.SignedIn("worldpagehome/comment/index", &WorldApi::PageComments);
  routes.AnyCaller("worldpagehome/comment/indexnauth", &WorldApi::PageComments);
  routes.SignedIn("worldpagehome/comment/store", &WorldApi::PageCommentAdd);
  routes.SignedIn("worldpagehome/comment/likeclick", &WorldApi::PageCommentLike);
  routes.SignedIn("worldpagehome/comment/destroy", &WorldApi::PageCommentDelete);
  routes.SignedIn("worlddetail/comment2/list", &WorldApi::PageReplies);
  routes.AnyCaller("worlddetail/comment2/listnauth", &WorldApi::PageReplies);
  routes.SignedIn("worlddetail/comment2/store", &WorldApi::PageReplyAdd);
  routes.SignedIn("worlddetail/comment2/likeclick", &WorldApi::PageReplyLike);
  routes.SignedIn("worlddetail/comment2/delete", &WorldApi::PageReplyDelete);
}

// Runs without mutex_, and the store's lock is released again before JoinSampleMember is called.
void WorldApi::ClaimWorlds(const Account& account) {
  worldStore_.Locked([&](WorldStore::State& s) {
    s.ClaimFor(account.snsType, account.snsId, account.userKey, account.nickname, account.level);
  });
  JoinSampleMember(account);
}

// ---- state ------------------------------------------------------------------------------------

WorldApi::World* WorldApi::WorldLocked(int worldKey) {
  // Returns the cached world or builds it on first use; null means that the key is out of range or
  // the world was removed. Building also fills pages_, pageTalk_ and talk_ and seeds the
  // membership in the store, so it must happen once per world.
  if (worldKey <= 0 || worldKey > kMaxWorldKey) return nullptr;
  // Asked before the cache, since a world removed through the store may still sit in worlds_.
  if (worldStore_.Locked([&](WorldStore::State& s) { return s.Removed(worldKey); })) return nullptr;
  // A cached world is refreshed on each lookup, because other routes change the store without
  // touching worlds_.
  if (auto it = worlds_.find(worldKey); it != worlds_.end()) {
    SharedLocked(it->second);
    return &it->second;
  }

  World w;
  w.worldKey = worldKey;
  // Kept as a named value because homes below refers into it.
  Json home = Sample("worldpagehome_V1");
  const Json& homes = home["worldlist"];
  // The remainder spreads the world keys over the sample homes: with three homes, world 1001 takes
  // index 2 and world 1002 index 0. The list must not be empty, as its size is the divisor.
  w.home = homes[static_cast<size_t>(worldKey) % homes.size()];
  w.home["world_key"] = worldKey;
  w.tags = home["worldtag"];
  // The sample count stays fixed as a base; likes given here are kept as user keys in likes and
  // added when the count is shown.
  w.baseLikes = IntOf(w.home, "world_like_cnt");
  worldStore_.Locked([&](WorldStore::State& s) { world::SeedMembership(s, worldKey); });
  Json categories = Sample("worldpagehome/itemlist")["worldlist"];
  Json samplePages = Sample("worldpagehome/itemlistdetail_V2")["world_detail"]["data"];
  // The sample user's own world has a category of a kind that has no cover picture of its own.
  if (worldKey == kKakaoSampleWorld) {
    const Json own = Sample("worldmembership_2801");
    for (const Json& c : own["categories"]) categories.push_back(c);
    for (Json p : own["pages"]) {
      // The title is matched while both sides still hold the short keys of the sample; further
      // down the category keys are widened with the world key.
      for (const Json& c : own["categories"])
        if (IntOf(c, "world_list_key") == IntOf(p, "world_list_key")) p["listTitle"] = c["title"];
      samplePages.push_back(std::move(p));
    }
  }
  for (Json c : categories) {
    // The world key is worked into the category key, so that one sample category gets a different
    // key in each world.
    c["world_list_key"] = worldKey * kCategoryFactor + IntOf(c, "world_list_key");
    w.categories.push_back(std::move(c));
  }

  const Json sheets = Sample("worldpagehome/sheet_samples")["sheets"];
  const Json comments = Sample("worldpagehome/comment/index")["comment"]["data"];
  const Json pageReplies = Sample("worlddetail/comment2/list")["world_comment2"]["data"];
  bool firstPage = true;
  for (Json p : samplePages) {
    const int listKey = worldKey * kCategoryFactor + IntOf(p, "world_list_key");
    // A page key holds world, category and page in one number, and PageLocked divides it to find
    // the world again. If both factors were 100, world 1001, category 2 and page 3 would give list
    // key 100102 and page key 10010203, and 10010203 / 10000 is 1001. The sample keys must
    // therefore stay below their factors.
    const int detailKey = listKey * kPageFactor + IntOf(p, "world_list_detail_key");
    p["world_list_key"] = listKey;
    p["world_list_detail_key"] = detailKey;
    p["original_type"] = w.home["original_type"];
    p["world_lv"] = w.home["lv"];
    Page page;
    for (const Json& sheet : sheets) {
      // Sheets are listed under the short sample keys, so the world and category parts are
      // stripped by remainder before comparing. With a factor of 100, list key 100102 gives 2
      // again.
      if (IntOf(sheet, "world_list_key") != listKey % kCategoryFactor ||
          IntOf(sheet, "world_list_detail_key") != detailKey % kPageFactor)
        continue;
      p["position_info"] = world::SeedSheet(sheet, nextComponentKey_, page.components);
    }
    // The sample user's own world holds pages of its own.
    if (worldKey == kKakaoSampleWorld) {
      // The sample's author is replaced by the owner in the store, so that the pages and the home
      // name the same person.
      worldStore_.Locked([&](WorldStore::State& s) {
        if (const WorldStore::World* stored = s.Find(worldKey)) {
          p["user_key"] = stored->ownerKey;
          p["nick_nm"] = stored->ownerNick;
        }
      });
    }
    page.record = std::move(p);
    // The sample comments go under the first page alone; the other pages start with an empty
    // board.
    if (firstPage) SeedBoardLocked(pageTalk_, detailKey, comments, pageReplies, "wdetailcomment_key");
    firstPage = false;
    // emplace leaves a page that already has this key as it is, unlike the assignments through
    // pages_[detailKey] below, which replace the record.
    pages_.emplace(detailKey, std::move(page));
  }
  // The sample user's own world has a category of more pages than one list page shows.
  if (worldKey == kKakaoSampleWorld) {
    // The owner is copied out as a pair so that the pages are made after the store's lock is
    // released. Without a stored world the pages get owner 0 and an empty name.
    const auto [ownerKey, ownerNick] = worldStore_.Locked([&](WorldStore::State& s) {
      const WorldStore::World* stored = s.Find(worldKey);
      return stored ? std::pair(stored->ownerKey, stored->ownerNick) : std::pair(0, std::string());
    });
    // These pages come with finished keys, so the key is read from the record rather than worked
    // out.
    for (Json p : world::KakaoPlacePages(ownerKey, ownerNick, w.home)) {
      const int detailKey = IntOf(p, "world_list_detail_key");
      pages_[detailKey].record = std::move(p);
    }
  }

  // The sample writer's world holds the writer's own entries, which the workroom pages through.
  if (worldKey == sample_writer::kWorldKey) {
    // Without an account of that nickname the world is still built, just without these entries.
    if (std::optional<Account> writer = accounts_.FindByNickname(AccountStore::kSampleWriterNickname))
      for (Json p : world::WriterEntries(writer->userKey, writer->nickname, w.home)) {
        const int detailKey = IntOf(p, "world_list_detail_key");
        pages_[detailKey].record = std::move(p);
      }
  }

  const Json replies = Sample("world/comment2/list")["world_comment2"]["data"];
  const Json posts = Sample("worldpagehome/commentlist")["world_comment"]["data"];
  SeedBoardLocked(talk_, worldKey, posts, replies, "comment_key");
  // SharedLocked comes last: it ends in ReviewStatesLocked, which passes over a review whose page
  // is not yet in pages_. A page added after it would show its old state until the next lookup of
  // a world.
  World& made = worlds_.emplace(worldKey, std::move(w)).first->second;
  ReviewPagesLocked(made);
  SharedLocked(made);
  return &made;
}

// Brings the unlisted mark of the pages in line with the review decisions in the store. It goes
// through the reviews of all worlds, not just the one being looked up. A page without a review
// keeps the mark it has.
void WorldApi::ReviewStatesLocked() {
  worldStore_.Locked([&](WorldStore::State& s) {
    for (const WorldStore::PageReview& r : s.reviews) {
      auto it = pages_.find(r.detailKey);
      if (it == pages_.end()) continue;
      if (r.allowYn == kApproved)
        it->second.record.erase(world::kUnlisted);
      else
        it->second.record[world::kUnlisted] = true;
    }
  });
}

// Puts a freshly written page up for review and hides it until the review is approved. The review
// is a copy of the record's fields, so the record has to be complete, with its key and dates set,
// before this is called.
void WorldApi::HoldForReviewLocked(const World& world, Page& page, const Account& writer) {
  const int role = RoleLocked(world, writer);
  // Three cases need no review: the world has autotype 1, the writer has no role in it, or the
  // writer is its owner. What is left is a member writing in a world without autotype 1.
  if (IntOf(world.home, "autotype") == 1 || role == 0 || role == kRoleOwner) return;
  WorldStore::PageReview r;
  r.detailKey = IntOf(page.record, "world_list_detail_key");
  r.worldKey = world.worldKey;
  r.listKey = IntOf(page.record, "world_list_key");
  r.userKey = writer.userKey;
  r.nickname = writer.nickname;
  r.level = writer.level;
  r.profileUrl = writer.profileUrl;
  r.categoryTitle = TextOf(page.record, "listTitle");
  r.catalogKey = IntOf(page.record, "catalog_key");
  r.imgUrl = TextOf(page.record, "img_url");
  r.title = TextOf(page.record, "title");
  r.intro = TextOf(page.record, "intro");
  r.content = TextOf(page.record, "content");
  r.positionInfo = TextOf(page.record, "position_info");
  r.bodyType = TextOf(page.record, "body_type");
  r.createDt = TextOf(page.record, "create_dt");
  worldStore_.Locked([&](WorldStore::State& s) { s.AddReview(std::move(r)); });
  // Set right away, so that the page is hidden even before the next ReviewStatesLocked sets the
  // same mark from the store.
  page.record[world::kUnlisted] = true;
}

// Overlays the cached home with what the store holds. A world the store has no entry for keeps its
// sample values, apart from the property and tags, which are looked up separately.
void WorldApi::SharedLocked(World& world) {
  worldStore_.Locked([&](WorldStore::State& s) {
    // A world made, renamed or handed over by other routes reads as they left it.
    if (const WorldStore::World* stored = s.Find(world.worldKey)) {
      world.home["title"] = stored->title;
      world.home["content"] = stored->content;
      world.home["img_url"] = stored->imgUrl;
      world.home["user_key"] = stored->ownerKey;
      world.home["nick_nm"] = stored->ownerNick;
      world.home["user_lv"] = stored->ownerLv;
      world.home["original_type"] = stored->originalType;
      world.home["personal_type"] = stored->personalType;
      world.home["limitcnt"] = stored->limitCnt;
      // A world made here has the background settings it was made with until its owner saves others.
      world.home["property"] = stored->property;
      if (stored->madeByWizard) WizardPartsLocked(world, *stored);
    }
    // Must follow the block above: the property saved for the home takes precedence over the one
    // the world was made with.
    if (const std::string* property = s.HomeProperty(world.worldKey)) world.home["property"] = *property;
    if (const std::vector<int>* tags = s.EditedTags(world.worldKey)) world.tags = TagsOf(*tags);
  });
  // Called after the block above has ended, since it enters the store's lock by itself.
  ReviewStatesLocked();
}

// Finds a page even when its world has not been built yet: first in pages_, then through the world
// named in its review, then through the world part of its key. Building the world is what puts its
// pages into pages_, so each attempt looks there again. Null means that none of the three led to
// the page.
WorldApi::Page* WorldApi::PageLocked(int detailKey) {
  if (auto it = pages_.find(detailKey); it != pages_.end()) return &it->second;
  // A page under review names its world in its review.
  const int reviewed = worldStore_.Locked([&](WorldStore::State& s) {
    // Zero stands for no usable review; one with listKey 0 belongs to no category and is treated
    // as if there were none.
    const WorldStore::PageReview* r = s.FindReview(detailKey);
    return r && r->listKey != 0 ? r->worldKey : 0;
  });
  // A world already in worlds_ is skipped, since the first lookup would have found its pages.
  // WorldLocked is called here, outside the store's lock, as it takes that lock itself.
  if (reviewed != 0 && !worlds_.count(reviewed) && WorldLocked(reviewed)) {
    if (auto it = pages_.find(detailKey); it != pages_.end()) return &it->second;
  }
  // A sample page's key names its world, which may not have been asked for yet.
  if (detailKey > 0 && detailKey < kFirstWrittenPage) {
    const int worldKey = detailKey / (kPageFactor * kCategoryFactor);
    if (!worlds_.count(worldKey) && WorldLocked(worldKey)) {
      if (auto it = pages_.find(detailKey); it != pages_.end()) return &it->second;
    }
  }
  return nullptr;
}

// Zero means no role, both for a caller who is not signed in and for one who is not a member.
int WorldApi::RoleLocked(const World& world, const std::optional<Account>& viewer) const {
  if (!viewer) return 0;
  return worldStore_.Locked([&](WorldStore::State& s) { return s.RoleOf(world.worldKey, viewer->userKey); });
}

// ---- home, membership, ranks, books -----------------------------------------------------------

Reply WorldApi::ViewHome(const RecordedRequest& request, const std::optional<Account>& viewer) {
  // IntFields returns the values in the order the names are given, so (*f)[0] is world_key here.
  // An empty result means that the request is turned down before any lock is taken.
  auto f = IntFields(request, "world_key");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  World* w = WorldLocked((*f)[0]);
  if (!w) return api::ResultReply(kInvalidWorld, "존재하지 않는 월드입니다.");
  // The counts and the viewer's like status go into a copy; written into w->home, they would carry
  // one viewer's status over to the next.
  Json home = w->home;
  // MembersOf leaves out the owner, hence the 1: four members make a usercnt of 5.
  home["usercnt"] =
      worldStore_.Locked([&](WorldStore::State& s) { return static_cast<int>(s.MembersOf(w->worldKey).size()) + 1; });
  home["world_like_cnt"] = w->baseLikes + static_cast<int>(w->likes.size());
  home["world_like_status"] = viewer && w->likes.count(viewer->userKey) ? 1 : 0;
  Json body;
  body["result"] = api::Result(result::kOk);
  body["worldlist"] = Json::array({home});
  body["worldtag"] = w->tags;
  return api::JsonReply(body);
}

// Sorts a copy and numbers it from 1 after the sort, so num is the place on the list: sort values
// 30, 10, 20 get num 3, 1, 2. Categories with equal sort keep the order they are stored in.
Reply WorldApi::CategoryList(const RecordedRequest& request, const std::optional<Account>&) {
  auto f = IntFields(request, "world_key");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  World* w = WorldLocked((*f)[0]);
  if (!w) return api::ResultReply(kInvalidWorld, "존재하지 않는 월드입니다.");
  std::vector<Json> categories = w->categories;
  std::stable_sort(categories.begin(), categories.end(),
                   [](const Json& a, const Json& b) { return IntOf(a, "sort") < IntOf(b, "sort"); });
  Json body;
  body["result"] = api::Result(result::kOk);
  body["worldlist"] = Json::array();
  int num = 1;
  for (Json& c : categories) {
    c["num"] = num++;
    body["worldlist"].push_back(std::move(c));
  }
  return api::JsonReply(body);
}

Reply WorldApi::Role(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_key");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  World* w = WorldLocked((*f)[0]);
  if (!w) return api::ResultReply(kInvalidWorld, "존재하지 않는 월드입니다.");
  Json body;
  body["result"] = api::Result(result::kOk);
  body["role"] = RoleLocked(*w, viewer);
  return api::JsonReply(body);
}

Reply WorldApi::JoinState(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_key");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  World* w = WorldLocked((*f)[0]);
  if (!w) return api::ResultReply(kInvalidWorld, "존재하지 않는 월드입니다.");
  // All four values are read under one lock, so they describe the same moment. The application is
  // reduced to its allowYn, because the pointer must not be used once the lock is released.
  const auto [role, application, members, limit] = worldStore_.Locked([&](WorldStore::State& s) {
    const WorldStore::Application* a = s.ApplicationOf(w->worldKey, viewer->userKey);
    return std::tuple(s.RoleOf(w->worldKey, viewer->userKey), a ? std::optional<int>(a->allowYn) : std::nullopt,
                      static_cast<int>(s.MembersOf(w->worldKey).size()) + 1, world::MemberLimit(s, w->worldKey));
  });
  Json body;
  body["allow_yn"] = 0;
  // The order decides the answer when several cases hold: a member is told so even in a full
  // world, and an applicant sees the state of the application rather than that the world is full.
  if (role != 0) {
    body["result"] = api::Result(kAlreadyMember, "이미 가입한 월드입니다.");
  } else if (application) {
    body["result"] = api::Result(result::kOk);
    body["allow_yn"] = *application;
  } else if (members >= limit) {
    body["result"] = api::Result(kMembersFull, "가입 인원이 가득 찼습니다.");
  } else {
    body["result"] = api::Result(kNoApplication, "가입 신청 내역이 없습니다.");
  }
  return api::JsonReply(body);
}

// The owner is sent in worldowner on each page and is not counted among the paged worlduser
// entries.
Reply WorldApi::Members(const RecordedRequest& request, const std::optional<Account>&) {
  auto f = IntFields(request, "world_key", "page", "paginate");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  World* w = WorldLocked((*f)[0]);
  if (!w) return api::ResultReply(kInvalidWorld, "존재하지 않는 월드입니다.");
  Json body;
  body["result"] = api::Result(result::kOk);
  worldStore_.Locked([&](WorldStore::State& s) {
    body["worldowner"] = MemberJson(s.OwnerFaceOf(w->worldKey));
    std::vector<Json> members;
    for (const WorldStore::Member& m : s.MembersOf(w->worldKey)) members.push_back(MemberJson(m));
    body["worlduser"] = Paged(members, (*f)[1], (*f)[2]);
  });
  return api::JsonReply(body);
}

// Checks and joining run inside one store lock, so two requests cannot both take the last place.
// An original world admits the caller directly; in the others the caller becomes an applicant.
Reply WorldApi::Signup(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_key");
  std::string intro = api::TextField(request, "intro");
  if (!f || !api::IsValidUtf8(intro)) return BadField();
  std::lock_guard lock(mutex_);
  World* w = WorldLocked((*f)[0]);
  if (!w) return api::ResultReply(kInvalidWorld, "존재하지 않는 월드입니다.");
  const bool original = IntOf(w->home, "original_type") == kOriginalWorld;
  return worldStore_.Locked([&](WorldStore::State& s) {
    const int worldKey = w->worldKey;
    if (s.RoleOf(worldKey, viewer->userKey) != 0) return api::ResultReply(kNoApplication, "이미 가입한 월드입니다.");
    if (s.Banished(worldKey, viewer->userKey)) return api::ResultReply(kBanished, "월드에서 내보내진 멤버입니다.");
    // An application blocks a new one while its allowYn is 0; with any other value the caller may
    // go on and apply again.
    if (const WorldStore::Application* a = s.ApplicationOf(worldKey, viewer->userKey); a && a->allowYn == 0)
      return api::ResultReply(kNoApplication, "이미 가입 신청한 월드입니다.");
    // The owner takes up a place too: with a limit of 50, 49 members and the owner fill the world,
    // and 48 leave room for one more.
    if (static_cast<int>(s.MembersOf(worldKey).size()) + 1 >= world::MemberLimit(s, worldKey))
      return api::ResultReply(kMembersFull, "가입 인원이 가득 찼습니다.");
    if (!original) {
      // The owner decides through the management routes.
      WorldStore::Application a;
      a.worldKey = worldKey;
      a.userKey = viewer->userKey;
      a.nickname = viewer->nickname;
      a.profileUrl = viewer->profileUrl;
      a.level = viewer->level;
      a.intro = intro;
      a.createDt = world::Now();
      a.worldTitle = w->home.value("title", "");
      a.worldImgUrl = w->home.value("img_url", "");
      s.Apply(std::move(a));
      return api::ResultReply(result::kOk, "가입 신청이 완료되었습니다.");
    }
    WorldStore::Member m;
    m.userKey = viewer->userKey;
    m.nickname = viewer->nickname;
    m.profileUrl = viewer->profileUrl;
    m.role = kRoleCreator;
    m.level = viewer->level;
    s.AddMember(worldKey, std::move(m));
    return api::ResultReply(result::kOk, "가입이 완료되었습니다.");
  });
}

// The role is read before leaving, because afterwards it could no longer tell a former member from
// a stranger.
Reply WorldApi::Withdraw(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_key");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  World* w = WorldLocked((*f)[0]);
  if (!w) return api::ResultReply(kInvalidWorld, "존재하지 않는 월드입니다.");
  const int role = RoleLocked(*w, viewer);
  if (role == kRoleOwner) return api::ResultReply(kOwnerStays, "월드 주인은 탈퇴할 수 없습니다.");
  // Also runs for a caller with role 0, who still gets the not-found answer below.
  worldStore_.Locked([&](WorldStore::State& s) { s.Leave(w->worldKey, viewer->userKey); });
  if (role == 0) return api::ResultReply(kNotFound, "가입하지 않은 월드입니다.");
  return api::ResultReply(result::kOk, "월드에서 탈퇴했습니다.");
}

// mutex_ is held just to check that the world exists and is released before the library's lock is
// taken, so the two are not held together here. Without a library set, the reply is an empty list.
Reply WorldApi::BookList(const RecordedRequest& request, const std::optional<Account>&) {
  auto f = IntFields(request, "world_key", "page", "paginate");
  if (!f) return BadField();
  {
    std::lock_guard lock(mutex_);
    if (!WorldLocked((*f)[0])) return api::ResultReply(kInvalidWorld, "존재하지 않는 월드입니다.");
  }
  // The world's books of the one library, newest first: a book made in it shows on the next read.
  const int worldKey = (*f)[0];
  std::vector<Json> books;
  if (books_)
    books = books_->Locked([&](BookStore::State& s) {
      return api::LibraryBooks(s, [&](const BookStore::Book& b) { return b.worldKey == worldKey; });
    });
  Json body;
  body["result"] = api::Result(result::kOk);
  body["booklist"] = Paged(books, (*f)[1], (*f)[2]);
  return api::JsonReply(body);
}

// Each call flips the like.
Reply WorldApi::Like(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_key");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  World* w = WorldLocked((*f)[0]);
  if (!w) return api::ResultReply(kInvalidWorld, "존재하지 않는 월드입니다.");
  // erase returns how many entries it removed. On a first call it returns 0, so liked is true and
  // the user is added; on the next it returns 1, so liked is false and the user stays out. With
  // 120 base likes the count goes to 121 and back to 120.
  const bool liked = !w->likes.erase(viewer->userKey);
  if (liked) w->likes.insert(viewer->userKey);
  Json body;
  body["result"] = api::Result(result::kOk);
  body["status"] = liked ? 1 : 0;
  body["like_cnt"] = w->baseLikes + static_cast<int>(w->likes.size());
  return api::JsonReply(body);
}

namespace {

// The weekly ranking: the owner and the members by this week's experience, most first.
std::vector<api::Json> Ranking(WorldStore::State& s, int worldKey) {
  std::vector<api::Json> lines;
  auto line = [](const WorldStore::Member& m) {
    api::Json l = MemberJson(m);
    l.erase("world_user_key");
    return l;
  };
  // The owner goes in first, and the stable sort below keeps that lead on a tie: an owner with 40
  // and members with 70 and 40 rank as 70, owner, 40.
  lines.push_back(line(s.OwnerFaceOf(worldKey)));
  for (const WorldStore::Member& m : s.MembersOf(worldKey)) lines.push_back(line(m));
  std::stable_sort(lines.begin(), lines.end(), [](const api::Json& a, const api::Json& b) {
    return IntOf(a, "world_user_exp") > IntOf(b, "world_user_exp");
  });
  return lines;
}

}  // namespace

// The rank is the caller's index in the whole ranking plus 1. It comes from the same Ranking as
// WeekRanks, so the two agree as long as the store has not changed in between.
Reply WorldApi::MyWeekRank(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_key");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  World* w = WorldLocked((*f)[0]);
  if (!w) return api::ResultReply(kInvalidWorld, "존재하지 않는 월드입니다.");
  std::vector<Json> lines = worldStore_.Locked([&](WorldStore::State& s) { return Ranking(s, w->worldKey); });
  Json body;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (IntOf(lines[i], "user_key") != viewer->userKey) continue;
    body["result"] = api::Result(result::kOk);
    body["myworldweekranks"] = lines[i];
    body["rank"] = static_cast<int>(i) + 1;
    return api::JsonReply(body);
  }
  body["result"] = api::Result(kNoWeeklyRank, "이번 주 순위가 없습니다.");
  // A caller without a line still gets a full entry, filled from the account, with role,
  // experience and rank at 0.
  body["myworldweekranks"] = {{"user_key", viewer->userKey},
                              {"nick_nm", viewer->nickname},
                              {"user_block_type", 0},
                              {"profile_url", viewer->profileUrl},
                              {"role", 0},
                              {"world_user_exp", 0},
                              {"userlv", viewer->level}};
  body["rank"] = 0;
  return api::JsonReply(body);
}

// The whole ranking is sorted before it is cut into pages, so positions run on from one page to
// the next.
Reply WorldApi::WeekRanks(const RecordedRequest& request, const std::optional<Account>&) {
  auto f = IntFields(request, "world_key", "page", "paginate");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  World* w = WorldLocked((*f)[0]);
  if (!w) return api::ResultReply(kInvalidWorld, "존재하지 않는 월드입니다.");
  Json body;
  body["result"] = api::Result(result::kOk);
  body["worldweekrank"] =
      Paged(worldStore_.Locked([&](WorldStore::State& s) { return Ranking(s, w->worldKey); }), (*f)[1], (*f)[2]);
  return api::JsonReply(body);
}

// ---- postbox ----------------------------------------------------------------------------------

std::vector<api::Json>& WorldApi::PostboxLocked(int userKey) {
  // The box is filled with sample mail when it is first asked for; try_emplace reports whether it
  // was new. The reference returned is to be used only while mutex_ is held.
  auto [it, added] = postboxes_.try_emplace(userKey);
  if (added) {
    int n = 1;
    const Json mail = Sample("postbox/mylist")["postbox"]["data"];
    for (Json m : mail) {
      // Keys are given in sample order, before the sort, so they say nothing about age: user 7
      // gets 71, 72 and so on.
      m["postbox_key"] = userKey * 10 + n++;
      m["user_key"] = userKey;
      it->second.push_back(std::move(m));
    }
    // Newest first. The dates are compared as text, which works for fixed-width dates written from
    // year down to second.
    std::stable_sort(it->second.begin(), it->second.end(), [](const Json& a, const Json& b) {
      return a.value("create_dt", std::string()) > b.value("create_dt", std::string());
    });
  }
  return it->second;
}

// Takes mutex_ itself, unlike the Locked methods. Going through PostboxLocked means that the
// sample mail is there before the new entry; a box created in some other way would never receive
// it.
void WorldApi::Deliver(int userKey, api::Json entry) {
  std::lock_guard lock(mutex_);
  std::vector<Json>& box = PostboxLocked(userKey);
  entry["postbox_key"] = NextKeyLocked();
  entry["user_key"] = userKey;
  // Inserted at the front to keep the newest-first order without sorting again.
  box.insert(box.begin(), std::move(entry));
}

Reply WorldApi::Mailbox(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "page", "paginate");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  Json body;
  body["result"] = api::Result(result::kOk);
  body["postbox"] = Paged(PostboxLocked(viewer->userKey), (*f)[0], (*f)[1]);
  return api::JsonReply(body);
}

// The key is searched in the caller's own box, so another user's mail is reported as not found. An
// accepted mail is reported as such even when its time has run out, as that check comes first.
Reply WorldApi::MailboxConfirm(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "postbox_key");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  std::vector<Json>& box = PostboxLocked(viewer->userKey);
  auto it = std::find_if(box.begin(), box.end(), [&](const Json& m) { return IntOf(m, "postbox_key") == (*f)[0]; });
  if (it == box.end()) return api::ResultReply(kNotFound, "우편을 찾을 수 없습니다.");
  if (IntOf(*it, "agree_gb") == 1) return api::ResultReply(kMailAccepted, "이미 받은 우편입니다.");
  // Compared as text. A mail without end_dt reads as an empty string, which sorts before any date,
  // and so counts as expired.
  if (it->value("end_dt", std::string()) < world::Now()) {
    return api::ResultReply(kMailExpired, "보관 기간이 지난 우편입니다.");
  }
  (*it)["agree_gb"] = 1;
  (*it)["agree_dt"] = world::Now();
  // These carry the new balances to the client, not the amounts given, and stay 0 for whatever was
  // not changed.
  int coins = 0, energy = 0;
  const int item = IntOf(*it, "item_key");
  // Other mail is still marked as accepted above, but the account is left alone.
  if (IntOf(*it, "send_type") == 0 && (item == kMailCoinItem || item == kMailEnergyItem)) {
    accounts_.Update(viewer->userKey, [&](Account& a) {
      // The assignment stores the sum and passes it on: 100 coins become 130, and coins is 130 in
      // the reply while energy stays 0.
      if (item == kMailCoinItem) coins = a.coins += kMailCoins;
      if (item == kMailEnergyItem) energy = a.energy += kMailEnergy;
    });
  }
  Json body;
  body["result"] = api::Result(result::kOk);
  body["coin"] = coins;
  body["energy"] = energy;
  body["postbox"] = *it;
  return api::JsonReply(body);
}

}  // namespace backend
