#pragma once

// Requests and replies under "studio/": world-building entries (plots) linked to books and
// chapters, a chapter's story stage, character votes, star ratings and the reader survey; and the
// ready-made illustrations for profile, cover and world images.

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"
#include "platform/json/json_reader.h"

// The reply types the requests name, defined below or in the header that reads them.
struct IllustList_Ack;
struct StudioBookStepList_Ack;
struct StudioBookWorldBuildingCount_Ack;
struct StudioBookWorldBuildingInsert_Ack;
struct StudioBookWorldBuildingList_Ack;
struct StudioChapterWorldBuildingInsert_Ack;
struct StudioChapterWorldBuildingList_Ack;
struct StudioCharacterStarredRateCheck_Ack;
struct StudioCharacterStarredRate_Ack;
struct StudioCharacterStarred_Ack;
struct StudioCharacterSurveyAdd_Ack;
struct StudioCharacterSurveyList_Ack;
struct StudioWorldBuildingDelete_Ack;
struct StudioWorldBuildingList_Ack;
struct StudioWorldItemList_Ack;

// ---- records ----------------------------------------------------------------------------------

// One world-building entry as linked to a book or a chapter. catalog_key 2 is characters.
struct StudioWorldBuildingData : msg::Record {
  int32_t book_plot_key = 0;
  int32_t chapter_plot_key = 0;
  int32_t chapter_key = 0;
  int32_t user_key = 0;
  int32_t world_key = 0;
  int32_t world_list_key = 0;
  int32_t catalog_key = 0;
  int32_t world_list_detail_key = 0;
  std::string title;
  std::string intro;
  std::string content;
  std::string img_url;
  int32_t sort = 0;
  LD_FIELDS(msg::Record, book_plot_key, chapter_plot_key, chapter_key, user_key, world_key, world_list_key, catalog_key,
            world_list_detail_key, title, intro, content, img_url, sort)
};

// One page of entries, with paging fields of its own: the last page is reached when
// current_page equals last_page.
struct StudioWorldBuilding : msg::Record {
  int32_t current_page = 0;
  std::vector<StudioWorldBuildingData> data;
  int32_t last_page = 0;
  int32_t total = 0;
  LD_FIELDS(msg::Record, current_page, data, last_page, total)
};

// The "plot" text of the insert requests: a JSON array of the entries, each with all its fields.
// An entry whose texts are not UTF-8 cannot be written as JSON and is left out.
inline std::string StudioPlotText(const std::vector<StudioWorldBuildingData>& entries,
                                  msg::EmptyText emptyText = msg::EmptyText::AsText) {
  std::string text = "[";
  for (const StudioWorldBuildingData& entry : entries) {
    StudioWorldBuildingData copy = entry;
    std::string one;
    try {
      one = msg::WriteJson(copy, emptyText);
    } catch (const std::exception&) {
      continue;
    }
    if (text.size() > 1) text += ',';
    text += one;
  }
  return text + "]";
}

// Keys as one text, joined by commas without blanks: the delete requests' link keys and the
// catalog keys of the world item list.
inline std::string StudioKeyText(const std::vector<int32_t>& keys) {
  std::string text;
  for (int32_t key : keys) {
    if (!text.empty()) text += ',';
    text += std::to_string(key);
  }
  return text;
}

// ---- requests ---------------------------------------------------------------------------------

struct StudioWorldItemList_Req : Common_Req {
  using Ack = StudioWorldItemList_Ack;
  explicit StudioWorldItemList_Req(const std::string& token) : Common_Req("studio/plot/worlditemlist") {
    WithToken(token);
  }
  int32_t world_key = 0;
  std::string list_catalog_key;
  std::string detail_catalog_key;
  LD_FIELDS(Common_Req, world_key, list_catalog_key, detail_catalog_key)
};

// The list requests send paginate before page.
struct StudioWorldBuildingList_Req : Common_Req {
  using Ack = StudioWorldBuildingList_Ack;
  explicit StudioWorldBuildingList_Req(const std::string& token) : Common_Req("studio/plot/list") { WithToken(token); }
  int32_t world_list_key = 0;
  std::string searchtitle;
  int32_t paginate = 0;
  int32_t page = 0;
  LD_FIELDS(Common_Req, world_list_key, searchtitle, paginate, page)
};

struct StudioBookWorldBuildingList_Req : Common_Req {
  using Ack = StudioBookWorldBuildingList_Ack;
  explicit StudioBookWorldBuildingList_Req(const std::string& token) : Common_Req("studio/plot/booklist") {
    WithToken(token);
  }
  int32_t book_key = 0;
  int32_t catalog_key = 0;
  std::string searchtitle;
  int32_t paginate = 0;
  int32_t page = 0;
  LD_FIELDS(Common_Req, book_key, catalog_key, searchtitle, paginate, page)
};

struct StudioBookWorldBuildingInsert_Req : Common_Req {
  using Ack = StudioBookWorldBuildingInsert_Ack;
  explicit StudioBookWorldBuildingInsert_Req(const std::string& token) : Common_Req("studio/plot/bookinsert") {
    WithToken(token);
  }
  int32_t book_key = 0;
  std::string plot;
  LD_FIELDS(Common_Req, book_key, plot)
};

struct StudioBookWorldBuildingCount_Req : Common_Req {
  using Ack = StudioBookWorldBuildingCount_Ack;
  explicit StudioBookWorldBuildingCount_Req(const std::string& token) : Common_Req("studio/plot/bookplotcnt") {
    WithToken(token);
  }
  int32_t book_key = 0;
  int32_t catalog_key = 0;
  LD_FIELDS(Common_Req, book_key, catalog_key)
};

struct StudioBookWorldBuildingDelete_Req : Common_Req {
  using Ack = StudioWorldBuildingDelete_Ack;
  explicit StudioBookWorldBuildingDelete_Req(const std::string& token) : Common_Req("studio/plot/bookdelete") {
    WithToken(token);
  }
  int32_t book_key = 0;
  std::string book_plot_key;
  LD_FIELDS(Common_Req, book_key, book_plot_key)
};

struct StudioChapterWorldBuildingList_Req : Common_Req {
  using Ack = StudioChapterWorldBuildingList_Ack;
  explicit StudioChapterWorldBuildingList_Req(const std::string& token) : Common_Req("studio/plot/chapterlist") {
    WithToken(token);
  }
  int32_t chapter_key = 0;
  int32_t catalog_key = 0;
  std::string searchtitle;
  int32_t paginate = 0;
  int32_t page = 0;
  LD_FIELDS(Common_Req, chapter_key, catalog_key, searchtitle, paginate, page)
};

struct StudioChapterWorldBuildingInsert_Req : Common_Req {
  using Ack = StudioChapterWorldBuildingInsert_Ack;
  explicit StudioChapterWorldBuildingInsert_Req(const std::string& token) : Common_Req("studio/plot/chapterinsert") {
    WithToken(token);
  }
  int32_t chapter_key = 0;
  int32_t catalog_key = 0;
  std::string plot;
  LD_FIELDS(Common_Req, chapter_key, catalog_key, plot)
};

struct StudioChapterWorldBuildingDelete_Req : Common_Req {
  using Ack = StudioWorldBuildingDelete_Ack;
  explicit StudioChapterWorldBuildingDelete_Req(const std::string& token) : Common_Req("studio/plot/chapterdelete") {
    WithToken(token);
  }
  int32_t chapter_key = 0;
  std::string chapter_plot_key;
  LD_FIELDS(Common_Req, chapter_key, chapter_plot_key)
};

struct StudioBookStepList_Req : Common_Req {
  using Ack = StudioBookStepList_Ack;
  explicit StudioBookStepList_Req(const std::string& token) : Common_Req("studio/booksteplist") { WithToken(token); }
  int32_t chapter_key = 0;
  LD_FIELDS(Common_Req, chapter_key)
};

struct StudioBookStepAdd_Req : Common_Req {
  using Ack = Default_Ack;
  explicit StudioBookStepAdd_Req(const std::string& token) : Common_Req("studio/bookstepadd") { WithToken(token); }
  int32_t chapter_key = 0;
  int32_t booksteps = 0;  // the story stage, counted from 0
  LD_FIELDS(Common_Req, chapter_key, booksteps)
};

struct StudioInChapterNo_Req : Common_Req {
  using Ack = Default_Ack;
  explicit StudioInChapterNo_Req(const std::string& token) : Common_Req("studio/inchapterno") { WithToken(token); }
  int32_t book_key = 0;
  int32_t inchapterno = 0;  // the planned number of chapters
  LD_FIELDS(Common_Req, book_key, inchapterno)
};

struct StudioCharacterVote_Req : Common_Req {
  using Ack = Default_Ack;
  explicit StudioCharacterVote_Req(const std::string& token) : Common_Req("studio/characterlikeadd") {
    WithToken(token);
  }
  int32_t chapter_key = 0;
  int32_t chapter_plot_key = 0;
  LD_FIELDS(Common_Req, chapter_key, chapter_plot_key)
};

struct StudioCharacterStarred_Req : Common_Req {
  using Ack = StudioCharacterStarred_Ack;
  explicit StudioCharacterStarred_Req(const std::string& token) : Common_Req("studio/chapterratedlist") {
    WithToken(token);
  }
  int32_t chapter_key = 0;
  LD_FIELDS(Common_Req, chapter_key)
};

struct StudioCharacterStarredRate_Req : Common_Req {
  using Ack = StudioCharacterStarredRate_Ack;
  explicit StudioCharacterStarredRate_Req(const std::string& token) : Common_Req("studio/chapterratedadd") {
    WithToken(token);
  }
  int32_t chapter_key = 0;
  int32_t rated = 0;
  LD_FIELDS(Common_Req, chapter_key, rated)
};

struct StudioCharacterStarredRateCheck_Req : Common_Req {
  using Ack = StudioCharacterStarredRateCheck_Ack;
  explicit StudioCharacterStarredRateCheck_Req(const std::string& token) : Common_Req("studio/chapterratedchk") {
    WithToken(token);
  }
  int32_t chapter_key = 0;
  LD_FIELDS(Common_Req, chapter_key)
};

struct StudioCharacterSurveyList_Req : Common_Req {
  using Ack = StudioCharacterSurveyList_Ack;
  explicit StudioCharacterSurveyList_Req(const std::string& token) : Common_Req("studio/survey/list") {
    WithToken(token);
  }
  int32_t survey_key = 0;  // 1 age, 2 gender, 3 time of reading
  int32_t chapter_key = 0;
  LD_FIELDS(Common_Req, survey_key, chapter_key)
};

struct StudioCharacterSurveyAdd_Req : Common_Req {
  using Ack = StudioCharacterSurveyAdd_Ack;
  explicit StudioCharacterSurveyAdd_Req(const std::string& token) : Common_Req("studio/survey/chapteradd") {
    WithToken(token);
  }
  int32_t chapter_key = 0;
  int32_t survey_list_key = 0;
  LD_FIELDS(Common_Req, chapter_key, survey_list_key)
};

// The reader's message to the chapter's writer.
struct StudioCharacterSurveyWhisper_Req : Common_Req {
  using Ack = Default_Ack;
  explicit StudioCharacterSurveyWhisper_Req(const std::string& token) : Common_Req("studio/whisper/send") {
    WithToken(token);
  }
  int32_t chapter_key = 0;
  std::string content;
  LD_FIELDS(Common_Req, chapter_key, content)
};

// ilust_type: 0 profile and character images, 1 novel covers, 2 world images.
struct IllustList_Req : Common_Req {
  using Ack = IllustList_Ack;
  explicit IllustList_Req(const std::string& token) : Common_Req("illustlist") { WithToken(token); }
  int32_t ilust_type = 0;
  int32_t ilust_subtype = 0;
  LD_FIELDS(Common_Req, ilust_type, ilust_subtype)
};

// ---- replies and records ----------------------------------------------------------------------

// A category of the world that holds entries of the asked kinds. Each element carries a result
// block of its own.
struct StudioWorldItemList : Default_Ack {
  int32_t world_list_key = 0;
  LD_FIELDS(Default_Ack, world_list_key)
};

struct StudioWorldItemList_Ack : Default_Ack {
  std::vector<StudioWorldItemList> worldlist;
  LD_FIELDS(Default_Ack, worldlist)
};

// Entries of one category of a world.
struct StudioWorldBuildingList_Ack : Default_Ack {
  int32_t catalog_key = 0;
  std::string title;
  StudioWorldBuilding character;
  LD_FIELDS(Default_Ack, catalog_key, title, character)
};

struct StudioBookWorldBuildingList_Ack : Default_Ack {
  int32_t catalog_key = 0;
  StudioWorldBuilding book_plot;
  LD_FIELDS(Default_Ack, catalog_key, book_plot)
};

struct StudioChapterWorldBuildingList_Ack : Default_Ack {
  StudioWorldBuilding book_chapter_plot;
  LD_FIELDS(Default_Ack, book_chapter_plot)
};

// The linked entries with their new link keys.
struct StudioBookWorldBuildingInsert_Ack : Default_Ack {
  std::vector<StudioWorldBuildingData> data;
  LD_FIELDS(Default_Ack, data)
};

struct StudioChapterWorldBuildingInsert_Ack : Default_Ack {
  std::vector<StudioWorldBuildingData> data;
  LD_FIELDS(Default_Ack, data)
};

struct StudioBookWorldBuildingCount_Ack : Default_Ack {
  int32_t book_plot_cnt = 0;
  LD_FIELDS(Default_Ack, book_plot_cnt)
};

struct StudioWorldBuildingDelete_Ack : Default_Ack {
  int32_t update = 0;
  LD_FIELDS(Default_Ack, update)
};

struct StudioBookStepList_Ack : Default_Ack {
  int32_t in_chapter_no = 0;  // shown when at least 1
  int32_t booksteps = 0;
  LD_FIELDS(Default_Ack, in_chapter_no, booksteps)
};

// The chapter's average star rating, as text for the viewer page.
struct StudioCharacterStarred : msg::Record {
  std::string avg_rated;
  LD_FIELDS(msg::Record, avg_rated)
};

struct StudioCharacterStarred_Ack : Default_Ack {
  StudioCharacterStarred chapter_rated;
  LD_FIELDS(Default_Ack, chapter_rated)
};

struct StudioCharacterStarredRate_Ack : Default_Ack {
  LD_NO_FIELDS(Default_Ack)
};

struct StudioCharacterStarredRateCheck_Ack : Default_Ack {
  int32_t chapter_rated_chk = 0;  // the user's own rating; 0 when not yet rated
  LD_FIELDS(Default_Ack, chapter_rated_chk)
};

struct StudioCharacterSurvey : msg::Record {
  int32_t survey_key = 0;
  std::string title;
  std::string intro;
  LD_FIELDS(msg::Record, survey_key, title, intro)
};

// One choice of a survey.
struct StudioCharacterSurveyData : msg::Record {
  int32_t survey_list_key = 0;
  int32_t survey_key = 0;
  std::string title;
  std::string intro;
  int32_t sort = 0;
  std::string create_dt;
  LD_FIELDS(msg::Record, survey_list_key, survey_key, title, intro, sort, create_dt)
};

struct SurveyListKey : msg::Record {
  int32_t survey_list_key = 0;
  LD_FIELDS(msg::Record, survey_list_key)
};

// survey_list_key lists the choices the user made before; non-empty means already answered.
struct StudioCharacterSurveyList_Ack : Default_Ack {
  StudioCharacterSurvey survey;
  std::vector<StudioCharacterSurveyData> surveylist;
  std::vector<SurveyListKey> survey_list_key;
  LD_FIELDS(Default_Ack, survey, surveylist, survey_list_key)
};

struct StudioCharacterSurveyAdd_Ack : Default_Ack {
  int32_t energy = 0;  // the energy after the reward
  LD_FIELDS(Default_Ack, energy)
};

struct IllustUrlStructure : msg::Record {
  int32_t illust_key = 0;
  std::string illust_nm;
  std::string img_url;
  LD_FIELDS(msg::Record, illust_key, illust_nm, img_url)
};

struct IllustList_Ack : msg::Record {
  Common_Ack result;
  std::string img_url;
  std::vector<IllustUrlStructure> illustlist;
  LD_FIELDS(msg::Record, result, img_url, illustlist)
};
