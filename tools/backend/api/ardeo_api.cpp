/*
 * Charges energy for AI drawings, settles the paid ones once they end, and keeps the settings text
 * of image tasks. UseEnergy checks a task through tasks_, takes the price from the account and
 * notes the payment in charged_. SettleEndedTasks later walks charged_ and either hands the
 * pictures to deliver_ or gives the stored cost back. mutex_ guards tasks_, deliver_ and charged_,
 * and it is held while the two callbacks run, so neither may call back into a method that takes
 * it.
 */
#include "backend/api/ardeo_api.h"

#include "backend/api/api_routes.h"
#include "backend/api/api_support.h"
#include "backend/api/result_codes.h"
#include "backend/api/shop_support.h"

namespace backend {

namespace {

constexpr const char* kBadRequest = "요청 값이 올바르지 않습니다.";
// How long a finished drawing waits in the postbox.
constexpr const char* kPostboxEnd = "2099-12-31 23:59:59";
constexpr int kSendAIimage = 1;

}  // namespace

ArdeoApi::ArdeoApi(AccountStore& accounts, ItemStore& items) : accounts_(accounts), items_(items) {}

// The registered handlers call members of this object, so it must outlive the table's use of them.
void ArdeoApi::Register(RouteTable& table) {
  api::ApiRoutes routes(table, accounts_, *this);
  routes.SignedIn("ardeo/use", &ArdeoApi::UseEnergy);
  routes.SignedIn("ardeo/promptsave", &ArdeoApi::SavePrompt);
  routes.SignedIn("ardeo/promptlist", &ArdeoApi::LoadPrompt);
}

void ArdeoApi::ReadTasksFrom(IssuedTasks tasks) {
  std::lock_guard<std::mutex> lock(mutex_);
  tasks_ = std::move(tasks);
}

void ArdeoApi::DeliverWith(Deliver deliver) {
  std::lock_guard<std::mutex> lock(mutex_);
  deliver_ = std::move(deliver);
}

// UseEnergy takes 0 as a refusal, so a new kind needs a price above 0. A request without a type
// reads as 0 and is refused too.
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
  if (!taskId || cost == 0) return api::ResultReply(result::kBadField, kBadRequest);
  // Held from the lookup to the new entry in charged_: otherwise two requests for one task could
  // both find it unpaid and both take energy.
  std::lock_guard<std::mutex> lock(mutex_);
  // Only a drawing the service issued is paid for, and only by one user.
  if (!tasks_ || !tasks_(*taskId)) return api::ResultReply(result::kBadField, kBadRequest);
  auto paid = charged_.find(*taskId);
  if (paid != charged_.end() && paid->second.userKey != account.userKey)
    return api::ResultReply(result::kBadField, kBadRequest);
  // A repeated request by the payer succeeds without a second charge. With 12 energy and type 3,
  // the first call leaves 2 and a repeat answers 2 again.
  const bool paidBefore = paid != charged_.end();
  bool enough = false;
  int energy = 0;
  // The balance is compared and lowered inside one Update, on the stored account, because the
  // account passed in was read earlier. enough starts false, so nothing is recorded as paid unless
  // the callback ran.
  accounts_.Update(account.userKey, [&](Account& stored) {
    enough = paidBefore || stored.energy >= cost;
    if (enough && !paidBefore) stored.energy -= cost;
    energy = stored.energy;
  });
  if (enough && !paidBefore) {
    charged_[*taskId] = Charge{account.userKey, cost, false};
    items_.RecordUse(account.userKey, {shop::NowText(), ItemStore::kSpending, "AI 이미지", 0, -cost});
  }
  api::Json body;
  body["result"] = enough ? api::Result(result::kOk) : api::Result(result::kNotEnoughEnergy, "에너지가 부족합니다.");
  body["energy"] = energy;
  return api::JsonReply(body);
}

void ArdeoApi::SettleEndedTasks() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!tasks_) return;
  for (auto& [taskId, charge] : charged_) {
    if (charge.settled) continue;
    std::optional<IssuedTask> task = tasks_(taskId);
    // A task that is still waiting, or that the service does not know at the moment, stays
    // unsettled and is asked about again on the next call.
    if (!task || task->status == "waiting") continue;
    // Set ahead of both outcomes, so a later pass skips this charge and cannot refund it twice.
    charge.settled = true;
    if (task->status == "done" && !task->image_urls.empty()) {
      if (!deliver_) continue;
      api::Json entry;
      entry["user_key"] = charge.userKey;
      entry["send_type"] = kSendAIimage;
      entry["item_key"] = 0;
      // The property is JSON text inside the entry, not a nested object, hence the dump:
      // {"image_urls":[...]} travels as one string.
      entry["property"] = api::Json{{"image_urls", task->image_urls}}.dump();
      entry["send_user_type"] = 0;
      entry["target_key"] = taskId;
      entry["title"] = "AI 이미지가 완성되었어요";
      entry["content"] = "요청하신 그림이 준비되었어요.";
      entry["agree_gb"] = 0;
      entry["agree_dt"] = "";
      entry["end_dt"] = kPostboxEnd;
      entry["create_dt"] = shop::NowText();
      deliver_(charge.userKey, std::move(entry));
      continue;
    }
    // A drawing that failed, or finished without pictures, costs nothing.
    accounts_.Update(charge.userKey, [&](Account& stored) { stored.energy += charge.cost; });
    items_.RecordUse(charge.userKey, {shop::NowText(), ItemStore::kEnergyCharge, "AI 이미지 환불", 0, charge.cost});
  }
}

Reply ArdeoApi::LoadPrompt(const RecordedRequest& request, const Account& account) {
  std::optional<int> taskId = api::IntField(request, "task_id");
  if (!taskId) return api::ResultReply(result::kBadField, kBadRequest);
  api::Json body;
  body["result"] = api::Result(result::kOk);
  body["prompt"]["property"] = accounts_.LoadPrompt(account.userKey, *taskId);
  return api::JsonReply(body);
}

Reply ArdeoApi::SavePrompt(const RecordedRequest& request, const Account& account) {
  std::optional<int> taskId = api::IntField(request, "task_id");
  if (!taskId) return api::ResultReply(result::kBadField, kBadRequest);
  // The settings are the maker's own JSON text: kept and given back exactly as sent.
  accounts_.SavePrompt(account.userKey, *taskId, api::TextField(request, "property"));
  return api::ResultReply(result::kOk, api::kSuccess);
}

}  // namespace backend
