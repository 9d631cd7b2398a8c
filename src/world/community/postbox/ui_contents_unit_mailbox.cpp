/*
 * Shows one postbox entry in a reusable list cell and reports taps on it. The list calls
 * OnUpdateScroll with a row, which passes the entry to SetData; that copies it, fills the labels
 * and works out whether it has expired. The page later reads that copy and the expiry flag when
 * the cell is tapped. Since the cell keeps a copy, a changed row shows up only after the list
 * feeds it to the cell again.
 */
#include "world/community/postbox/ui_contents_unit_mailbox.h"

#include "app/views/card_parts.h"
#include "content/texts/txt_mgr.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"
#include "platform/text/date_format.h"
#include "platform/text/date_time_arithmetic.h"
#include "platform/text/date_time_reader.h"
#include "platform/text/format.h"

namespace UI {

namespace {

using parts::SizedLabel;
using platform::GameObject;
using platform::Vector2;

constexpr Vector2 kRowSize{1000, 260};
constexpr Vector2 kStatusPlace{-400, 80};
constexpr Vector2 kStatusSize{160, 50};
constexpr Vector2 kDotPlace{-310, 100};
constexpr Vector2 kDotSize{16, 16};
constexpr Vector2 kTitlePlace{60, 80};
constexpr Vector2 kTitleSize{760, 50};
constexpr Vector2 kContentPlace{60, 0};
constexpr Vector2 kContentSize{760, 100};
constexpr Vector2 kDatePlace{60, -90};
constexpr Vector2 kDateSize{760, 40};
constexpr const char* kSendDayPattern = "yy.MM.dd HH";
constexpr const char* kSendMinutePattern = "mm";
constexpr int kExpiredStatus = 2;

void SetShown(GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

}  // namespace

void UI_ContentsUnit_Mailbox::Awake() {
  LoopCellBase::Awake();
  if (btnUnit)
    btnUnit->onClick().Subscribe(lifetime(), [this] {
      // The handler is looked up at the moment of the tap, so the page may set onClick after the
      // cell has woken.
      if (onClick) onClick(*this);
    });
}

void UI_ContentsUnit_Mailbox::OnUpdateScroll(int idx, const CellRow& data, IGameUI* iUI) {
  index = idx;
  if (!iGameUI && iUI) InitAfterCreation(iUI);
  std::shared_ptr<WorldMailboxStructure> entry = data ? data->Data<WorldMailboxStructure>() : nullptr;
  // A row without an entry is logged and skipped, and the cell goes on showing what it held
  // before.
  if (!entry) {
    Debug::LogError(platform::text::Format("[{0}]: invalid data!", idx));
    return;
  }
  SetData(*entry);
}

std::string UI_ContentsUnit_Mailbox::BodyText(const std::string& content) {
  std::string out;
  out.reserve(content.size());
  for (size_t i = 0; i < content.size(); ++i) {
    // The length check keeps a backslash at the very end as it is instead of reading past the
    // text.
    if (content[i] == '\\' && i + 1 < content.size() && content[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += content[i];
    }
  }
  return out;
}

void UI_ContentsUnit_Mailbox::SetData(const WorldMailboxStructure& entry) {
  data_ = entry;
  SetShown(objStatus, true);
  // Pads the value to two digits, so 1 looks up Mailbox_Status_01.
  if (txtStatus) txtStatus->text = TxtMgr::Get(platform::text::Format("Mailbox_Status_{0:00}", entry.agree_gb));
  SetShown(objDot, entry.agree_gb == 0);
  if (txtTitle) txtTitle->text = entry.title;
  if (txtContent) txtContent->text = BodyText(entry.content);

  // Cells are reused, so expiry left from the previous entry has to be cleared first.
  isExpired_ = false;
  // A date that cannot be read shows empty parts and never counts as past.
  std::string sendDay, sendMinute, end;
  if (!entry.create_dt.empty()) {
    if (auto sent = platform::text::ReadDateTime(entry.create_dt)) {
      sendDay = platform::text::FormatDate(sent.value(), kSendDayPattern);
      sendMinute = platform::text::FormatDate(sent.value(), kSendMinutePattern);
    }
  }
  if (!entry.end_dt.empty()) {
    if (auto until = platform::text::ReadDateTime(entry.end_dt)) {
      end = platform::text::FormatDate(until.value(), kSendDayPattern);
      SetShown(objDate, true);
      // Uses the full end time although the label stops at the hour, and the exact end moment is
      // not yet past. It runs after the status was set from agree_gb, so a past end overrides even
      // a received entry. Expiry is worked out here alone and does not change while the cell just
      // stays on screen.
      if (platform::text::CompareDateTime(platform::Runtime::Instance().LocalNow(), until.value()) > 0) {
        if (txtStatus) txtStatus->text = TxtMgr::Get(platform::text::Format("Mailbox_Status_{0:00}", kExpiredStatus));
        SetShown(objDot, false);
        isExpired_ = true;
      }
    }
  }
  if (txtDate) txtDate->text = TxtMgr::Get("Mailbox_Date", sendDay, sendMinute, end);
}

std::unique_ptr<GameObject> UI_ContentsUnit_Mailbox::BuildTemplate() {
  auto root = std::make_unique<GameObject>(std::string(kTypeName));
  root->transform().sizeDelta = kRowSize;
  auto* cell = root->AddComponent<UI_ContentsUnit_Mailbox>();
  GameObject* r = root.get();
  cell->objStatus = parts::Place("ObjStatus", r, kStatusPlace, kStatusSize);
  cell->txtStatus = parts::Label("TxtStatus", cell->objStatus);
  cell->objDot = &parts::Icon("ObjDot", r, kDotPlace, kDotSize)->gameObject();
  cell->txtTitle = SizedLabel("TxtTitle", r, kTitlePlace, kTitleSize);
  cell->txtContent = SizedLabel("TxtContent", r, kContentPlace, kContentSize);
  cell->objDate = parts::Place("ObjDate", r, kDatePlace, kDateSize);
  cell->txtDate = parts::Label("TxtDate", cell->objDate);
  cell->btnUnit = parts::CoverButton("BtnUnit", r);
  return root;
}

}  // namespace UI
