/*
 * Keeps the account's saved fields as children of a data group, next to the unsaved state of the
 * rank request. A fetch moves through mFetching, or waits in mPendingFetch while another is
 * loading, and its outcome lands in mPendingReward. Once the reward has been handed out,
 * flushUserRanking has to be called, or the next fetch reports it again.
 */
#pragma once

#include "core/net/FetchTask.h"
#include "game/state/account/TopRankManager.h"
#include "game/state/base/Saved.h"

namespace Pellbolt {

// The player's online account, and the client that asks the account server for their rank.
class UserData : public DataGroup {
public:
    // The milestone is the reward newly earned, or null.
    using RankingFetchCallback = std::function<bool(int rank, int beatPercentage, const TopRankMilestone* milestone)>;

    // The children's ids within this group. Each must stay unique and keep its meaning, since
    // values are found by id.
    static constexpr int ID_USER_ID = 0;
    static constexpr int ID_USER_NAME = 1;
    static constexpr int ID_SOCIAL_ID = 2;
    static constexpr int ID_ACCOUNT_STATUS = 3;
    // The mark of the last reward taken by rank, and below it the one by percentage; -1 means none
    // yet.
    static constexpr int ID_LAST_RANK_CHECK = 4;
    static constexpr int ID_LAST_BEAT_CHECK = 5;

    // The starting value until a status is set.
    static constexpr int STATUS_UNDEFINED = -1;
    static constexpr int STATUS_REGISTER = 0;
    static constexpr int STATUS_PLAYING = 1;
    static constexpr int STATUS_SUSPECTED = 2;
    static constexpr int STATUS_CHEATED = 3;
    static constexpr int STATUS_BANNED = 4;

    explicit UserData(int id);

    int getUserId() const { return mUserId->getValue(); }
    int getAccountId() const { return getUserId(); }
    // Saves at once, as setAccountStatus does, so the id is not left to a later save.
    void setUserId(int id) { mUserId->setValue(id).save(); }
    bool isUserCreated() const { return getUserId() > 0; }
    const std::string& getUserName() const { return mUserName->getValue(); }
    std::string getUserShortName(int maxLength) const;
    const std::string& getUserSocialId() const { return mSocialId->getValue(); }
    int getAccountStatus() const { return mAccountStatus->getValue(); }
    void setAccountStatus(int status) { mAccountStatus->setValue(status).save(); }

    // One request runs at a time, and the latest of those made meanwhile waits for it.
    void fetchUserRank(int floor, RankingFetchCallback callback);
    // The task's callback, given nothing when there is no reply text.
    void onUserRankUpdateResult(const std::optional<std::string>& text);
    // Marks a ranking reward as taken.
    void flushUserRanking(const TopRankMilestone* milestone);

private:
    // A floor of -1 marks an empty request; a waiting one is sent only if its floor is above 0.
    struct Request {
        int floor = -1;
        RankingFetchCallback callback;
    };

    // The outcome of the last accepted reply, or -1 and null when there is none. The milestone
    // belongs to mTopRankManager's table and is not owned here.
    struct Standing {
        int rank = -1;
        int beatPercentage = -1;
        const TopRankMilestone* milestone = nullptr;
    };

    // An empty callback is allowed, and the callback's bool result is ignored.
    void tell(const RankingFetchCallback& callback) const;

    // The group owns these children; the pointers are only shortcuts to them.
    IntegerData* mUserId = addData(IntegerData::create(ID_USER_ID));
    StringData* mUserName = addData(StringData::create(ID_USER_NAME));
    StringData* mSocialId = addData(StringData::create(ID_SOCIAL_ID));
    IntegerData* mAccountStatus = addData(IntegerData::create(ID_ACCOUNT_STATUS, STATUS_UNDEFINED));
    IntegerData* mLastRankCheck = addData(IntegerData::create(ID_LAST_RANK_CHECK, -1));
    IntegerData* mLastBeatCheck = addData(IntegerData::create(ID_LAST_BEAT_CHECK, -1));

    TopRankManager mTopRankManager;
    std::unique_ptr<Lumafen::FetchTask> mUpdateRankTask;
    Request mFetching;
    Request mPendingFetch;
    Standing mPendingReward;
};

} // namespace Pellbolt
