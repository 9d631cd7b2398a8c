// The home tab and home module, main list, live chat, support, report, terms, event and mission
// endpoints.
#include "net/home_requests.h"

#include "content/texts/txt_mgr.h"

using Err = RequestArea::ErrorHandler;

namespace {

// Paging of the module operations that take no page arguments.
constexpr int32_t kFirstPage = 1;
// Used as the page size next to kFirstPage, so those three calls ask for page 1 with 20 entries.
// Their signatures take no page, so a caller cannot request entry 21 onward through them.
constexpr int32_t kWidePageSize = 20;  // banners, image buttons, category tiles

// "mainbooklist" and "mainworldlist" choose their list by type.
constexpr int32_t kPopularNovels = 0;
// Novel and world types are separate scales that go into different fields, mainbook_type and
// mainworld_type. The value 2 means designed in both, but 0 and 1 are not interchangeable: popular
// novels are 0, top 3 worlds are 1.
constexpr int32_t kDesignedNovels = 2;
constexpr int32_t kTop3Worlds = 1;
constexpr int32_t kDesignedWorlds = 2;

// "mybookwritinglist": 0 includes restricted books, 1 leaves them out.
constexpr int32_t kIncludeRestricted = 0;
// The scale runs opposite to the isIncludeRestrict flag of ReqBookWritingList: including is 0 and
// excluding is 1, so a bool must not be assigned to the field directly.
constexpr int32_t kExcludeRestricted = 1;

// "viewterms" is asked for this app's service on Android-type devices.
constexpr int32_t kTermsServiceType = 0;
// Both values are fixed for ReqViewTerms; its caller chooses just the terms type.
constexpr int32_t kTermsOsType = 1;
// The app runs in Korean only; the text table's country code wins once it offers one.
constexpr const char* kKoreanCountryCode = "KR";

// Shared by ReqEventCheck and ReqEventJoin, which keeps the check and the join on the same event.
constexpr int32_t kSignUpEvent = 0;

// Both mission types travel in the same request class, Mission_Achieve_List_Req, and the reply
// type is chosen separately as a template argument. Keep 0 paired with Achievement_List_Ack and 1
// with Mission_List_Ack, because the compiler does not check that pairing.
constexpr int32_t kAchievements = 0;
constexpr int32_t kMissions = 1;

// The class is a defaulted template parameter so that the lookup of GetCountryCode depends on T.
// In a plain function, naming a missing member would be a compile error instead of a false
// condition. Callers write CountryCode() and get TxtMgr.
template <class T = TxtMgr>
std::string CountryCode() {
  // Decided at compile time: if T::GetCountryCode() is a valid call, that branch is compiled,
  // otherwise the result is "KR". A non-static or inaccessible member also fails the test and
  // selects the fallback without any diagnostic.
  if constexpr (requires { T::GetCountryCode(); })
    return T::GetCountryCode();
  else
    return kKoreanCountryCode;
}

// The module detail endpoint answers in the shape of the module asked for.
template <class Ack>
std::shared_ptr<ReplyAs<HomeModuleDetail_Req, Ack>> ModuleRequest(const std::string& token, int32_t hometab_key) {
  // Ack appears in no function parameter, so it cannot be deduced and each caller has to name it.
  // The two paging fields are not assigned here; they keep the values the request class gives them
  // on construction.
  auto req = std::make_shared<ReplyAs<HomeModuleDetail_Req, Ack>>(token);
  req->hometab_key = hometab_key;
  return req;
}
// Paged variant, picked by argument count. It builds on the shorter overload, so token and module
// key are set in one place. The last three arguments are all int32_t, and swapping page and
// paginate would compile without complaint.
template <class Ack>
std::shared_ptr<ReplyAs<HomeModuleDetail_Req, Ack>> ModuleRequest(const std::string& token, int32_t hometab_key,
                                                                  int32_t page, int32_t paginate) {
  // Ack is passed on explicitly so that the inner call yields the same request type as this
  // function returns.
  auto req = ModuleRequest<Ack>(token, hometab_key);
  req->page = page;
  req->paginate = paginate;
  return req;
}

}  // namespace

// ---- home tab and home modules ----------------------------------------------------------------

void HomeRequests::ReqHomeModuleList(std::function<void(const HomeModuleList_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  // No category is assigned here, so home_category_key stays as the request class initialises it.
  // The handlers arrive by value and are moved into Send, here and in the methods below, so they
  // must not be used after that call.
  Send(std::make_shared<HomeModuleList_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

// Same request class and reply as the overload above, but with a category. The key is assigned as
// given, zero and negative values included.
void HomeRequests::ReqHomeModuleList(int32_t home_category_key,
                                     std::function<void(const HomeModuleList_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  auto req = std::make_shared<HomeModuleList_Req>(Token());
  req->home_category_key = home_category_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The Ack named in ModuleRequest should stay the same as the handler's parameter type: one states
// the reply shape of the request, the other what the caller receives. This pairing recurs in the
// other module detail methods.
void HomeRequests::ReqHomeModuleDetail_Banner(int32_t hometab_key,
                                              std::function<void(const HomeModuleBannerList_Ack&)> onResultHandler,
                                              Err onErrorHandler) {
  // Sends page = 1 and paginate = 20, since the caller passes no paging.
  Send(ModuleRequest<HomeModuleBannerList_Ack>(Token(), hometab_key, kFirstPage, kWidePageSize),
       std::move(onResultHandler), std::move(onErrorHandler));
}

// Uses the unpaged ModuleRequest, as the tip box and random world calls do, so just the module key
// is filled in.
void HomeRequests::ReqHomeModuleDetail_Guide(int32_t hometab_key,
                                             std::function<void(const HomeModuleDetail_Guide_Ack&)> onResultHandler,
                                             Err onErrorHandler) {
  Send(ModuleRequest<HomeModuleDetail_Guide_Ack>(Token(), hometab_key), std::move(onResultHandler),
       std::move(onErrorHandler));
}

void HomeRequests::ReqHomeModuleDetail_TipBox(int32_t hometab_key,
                                              std::function<void(const TipBox_Ack&)> onResultHandler,
                                              Err onErrorHandler) {
  Send(ModuleRequest<TipBox_Ack>(Token(), hometab_key), std::move(onResultHandler), std::move(onErrorHandler));
}

// There is no page or count to pass, so repeated calls with the same hometab_key build requests
// with the same fields, apart from a token that may have changed.
void HomeRequests::ReqHomeModuleDetail_RandomWorld(int32_t hometab_key,
                                                   std::function<void(const WorldViewList_Random_Ack&)> onResultHandler,
                                                   Err onErrorHandler) {
  Send(ModuleRequest<WorldViewList_Random_Ack>(Token(), hometab_key), std::move(onResultHandler),
       std::move(onErrorHandler));
}

// The count parameter is the page size and ends up in paginate: page 2 with count 10 sends page =
// 2, paginate = 10. No offset is computed and neither number is range-checked. Pages count from 1,
// as kFirstPage shows.
void HomeRequests::ReqHomeModuleDetail_WorldList(int32_t hometab_key, int32_t page, int32_t count,
                                                 std::function<void(const WorldViewList_Ack&)> onResultHandler,
                                                 Err onErrorHandler) {
  Send(ModuleRequest<WorldViewList_Ack>(Token(), hometab_key, page, count), std::move(onResultHandler),
       std::move(onErrorHandler));
}

void HomeRequests::ReqHomeModuleDetail_BookList(int32_t hometab_key, int32_t page, int32_t count,
                                                std::function<void(const StoryList_Ack&)> onResultHandler,
                                                Err onErrorHandler) {
  Send(ModuleRequest<StoryList_Ack>(Token(), hometab_key, page, count), std::move(onResultHandler),
       std::move(onErrorHandler));
}

// Answers with WriterList_Ack, whereas ReqHomeModuleDetail_PopularWriterList answers with
// Home_PopularUserList_Ack, so the two cannot share a handler.
void HomeRequests::ReqHomeModuleDetail_WriterList(int32_t hometab_key, int32_t page, int32_t count,
                                                  std::function<void(const WriterList_Ack&)> onResultHandler,
                                                  Err onErrorHandler) {
  Send(ModuleRequest<WriterList_Ack>(Token(), hometab_key, page, count), std::move(onResultHandler),
       std::move(onErrorHandler));
}

// Paging is fixed at page 1 with 20 entries; a module that needs more would require page
// parameters like those of the list methods around it.
void HomeRequests::ReqHomeModuleDetail_ImageButtonList(int32_t hometab_key,
                                                       std::function<void(const ImageButtonList_Ack&)> onResultHandler,
                                                       Err onErrorHandler) {
  Send(ModuleRequest<ImageButtonList_Ack>(Token(), hometab_key, kFirstPage, kWidePageSize), std::move(onResultHandler),
       std::move(onErrorHandler));
}

void HomeRequests::ReqHomeModuleDetail_WorldDetailList(
    int32_t hometab_key, int32_t page, int32_t count,
    std::function<void(const HomeModuleWorldDetailList_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(ModuleRequest<HomeModuleWorldDetailList_Ack>(Token(), hometab_key, page, count), std::move(onResultHandler),
       std::move(onErrorHandler));
}

// Takes the fixed first page as well, so changing kWidePageSize alters this call together with the
// banner and image button ones.
void HomeRequests::ReqHomeModuleDetail_CategoryList(
    int32_t hometab_key, std::function<void(const HomeModuleCategoryList_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(ModuleRequest<HomeModuleCategoryList_Ack>(Token(), hometab_key, kFirstPage, kWidePageSize),
       std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqHomeModuleDetail_RecommendWorldList(
    int32_t hometab_key, int32_t page, int32_t count,
    std::function<void(const Home_RecommendWorldList_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(ModuleRequest<Home_RecommendWorldList_Ack>(Token(), hometab_key, page, count), std::move(onResultHandler),
       std::move(onErrorHandler));
}

void HomeRequests::ReqHomeModuleDetail_PopularCharacterList(
    int32_t hometab_key, int32_t page, int32_t count,
    std::function<void(const Home_PopularCharacterList_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(ModuleRequest<Home_PopularCharacterList_Ack>(Token(), hometab_key, page, count), std::move(onResultHandler),
       std::move(onErrorHandler));
}

void HomeRequests::ReqHomeModuleDetail_PopularWriterList(
    int32_t hometab_key, int32_t page, int32_t count,
    std::function<void(const Home_PopularUserList_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(ModuleRequest<Home_PopularUserList_Ack>(Token(), hometab_key, page, count), std::move(onResultHandler),
       std::move(onErrorHandler));
}

// Not a module detail call: it has its own request class and is keyed by user_key, so a
// hometab_key passed here would compile but be read as a user.
void HomeRequests::ReqStoryListOfWriter(int32_t user_key, int32_t page, int32_t count,
                                        std::function<void(const StorySimpleList_Ack&)> onResultHandler,
                                        Err onErrorHandler) {
  auto req = std::make_shared<StoryListOfWriter_Req>(Token());
  req->user_key = user_key;
  req->page = page;
  req->paginate = count;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Expects a single numeric survey_key, unlike the recommended story module below, which takes its
// survey_list_key as a string.
void HomeRequests::ReqStoryRecommendItems(int32_t survey_key,
                                          std::function<void(const StoryRecommendItems_Ack&)> onResultHandler,
                                          Err onErrorHandler) {
  auto req = std::make_shared<StoryRecommendItems_Req>(Token());
  req->survey_key = survey_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqHomeModuleDetail_RecommendStoryList(
    int32_t hometab_key, const std::string& survey_list_key, int32_t page, int32_t count,
    std::function<void(const Home_RecommendStoryList_Ack&)> onResultHandler, Err onErrorHandler) {
  // The result is held in a variable because the survey key has no slot in ModuleRequest; it has
  // to be set on the request before Send gets it.
  auto req = ModuleRequest<Home_RecommendStoryList_Ack>(Token(), hometab_key, page, count);
  req->survey_list_key = survey_list_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqHomeModuleDetail_WorldTalk_Latest(
    int32_t hometab_key, int32_t page, int32_t count,
    std::function<void(const Home_WorldTalkList_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(ModuleRequest<Home_WorldTalkList_Ack>(Token(), hometab_key, page, count), std::move(onResultHandler),
       std::move(onErrorHandler));
}

// Returns the same StoryList_Ack as ReqHomeModuleDetail_BookList, so one handler can serve both.
// The genre key sits between the module key and the page, and all four numbers are int32_t, so a
// wrong order goes unnoticed by the compiler.
void HomeRequests::ReqHomeModuleDetail_BookList_ByGenre(int32_t hometab_key, int32_t tag_genre_key, int32_t page,
                                                        int32_t count,
                                                        std::function<void(const StoryList_Ack&)> onResultHandler,
                                                        Err onErrorHandler) {
  auto req = ModuleRequest<StoryList_Ack>(Token(), hometab_key, page, count);
  req->tag_genre_key = tag_genre_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- main lists, tag lists, books in writing, live chat ---------------------------------------

void HomeRequests::ReqDesignedNovelList(std::function<void(const GetNovelListInHome_Ack&)> onResultHandler,
                                        Err onErrorHandler) {
  // ReqPopularNovel uses this same request and reply; mainbook_type alone tells the two lists
  // apart, 2 here and 0 there.
  auto req = std::make_shared<GetNovelListInHome_Req>(Token());
  req->mainbook_type = kDesignedNovels;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqUpatedNovelList(int32_t page, int32_t count,
                                      std::function<void(const WorldBookList_Ack&)> onResultHandler,
                                      Err onErrorHandler) {
  auto req = std::make_shared<UpdatedBookList_Req>(Token());
  req->page = page;
  req->paginate = count;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqTop3World(std::function<void(const GetWorldListInHome_Ack&)> onResultHandler,
                                Err onErrorHandler) {
  // No page or count is assigned; the type value 1 is what selects this list, and
  // ReqDesignedWorldList differs from it just by sending 2.
  auto req = std::make_shared<GetWorldListInHome_Req>(Token());
  req->mainworld_type = kTop3Worlds;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqDesignedWorldList(std::function<void(const GetWorldListInHome_Ack&)> onResultHandler,
                                        Err onErrorHandler) {
  auto req = std::make_shared<GetWorldListInHome_Req>(Token());
  req->mainworld_type = kDesignedWorlds;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqPopularNovel(std::function<void(const GetNovelListInHome_Ack&)> onResultHandler,
                                   Err onErrorHandler) {
  // Popular is type 0, yet it is still assigned explicitly, so the list does not depend on the
  // field's initial value.
  auto req = std::make_shared<GetNovelListInHome_Req>(Token());
  req->mainbook_type = kPopularNovels;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqFeaturedBanner(std::function<void(const FeaturedBanner_Ack&)> onResultHandler,
                                     Err onErrorHandler) {
  // Built without Token(), as are the editors' pick, main genre, main tag and weekly rank requests
  // that follow. Calls from the book writing list onward pass the token again.
  Send(std::make_shared<FeaturedBanner_Req>(), std::move(onResultHandler), std::move(onErrorHandler));
}

// The type goes into mainbook_type unchanged. The field name matches the one in
// GetNovelListInHome_Req, but here the caller picks the number and none of the list constants is
// applied.
void HomeRequests::ReqEditorsPick(int32_t type, std::function<void(const EditorsPick_Ack&)> onResultHandler,
                                  Err onErrorHandler) {
  auto req = std::make_shared<EditorsPick_Req>();
  req->mainbook_type = type;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqMainGenre(std::function<void(const MainGenre_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(std::make_shared<MainTag_Req>(), std::move(onResultHandler), std::move(onErrorHandler));
}

// Despite its name, pageCount is the number of entries per page, not the number of pages: it is
// stored in paginate, the same field that receives kWidePageSize elsewhere.
void HomeRequests::ReqMainGenreBookList(int32_t tagKey, int32_t page, int32_t pageCount,
                                        std::function<void(const MainTagBookList_Ack&)> onResultHandler,
                                        Err onErrorHandler) {
  auto req = std::make_shared<MainTagBookList_Req>();
  req->tagkey = tagKey;
  req->page = page;
  req->paginate = pageCount;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqMainTagWorldList(int32_t tagKey, int32_t page, int32_t pageCount,
                                       std::function<void(const WorldViewList_Ack&)> onResultHandler,
                                       Err onErrorHandler) {
  // The world counterpart of ReqMainGenreBookList stores its tag in c_world_tag_key rather than
  // tagkey, so the two request classes are not drop-in replacements for each other.
  auto req = std::make_shared<MainTagWorldList_Req_V1>();
  req->c_world_tag_key = tagKey;
  req->page = page;
  req->paginate = pageCount;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqWeekRankTop10(std::function<void(const WeekRankTop10_Ack&)> onResultHandler, Err onErrorHandler) {
  Send(std::make_shared<WeekRankTop10_Req>(), std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqBookWritingList(bool isIncludeRestrict, int32_t page, int32_t count,
                                      std::function<void(const MyBookWritingList_Ack&)> onResultHandler,
                                      Err onErrorHandler) {
  auto req = std::make_shared<MyBookWritingList_Req>(Token());
  req->page = page;
  req->paginate = count;
  // Translates the flag into the inverted wire value: true becomes 0 and false becomes 1. Casting
  // the bool to an integer would swap the two lists.
  req->block_status = isIncludeRestrict ? kIncludeRestricted : kExcludeRestricted;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqHome_LiveList(int32_t page, int32_t count,
                                    std::function<void(const Home_LiveList_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<Home_LiveList_Req>(Token());
  req->page = page;
  req->paginate = count;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The text is copied into the request as it stands; an empty or very long string is not stopped
// here, so a caller that wants limits has to apply them first.
void HomeRequests::ReqHome_LiveSubmit(const std::string& content,
                                      std::function<void(const Home_LiveSubmit_Ack&)> onResultHandler,
                                      Err onErrorHandler) {
  auto req = std::make_shared<Home_LiveSubmit_Req>(Token());
  req->content = content;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Replies with Home_LiveSubmit_Ack, the same type as ReqHome_LiveSubmit, so a shared handler
// cannot tell from the type which of the two calls it is answering.
void HomeRequests::ReqHome_LiveReport(int32_t live_key, std::function<void(const Home_LiveSubmit_Ack&)> onResultHandler,
                                      Err onErrorHandler) {
  auto req = std::make_shared<Home_LiveReport_Req>(Token());
  req->live_key = live_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// ---- support, report, terms, event, missions ---------------------------------------------------

void HomeRequests::ReqUseSupportItem(int32_t itemBuyKey, int32_t wuserKey, const std::string& message,
                                     std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  // The purchase key and the user key are adjacent int32_t parameters; keep their order at call
  // sites, because a swap still compiles.
  auto req = std::make_shared<UseSupportItem_Req>(Token());
  req->itembuy_key = itemBuyKey;
  req->wuser_key = wuserKey;
  req->message = message;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqGetReceiveHeartCount(std::function<void(const GetReceiveHeartCount_Ack&)> onResultHandler,
                                           Err onErrorHandler) {
  Send(std::make_shared<GetReceiveHeartCount_Req>(Token()), std::move(onResultHandler), std::move(onErrorHandler));
}

// Mirrors ReqGetSendHeartList in its paging, but the request and reply classes differ, so handlers
// for received and sent hearts are not interchangeable.
void HomeRequests::ReqGetReciveHeartList(int32_t page, int32_t count,
                                         std::function<void(const GetReceiveHeartList_Ack&)> onResultHandler,
                                         Err onErrorHandler) {
  auto req = std::make_shared<GetReceiveHeartList_Req>(Token());
  req->page = page;
  req->paginate = count;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqGetSendHeartList(int32_t page, int32_t count,
                                       std::function<void(const GetSendHeartList_Ack&)> onResultHandler,
                                       Err onErrorHandler) {
  auto req = std::make_shared<GetSendHeartList_Req>(Token());
  req->page = page;
  req->paginate = count;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqSubmitHeart(int32_t supportKey, int32_t emoticon,
                                  std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<SubmitHeart_Req>(Token());
  req->support_key = supportKey;
  req->emoticon = emoticon;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// The reply is LevelUpPair_Ack and not the Default_Ack that ReqSubmitHeart and ReqUseSupportItem
// use, so its handler receives a type of its own.
void HomeRequests::ReqGainAsPair(int32_t worldKey, int32_t expType, const std::string& content,
                                 std::function<void(const LevelUpPair_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<GainAsPair_Req>(Token());
  req->world_key = worldKey;
  req->exp_type = expType;
  req->content = content;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqReportList(int32_t c_report_type, std::function<void(const ReportList_Ack&)> onResultHandler,
                                 Err onErrorHandler) {
  auto req = std::make_shared<ReportList_Req>(Token());
  req->c_report_type = c_report_type;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Three int32_t keys come in a row: report_type, target_key, c_report_key. Note that report_type
// is a plain number here, while ReqBlockDesc fills a field of the same name from eReportType.
void HomeRequests::ReqReport(int32_t report_type, int32_t target_key, int32_t c_report_key, const std::string& content,
                             std::function<void(const Report_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<Report_Req>(Token());
  req->report_type = report_type;
  req->target_key = target_key;
  req->c_report_key = c_report_key;
  req->content = content;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqCommentFix(eCommentType type, const std::string& updateList,
                                 std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<CommentFix_Req>(Token());
  // The enumerator's numeric value is what gets stored, so renumbering or reordering eCommentType
  // changes the request. The update list is a single string that the caller has already put
  // together; it is not parsed here.
  req->key_type = static_cast<int32_t>(type);
  req->fixudpate = updateList;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqBlockDesc(eReportType reportType, int32_t targetKey,
                                std::function<void(const BlockDesc_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<BlockDesc_Req>(Token());
  // As with the comment type, the cast makes the numbering of eReportType part of the request, so
  // existing enumerators should keep their values.
  req->report_type = static_cast<int32_t>(reportType);
  req->target_key = targetKey;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqViewTerms(int32_t termsType, std::function<void(const ViewTerms_Ack&)> onResultHandler,
                                Err onErrorHandler) {
  auto req = std::make_shared<ViewTerms_Req>(Token());
  req->service_type = kTermsServiceType;
  req->terms_type = termsType;
  req->os_type = kTermsOsType;
  // Looked up for each request and not cached, so once the text table supplies a code, a change
  // there shows up in the next call.
  req->countrycode = CountryCode();
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Sends the check and nothing more: it does not go on to join, so a caller that wants both has to
// call ReqEventJoin itself.
void HomeRequests::ReqEventCheck(std::function<void(const Default_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<EventCheck_Req>(Token());
  req->event_type = kSignUpEvent;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Does not run ReqEventCheck first. Its reply is EventJoin_Ack, while the check answers with
// Default_Ack.
void HomeRequests::ReqEventJoin(std::function<void(const EventJoin_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<EventJoin_Req>(Token());
  req->event_type = kSignUpEvent;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

void HomeRequests::ReqAchievementList(int32_t book_key,
                                      std::function<void(const Achievement_List_Ack&)> onResultHandler,
                                      Err onErrorHandler) {
  // This request class is constructed with HasToken() as well as the token, unlike the other
  // requests here. ReplyAs gives the shared request its achievement reply, and mission_type must
  // be set to match.
  auto req = std::make_shared<ReplyAs<Mission_Achieve_List_Req, Achievement_List_Ack>>(Token(), HasToken());
  req->mission_type = kAchievements;
  req->book_key = book_key;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}

// Same request as the achievement list with type 1 and another reply. No book_key is assigned, so
// it keeps the value the class starts with; missions are not asked for by book.
void HomeRequests::ReqMissionList(std::function<void(const Mission_List_Ack&)> onResultHandler, Err onErrorHandler) {
  auto req = std::make_shared<ReplyAs<Mission_Achieve_List_Req, Mission_List_Ack>>(Token(), HasToken());
  req->mission_type = kMissions;
  Send(req, std::move(onResultHandler), std::move(onErrorHandler));
}
