/*
 * Declares the client's calls to the backend for the home feed, the main lists, the live chat,
 * supports, reports, terms, the event and missions. Each method is static and returns nothing: the
 * answer comes as a typed reply to the result handler, and the second handler is for errors. The
 * home tab list gives the tabs, whose keys go into the module detail calls, and those calls share
 * one endpoint and one set of five fields. A list already read does not follow a later post,
 * report or answer, so a view reads it again to show the change.
 */
#pragma once

#include "net/http_connector.h"
#include "net/messages/home_module_messages.h"
#include "net/messages/main_list_messages.h"
#include "net/messages/mypage_messages.h"
#include "net/messages/shop_messages.h"
#include "net/messages/support_messages.h"
#include "net/messages/world_home_messages.h"
#include "net/messages/world_list_messages.h"

// The home tab and home module, main list, live chat, support, report, terms, event and mission
// endpoints.
class HomeRequests : public RequestArea {
 public:
  // Home tab and home modules. Every module's contents come from "home/hometablist"; the
  // operation only decides which reply type the answer is read into.
  static void ReqHomeModuleList(std::function<void(const HomeModuleList_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler = nullptr);
  // The form without a key sends home_category_key 0, so passing 0 here asks for the same list. A
  // category such as 4 is sent as it is.
  static void ReqHomeModuleList(int32_t home_category_key,
                                std::function<void(const HomeModuleList_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler = nullptr);
  // Takes no page arguments because it sends fixed ones: page 1 with paginate 20. survey_list_key
  // goes empty and tag_genre_key goes as 0, since the shared endpoint is sent all five fields for
  // each module.
  static void ReqHomeModuleDetail_Banner(int32_t hometab_key,
                                         std::function<void(const HomeModuleBannerList_Ack&)> onResultHandler,
                                         ErrorHandler onErrorHandler = nullptr);
  static void ReqHomeModuleDetail_Guide(int32_t hometab_key,
                                        std::function<void(const HomeModuleDetail_Guide_Ack&)> onResultHandler,
                                        ErrorHandler onErrorHandler = nullptr);
  // Sends page 1 and paginate 10. The reply type keeps just the result and the exception text, so
  // a tipbox list in the answer is dropped.
  static void ReqHomeModuleDetail_TipBox(int32_t hometab_key, std::function<void(const TipBox_Ack&)> onResultHandler,
                                         ErrorHandler onErrorHandler = nullptr);
  // The reply's worldlist is one world and not a page of rows, so the handler reads fields such as
  // title straight from it. Page 1 and paginate 10 are still sent.
  static void ReqHomeModuleDetail_RandomWorld(int32_t hometab_key,
                                              std::function<void(const WorldViewList_Random_Ack&)> onResultHandler,
                                              ErrorHandler onErrorHandler = nullptr);
  // page counts from 1 and count is sent as paginate. With three worlds and count 2, page 2
  // returns the one left over and last_page reads 2, which tells a caller where to stop.
  static void ReqHomeModuleDetail_WorldList(int32_t hometab_key, int32_t page, int32_t count,
                                            std::function<void(const WorldViewList_Ack&)> onResultHandler,
                                            ErrorHandler onErrorHandler = nullptr);
  static void ReqHomeModuleDetail_BookList(int32_t hometab_key, int32_t page, int32_t count,
                                           std::function<void(const StoryList_Ack&)> onResultHandler,
                                           ErrorHandler onErrorHandler = nullptr);
  static void ReqHomeModuleDetail_WriterList(int32_t hometab_key, int32_t page, int32_t count,
                                             std::function<void(const WriterList_Ack&)> onResultHandler,
                                             ErrorHandler onErrorHandler = nullptr);
  static void ReqHomeModuleDetail_ImageButtonList(int32_t hometab_key,
                                                  std::function<void(const ImageButtonList_Ack&)> onResultHandler,
                                                  ErrorHandler onErrorHandler = nullptr);
  // Rows carry rank_Mod and type_Mod next to the server's fields. Those two are filled on the
  // client, so they still hold their defaults, 0 and Banner, when the handler gets the reply.
  static void ReqHomeModuleDetail_WorldDetailList(
      int32_t hometab_key, int32_t page, int32_t count,
      std::function<void(const HomeModuleWorldDetailList_Ack&)> onResultHandler, ErrorHandler onErrorHandler = nullptr);
  static void ReqHomeModuleDetail_CategoryList(int32_t hometab_key,
                                               std::function<void(const HomeModuleCategoryList_Ack&)> onResultHandler,
                                               ErrorHandler onErrorHandler = nullptr);
  static void ReqHomeModuleDetail_RecommendWorldList(
      int32_t hometab_key, int32_t page, int32_t count,
      std::function<void(const Home_RecommendWorldList_Ack&)> onResultHandler, ErrorHandler onErrorHandler = nullptr);
  // Characters come back under booklist, the name that book replies use, so go by the reply type
  // and not by the field name.
  static void ReqHomeModuleDetail_PopularCharacterList(
      int32_t hometab_key, int32_t page, int32_t count,
      std::function<void(const Home_PopularCharacterList_Ack&)> onResultHandler, ErrorHandler onErrorHandler = nullptr);
  static void ReqHomeModuleDetail_PopularWriterList(
      int32_t hometab_key, int32_t page, int32_t count,
      std::function<void(const Home_PopularUserList_Ack&)> onResultHandler, ErrorHandler onErrorHandler = nullptr);
  // Goes to home/bookreadcntsort, hence a user key in place of a tab key. Books come most read
  // first, and total counts beyond the page: asking for 2 of 3 books gives two rows and total 3.
  static void ReqStoryListOfWriter(int32_t user_key, int32_t page, int32_t count,
                                   std::function<void(const StorySimpleList_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler = nullptr);
  // Supplies the choices for the recommendation call below. survey_key 1 lists the ages, and the
  // survey_list_key of a chosen entry is what goes into that call's comma list.
  static void ReqStoryRecommendItems(int32_t survey_key,
                                     std::function<void(const StoryRecommendItems_Ack&)> onResultHandler,
                                     ErrorHandler onErrorHandler = nullptr);
  // survey_list_key: the age choice's key and the gender choice's key, "age,gender".
  static void ReqHomeModuleDetail_RecommendStoryList(
      int32_t hometab_key, const std::string& survey_list_key, int32_t page, int32_t count,
      std::function<void(const Home_RecommendStoryList_Ack&)> onResultHandler, ErrorHandler onErrorHandler = nullptr);
  static void ReqHomeModuleDetail_WorldTalk_Latest(int32_t hometab_key, int32_t page, int32_t count,
                                                   std::function<void(const Home_WorldTalkList_Ack&)> onResultHandler,
                                                   ErrorHandler onErrorHandler = nullptr);
  // The one module call that sets tag_genre_key. The four leading arguments are all integers, so
  // their order matters: (105, 3, 1, 27) asks tab 105 for genre 3, page 1, 27 books.
  static void ReqHomeModuleDetail_BookList_ByGenre(int32_t hometab_key, int32_t tag_genre_key, int32_t page,
                                                   int32_t count,
                                                   std::function<void(const StoryList_Ack&)> onResultHandler,
                                                   ErrorHandler onErrorHandler = nullptr);

  // Main lists, genre and tag lists, books in writing and the live chat. The featured banner, the
  // editors' pick, the genres, the genre and tag lists and the weekly top ten carry no token.
  static void ReqDesignedNovelList(std::function<void(const GetNovelListInHome_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler = nullptr);
  static void ReqUpatedNovelList(int32_t page, int32_t count,
                                 std::function<void(const WorldBookList_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler = nullptr);
  // Shares mainworldlist with ReqDesignedWorldList and differs in mainworld_type, 1 here and 2
  // there. The two novel lists share mainbooklist the same way, with mainbook_type 2 for designed
  // and 0 for popular.
  static void ReqTop3World(std::function<void(const GetWorldListInHome_Ack&)> onResultHandler,
                           ErrorHandler onErrorHandler = nullptr);
  static void ReqDesignedWorldList(std::function<void(const GetWorldListInHome_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler = nullptr);
  static void ReqPopularNovel(std::function<void(const GetNovelListInHome_Ack&)> onResultHandler,
                              ErrorHandler onErrorHandler = nullptr);
  // The error handler has no default here, so a caller must pass one or write nullptr. The reply
  // type reads none of the banner data in the answer.
  static void ReqFeaturedBanner(std::function<void(const FeaturedBanner_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler);
  static void ReqEditorsPick(int32_t type, std::function<void(const EditorsPick_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler);
  static void ReqMainGenre(std::function<void(const MainGenre_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  static void ReqMainGenreBookList(int32_t tagKey, int32_t page, int32_t pageCount,
                                   std::function<void(const MainTagBookList_Ack&)> onResultHandler,
                                   ErrorHandler onErrorHandler = nullptr);
  // The key travels as c_world_tag_key to maintaglist_V1, while ReqMainGenreBookList sends tagkey
  // to maintaglist. The argument lists look alike, but path and field name differ.
  static void ReqMainTagWorldList(int32_t tagKey, int32_t page, int32_t pageCount,
                                  std::function<void(const WorldViewList_Ack&)> onResultHandler,
                                  ErrorHandler onErrorHandler = nullptr);
  static void ReqWeekRankTop10(std::function<void(const WeekRankTop10_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler);
  // isIncludeRestrict false asks the server to leave restricted books out.
  static void ReqBookWritingList(bool isIncludeRestrict, int32_t page, int32_t count,
                                 std::function<void(const MyBookWritingList_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler = nullptr);
  static void ReqHome_LiveList(int32_t page, int32_t count,
                               std::function<void(const Home_LiveList_Ack&)> onResultHandler,
                               ErrorHandler onErrorHandler = nullptr);
  // The reply holds the stored line in live, with the live_key the server gave it, so the caller
  // can find its own line in the next list.
  static void ReqHome_LiveSubmit(const std::string& content,
                                 std::function<void(const Home_LiveSubmit_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler = nullptr);
  static void ReqHome_LiveReport(int32_t live_key, std::function<void(const Home_LiveSubmit_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler = nullptr);

  // Supports and hearts, the pair experience grant, reports, pinned comments, block reasons,
  // terms pages, the energy event, missions and achievements.
  static void ReqUseSupportItem(int32_t itemBuyKey, int32_t wuserKey, const std::string& message,
                                std::function<void(const Default_Ack&)> onResultHandler,
                                ErrorHandler onErrorHandler = nullptr);
  static void ReqGetReceiveHeartCount(std::function<void(const GetReceiveHeartCount_Ack&)> onResultHandler,
                                      ErrorHandler onErrorHandler = nullptr);
  // Each row has accetp_type, which is 0 until the heart is answered through ReqSubmitHeart and 1
  // afterwards.
  static void ReqGetReciveHeartList(int32_t page, int32_t count,
                                    std::function<void(const GetReceiveHeartList_Ack&)> onResultHandler,
                                    ErrorHandler onErrorHandler = nullptr);
  static void ReqGetSendHeartList(int32_t page, int32_t count,
                                  std::function<void(const GetSendHeartList_Ack&)> onResultHandler,
                                  ErrorHandler onErrorHandler = nullptr);
  // supportKey is the support_key of a received heart. A second answer to the same heart is
  // refused with a non-zero err.
  static void ReqSubmitHeart(int32_t supportKey, int32_t emoticon,
                             std::function<void(const Default_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler = nullptr);
  static void ReqGainAsPair(int32_t worldKey, int32_t expType, const std::string& content,
                            std::function<void(const LevelUpPair_Ack&)> onResultHandler, ErrorHandler onErrorHandler);
  // The c_report_key of a reason in this list is what ReqReport takes as its third argument.
  static void ReqReportList(int32_t c_report_type, std::function<void(const ReportList_Ack&)> onResultHandler,
                            ErrorHandler onErrorHandler = nullptr);
  static void ReqReport(int32_t report_type, int32_t target_key, int32_t c_report_key, const std::string& content,
                        std::function<void(const Report_Ack&)> onResultHandler, ErrorHandler onErrorHandler = nullptr);
  // updateList: the JSON array text of the pin list (CommentFixStructure::ListText).
  static void ReqCommentFix(eCommentType type, const std::string& updateList,
                            std::function<void(const Default_Ack&)> onResultHandler,
                            ErrorHandler onErrorHandler = nullptr);
  // reportType goes out as its number, for example World as 2 and World_Category as 4.
  static void ReqBlockDesc(eReportType reportType, int32_t targetKey,
                           std::function<void(const BlockDesc_Ack&)> onResultHandler,
                           ErrorHandler onErrorHandler = nullptr);
  // termsType: 0 terms of service, 1 payment terms, 2 personal information, 3 operating policy.
  static void ReqViewTerms(int32_t termsType, std::function<void(const ViewTerms_Ack&)> onResultHandler,
                           ErrorHandler onErrorHandler = nullptr);
  // The answer is the err code itself: 2 while the event can be joined and 1 once it has been.
  // Both reach the result handler, so a non-zero err here does not mean that the call failed.
  static void ReqEventCheck(std::function<void(const Default_Ack&)> onResultHandler,
                            ErrorHandler onErrorHandler = nullptr);
  static void ReqEventJoin(std::function<void(const EventJoin_Ack&)> onResultHandler,
                           ErrorHandler onErrorHandler = nullptr);
  // book_key 0 asks for the achievements of all of the user's books.
  static void ReqAchievementList(int32_t book_key, std::function<void(const Achievement_List_Ack&)> onResultHandler,
                                 ErrorHandler onErrorHandler = nullptr);
  // Shares its endpoint with ReqAchievementList: mission_type is 1 here and 0 there, and book_key
  // is sent as 0. Without a token both go to mission/mylistnauth in place of mission/mylist.
  static void ReqMissionList(std::function<void(const Mission_List_Ack&)> onResultHandler,
                             ErrorHandler onErrorHandler = nullptr);
};
