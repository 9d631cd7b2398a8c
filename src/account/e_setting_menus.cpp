/*
 * Names a settings row kind by using its enum value as an index into a table.
 */
#include "account/e_setting_menus.h"

#include <array>
#include <string_view>

std::string NameOf(eSettingMenus menu) {
  // Order and count must follow the enum: 16 picks "PushNoti", while 23 is past the end and gives
  // "23".
  static constexpr std::array<std::string_view, 23> kNames = {
      "None",         "LoginInfo", "WriterInfo",  "PersonalVerify", "Notices",       "VersionInfo",
      "KakaoRequest", "FAQ",       "Terms",       "PersonalInfo",   "PaymentTerms",  "Policy",
      "Logout",       "Platform",  "Nickname",    "DeleteAccount",  "PushNoti",      "RealName",
      "IdCode",       "EMail",     "PhoneNumber", "BankAccount",    "DeviceSettings"};
  const auto value = static_cast<int32_t>(menu);
  if (value < 0 || value >= static_cast<int32_t>(kNames.size())) return std::to_string(value);
  return std::string(kNames[static_cast<size_t>(value)]);
}
