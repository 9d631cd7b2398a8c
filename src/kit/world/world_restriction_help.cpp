/*
 * Fetches and shows the reason for a restriction, and opens the support channel after checking its
 * address. The two actions are independent and keep no state between calls.
 */
#include "kit/world/world_restriction_help.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "app/host/i_game.h"
#include "app/popups/ui_popup_common_a.h"
#include "app/popups/ui_popup_common_h.h"
#include "content/config/client_settings.h"
#include "content/texts/txt_mgr.h"
#include "net/home_requests.h"
#include "platform/device/device.h"
#include "platform/log/debug.h"
#include "platform/runtime/runtime.h"

void WorldRestrictionHelp::ShowReason(IGameUI* ui, platform::OwnerRef owner, int worldKey) {
  ShowReason(ui, owner, eReportType::World, worldKey);
}

// The popup is opened only when the answer arrives, so nothing is shown while the request runs. A
// null ui returns before any request is made.
void WorldRestrictionHelp::ShowReason(IGameUI* ui, platform::OwnerRef owner, eReportType type, int targetKey,
                                      UI::TapLatch::Hold hold) {
  if (!ui) return;
  platform::AmbientOwner::Scope scope(owner);
  HomeRequests::ReqBlockDesc(
      type, targetKey, platform::BindToOwner<const BlockDesc_Ack&>(owner, [ui, hold](const BlockDesc_Ack& ack) {
        // Released ahead of the error check, so a refused answer frees the tap as well.
        hold.Release();
        if (ack.result.err != 0) {
          if (auto* popup = ui->ShowUI<UI::UI_Popup_Common_A>())
            popup->Set("", TxtMgr::Get("Block_Invalid"), UI::ePopupBtnType::Confirm);
          return;
        }
        auto* popup = ui->ShowUI<UI::UI_Popup_Common_H>();
        if (!popup) return;
        popup->Set(TxtMgr::Get("Title_Block_Reason_Title"), ack.block.content, UI::ePopupBtnType::Confirm);
        if (popup->Title()) popup->Title()->text = TxtMgr::Get("Title_Block_Reason_Title");
        if (popup->TextAdditionalDesc())
          popup->TextAdditionalDesc()->text = TxtMgr::Get("Title_Block_Reason_Popup_Desc");
      }));
}

bool WorldRestrictionHelp::IsWebAddress(const std::string& address) {
  auto startsWith = [&address](std::string_view prefix) {
    if (address.size() <= prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(address[i])) != prefix[i]) return false;
    return true;
  };
  // The limit 0x20 includes the space, so an address with a blank anywhere, even at its end, is
  // refused. Bytes above 0x7F pass.
  const bool controls = std::any_of(address.begin(), address.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
  return !controls && (startsWith("http://") || startsWith("https://"));
}

// True means that the address was handed to the device, not that a page was opened; a null app or
// a refused address gives false.
bool WorldRestrictionHelp::OpenInquiry(IGameApplication* app) {
  if (!app) return false;
  const std::string& address = app->Settings().supportChannelUrl;
  if (!IsWebAddress(address)) {
    Debug::LogError("WorldRestrictionHelp - the support channel is no web address; nothing opens");
    return false;
  }
  platform::Runtime::Instance().device().OpenURL(address);
  return true;
}
