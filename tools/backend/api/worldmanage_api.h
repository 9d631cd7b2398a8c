#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "backend/api/api_support.h"
#include "backend/api/worldmanage_vote_api.h"
#include "backend/api/worldmanage_widget_api.h"
#include "backend/server/deployment.h"
#include "backend/server/route_table.h"
#include "backend/stores/account_store.h"
#include "backend/stores/world_store.h"

namespace backend {

// A world owner's tools: pages and membership applications waiting for a decision, banishing,
// hand-over, editing the world and deleting it. Also registers the world home's widget and vote
// routes. A world is made on first use with the sample applications, so every world has some.
class WorldManageApi {
 public:
  WorldManageApi(AccountStore& accounts, WorldStore& worlds, ItemStore& items, const Deployment& deployment);
  void Register(RouteTable& routes);

  // Members a world takes; accepting one more answers "full".
  static constexpr int kMaxMembers = 50;
  static constexpr size_t kMaxTitleCharacters = 30;
  static constexpr size_t kMaxIntroCharacters = 500;
  static constexpr size_t kMaxTags = 10;

 private:
  struct World {
    bool deleted = false;
    int ownerUserKey = 0;
    std::string title;
    std::string content;
    std::string imgUrl;
    std::string tags = "[]";
    std::vector<api::Json> details;       // member pages, newest decision last
    std::vector<api::Json> applications;  // membership applications
  };

  // True when the shared record names another owner: only the owner changes a world.
  bool OthersWorld(int worldKey, const Account& account);
  // Carries an owner's change over to the shared record, for a world the other routes know.
  void Share(int worldKey, const std::function<void(WorldStore::World&)>& change);

  Reply DetailProgress(const RecordedRequest& request, const Account& account);
  Reply DetailCompleted(const RecordedRequest& request, const Account& account);
  Reply DetailSubmit(const RecordedRequest& request, const Account& account);
  Reply MemberProgress(const RecordedRequest& request, const Account& account);
  Reply MemberCompleted(const RecordedRequest& request, const Account& account);
  Reply MemberSubmit(const RecordedRequest& request, const Account& account);
  Reply MemberWithdraw(const RecordedRequest& request, const Account& account);
  Reply Edit(const RecordedRequest& request, const Account& account);
  Reply Transfer(const RecordedRequest& request, const Account& account);
  Reply ListImageEdit(const RecordedRequest& request, const Account& account);
  Reply ImageEdit(const RecordedRequest& request, const Account& account);
  Reply IntroEdit(const RecordedRequest& request, const Account& account);
  Reply NameEdit(const RecordedRequest& request, const Account& account);
  Reply TagEdit(const RecordedRequest& request, const Account& account);
  Reply Delete(const RecordedRequest& request, const Account& account);

  // The pages or applications of a world, waiting (decided false) or decided, as a paged reply.
  Reply DecisionList(const RecordedRequest& request, bool pages, bool decided);
  // The world of the request's `world_key`, made on first use; null when deleted. Call locked.
  World* WorldLocked(int worldKey);
  // Takes in the applications filed through the world's home page.
  void ApplicationsLocked(int worldKey, World& world);
  static bool IsUsableTitle(const std::string& title);
  static bool IsUsableTagList(const std::string& tag);

  AccountStore& accounts_;
  WorldStore& worldStore_;
  const Deployment& deployment_;
  WorldManageWidgetApi widgets_;
  WorldManageVoteApi votes_;

  std::mutex mutex_;
  std::map<int, World> worlds_;
  std::map<int, int> detailWorld_;         // world_list_detail_key -> world_key
  std::map<int, int> applicationWorld_;    // world_user_key of an application -> world_key
  std::set<int> banished_;                 // world_user_key of banished members
  std::map<int, std::string> listImages_;  // world_list_key -> category image
  int nextKey_ = 60001;
};

}  // namespace backend
