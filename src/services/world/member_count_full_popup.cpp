#include "services/world/member_count_full_popup.h"

#include "app/host/i_game.h"
#include "content/texts/txt_mgr.h"
#include "net/world_requests.h"

void ShowMemberCountFullPopup(IGameUI* ui, int worldKey) {
  if (!ui) return;
  // The reply comes only while the asking owner lives; the host's popups outlive it.
  WorldRequests::ReqWorldViewHome(worldKey, [ui](const WorldViewHome_Ack& ack) {
    if (ack.worldlist.empty()) {
      ui->OpenPopupNormal("", TxtMgr::Get("Alert_World_Member_Full"));
      return;
    }
    ui->OpenPopupNormal("", TxtMgr::Get("Alert_World_Member_Count_Full", ack.worldlist[0].limitcnt));
  });
}
