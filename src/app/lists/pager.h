#pragma once

#include <cstdint>
#include <optional>

namespace UI {

// The page number of a paged list and what may be asked next. The page shows its first page (SetFirstPage);
// each end of the list asks Begin for the next page's ticket, which moves the number on and holds the list
// until Accept or Fail answers for that page. A failed page moves the number back, so the next end asks it
// again; once the last page came, Begin asks nothing. A ticket from before the last SetFirstPage or Clear
// belongs to a list that is gone, and its answer changes nothing.
class Pager {
 public:
  // Which later page ends the list: one shorter than a page, or only an empty one. A short first page always
  // ends it.
  enum class eEnd { ShortPage, EmptyPage };

  struct Options {
    int32_t pageSize = 0;
    // The number of the page SetFirstPage shows (0 or 1, as the server counts).
    int32_t firstPage = 1;
    eEnd end = eEnd::ShortPage;
    // The first page's own size where it differs (a preview before full pages); 0 for pageSize.
    int32_t firstPageSize = 0;
  };

  // The page asked; handed back with its answer.
  struct Ticket {
    int32_t page = 0;
    uint32_t list = 0;
  };

  explicit Pager(Options options) : options_(options), curPage_(options.firstPage) {}

  // The first page came with count records: the number starts again and paging opens unless it was short.
  void SetFirstPage(int count);
  // No list: nothing is asked until the next first page.
  void Clear();
  // The next page to ask, moving the number on; none while a page is out, before the first page or after the
  // last one.
  std::optional<Ticket> Begin();
  // The page came with count records. False when it belongs to a list no longer shown: its rows are not added.
  bool Accept(const Ticket& ticket, int count);
  // The page did not come: its number goes back. False, and nothing changes, for a list no longer shown.
  bool Fail(const Ticket& ticket);
  // Paging stops where it is (a screen that learnt the list is whole some other way).
  void SetEndOfData(bool isEnd) { isEndOfData_ = isEnd; }

  int32_t CurPage() const { return curPage_; }
  int32_t PageSize() const { return options_.pageSize; }
  bool IsEndOfData() const { return isEndOfData_; }
  bool IsCommunicating() const { return isCommunicating_; }
  bool IsSetData() const { return isSetData_; }

 private:
  bool IsCurrent(const Ticket& ticket) const { return isCommunicating_ && ticket.list == list_; }

  Options options_;
  int32_t curPage_;
  bool isEndOfData_ = false;
  bool isSetData_ = false;
  bool isCommunicating_ = false;
  // Counts the lists shown, so that an answer for an earlier one is told apart.
  uint32_t list_ = 0;
};

}  // namespace UI
