// The pages of a world's categories and their component sheets.
#include <algorithm>
#include <limits>
#include <map>

#include "backend/api/sample_writer.h"
#include "backend/api/sheet_save_form.h"
#include "backend/api/world_api.h"
#include "backend/api/world_support.h"

namespace backend {

using world::BadField;
using world::IntFields;
using world::IntOf;
using world::kCategoryFactor;
using world::kRoleOwner;
using world::Paged;
using world::Sample;
using world::TextOf;

namespace {

// SortPages tests for these two values; any other sort type falls through to the owner's stored
// order.
constexpr int kSortByLikes = 2;
constexpr int kSortRecent = 3;
constexpr int kPageWriteExp = 10;
constexpr int kLikeExp = 1;
constexpr char kUnnamedDraft[] = "fablemoor_dj_temporary_name";

// A page that a check reserved for a new sheet, or one under review: stored, but in no list.
constexpr const char* kReserved = world::kUnlisted;

// A missing flag, a false one and one that is not a boolean all count as not reserved. The type is
// tested first because get<bool> throws on another type.
bool IsReserved(const api::Json& record) {
  auto it = record.find(kReserved);
  return it != record.end() && it->is_boolean() && it->get<bool>();
}

// The result points into the vector, so it is valid only until categories are added; look it up
// again after a push_back, as BuildingCheck does. Null means that the world has no such category.
const api::Json* CategoryOf(const std::vector<api::Json>& categories, int listKey) {
  for (const api::Json& c : categories)
    if (IntOf(c, "world_list_key") == listKey) return &c;
  return nullptr;
}

// A page's place in the owner's stored order; pages never ordered come after the ordered ones.
int StoredSort(const api::Json& page) {
  // Zero and negative values count as not ordered, so sending sort 0 through SortUpdate moves a
  // page back behind the ordered ones.
  const int sort = IntOf(page, "sort");
  return sort > 0 ? sort : std::numeric_limits<int>::max();
}

// Sort 1 is the owner's stored order, then creation; 3 the newest first; 2 the most liked first. Pages written
// in the same second keep the order of their keys (the order they were written in).
void SortPages(std::vector<api::Json>& pages, int sortType) {
  // Each branch must stay a strict ordering, with equal pages comparing false both ways, or
  // std::stable_sort has undefined behaviour.
  std::stable_sort(pages.begin(), pages.end(), [sortType](const api::Json& a, const api::Json& b) {
    const int keyA = IntOf(a, "world_list_detail_key"), keyB = IntOf(b, "world_list_detail_key");
    // Pages with equal likes compare as equal here and keep the order in which the caller
    // collected them.
    if (sortType == kSortByLikes) return IntOf(a, "like_cnt") > IntOf(b, "like_cnt");
    if (sortType == kSortRecent) {
      // Dates are compared as text, which matches time order only while they are written from year
      // to second with zero padding, as in the sample pages.
      if (TextOf(a, "create_dt") != TextOf(b, "create_dt")) return TextOf(a, "create_dt") > TextOf(b, "create_dt");
      return keyA > keyB;
    }
    // Stored sorts of 2, none and 1 come out as 1, 2, none. Pages that share a stored sort, or
    // have none, are told apart by date and then by key.
    if (StoredSort(a) != StoredSort(b)) return StoredSort(a) < StoredSort(b);
    if (TextOf(a, "create_dt") != TextOf(b, "create_dt")) return TextOf(a, "create_dt") < TextOf(b, "create_dt");
    return keyA < keyB;
  });
}

// The editors' base record of a page.
api::Json ListDetail(const api::Json& page) {
  // A field the page lacks is sent as null, so the editors get all eight names. The contains test
  // is needed because operator[] on a const object must not be given a missing key.
  api::Json d;
  for (const char* key : {"world_list_key", "catalog_key", "title", "content", "intro", "position_info", "img_url",
                          "world_list_detail_key"}) {
    d[key] = page.contains(key) ? page[key] : api::Json();
  }
  return d;
}

// A component as the backend keeps it, from what an editor sent; nothing when it is not an object.
std::optional<api::Json> ComponentFrom(const api::Json& sent) {
  // Copying named fields one by one drops whatever else the editor sent.
  if (!sent.is_object()) return std::nullopt;
  api::Json c;
  c["wc_component_key"] = IntOf(sent, "wc_component_key");
  c["type"] = IntOf(sent, "type");
  c["component_type"] = IntOf(sent, "component_type");
  c["title"] = TextOf(sent, "title");
  auto content = sent.find("content");
  // Content is kept as text: a string is taken as it is, while another JSON value is stored as its
  // dump, so an object {"a":1} becomes the text {"a":1}. Missing content becomes an empty string.
  c["content"] = content == sent.end()  ? std::string()
                 : content->is_string() ? content->get<std::string>()
                                        : content->dump();
  return c;
}

// JSON text of an editor: an array, or nothing when it is not one. Empty text is an empty array.
std::optional<api::Json> ArrayText(const std::string& text) {
  if (text.empty()) return api::Json::array();
  api::Json j = api::Json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_array()) return std::nullopt;
  return j;
}

}  // namespace

// Works on a copy, so the viewer's like and the current comment count go into the reply and not
// into the stored record. The internal flag is removed before the record leaves the server.
// Without a viewer, like_status is 0. The caller holds mutex_.
api::Json WorldApi::PageRecordLocked(Page& page, const std::optional<Account>& viewer) {
  Json r = page.record;
  r.erase(kReserved);
  r["like_status"] = viewer && page.likes.count(viewer->userKey) ? 1 : 0;
  r["comment_cnt"] = pageTalk_.CommentCount(IntOf(page.record, "world_list_detail_key"));
  return r;
}

Reply WorldApi::PageList(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "sort_type", "world_list_key", "page", "paginate");
  if (!f) return BadField();
  // The tuple follows the order of the names given to IntFields; change both together.
  const auto [sortType, listKey, pageNo, paginate] = std::tuple((*f)[0], (*f)[1], (*f)[2], (*f)[3]);
  std::lock_guard lock(mutex_);
  // The world's key is the category key without its last part: 10021 / kCategoryFactor gives 1002.
  World* w = WorldLocked(listKey / kCategoryFactor);
  const Json* category = w ? CategoryOf(w->categories, listKey) : nullptr;
  if (!category) return api::ResultReply(kNotFound, "존재하지 않는 카테고리입니다.");
  std::vector<Json> pages;
  for (auto& [key, page] : pages_) {
    if (IntOf(page.record, "world_list_key") != listKey || IsReserved(page.record)) continue;
    Json r = PageRecordLocked(page, viewer);
    // The title stored in the page was copied when the page was made; the reply shows the
    // category's title as it is now.
    r["listTitle"] = (*category)["title"];
    pages.push_back(std::move(r));
  }
  // The whole category is sorted before Paged cuts out one page, so the order carries on from one
  // page to the next.
  SortPages(pages, sortType);
  Json body;
  body["result"] = api::Result(result::kOk);
  body["world_detail"] = Paged(pages, pageNo, paginate);
  body["autotype"] = IntOf(w->home, "autotype");
  return api::JsonReply(body);
}

// Adds a page straight to a category, with no reservation step as in the sheet editors. It needs a
// signed-in viewer, who becomes the writer. The fields are checked before the lock is taken, and
// the title must not be empty.
Reply WorldApi::PageAdd(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_list_key");
  std::string title = api::TextField(request, "list_title");
  std::string content = api::TextField(request, "content");
  std::string intro = api::TextField(request, "intro");
  std::string image = api::TextField(request, "img_url");
  if (!f || title.empty() || !api::IsValidUtf8(title) || !api::IsValidUtf8(content) || !api::IsValidUtf8(intro) ||
      !api::IsValidUtf8(image)) {
    return BadField();
  }
  const int listKey = (*f)[0];
  int worldKey = 0;
  {
    std::lock_guard lock(mutex_);
    World* w = WorldLocked(listKey / kCategoryFactor);
    const Json* category = w ? CategoryOf(w->categories, listKey) : nullptr;
    if (!category) return api::ResultReply(kNotFound, "존재하지 않는 카테고리입니다.");
    // Titles are unique within one category, compared exactly. Reserved pages are compared too, so
    // a page that no list shows can still hold a title. The search and the insertion share one
    // lock, so two requests cannot both pass with the same title.
    for (auto& [key, page] : pages_) {
      if (IntOf(page.record, "world_list_key") == listKey && TextOf(page.record, "title") == title) {
        return api::ResultReply(kTitleTaken, "같은 제목의 페이지가 있습니다.");
      }
    }
    Page page;
    page.record = {{"world_list_key", listKey},
                   {"world_list_detail_key", nextDetailKey_++},
                   {"user_key", viewer->userKey},
                   {"nick_nm", viewer->nickname},
                   {"lv", viewer->level},
                   {"listTitle", (*category)["title"]},
                   {"title", title},
                   {"content", content},
                   {"position_info", ""},
                   {"intro", intro},
                   {"nbti", ""},
                   {"img_url", image},
                   {"like_cnt", 0},
                   {"comment_cnt", 0},
                   {"block_type", 0},
                   {"world_block_type", 0},
                   {"user_block_type", 0},
                   {"like_status", 0},
                   {"catalog_key", (*category)["catalog_key"]},
                   {"create_dt", world::Now()},
                   {"original_type", w->home["original_type"]},
                   {"world_lv", w->home["lv"]},
                   {"isReported", false},
                   {"editMode", false},
                   {"body_type", ""}};
    // std::move is only a cast, so the key is read from the record before emplace moves the page.
    // The review step below needs the stored page, hence the reference into pages_ and not the
    // local variable.
    Page& added = pages_.emplace(IntOf(page.record, "world_list_detail_key"), std::move(page)).first->second;
    HoldForReviewLocked(*w, added, *viewer);
    // The key is copied out because w must not be used once the lock is released; ExpReply runs
    // after that.
    worldKey = w->worldKey;
  }
  return api::JsonReply(world::ExpReply(accounts_, *viewer, worldKey, kPageWriteExp));
}

// The writer may delete a page, and so may the owner of its world. When the world cannot be found,
// that leaves the writer alone.
Reply WorldApi::PageDelete(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_list_detail_key");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  Page* page = PageLocked((*f)[0]);
  if (!page) return api::ResultReply(kPageMissing, "존재하지 않는 페이지입니다.");
  World* w = WorldLocked(IntOf(page->record, "world_list_key") / kCategoryFactor);
  if (IntOf(page->record, "user_key") != viewer->userKey && (!w || RoleLocked(*w, viewer) != kRoleOwner)) {
    return api::ResultReply(kPageNotYours, "직접 쓴 페이지만 삭제할 수 있습니다.");
  }
  // The page's comments are kept apart in pageTalk_ under the page's key, so they are removed here
  // along with the page. After the erase, page points to nothing.
  pageTalk_.RemoveContent((*f)[0]);
  pages_.erase((*f)[0]);
  return api::ResultReply(result::kOk, "삭제되었습니다.");
}

// The like state in the reply is that of the signed-in viewer, not of the user_key sent with the
// request.
Reply WorldApi::PageTop1(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_list_detail_key", "user_key");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  Page* page = PageLocked((*f)[0]);
  if (!page) return api::ResultReply(kNotFound, "페이지가 없습니다.");
  Json body;
  body["result"] = api::Result(result::kOk);
  body["world_detail"] = PageRecordLocked(*page, viewer);
  return api::JsonReply(body);
}

// A shorter form of PageList: the same selection and sort, but each record is cut down to what a
// compact list needs. The fields are read in another order than there, so paginate is at index 1
// and page at index 2.
Reply WorldApi::PageTop10(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_list_key", "paginate", "page", "sort_type");
  if (!f) return BadField();
  const int listKey = (*f)[0];
  std::lock_guard lock(mutex_);
  World* w = WorldLocked(listKey / kCategoryFactor);
  const Json* category = w ? CategoryOf(w->categories, listKey) : nullptr;
  if (!category) return api::ResultReply(kNotFound, "존재하지 않는 카테고리입니다.");
  std::vector<Json> pages;
  for (auto& [key, page] : pages_)
    if (IntOf(page.record, "world_list_key") == listKey && !IsReserved(page.record))
      pages.push_back(PageRecordLocked(page, viewer));
  SortPages(pages, (*f)[3]);
  // The cut comes after the sort because the short records no longer hold the dates, likes and
  // stored order that SortPages reads.
  std::vector<Json> simple;
  for (const Json& p : pages) {
    simple.push_back({{"world_list_key", p["world_list_key"]},
                      {"world_list_detail_key", p["world_list_detail_key"]},
                      {"title", p["title"]},
                      {"img_url", p["img_url"]},
                      {"listTitle", (*category)["title"]},
                      {"catalog_key", p["catalog_key"]}});
  }
  Json body;
  body["result"] = api::Result(result::kOk);
  body["world_detail"] = Paged(simple, (*f)[2], (*f)[1]);
  return api::JsonReply(body);
}

namespace {

// The sheet of a page as stored: its base record and its components.
Reply SheetReply(const api::Json& listDetail, const std::vector<api::Json>& components) {
  // The components array is present even for a sheet without components, so a new page answers in
  // the same form as a filled one.
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["world_list_detail"] = listDetail;
  body["components"] = api::Json::array();
  for (const api::Json& c : components) body["components"].push_back(c);
  return api::JsonReply(body);
}

api::Json StoredComponent(int key, int type, int componentType, const std::string& title, const std::string& content) {
  return {{"wc_component_key", key},
          {"type", type},
          {"component_type", componentType},
          {"title", title},
          {"content", content}};
}

// A new page of the writer in the category, reserved until it is published.
api::Json ReservedRecord(const api::Json& category, int listKey, int detailKey, const Account& writer,
                         const api::Json& worldHome) {
  // Title and texts start empty and are filled by the first save. Both category and worldHome are
  // const, so the fields read from them here must exist.
  return api::Json{{"world_list_key", listKey},
                   {"world_list_detail_key", detailKey},
                   {"user_key", writer.userKey},
                   {"nick_nm", writer.nickname},
                   {"lv", writer.level},
                   {"listTitle", category["title"]},
                   {"title", ""},
                   {"content", ""},
                   {"position_info", ""},
                   {"intro", ""},
                   {"nbti", ""},
                   {"img_url", ""},
                   {"like_cnt", 0},
                   {"comment_cnt", 0},
                   {"block_type", 0},
                   {"world_block_type", 0},
                   {"user_block_type", 0},
                   {"like_status", 0},
                   {"catalog_key", category["catalog_key"]},
                   {"create_dt", world::Now()},
                   {"original_type", worldHome["original_type"]},
                   {"world_lv", worldHome["lv"]},
                   {"isReported", false},
                   {"editMode", false},
                   {"body_type", ""},
                   {kReserved, true}};
}

}  // namespace

// Brings pages named in the store's reviews back into pages_ when they are not there yet. Pages
// already present are left alone, so repeated calls do not overwrite them. The caller holds
// mutex_.
void WorldApi::ReviewPagesLocked(World& world) {
  // The matching reviews are copied out, so the loop below does not depend on the store's state
  // after Locked returns.
  std::vector<WorldStore::PageReview> reviews = worldStore_.Locked([&](WorldStore::State& s) {
    std::vector<WorldStore::PageReview> own;
    for (const WorldStore::PageReview& r : s.reviews)
      if (r.worldKey == world.worldKey && r.listKey != 0 && !pages_.count(r.detailKey)) own.push_back(r);
    return own;
  });
  for (const WorldStore::PageReview& r : reviews) {
    const Json* category = CategoryOf(world.categories, r.listKey);
    // A review whose category no longer exists in the world is passed over, since the record takes
    // its title and catalogue key from that category.
    if (!category) continue;
    Account writer;
    writer.userKey = r.userKey;
    writer.nickname = r.nickname;
    writer.level = r.level;
    // Starting from a reserved record keeps the restored page out of the lists. The writer is
    // rebuilt from the review with just the three account fields that the record uses.
    Json record = ReservedRecord(*category, r.listKey, r.detailKey, writer, world.home);
    record["title"] = r.title;
    record["content"] = r.content;
    record["intro"] = r.intro;
    record["img_url"] = r.imgUrl;
    record["position_info"] = r.positionInfo;
    record["block_type"] = r.blockType;
    record["user_block_type"] = r.userBlockType;
    // Replaces the current time set by ReservedRecord, so the page keeps its own date in the
    // sorts.
    record["create_dt"] = r.createDt;
    record["body_type"] = r.bodyType;
    pages_[r.detailKey].record = std::move(record);
  }
}

// The first step of the character editor. With a page key it opens that sheet, and the category
// key is not looked at; with page key 0 it reserves a new page in the category. The editor then
// sends the returned key to CharacterAdd or CharacterUpdate.
Reply WorldApi::CharacterCheck(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_list_key", "world_list_detail_key");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  if ((*f)[1] != 0) {
    Page* page = PageLocked((*f)[1]);
    if (!page) return api::ResultReply(kNotFound, "존재하지 않는 페이지입니다.");
    return SheetReply(ListDetail(page->record), page->components);
  }
  World* w = WorldLocked((*f)[0] / kCategoryFactor);
  const Json* category = w ? CategoryOf(w->categories, (*f)[0]) : nullptr;
  if (!category) return api::ResultReply(kNotFound, "존재하지 않는 카테고리입니다.");
  // The key is taken and the page stored under the same lock, so two editors that open at once get
  // different pages.
  const int detailKey = nextDetailKey_++;
  Json& record = pages_[detailKey].record;
  record = ReservedRecord(*category, (*f)[0], detailKey, *viewer, w->home);
  return SheetReply(ListDetail(record), {});
}

// List key 0 makes the category first: of the given catalogue kind, under the given title.
Reply WorldApi::BuildingCheck(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_key", "world_list_key", "world_list_detail_key", "catalog_key");
  std::string title = api::TextField(request, "title");
  if (!f || !api::IsValidUtf8(title)) return BadField();
  std::lock_guard lock(mutex_);
  // An existing page is answered first, so opening one never creates a category, even when the
  // list key is 0.
  if ((*f)[2] != 0) {
    Page* page = PageLocked((*f)[2]);
    if (!page) return api::ResultReply(kNotFound, "존재하지 않는 페이지입니다.");
    return SheetReply(ListDetail(page->record), page->components);
  }
  World* w = WorldLocked((*f)[0]);
  if (!w) return api::ResultReply(kNotFound, "존재하지 않는 월드입니다.");
  int listKey = (*f)[1];
  if (listKey == 0) {
    if (title.empty()) return BadField();
    int last = 0;
    // New categories are numbered after the highest number in use, not by count, so a gap is not
    // filled: 10021, 10022 and 10024 lead to 10025.
    for (const Json& c : w->categories) last = std::max(last, IntOf(c, "world_list_key") % kCategoryFactor);
    // The number must stay below kCategoryFactor. For world 1002 a tenth category would get key
    // 10030, and dividing that key would lead to world 1003.
    if (last + 1 >= kCategoryFactor) return api::ResultReply(kNotFound, "카테고리를 더 만들 수 없습니다.");
    listKey = w->worldKey * kCategoryFactor + last + 1;
    w->categories.push_back({{"num", last + 1},
                             {"world_list_key", listKey},
                             {"catalog_key", (*f)[3]},
                             {"title", title},
                             {"sort", last + 1},
                             {"img_url", ""}});
  }
  // Looked up after the push_back, which may have moved the vector's elements. The same search
  // turns down a list key sent by the client that belongs to another world.
  const Json* category = CategoryOf(w->categories, listKey);
  if (!category) return api::ResultReply(kNotFound, "존재하지 않는 카테고리입니다.");
  const int detailKey = nextDetailKey_++;
  Json& record = pages_[detailKey].record;
  record = ReservedRecord(*category, listKey, detailKey, *viewer, w->home);
  return SheetReply(ListDetail(record), {});
}

// Publishes a page that CharacterCheck or BuildingCheck reserved. Both save routes take the lock
// here, because CharacterSaveLocked expects it to be held and does not take it itself.
Reply WorldApi::CharacterAdd(const RecordedRequest& request, const std::optional<Account>& viewer) {
  std::lock_guard lock(mutex_);
  return CharacterSaveLocked(request, *viewer, true);
}

Reply WorldApi::CharacterUpdate(const RecordedRequest& request, const std::optional<Account>& viewer) {
  std::lock_guard lock(mutex_);
  return CharacterSaveLocked(request, *viewer, false);
}

// The page key is the one the check gave. A creation publishes a reserved page; an update stores a draft of one
// or changes a published page. Every part of the form is read before anything is stored, so a malformed part
// leaves the stored sheet as it was.
Reply WorldApi::CharacterSaveLocked(const RecordedRequest& request, const Account& writer, bool create) {
  auto f = IntFields(request, "world_list_detail_key", "catalog_key");
  std::string title = api::TextField(request, "title");
  std::string intro = api::TextField(request, "intro");
  std::string content = api::TextField(request, "content");
  std::string image = api::TextField(request, "img_url");
  if (!f) return BadField();
  for (const std::string* text : {&title, &intro, &content, &image})
    if (!api::IsValidUtf8(*text)) return BadField();
  // Each reader gives back a value and an error text; when the value is missing, the text goes to
  // the client as the reason.
  auto [order, orderError] = world::ReadOrderRecord(api::TextField(request, "order"));
  if (!order) return api::ResultReply(result::kBadField, orderError);
  auto [changed, itemError] = world::ReadComponentItems(api::TextField(request, "components"));
  if (!changed) return api::ResultReply(result::kBadField, itemError);
  std::optional<std::vector<int>> removed = world::ReadDeletedKeys(api::TextField(request, "components_del"));
  if (!removed) return api::ResultReply(result::kBadField, "삭제할 컴포넌트 목록이 올바르지 않습니다.");

  Page* page = PageLocked((*f)[0]);
  if (!page) return api::ResultReply(kNotFound, "존재하지 않는 페이지입니다.");
  World* w = WorldLocked(IntOf(page->record, "world_list_key") / kCategoryFactor);
  if (IntOf(page->record, "user_key") != writer.userKey && (!w || RoleLocked(*w, writer) != kRoleOwner))
    return api::ResultReply(kNotWriter, "직접 쓴 페이지만 고칠 수 있습니다.");
  if (create && title.empty()) return api::ResultReply(result::kBadField, "이름을 입력해 주세요.");
  // r points into the store's state, so its value is copied out before Locked returns. -1 means
  // that no review exists, which keeps it apart from 0, a review still waiting.
  const int reviewState = worldStore_.Locked([&](WorldStore::State& s) {
    const WorldStore::PageReview* r = s.FindReview(IntOf(page->record, "world_list_detail_key"));
    return r ? r->allowYn : -1;
  });
  // A page under review is also reserved, so the flag alone would let it be created a second time;
  // the review state closes that case.
  if (create && (!IsReserved(page->record) || reviewState >= 0))
    return api::ResultReply(kTitleTaken, "이미 등록된 페이지입니다.");

  // Creation counts from publishing, not from the moment the key was reserved, so the date is set
  // anew.
  if (create) {
    page->record.erase(kReserved);
    page->record["create_dt"] = world::Now();
  }
  // The editors' placeholder of an unnamed draft names nothing: the stored title stays.
  if (!title.empty() && title != kUnnamedDraft) page->record["title"] = title;
  // Unlike the title, these are stored even when empty, which is how an editor clears them.
  page->record["intro"] = intro;
  page->record["content"] = content;
  page->record["img_url"] = image;
  // Deletions come before the changes. If key 7 is both deleted and sent again, it is no longer
  // found below, so it comes back as a new component under a fresh key. Keys of 0 or less delete
  // nothing.
  for (int key : *removed)
    std::erase_if(page->components, [key](const Json& c) { return key > 0 && IntOf(c, "wc_component_key") == key; });
  // Components never saved get keys of their own; the stored order names them by those.
  std::map<int, int> newKeys;
  // Remembers which fresh key replaced which sent key, so the component and its mention in the
  // order end up with the same one. The counter moves on only when a sent key is met for the first
  // time.
  const auto keyFor = [&](int sent) {
    auto it = newKeys.find(sent);
    return it != newKeys.end() ? it->second : newKeys.emplace(sent, nextComponentKey_++).first->second;
  };
  for (const world::SentComponent& sent : *changed) {
    // A known component is replaced where it stands and a new one goes to the end. With component
    // 50 stored and the next free key at 900, sent keys 50 and -1 are stored as 50 and 900.
    auto it = std::find_if(page->components.begin(), page->components.end(),
                           [&](const Json& o) { return sent.key > 0 && IntOf(o, "wc_component_key") == sent.key; });
    const int key = it != page->components.end() ? sent.key : keyFor(sent.key);
    Json stored = StoredComponent(key, sent.type, sent.componentType, sent.title, sent.contents);
    if (it != page->components.end())
      *it = std::move(stored);
    else
      page->components.push_back(std::move(stored));
  }
  // The order is rewritten in terms of stored keys. Continuing that example, a sent order of 50,
  // -1, -2 becomes 50, 900, 901, and 901 is added as an empty component.
  std::vector<world::OrderMember> storedOrder;
  for (world::OrderMember m : *order) {
    // Tested against the components as they stand after the deletions and changes, so a removed
    // key no longer counts as known.
    const bool known = m.key > 0 && std::any_of(page->components.begin(), page->components.end(),
                                                [&](const Json& c) { return IntOf(c, "wc_component_key") == m.key; });
    if (!known && newKeys.count(m.key)) {
      m.key = newKeys[m.key];
    } else if (!known && m.key <= 0) {
      // A new unit left at its defaults is named only in the order: it is stored without contents.
      m.key = keyFor(m.key);
      page->components.push_back(StoredComponent(m.key, 2, m.componentType, "", ""));
    }
    storedOrder.push_back(m);
  }
  page->record["position_info"] = world::WriteOrderRecord(storedOrder);
  // A new page, or one still waiting, goes (again) to the owner as it now reads.
  if (w && (create || reviewState == 0)) HoldForReviewLocked(*w, *page, writer);

  // The reply carries the final keys and the rewritten order, so an editor can replace the
  // temporary keys it sent.
  Json body;
  body["result"] = api::Result(result::kOk);
  body["role"] = w ? RoleLocked(*w, writer) : 0;
  body["world_list_detail_key"] = page->record["world_list_detail_key"];
  body["position_info"] = page->record["position_info"];
  body["components"] = Json::array();
  for (const Json& c : page->components) body["components"].push_back(c);
  return api::JsonReply(body);
}

// Open to the writer and to the world's owner, as in PageDelete, but a refusal has the code of the
// sheet routes. Components and likes are held in the page itself and go with it.
Reply WorldApi::CharacterDelete(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_list_detail_key");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  Page* page = PageLocked((*f)[0]);
  if (!page) return api::ResultReply(kNotFound, "존재하지 않는 페이지입니다.");
  World* w = WorldLocked(IntOf(page->record, "world_list_key") / kCategoryFactor);
  if (IntOf(page->record, "user_key") != viewer->userKey && (!w || RoleLocked(*w, viewer) != kRoleOwner)) {
    return api::ResultReply(kNotWriter, "직접 쓴 페이지만 삭제할 수 있습니다.");
  }
  pages_.erase((*f)[0]);
  return api::ResultReply(result::kOk, "삭제되었습니다.");
}

// Read-only, and it gives the same answer as CharacterCheck does for an existing page.
Reply WorldApi::ComponentList(const RecordedRequest& request, const std::optional<Account>&) {
  auto f = IntFields(request, "world_list_detail_key");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  Page* page = PageLocked((*f)[0]);
  if (!page) return api::ResultReply(kNotFound, "존재하지 않는 페이지입니다.");
  return SheetReply(ListDetail(page->record), page->components);
}

// Reads a comma-separated list of page keys and answers with the components of each. The whole
// list is parsed before the lock is taken, so one bad key refuses the request.
Reply WorldApi::ComponentMultiList(const RecordedRequest& request, const std::optional<Account>&) {
  const std::string text = api::TextField(request, "world_list_detail_keys");
  std::vector<int> keys;
  size_t start = 0;
  // The bound includes the end of the text, so an empty text and a trailing comma each yield an
  // empty piece, which is refused below. For "12,34" the pieces start at 0 and 3, and start = 6
  // ends the loop.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    // Wrapping the piece in a request of one field lets IntField judge it by the same rules as an
    // ordinary form number.
    RecordedRequest one;
    one.fields = {{"k", text.substr(start, comma - start)}};
    std::optional<int> key = api::IntField(one, "k");
    if (!key || comma == start) return BadField();
    keys.push_back(*key);
    start = comma + 1;
  }
  std::lock_guard lock(mutex_);
  Json body;
  body["result"] = api::Result(result::kOk);
  body["componentList"] = Json::array();
  // Each requested key gets an entry, in the order asked. A page that does not exist gives an
  // empty one, so the client can match the answers by position.
  for (int key : keys) {
    Json wrapper;
    wrapper["components"] = Json::array();
    if (Page* page = PageLocked(key))
      for (const Json& c : page->components) wrapper["components"].push_back(c);
    body["componentList"].push_back(std::move(wrapper));
  }
  return api::JsonReply(body);
}

Reply WorldApi::ComponentAdd(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_list_detail_key", "component_type");
  std::string component = api::TextField(request, "component");
  if (!f || !api::IsValidUtf8(component)) return BadField();
  std::lock_guard lock(mutex_);
  Page* page = PageLocked((*f)[0]);
  if (!page) return api::ResultReply(kNotFound, "존재하지 않는 페이지입니다.");
  World* w = WorldLocked(IntOf(page->record, "world_list_key") / kCategoryFactor);
  if (IntOf(page->record, "user_key") != viewer->userKey && (!w || RoleLocked(*w, viewer) != kRoleOwner)) {
    return api::ResultReply(kNotWriter, "직접 쓴 페이지만 고칠 수 있습니다.");
  }
  // Text that does not parse, or is not an object, is not refused: it is stored unchanged as the
  // content of a component of type 0.
  Json sent = Json::parse(component, nullptr, false);
  Json c = ComponentFrom(sent).value_or(Json{{"type", 0}, {"title", ""}, {"content", component}});
  // Set after the component is built, so a key or component type inside the sent JSON is
  // overridden by a fresh key and by the form's own field.
  c["wc_component_key"] = nextComponentKey_++;
  c["component_type"] = (*f)[1];
  page->components.push_back(std::move(c));
  return api::ResultReply(result::kOk, "추가되었습니다.");
}

Reply WorldApi::ComponentRemove(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_list_detail_key", "wc_component_key");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  Page* page = PageLocked((*f)[0]);
  if (!page) return api::ResultReply(kNotFound, "존재하지 않는 페이지입니다.");
  World* w = WorldLocked(IntOf(page->record, "world_list_key") / kCategoryFactor);
  if (IntOf(page->record, "user_key") != viewer->userKey && (!w || RoleLocked(*w, viewer) != kRoleOwner)) {
    return api::ResultReply(kNotWriter, "직접 쓴 페이지만 고칠 수 있습니다.");
  }
  // The number of erased components tells an unknown key, answered with kNotFound, from a real
  // removal.
  const size_t removed =
      std::erase_if(page->components, [&](const Json& c) { return IntOf(c, "wc_component_key") == (*f)[1]; });
  if (removed == 0) return api::ResultReply(kNotFound, "존재하지 않는 항목입니다.");
  return api::ResultReply(result::kOk, "삭제되었습니다.");
}

// Switches the viewer's like on or off, so calling it twice restores the first state. The results
// are copied out of the locked block, because the page must not be used after it.
Reply WorldApi::PageLike(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_list_detail_key");
  if (!f) return BadField();
  bool liked = false;
  int likes = 0, worldKey = 0;
  {
    std::lock_guard lock(mutex_);
    Page* page = PageLocked((*f)[0]);
    if (!page) return api::ResultReply(kNotFound, "존재하지 않는 페이지입니다.");
    // erase returns 1 when the viewer had liked the page, which makes this call an unlike; 0 means
    // a new like, inserted on the next line.
    liked = !page->likes.erase(viewer->userKey);
    if (liked) page->likes.insert(viewer->userKey);
    // The count moves by one and is not taken from the size of likes, since sample pages start
    // with counts that no stored like stands for: 24 becomes 25, then 24 again. It does not fall
    // below 0.
    likes = std::max(0, IntOf(page->record, "like_cnt") + (liked ? 1 : -1));
    page->record["like_cnt"] = likes;
    worldKey = IntOf(page->record, "world_list_key") / kCategoryFactor;
  }
  // An unlike passes 0 points but still goes through ExpReply, so both cases answer in the same
  // form.
  Json body = world::ExpReply(accounts_, *viewer, worldKey, liked ? kLikeExp : 0);
  body["status"] = liked ? 1 : 0;
  body["like_cnt"] = likes;
  return api::JsonReply(body);
}

Reply WorldApi::PageGet(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_list_detail_key");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  Page* page = PageLocked((*f)[0]);
  if (!page) return api::ResultReply(kNotFound, "존재하지 않는 페이지입니다.");
  Json body;
  body["result"] = api::Result(result::kOk);
  body["world_detail"] = PageRecordLocked(*page, viewer);
  World* w = WorldLocked(IntOf(page->record, "world_list_key") / kCategoryFactor);
  // Shows the category's present title. When the world or category is not found, the title stored
  // in the page stays in the reply.
  if (const Json* category = w ? CategoryOf(w->categories, IntOf(page->record, "world_list_key")) : nullptr)
    body["world_detail"]["listTitle"] = (*category)["title"];
  return api::JsonReply(body);
}

// The new order is a JSON array of {"world_list_detail_key", "sort"} objects (the pages of a category) or of
// {"world_list_key", "sort"} objects (the categories). Only the owner may reorder; entries naming nothing of this
// world are left out.
Reply WorldApi::SortUpdate(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_key");
  std::optional<Json> order = ArrayText(api::TextField(request, "sortudpate"));
  if (!f || !order) return BadField();
  std::lock_guard lock(mutex_);
  World* w = WorldLocked((*f)[0]);
  if (!w) return api::ResultReply(kInvalidWorld, "존재하지 않는 월드입니다.");
  if (RoleLocked(*w, viewer) != kRoleOwner) return api::ResultReply(kNotOwner, "월드 주인만 순서를 바꿀 수 있습니다.");
  for (const Json& entry : *order) {
    // Entries that are not objects are skipped without an error, so the rest of the order is still
    // stored.
    if (!entry.is_object()) continue;
    // An entry that names a page is handled as a page even if it also has a category key.
    if (entry.contains("world_list_detail_key")) {
      // The page's world is worked out from its category key: page 1001101 lies in category 10011,
      // so in world 1001, and an order for world 1002 leaves it alone.
      Page* page = PageLocked(IntOf(entry, "world_list_detail_key"));
      if (page && IntOf(page->record, "world_list_key") / kCategoryFactor == w->worldKey)
        page->record["sort"] = IntOf(entry, "sort");
      continue;
    }
    for (Json& c : w->categories)
      if (IntOf(c, "world_list_key") == IntOf(entry, "world_list_key")) c["sort"] = IntOf(entry, "sort");
  }
  return api::ResultReply(result::kOk, "순서가 저장되었습니다.");
}

// Changes the four texts of a page and leaves its components, date and likes as they are. Here an
// empty title is refused, whereas a sheet update keeps the old one.
Reply WorldApi::PageUpdate(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "world_list_detail_key");
  std::string title = api::TextField(request, "title");
  std::string intro = api::TextField(request, "intro");
  std::string content = api::TextField(request, "content");
  std::string image = api::TextField(request, "img_url");
  if (!f || title.empty()) return BadField();
  for (const std::string* text : {&title, &intro, &content, &image})
    if (!api::IsValidUtf8(*text)) return BadField();
  std::lock_guard lock(mutex_);
  Page* page = PageLocked((*f)[0]);
  if (!page) return api::ResultReply(kNotFound, "존재하지 않는 페이지입니다.");
  World* w = WorldLocked(IntOf(page->record, "world_list_key") / kCategoryFactor);
  if (IntOf(page->record, "user_key") != viewer->userKey && (!w || RoleLocked(*w, viewer) != kRoleOwner)) {
    return api::ResultReply(kNotWriter, "직접 쓴 페이지만 고칠 수 있습니다.");
  }
  const int listKey = IntOf(page->record, "world_list_key");
  // The page itself is left out of the comparison, so saving it under its present title is not
  // refused as a duplicate.
  for (auto& [key, other] : pages_) {
    if (key != (*f)[0] && IntOf(other.record, "world_list_key") == listKey && TextOf(other.record, "title") == title)
      return api::ResultReply(kTitleTaken, "같은 제목의 페이지가 있습니다.");
  }
  page->record["title"] = title;
  page->record["intro"] = intro;
  page->record["content"] = content;
  page->record["img_url"] = image;
  return api::ResultReply(result::kOk, "저장되었습니다.");
}

// Lists one user's pages across worlds, each with the title and image of its world. Reserved pages
// are left out for the writer too.
Reply WorldApi::PagesOfUser(const RecordedRequest& request, const std::optional<Account>& viewer) {
  auto f = IntFields(request, "user_key", "sort_type", "page", "paginate", "mytype");
  if (!f) return BadField();
  std::lock_guard lock(mutex_);
  // The sample writer's entries live in the writer's world, whichever world was opened first.
  if (std::optional<Account> writer = accounts_.FindByNickname(AccountStore::kSampleWriterNickname);
      writer && writer->userKey == (*f)[0])
    WorldLocked(sample_writer::kWorldKey);
  ReviewStatesLocked();
  std::vector<Json> pages;
  for (auto& [key, page] : pages_) {
    if (IntOf(page.record, "user_key") != (*f)[0] || IsReserved(page.record)) continue;
    Json r = PageRecordLocked(page, viewer);
    World* w = WorldLocked(IntOf(r, "world_list_key") / kCategoryFactor);
    Json m;
    m["world_key"] = w ? w->worldKey : 0;
    m["world_list_detail_key"] = r["world_list_detail_key"];
    // A page whose world cannot be found is still listed, with world key 0 and empty texts.
    m["worldimg_url"] = w ? w->home["img_url"] : Json("");
    m["worldnm"] = w ? w->home["title"] : Json("");
    for (const char* k : {"title", "content", "img_url", "like_cnt", "comment_cnt", "catalog_key", "nick_nm", "lv",
                          "nbti", "intro", "block_type", "user_block_type"})
      m[k] = r[k];
    m["cnt"] = 0;
    // This list gives the like as a boolean, where the page records use 0 or 1.
    m["isLike"] = IntOf(r, "like_status") == 1;
    m["body_type"] = r["body_type"];
    m["create_dt"] = r["create_dt"];  // for the sort; the client ignores it
    pages.push_back(std::move(m));
  }
  // These short records have no sort field, so the owner's stored order does not apply here; sort
  // types other than 2 and 3 give the oldest first. The detail key is among the copied fields and
  // settles equal dates.
  SortPages(pages, (*f)[1]);
  Json body;
  body["result"] = api::Result(result::kOk);
  body["worlddetail"] = Paged(pages, (*f)[2], (*f)[3]);
  return api::JsonReply(body);
}

}  // namespace backend
