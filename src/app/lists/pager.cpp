/*
 * Allows one page request out at a time: Begin sets isCommunicating_, and the Accept or Fail whose
 * ticket carries the current list_ clears it again.
 */
#include "app/lists/pager.h"

namespace UI {

void Pager::SetFirstPage(int count) {
  ++list_;
  curPage_ = options_.firstPage;
  isSetData_ = true;
  isCommunicating_ = false;
  // With pageSize 30 and firstPageSize 5, a first page of 5 keeps paging open and one of 4 ends
  // it.
  isEndOfData_ = count < (options_.firstPageSize > 0 ? options_.firstPageSize : options_.pageSize);
}

void Pager::Clear() {
  ++list_;
  curPage_ = options_.firstPage;
  isSetData_ = false;
  isCommunicating_ = false;
  isEndOfData_ = false;
}

std::optional<Pager::Ticket> Pager::Begin() {
  if (isEndOfData_ || !isSetData_ || isCommunicating_) return std::nullopt;
  isCommunicating_ = true;
  ++curPage_;
  return Ticket{curPage_, list_};
}

bool Pager::Accept(const Ticket& ticket, int count) {
  if (!IsCurrent(ticket)) return false;
  isCommunicating_ = false;
  if (count <= 0 || (options_.end == eEnd::ShortPage && count < options_.pageSize)) isEndOfData_ = true;
  return true;
}

bool Pager::Fail(const Ticket& ticket) {
  if (!IsCurrent(ticket)) return false;
  isCommunicating_ = false;
  --curPage_;
  return true;
}

}  // namespace UI
