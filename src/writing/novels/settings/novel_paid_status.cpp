/*
 * Brings the status block and the one-time notices in line with a novel's paid status, and runs a
 * new request. SetStatusData is the way in for the page and for a finished request alike: it keeps
 * the name, cover and chapters, fills the block and then looks for a notice. The block's button
 * opens the request page, whose answer starts JobRequest, which ends in SetStatusData again with
 * the kept values.
 */
#include "writing/novels/settings/novel_paid_status.h"

#include <algorithm>

#include "app/host/i_game.h"
#include "app/popups/ui_popup_common_g.h"
#include "app/popups/ui_popup_common_g2.h"
#include "app/views/ui_base.h"
#include "content/texts/txt_mgr.h"
#include "net/request_result.h"
#include "net/service_requests.h"
#include "platform/text/format.h"
#include "services/utilities/utilities.h"
#include "writing/novels/settings/paid_status_date.h"
#include "writing/novels/settings/ui_contents_my_status.h"
#include "writing/novels/settings/ui_page_request_charge.h"

namespace UI {

namespace {

constexpr int kFinished = 1;

}  // namespace

// Book 5104 gives "Status_Applied_5104". The text is stored on the device, so another format would
// show old notices again.
std::string NovelPaidStatus::AppliedKey(int bookKey) { return platform::text::Format("Status_Applied_{0}", bookKey); }

std::string NovelPaidStatus::RejectedKey(int bookKey) { return platform::text::Format("Status_Rejected_{0}", bookKey); }

void NovelPaidStatus::SetStatusData(int bookKey, const std::string& bookName, const std::string& bookCoverUrl,
                                    const MyBookPaidStatusStructure& statusData,
                                    const std::vector<ChapterStructure>* chapterData) {
  bookName_ = bookName;
  bookCoverUrl_ = bookCoverUrl;
  if (chapterData)
    chapters_ = *chapterData;
  else
    chapters_.reset();
  // Five chapters of which three have finish_yn 1 give 3; without a list the count is 0.
  const int completed =
      chapterData ? static_cast<int>(std::count_if(chapterData->begin(), chapterData->end(),
                                                   [](const ChapterStructure& c) { return c.finish_yn == kFinished; }))
                  : 0;
  if (block_)
    block_->SetContent(completed, statusData.paid_chapter, statusData, [ref = page_.Ref(), this, bookKey] {
      // The callback also uses this object, so the check on the page is enough only while the
      // object lives as long as the page.
      if (ref.Alive()) ShowRequestPage(bookKey);
    });
  ShowNotices(bookKey, bookName, statusData);
}

void NovelPaidStatus::ShowNotices(int bookKey, const std::string& bookName,
                                  const MyBookPaidStatusStructure& statusData) {
  auto* ui = page_.GetIGame<IGameUI>();
  if (!ui) return;
  if (statusData.book_status == UI_Contents_MyStatus::kAccepted && !Utilities::HasPrefs(AppliedKey(bookKey))) {
    std::string startDate;
    // A date that cannot be read leaves the text empty, and the notice still shows.
    if (auto at = ReadPaidStatusDate(statusData.status_dt))
      startDate = TxtMgr::Get("Format_Date_H_M", at->year, at->month, at->day, at->hour, at->minute);
    if (auto* popup = ui->ShowUI<UI_Popup_Common_G>()) {
      popup->Set(TxtMgr::Get("Noti_Request_Charge_Confirmed"), "", ePopupBtnType::Confirm);
      popup->SetTexts({TxtMgr::Get("Alert_Req_Charge_Title"), TxtMgr::Get("Alert_Req_Charge_TargetChapter"),
                       TxtMgr::Get("Alert_Req_Charge_StartDate")},
                      {bookName, TxtMgr::Get("Alert_Req_Charge_TargetChapter_Desc"), startDate});
    }
    Utilities::WritePrefsInt(AppliedKey(bookKey), 1);
    return;
  }
  // A rejection after which a new request is allowed shows no notice and writes no mark, so a
  // later final one is still told.
  if (statusData.book_status == UI_Contents_MyStatus::kRejected &&
      statusData.weekchk != UI_Contents_MyStatus::kNewRequestAllowed && !Utilities::HasPrefs(RejectedKey(bookKey))) {
    if (auto* popup = ui->ShowUI<UI_Popup_Common_G2>()) {
      popup->Set(TxtMgr::Get("Alert_Novel_Status_Reject_Title"), "", ePopupBtnType::Confirm);
      popup->SetTexts(TxtMgr::Get("Alert_Novel_Status_Reject_Desc"),
                      {TxtMgr::Get("Alert_Req_Charge_Title"), TxtMgr::Get("Alert_Req_Charge_Title_Reason")},
                      {bookName, statusData.status_reason});
    }
    Utilities::WritePrefsInt(RejectedKey(bookKey), 1);
  }
}

void NovelPaidStatus::ShowRequestPage(int bookKey) {
  auto* ui = page_.GetIGame<IGameUI>();
  auto* page = ui ? ui->ShowUI<UI_Page_Request_Charge>() : nullptr;
  if (!page) return;
  page->InitPage(bookKey, [ref = page_.Ref(), this](int key) {
    if (ref.Alive()) page_.StartRoutine(JobRequest(key));
  });
}

// A refusal of either request ends it quietly: the block keeps what it shows.
platform::Routine NovelPaidStatus::JobRequest(int bookKey) {
  // The status is asked for only after the request was accepted.
  if (!(co_await AskQuietly(&ServiceRequests::ReqMyBookPaid, bookKey)).ok()) co_return;
  CO_TRY(const MyBookPaidStatus_Ack status, co_await AskQuietly(&ServiceRequests::ReqMyBookPaidStatus_V1, bookKey));
  // Hands the object its own fields. Assigning them to themselves changes nothing, and the chapter
  // pointer stays good because the list is reset only when the pointer is null.
  SetStatusData(bookKey, bookName_, bookCoverUrl_, status.book, chapters_ ? &*chapters_ : nullptr);
}

}  // namespace UI
