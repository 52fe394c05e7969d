/*
 * Sends the player's account and floor to the server, and turns the reply into a rank, a
 * percentage of players beaten and perhaps a milestone reward. The reply's standing is kept in
 * mPendingReward until flushUserRanking clears it, and an unclaimed reward is told again on the
 * next fetch. The marks saved by flushUserRanking limit what the next reply can earn.
 */
#include "game/state/account/UserData.h"

#include "core/save/GameEncryption.h"
#include "core/settings/Hosts.h"
#include "core/settings/KeyTables.h"
#include "game/state/GameData.h"
#include "game/state/account/UserRank.h"
#include "game/state/rewards/LogicAPI.h"
#include "game/state/wallet/CurrenciesGroup.h"
#include "toolkit/json/JsonHelper.h"

#include <fmt/format.h>

#include <utility>

using namespace Lumafen;

namespace Pellbolt {
namespace {

constexpr const char* UPDATE_ACCOUNT_PATH = "/pellbolt/pb_api/api/user/update_account.php";
constexpr std::string_view ELLIPSIS = "...";

// A negative mark means that no reward was taken yet. The largest int then lets every milestone
// count as below it.
int LastCheck(const IntegerData& check) {
    return check.getValue() < 0 ? std::numeric_limits<int>::max() : check.getValue();
}

// Where each character of a UTF-8 text begins.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
    // Bytes of the form 10xxxxxx continue a character and are skipped: the two bytes C3 A9 give
    // one start, at C3.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] & 0xc0) != 0x80)
            starts.push_back(i);
    return starts;
}

} // namespace

// The task's callback captures this, so the object must stay at its address while a reply can
// arrive.
UserData::UserData(int id)
    : DataGroup(id), mUpdateRankTask(FetchTask::create([this](const auto& text) { onUserRankUpdateResult(text); })) {
    mUpdateRankTask->setEncryptionMethod(GameEncryption::create(KeyTables::Instance().account)).setUsePostMethod(true);
    if (const std::string& host = Hosts::Instance().accountServer; !host.empty())
        mUpdateRankTask->setAddress(host + UPDATE_ACCOUNT_PATH);
}

std::string UserData::getUserShortName(int maxLength) const {
    const std::string& name = getUserName();
    const auto starts = CharacterStarts(name);
    if (starts.empty() || std::ssize(starts) < maxLength)
        return name;
    // The ellipsis counts towards the length: "Alexander" with a maxLength of 8 keeps 5 characters
    // and becomes "Alexa...". Cutting at a character's start never splits a UTF-8 sequence. With a
    // maxLength of 3 or less only the ellipsis is left.
    const int kept = std::max(maxLength - static_cast<int>(ELLIPSIS.size()), 0);
    return name.substr(0, starts[kept]).append(ELLIPSIS);
}

// With a reward still unclaimed, the callback hears the known standing at once, and can be called
// again when the reply comes.
void UserData::fetchUserRank(int floor, RankingFetchCallback callback) {
    if (mPendingReward.milestone)
        tell(callback);
    if (mUpdateRankTask->isLoading()) {
        mPendingFetch = {floor, std::move(callback)};
        return;
    }
    // Stored before sending, so that the reply finds its callback.
    mFetching = {floor, std::move(callback)};
    mPendingFetch = {};
    // The fields are joined by hyphens in a fixed order. An undefined status of -1 goes out as 0.
    mUpdateRankTask->sendData(
        {fmt::format("{0}-{1}-{2}-{3}-{4}-{5}-{6}", getUserId(), getUserSocialId(), getUserName(), floor,
                     std::max(getAccountStatus(), 0), GameData::Instance()->CurrenciesGroup().Gold(), 0)});
}

void UserData::onUserRankUpdateResult(const std::optional<std::string>& text) {
    std::optional<UserRank> reply = Utilities::JsonHelper::parserJson<UserRank>(text.value_or(""));
    if (!reply)
        return;
    // The number fields stay at -1 until this call, and the check below would turn every reply
    // away.
    reply->parser();
    const UserRankResult& result = reply->result;
    // Returns before the saved id or the standing changes.
    if (reply->codeValue != 0 || result.totalValue <= 0 || result.rankValue < 0 || result.idValue < 0)
        return;

    setUserId(result.idValue);
    const int beat = LogicAPI::calcUserRankingPass(result.rankValue, result.totalValue);
    // Milestones count from the top, so beating 95 percent is looked up as the top 5 percent.
    mPendingReward = {result.rankValue, beat,
                      mTopRankManager.calcReceiveReward(result.rankValue, LastCheck(*mLastRankCheck), 100 - beat,
                                                        LastCheck(*mLastBeatCheck))};
    // The callback is taken out of mFetching before it runs, so a fetch that it starts can store
    // its own there.
    tell(std::exchange(mFetching.callback, nullptr));
    if (mPendingFetch.floor > 0)
        fetchUserRank(mPendingFetch.floor, mPendingFetch.callback);
}

// The milestone's mark becomes the limit for later searches. A null milestone saves no mark but
// still clears the standing.
void UserData::flushUserRanking(const TopRankMilestone* milestone) {
    if (milestone && milestone->Rank > 0)
        mLastRankCheck->setValue(milestone->Rank);
    else if (milestone && milestone->PercentageMilestone > 0)
        mLastBeatCheck->setValue(milestone->PercentageMilestone);
    mPendingReward = {};
}

void UserData::tell(const RankingFetchCallback& callback) const {
    if (callback)
        callback(mPendingReward.rank, mPendingReward.beatPercentage, mPendingReward.milestone);
}

} // namespace Pellbolt
