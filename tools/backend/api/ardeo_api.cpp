#include "backend/api/ardeo_api.h"

#include "backend/api/api_routes.h"
#include "backend/api/api_support.h"
#include "backend/api/result_codes.h"
#include "backend/api/shop_support.h"

namespace backend {

ArdeoApi::ArdeoApi(AccountStore& accounts, ItemStore& items) : accounts_(accounts), items_(items) {}

void ArdeoApi::Register(RouteTable& table) {
  api::ApiRoutes routes(table, accounts_, *this);
  routes.SignedIn("ardeo/use", &ArdeoApi::UseEnergy);
  routes.SignedIn("ardeo/promptsave", &ArdeoApi::SavePrompt);
  routes.SignedIn("ardeo/promptlist", &ArdeoApi::LoadPrompt);
}

int ArdeoApi::EnergyCost(int type) {
  switch (type) {
    case 3:  // from the preset options: ai_image_cost
      return 10;
    case 4:  // the same made again: ai_image_cost_retry
      return 5;
    case 5:  // from a free prompt, which runs the larger model: ai_image_cost_free
      return 15;
    case 6:  // the same made again: ai_image_cost_retry_free
      return 8;
    default:
      return 0;
  }
}

Reply ArdeoApi::UseEnergy(const RecordedRequest& request, const Account& account) {
  std::optional<int> taskId = api::IntField(request, "task_id");
  std::optional<int> type = api::IntField(request, "type");
  int cost = type ? EnergyCost(*type) : 0;
  if (!taskId || cost == 0) return api::ResultReply(result::kBadField, "요청 값이 올바르지 않습니다.");
  std::lock_guard<std::mutex> lock(chargedMutex_);
  const bool paidBefore = charged_.count({account.userKey, *taskId}) != 0;
  bool enough = false;
  int energy = 0;
  accounts_.Update(account.userKey, [&](Account& stored) {
    enough = paidBefore || stored.energy >= cost;
    if (enough && !paidBefore) stored.energy -= cost;
    energy = stored.energy;
  });
  if (enough && !paidBefore) {
    charged_.insert({account.userKey, *taskId});
    items_.RecordUse(account.userKey, {shop::NowText(), ItemStore::kSpending, "AI 이미지", 0, -cost});
  }
  api::Json body;
  body["result"] = enough ? api::Result(result::kOk) : api::Result(result::kNotEnoughEnergy, "에너지가 부족합니다.");
  body["energy"] = energy;
  return api::JsonReply(body);
}

Reply ArdeoApi::LoadPrompt(const RecordedRequest& request, const Account& account) {
  std::optional<int> taskId = api::IntField(request, "task_id");
  if (!taskId) return api::ResultReply(result::kBadField, "요청 값이 올바르지 않습니다.");
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["prompt"]["property"] = accounts_.LoadPrompt(account.userKey, *taskId);
  return api::JsonReply(body);
}

Reply ArdeoApi::SavePrompt(const RecordedRequest& request, const Account& account) {
  std::optional<int> taskId = api::IntField(request, "task_id");
  if (!taskId) return api::ResultReply(result::kBadField, "요청 값이 올바르지 않습니다.");
  // The settings are the maker's own JSON text: kept and given back exactly as sent.
  accounts_.SavePrompt(account.userKey, *taskId, api::TextField(request, "property"));
  return api::ResultReply(result::kOk, api::kSuccess);
}

}  // namespace backend
