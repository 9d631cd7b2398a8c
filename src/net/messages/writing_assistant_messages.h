/*
 * Describes the exchanges as plain records: a request fixes its path in the constructor, attaches
 * the token and lists its own fields, and a reply record mirrors the JSON that comes back. Several
 * requests share a reply type, so the path alone tells such calls apart. Members ending in _Mod,
 * and isBlocked, are left out of LD_FIELDS: reading a reply does not fill them, and client code
 * has to set them afterwards. The same member name can hold a single record in one reply and a
 * list in another, so the reply type must match the request sent.
 */
#pragma once

// Requests and replies of the writing assistant's energy, book deletion and the creator
// dashboard: readers' statistics, the most liked characters, chapter ratings and whispers.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"

// The reply types the requests name, defined below or in the header that reads them.
struct PopularCharacter_Ack;
struct Quib_Ack;
struct StoryMessageList_Ack;
struct StoryRatingList_Ack;
struct StoryRating_Ack;

// ---- requests ---------------------------------------------------------------------------------

struct QuibCheck_Req : Common_Req {
  using Ack = Quib_Ack;
  explicit QuibCheck_Req(const std::string& token) : Common_Req("quib/check") { WithToken(token); }
  int32_t type = 0;
  LD_FIELDS(Common_Req, type)
};

// Has the same fields and reply as QuibCheck_Req; only the path separates asking from using.
struct QuibUse_Req : Common_Req {
  using Ack = Quib_Ack;
  explicit QuibUse_Req(const std::string& token) : Common_Req("quib/use") { WithToken(token); }
  int32_t type = 0;
  LD_FIELDS(Common_Req, type)
};

struct QuibRestore_Req : Common_Req {
  using Ack = Quib_Ack;
  explicit QuibRestore_Req(const std::string& token) : Common_Req("quib/restore") { WithToken(token); }
  // Quib_Ack has a member of the same name and type, so the key from an earlier reply can be
  // handed back here. The 0 is just the starting value.
  int32_t energy_use_key = 0;
  LD_FIELDS(Common_Req, energy_use_key)
};

// Signed in or not, a book is deleted through the same path.
struct BookDelete_Req : Common_Req {
  using Ack = Default_Ack;
  // The flag is accepted and ignored: true and false build the same request, and the token is
  // attached in both cases.
  BookDelete_Req(const std::string& token, bool /*isAuth*/) : Common_Req("mybookdelete") { WithToken(token); }
  int32_t book_key = 0;
  LD_FIELDS(Common_Req, book_key)
};

// Statistic kinds of `sts_type`: 1 age, 2 gender, 3 reading time, 4 reads by story stage.
struct AllStatistics_Req : Common_Req {
  // No Ack is named in this struct. The statistics replies below come in three shapes, so the
  // caller has to pick the one that suits the sts_type it sends.
  explicit AllStatistics_Req(const std::string& token) : Common_Req("studio/dashboard/allstatistics") {
    WithToken(token);
  }
  // Starts at 0, which is none of the four kinds, so set it before sending.
  int32_t sts_type = 0;
  LD_FIELDS(Common_Req, sts_type)
};

struct PopularCharacter_Req : Common_Req {
  using Ack = PopularCharacter_Ack;
  explicit PopularCharacter_Req(const std::string& token) : Common_Req("studio/dashboard/allcharacterlike5") {
    WithToken(token);
  }
};

// The counterpart of AllStatistics_Req for a single book: it takes the same sts_type plus the
// book's key, and likewise names no Ack here.
struct StoryStatistics_Req : Common_Req {
  explicit StoryStatistics_Req(const std::string& token) : Common_Req("studio/dashboard/bookstatistics") {
    WithToken(token);
  }
  int32_t sts_type = 0;
  int32_t book_key = 0;
  LD_FIELDS(Common_Req, sts_type, book_key)
};

// Shares PopularCharacter_Ack with the request above, so one reader serves both; book_key is what
// narrows this one to a book.
struct StoryPopularCharacter_Req : Common_Req {
  using Ack = PopularCharacter_Ack;
  explicit StoryPopularCharacter_Req(const std::string& token) : Common_Req("studio/dashboard/bookcharacterlike5") {
    WithToken(token);
  }
  int32_t book_key = 0;
  LD_FIELDS(Common_Req, book_key)
};

struct StoryRating_Req : Common_Req {
  using Ack = StoryRating_Ack;
  explicit StoryRating_Req(const std::string& token) : Common_Req("studio/bookchapterrated") { WithToken(token); }
  int32_t book_key = 0;
  LD_FIELDS(Common_Req, book_key)
};

struct StoryRatingList_Req : Common_Req {
  using Ack = StoryRatingList_Ack;
  explicit StoryRatingList_Req(const std::string& token) : Common_Req("studio/bookchapterratedlist") {
    WithToken(token);
  }
  int32_t book_key = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, book_key, page, paginate)
};

struct StoryMessageList_Req : Common_Req {
  using Ack = StoryMessageList_Ack;
  explicit StoryMessageList_Req(const std::string& token) : Common_Req("studio/whisper/booklist") { WithToken(token); }
  int32_t book_key = 0;
  int32_t page = 0;
  int32_t paginate = 0;
  LD_FIELDS(Common_Req, book_key, page, paginate)
};

struct StoryMessageBlock_Req : Common_Req {
  using Ack = Default_Ack;
  explicit StoryMessageBlock_Req(const std::string& token) : Common_Req("studio/whisper/userblock") {
    WithToken(token);
  }
  // Identifies the whisper, not its sender: no user key is sent. StoryMessageStructure carries the
  // matching whisper_key for a listed row.
  int32_t whisper_key = 0;
  int32_t c_report_type = 0;
  int32_t c_report_key = 0;
  std::string content;
  LD_FIELDS(Common_Req, whisper_key, c_report_type, c_report_key, content)
};

// ---- replies and records ----------------------------------------------------------------------

struct Quib_Ack : Default_Ack {
  int32_t energy = 0;
  int32_t energy_use_key = 0;
  int32_t type = 0;
  LD_FIELDS(Default_Ack, energy, energy_use_key, type)
};

struct StatisticsStructure : msg::Record {
  std::string title;
  std::string intro;
  int32_t cnt = 0;
  // Empty after a reply is read, because LD_FIELDS leaves it out; title keeps the text as it was
  // received.
  std::string title_Mod;  // client only: the label the dashboard shows
  LD_FIELDS(msg::Record, title, intro, cnt)
};

// Here sts is one object with a count beside it, while in Statistics_Multi_Ack the same name is an
// array. The two are not interchangeable when reading a reply.
struct Statistics_Single_Ack : Default_Ack {
  StatisticsStructure sts;
  int32_t sts_cnt = 0;
  LD_FIELDS(Default_Ack, sts, sts_cnt)
};

struct Statistics_Multi_Ack : Default_Ack {
  std::vector<StatisticsStructure> sts;
  LD_FIELDS(Default_Ack, sts)
};

// Rows of this kind hold two numbers and no title or intro, so any label has to come from the
// client.
struct StatisticsViewStructure : msg::Record {
  int32_t booksteps = 0;
  int32_t read_cnt = 0;
  LD_FIELDS(msg::Record, booksteps, read_cnt)
};

struct Statistics_View_Ack : Default_Ack {
  std::vector<StatisticsViewStructure> sts;
  LD_FIELDS(Default_Ack, sts)
};

struct PopularCharacterStructure : msg::Record {
  std::string title;
  std::string img_url;
  std::string world_nm;
  LD_FIELDS(msg::Record, title, img_url, world_nm)
};

struct PopularCharacter_Ack : Default_Ack {
  std::vector<PopularCharacterStructure> chapter_plot;
  LD_FIELDS(Default_Ack, chapter_plot)
};

struct StoryRatingStructure : msg::Record {
  // Arrives as text. With "4.5" here, rating_Mod should hold 4.5 once the client has converted it;
  // until then it is 0, which is not a rating.
  std::string avg_rated;
  int32_t user_count = 0;
  std::string chapter_title;
  float rating_Mod = 0;   // client only: avg_rated as a number
  std::string count_Mod;  // client only: the raters' count as shown
  LD_FIELDS(msg::Record, avg_rated, user_count, chapter_title)
};

// The member chapter_rated is a single record here but a page in StoryRatingList_Ack, where the
// ratings lie one level deeper, in chapter_rated.data.
struct StoryRating_Ack : Default_Ack {
  StoryRatingStructure chapter_rated;
  LD_FIELDS(Default_Ack, chapter_rated)
};

struct StoryRatingListStructure : ListStructureBase_Ack {
  std::vector<StoryRatingStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct StoryRatingList_Ack : Default_Ack {
  StoryRatingListStructure chapter_rated;
  LD_FIELDS(Default_Ack, chapter_rated)
};

// One whisper a reader sent about a book.
struct StoryMessageStructure : msg::Record {
  int32_t chapter_no = 0;
  std::string chapter_title;
  int32_t whisper_key = 0;
  int32_t writer_user_key = 0;
  int32_t send_user_key = 0;
  std::string content;
  std::string create_dt;
  std::string date_Mod;    // client only: create_dt as "yy.MM.dd"
  // Not part of the reply, so each row of a freshly read list starts as false, including one
  // marked before the list was loaded again.
  bool isBlocked = false;  // client only: the sender was blocked from the report popup
  LD_FIELDS(msg::Record, chapter_no, chapter_title, whisper_key, writer_user_key, send_user_key, content, create_dt)
};

struct StoryMessageListStructure : ListStructureBase_Ack {
  std::vector<StoryMessageStructure> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

// The outer record holds the result and the page; the whispers themselves are reached through
// whisper.data.
struct StoryMessageList_Ack : Default_Ack {
  StoryMessageListStructure whisper;
  LD_FIELDS(Default_Ack, whisper)
};
