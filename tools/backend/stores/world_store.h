#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace backend {

// The worlds every route group reads and writes: made by the wizard and listed and searched by the
// shop, shown by the world home, renamed, handed over and deleted by their owners. The sample
// worlds each group makes up on first sight stand outside it; a world found here is what they show.
// The membership of every world, sample ones too, is kept here alone: its owner, members, join
// applications, banished users and pages under review, so that the home, member, rank and management
// routes read what the others wrote. Routes work on it through Locked, because the server answers on
// several worker threads.
class WorldStore {
 public:
  struct World {
    int worldKey = 0;
    int ownerKey = 0;
    std::string ownerNick;
    int ownerLv = 1;
    std::string title;
    std::string content;
    std::string imgUrl;
    int originalType = 0;
    int writerLogoKey = 0;
    std::string logoImgUrl;
    int lv = 1;
    int exp = 0;
    int userCnt = 1;
    int limitCnt = 100;
    std::string createDt;
    int personalType = 0;
    int blockType = 0;
    int likeCnt = 0;
    std::vector<int> tags;
    std::string property;
    int categories = 0;
    bool open = true;
    // A sample world waiting for its owner (ownerKey 0): the account of this social identity becomes its owner
    // on its first request.
    int ownerSnsType = 0;
    std::string ownerSnsId;
    // A category its owner added, in the order they came. A world made by the wizard shows these and no
    // sample categories.
    struct AddedCategory {
      int catalogKey = 0;
      std::string title;
      std::string imgUrl;
    };
    std::vector<AddedCategory> addedCategories;
    bool madeByWizard = false;
  };

  // A request to join a world that takes members by its owner's decision.
  struct Application {
    int worldUserKey = 0;  // assigned by Apply
    int worldKey = 0;
    int userKey = 0;
    std::string nickname;
    std::string profileUrl;
    int level = 1;
    std::string intro;
    std::string createDt;
    int allowYn = 0;  // 0 waiting, 1 accepted, 2 rejected
    // The world as it was when the user applied, for the user's own list of applications.
    std::string worldTitle;
    std::string worldImgUrl;
    int decidedSeq = 0;  // the order of decisions, for the decided list (latest first)
    int userBlockType = 0;
  };

  // One member of a world; the owner is not one of them (the world's owner key, or the sample owner).
  struct Member {
    int worldUserKey = 0;  // assigned by AddMember when 0
    int userKey = 0;
    std::string nickname;
    std::string profileUrl;
    int role = 3;  // 2 manager, 3 creator
    int level = 1;
    int exp = 0;  // this week's points in the world
    int blockType = 0;
  };

  // A member's page in a world whose owner approves pages: listed only once approved.
  struct PageReview {
    int detailKey = 0;
    int worldKey = 0;
    int userKey = 0;
    std::string nickname;
    int level = 1;
    std::string profileUrl;
    std::string categoryTitle;
    int catalogKey = 0;
    std::string imgUrl;
    std::string title;  // the page's own title
    std::string intro;
    std::string content;
    std::string positionInfo;
    std::string bodyType;
    int userBlockType = 0;
    int blockType = 0;
    std::string createDt;
    int allowYn = 0;  // 0 waiting, 1 approved, 2 refused
    std::string allowDt;
    int decidedSeq = 0;
    int listKey = 0;  // the category holding the page; 0 for a sample record with no page behind it
  };

  // Result codes of the membership rules, as the management routes answer them.
  enum class Decision { kDone, kNotFound, kNotOwner, kDecidedBefore, kMemberAlready, kFull, kBanished, kNotMember };

  // One background page of a world's home, as the page list sends it.
  struct HomePage {
    int worldBgKey = 0;  // assigned by AddPage
    std::string bgImgUrl;
    std::string positionInfo;  // the page's widget layout record, as its owner last saved it
    int showYn = 1;
  };

  struct State {
    std::vector<World> worlds;  // oldest first
    // Worlds with a home but in no list: the sample users' own worlds, reached by a link.
    std::vector<World> homesOnly;
    int nextWorldKey = 3001;
    std::vector<Application> applications;  // oldest first
    int nextWorldUserKey = 5'000'001;

    // A listed world or a home-only one.
    World* Find(int worldKey);
    const World* Find(int worldKey) const;
    bool TitleTaken(const std::string& title) const;
    // Adds the world under a new key and returns that key.
    int Add(World world);
    // Takes the world out of every list and every page, sample worlds too.
    void Remove(int worldKey);
    bool Removed(int worldKey) const;
    // Files the application under a new key (a user's earlier one for the world is replaced).
    int Apply(Application application);
    Application* FindApplication(int worldUserKey);
    const Application* ApplicationOf(int worldKey, int userKey) const;
    // Drops the user's application or membership, when the user leaves the world.
    void Leave(int worldKey, int userKey);

    // Membership, seeded once per world by the first route group that reads it (see MembershipSeeded).
    bool MembershipSeeded(int worldKey) const;
    // Marks the world seeded with the owner its sample names (used while the world is not recorded here).
    void SeedMembership(int worldKey, Member sampleOwner);
    // The world's owner: its recorded owner, else the owner its sample was seeded with; 0 when unknown.
    int OwnerKeyOf(int worldKey) const;
    // The owner as a member record of role 1: a recorded world's owner, else the sample owner.
    Member OwnerFaceOf(int worldKey) const;
    // Whether the user runs the world's management (applications, pages under review, banishing, hand-over):
    // its owner; for a sample world that nobody here owns (not recorded, never handed over), anyone signed
    // in, as the layout routes have it.
    bool MayManage(int worldKey, int userKey) const;
    // 1 for the owner, the member's role for a member, 0 for anybody else (and a guest, userKey 0).
    int RoleOf(int worldKey, int userKey) const;
    // The worlds in which the user has a member record, in world key order.
    std::vector<int> MemberWorldsOf(int userKey) const;
    // The members in the order they joined; empty for an unknown world.
    const std::vector<Member>& MembersOf(int worldKey) const;
    Member* FindMember(int worldKey, int userKey);
    // Adds the member (a new membership key when it has none) unless the user is one already.
    const Member& AddMember(int worldKey, Member member);
    // The owner decides an application: accepted makes a member of role 3, refused ends it.
    Decision Decide(int worldUserKey, int allowYn, int deciderKey, int maxMembers);
    // The world an application or membership key belongs to; 0 when none.
    int WorldOfKey(int worldUserKey) const;
    // The owner banishes a member by membership key: the membership and its application end, and
    // the user may not apply again. An application's key banishes the applicant, whose application stays
    // and can no longer be accepted.
    Decision Banish(int worldUserKey, int deciderKey);
    bool Banished(int worldKey, int userKey) const;
    // The owner hands the world to a member, who leaves the member list; the former owner becomes a member.
    Decision Transfer(int worldKey, int deciderKey, int heirKey, std::string heirNick, int heirLevel,
                      std::string heirProfile);

    // Pages waiting for (or decided by) the owner, oldest first.
    std::vector<PageReview> reviews;
    // Keys of sample pages under review: above every key of a sample world's own pages (world keys stop at
    // 2,000,000) and below the keys of pages written later.
    int nextReviewKey = 2'050'000'001;
    void AddReview(PageReview review);
    PageReview* FindReview(int detailKey);
    // A page without a review, or approved: the page lists show it.
    bool Listed(int detailKey) const;
    Decision DecidePage(int detailKey, int allowYn, int deciderKey, const std::string& now);

    // Hands the home-only worlds waiting for this social identity to the account.
    void ClaimFor(int snsType, const std::string& snsId, int userKey, const std::string& nickname, int level);
    // The owner of a world this store records; 0 for a sample world made up from the sample replies.
    int OwnerOf(int worldKey) const;
    // Whether the user may change the world's home layout: its recorded owner, or anyone signed in
    // for a sample world, which has no owner here (the management routes treat those alike). A world
    // still waiting for its owner takes no layout.
    bool MayLayOut(int worldKey, int userKey) const;

    // The home pages of a world in scroll order; null until the world's pages were first seeded.
    std::vector<HomePage>* PagesOf(int worldKey);
    // Gives a world its first pages under new keys, once; later calls change nothing.
    std::vector<HomePage>& SeedPages(int worldKey, std::vector<HomePage> pages);
    HomePage* FindPage(int worldKey, int worldBgKey);
    // Appends the page under a new key and returns the stored page.
    const HomePage& AddPage(int worldKey, HomePage page);
    bool RemovePage(int worldKey, int worldBgKey);

    // The world home's background and theme settings text, as its owner last saved it; null while never saved.
    const std::string* HomeProperty(int worldKey) const;
    void SetHomeProperty(int worldKey, std::string property);

    // The tag keys a world's owner last saved for it, in slot order; null while never saved.
    const std::vector<int>* EditedTags(int worldKey) const;
    void SetEditedTags(int worldKey, std::vector<int> tags);

   private:
    std::set<int> removed_;
    std::map<int, std::vector<Member>> members_;  // by world key
    std::map<int, Member> sampleOwners_;          // by world key, for worlds seeded from the samples
    std::set<std::pair<int, int>> banished_;      // world key, user key
    std::set<int> handedOver_;                    // sample worlds whose owner is an account now
    int nextMemberKey_ = 6'000'001;
    int nextDecision_ = 1;
    std::map<int, std::vector<HomePage>> homePages_;  // by world key
    std::map<int, std::string> homeProperties_;       // by world key
    std::map<int, std::vector<int>> editedTags_;      // by world key
    int nextWorldBgKey_ = 8901;
  };

  template <class F>
  auto Locked(F&& f) {
    std::lock_guard lock(mutex_);
    return f(state_);
  }

 private:
  std::mutex mutex_;
  State state_;
};

}  // namespace backend
