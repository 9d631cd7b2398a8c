#pragma once

// Requests and replies of book editing (cover, title, genres, introduction, image), the title
// check, draft deletion, the chapter editor's address, the sites a book may link to, and the
// binding of pages into a chapter.

#include <cstdint>
#include <string>
#include <vector>

#include "net/messages/book_white_domain_ack.h"
#include "net/messages/common_req.h"
#include "net/messages/default_ack.h"

// The reply types the requests name, defined below or in the header that reads them.
struct Bind_Ack;
struct BookWhiteDomainList_Ack;
struct ChapterInfoList_Ack;
struct EdiotrUrl_Ack;
struct PageListToBind_Ack;

// The `page_list` text of "bind": the chosen pages' keys joined by commas, in the order chosen.
inline std::string JoinPageKeys(const std::vector<int32_t>& pageKeys) {
  std::string text;
  for (int32_t key : pageKeys) {
    if (!text.empty()) text += ',';
    text += std::to_string(key);
  }
  return text;
}

// ---- requests ---------------------------------------------------------------------------------

struct BookCoverUpdate_Req : Common_Req {
  using Ack = Default_Ack;
  explicit BookCoverUpdate_Req(const std::string& token) : Common_Req("bookcoverupdate") { WithToken(token); }
  int32_t book_key = 0;
  std::string illust_img_url;
  LD_FIELDS(Common_Req, book_key, illust_img_url)
};

struct BookNmCheck_Req : Common_Req {
  using Ack = Default_Ack;
  explicit BookNmCheck_Req(const std::string& token) : Common_Req("booknmcheck") { WithToken(token); }
  std::string book_nm;
  LD_FIELDS(Common_Req, book_nm)
};

struct EdiotrUrl_Req : Common_Req {
  using Ack = EdiotrUrl_Ack;
  explicit EdiotrUrl_Req(const std::string& token) : Common_Req("editor/url") { WithToken(token); }
  int32_t chapter_key = 0;
  int32_t device = 0;
  int32_t auto_save = 0;
  int32_t version = 0;
  LD_FIELDS(Common_Req, chapter_key, device, auto_save, version)
};

struct EdiotrUrl_V2_Req : Common_Req {
  using Ack = EdiotrUrl_Ack;
  explicit EdiotrUrl_V2_Req(const std::string& token) : Common_Req("editor/url_V2") { WithToken(token); }
  int32_t chapter_key = 0;
  int32_t device = 0;
  int32_t auto_save = 0;
  LD_FIELDS(Common_Req, chapter_key, device, auto_save)
};

struct EdiotrUrl_V3_Req : Common_Req {
  using Ack = EdiotrUrl_Ack;
  explicit EdiotrUrl_V3_Req(const std::string& token) : Common_Req("editor/url_V3") { WithToken(token); }
  int32_t chapter_key = 0;
  int32_t device = 0;
  int32_t auto_save = 0;
  LD_FIELDS(Common_Req, chapter_key, device, auto_save)
};

struct BookNameEdit_Req : Common_Req {
  using Ack = Default_Ack;
  explicit BookNameEdit_Req(const std::string& token) : Common_Req("booknmedit") { WithToken(token); }
  int32_t book_key = 0;
  std::string book_nm;
  LD_FIELDS(Common_Req, book_key, book_nm)
};

struct BookTagEdit_Req : Common_Req {
  using Ack = Default_Ack;
  explicit BookTagEdit_Req(const std::string& token) : Common_Req("booktagedit") { WithToken(token); }
  int32_t book_key = 0;
  std::string tag;
  LD_FIELDS(Common_Req, book_key, tag)
};

struct BookIntroEdit_Req : Common_Req {
  using Ack = Default_Ack;
  explicit BookIntroEdit_Req(const std::string& token) : Common_Req("bookintroedit") { WithToken(token); }
  int32_t book_key = 0;
  std::string intro;
  LD_FIELDS(Common_Req, book_key, intro)
};

struct BookImageEdit_Req : Common_Req {
  using Ack = Default_Ack;
  explicit BookImageEdit_Req(const std::string& token) : Common_Req("bookimgedit") { WithToken(token); }
  int32_t book_key = 0;
  std::string img_url;
  LD_FIELDS(Common_Req, book_key, img_url)
};

struct DeleteTemporaryChapter_Req : Common_Req {
  using Ack = Default_Ack;
  explicit DeleteTemporaryChapter_Req(const std::string& token) : Common_Req("deleteTemporaryChapter") {
    WithToken(token);
  }
  int32_t book_key = 0;
  int32_t chapter_key = 0;
  LD_FIELDS(Common_Req, book_key, chapter_key)
};

struct BookWhiteDomain_Req : Common_Req {
  using Ack = BookWhiteDomainList_Ack;
  explicit BookWhiteDomain_Req(const std::string& token) : Common_Req("bookwhitedomain") { WithToken(token); }
};

// Page size and number travel as text on these three.
struct PageListToBind_Req : Common_Req {
  using Ack = PageListToBind_Ack;
  explicit PageListToBind_Req(const std::string& token) : Common_Req("pagelisttobind") { WithToken(token); }
  std::string paginate;
  std::string page;
  int32_t book_key = 0;
  LD_FIELDS(Common_Req, paginate, page, book_key)
};

struct PageListBound_Req : Common_Req {
  using Ack = PageListToBind_Ack;
  explicit PageListBound_Req(const std::string& token) : Common_Req("pagelistbound") { WithToken(token); }
  std::string paginate;
  std::string page;
  int32_t book_key = 0;
  int32_t chapter_key = 0;
  LD_FIELDS(Common_Req, paginate, page, book_key, chapter_key)
};

struct ChapterListBound_Req : Common_Req {
  using Ack = ChapterInfoList_Ack;
  explicit ChapterListBound_Req(const std::string& token) : Common_Req("chapterlistbound") { WithToken(token); }
  std::string paginate;
  std::string page;
  int32_t book_key = 0;
  LD_FIELDS(Common_Req, paginate, page, book_key)
};

struct Bind_Req : Common_Req {
  using Ack = Bind_Ack;
  explicit Bind_Req(const std::string& token) : Common_Req("bind") { WithToken(token); }
  int32_t chapter_key = 0;
  std::string chapter_title;
  std::string writer_word;
  std::string page_list;
  LD_FIELDS(Common_Req, chapter_key, chapter_title, writer_word, page_list)
};

// ---- replies and records ----------------------------------------------------------------------

struct EdiotrUrl_Ack : Default_Ack {
  std::string editor_url;
  int32_t files_size = 0;
  LD_FIELDS(Default_Ack, editor_url, files_size)
};

// BookWhiteDomain_Ack is the plain record the outlink popup takes; this list reads its two fields
// through a view of each element.
struct BookWhiteDomainList_Ack : Default_Ack {
  std::vector<BookWhiteDomain_Ack> bookwhitedomain;

  void VisitFields(msg::FieldVisitor& visitor) override {
    Default_Ack::VisitFields(visitor);
    DomainArray array(bookwhitedomain);
    visitor.Field("bookwhitedomain", static_cast<msg::ArrayField&>(array));
  }

 private:
  struct DomainFields final : msg::Record {
    explicit DomainFields(BookWhiteDomain_Ack& d) : domain(d) {}
    void VisitFields(msg::FieldVisitor& visitor) override {
      msg::Visit(visitor, "site_nm", domain.site_nm);
      msg::Visit(visitor, "domain", domain.domain);
    }
    BookWhiteDomain_Ack& domain;
  };
  struct DomainArray final : msg::ArrayField {
    explicit DomainArray(std::vector<BookWhiteDomain_Ack>& items) : items_(items) {}
    size_t Size() const override { return items_.size(); }
    void Resize(size_t n) override { items_.resize(n); }
    void Reserve(size_t n) override { items_.reserve(n); }
    size_t ElementBytes() const override { return sizeof(BookWhiteDomain_Ack); }
    void VisitElement(size_t i, msg::FieldVisitor& visitor) override {
      DomainFields fields(items_[i]);
      visitor.Field("", static_cast<msg::Record&>(fields));
    }
    std::vector<BookWhiteDomain_Ack>& items_;
  };
};

struct BindPageInfo : msg::Record {
  int32_t chapter_key = 0;
  int32_t chapter_no = 0;
  int32_t page_key = 0;
  int32_t page_no = 0;
  std::string content;
  LD_FIELDS(msg::Record, chapter_key, chapter_no, page_key, page_no, content)
};

struct PageListToBindStructure : ListStructureBase_Ack {
  std::vector<BindPageInfo> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

struct PageListToBind_Ack : msg::Record {
  Common_Ack result;
  PageListToBindStructure list;
  LD_FIELDS(msg::Record, result, list)
};

struct ChapterInfo : msg::Record {
  int32_t chapter_key = 0;
  int32_t chapter_no = 0;
  std::string chapter_title;
  std::string writer_word;
  LD_FIELDS(msg::Record, chapter_key, chapter_no, chapter_title, writer_word)
};

struct ChapterInfoStructure : ListStructureBase_Ack {
  std::vector<ChapterInfo> data;
  LD_FIELDS(ListStructureBase_Ack, data)
};

// This reply has no result block.
struct ChapterInfoList_Ack : msg::Record {
  ChapterInfoStructure list;
  LD_FIELDS(msg::Record, list)
};
