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
// routes. Applications, members and pages under review are the world store's, shared with the world
// home's routes; a world gets the sample ones on first use, so every world has some.
class WorldManageApi {
 public:
  WorldManageApi(AccountStore& accounts, WorldStore& worlds, ItemStore& items, const Deployment& deployment);
  void Register(RouteTable& routes);

  static constexpr size_t kMaxTitleCharacters = 30;
  static constexpr size_t kMaxIntroCharacters = 500;
  static constexpr size_t kMaxTags = 10;

 private:
  struct World {
    bool deleted = false;
    std::string title;
    std::string content;
    std::string imgUrl;
    std::string tags = "[]";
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

  // The pages or applications of a world, waiting (decided false) or decided, as a paged reply; for
  // the world's owner only.
  Reply DecisionList(const RecordedRequest& request, const Account& account, bool pages, bool decided);
  // The world of the request's `world_key`, made on first use; null when deleted. Call locked.
  World* WorldLocked(int worldKey);
  static bool IsUsableTitle(const std::string& title);
  static bool IsUsableTagList(const std::string& tag);

  AccountStore& accounts_;
  WorldStore& worldStore_;
  const Deployment& deployment_;
  WorldManageWidgetApi widgets_;
  WorldManageVoteApi votes_;

  std::mutex mutex_;
  std::map<int, World> worlds_;
  std::map<int, std::string> listImages_;  // world_list_key -> category image
};

}  // namespace backend
