#pragma once

#include <functional>
#include <memory>

#include "net/messages/service_messages.h"

// One category row of the push settings: the record the page and its rows share, the page's callback after a
// switch (category key, is-parent, new status, parent key), and whether the device's permission is off.
struct SettingPushNotiCellData {
  std::shared_ptr<NotiSettingStructure> data;
  std::function<void(int, bool, int, int)> setOthers;
  bool forceDeactive = false;
};
