/*
 * Turns the battle's reports on floors, waves and bosses into text, bar fills and visible buttons.
 * An ordinary floor goes through UpdateInfoFloor and UpdateHpWave; a boss adds the time bar
 * between OnInfoBoss and OffInfoBoss. A world boss takes over the same labels and health bar, and
 * OnInfoWorldBoss clears the other controls away until OffInfoWorldBoss. UpdateHpWave asks the
 * controller which kind of fight is on, so that flag has to be right before health is reported.
 */
#include "battle/controller/GameplayController.h"
#include "battle/tap/TapMechanics.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/state/GameData.h"
#include "game/state/floors/EnemiesGroup.h"
#include "game/state/player/TutorialsGroup.h"
#include "screens/common/HudTab.h"
#include "screens/main/hud/GameplayPanel.h"

#include <fmt/format.h>

using namespace Engine;

namespace Pellbolt::UI {

namespace {

constexpr int WORLD_BOSS_BARS = 5;
// Rank 1000 is still shown as a rank; from 1001 on the player reads the percentage instead.
constexpr int LOWEST_TOP_RANK = 1000;

std::string WaveText(int wave, int count) {
    return fmt::format("WAVE {}/{}", wave, count);
}

} // namespace

void GameplayPanel::UpdateInfoFloor(int floor, int wave, int waveCount) {
    mTxtFloor->text = fmt::format("LEVEL {}", floor);
    // On a boss floor the last wave is the boss and is left out of the count. With five waves the
    // label runs from WAVE 1/4 to WAVE 4/4 and then says ELITE BOSS.
    if (floor % EnemiesGroup::FLOORS_PER_BOSS != 0)
        mTxtWave->text = WaveText(wave, waveCount);
    else
        mTxtWave->text = wave == waveCount ? "ELITE BOSS" : WaveText(wave, waveCount - 1);

    Object& title = mTxtFloor->Owner();
    // A punch cut short leaves the title at an odd scale, and the next punch would start from
    // there. Hence the tween is killed and the scale reset first, even when no new punch follows.
    Tweens::Kill(title);
    title.SetScale(1);
    if (wave == 1)
        Tweens::PunchScale(title, {0.5f, 0.5f}, 0.7f);

    if (mInitialized)
        CheckLuckButtons();
    CheckTab();
}

void GameplayPanel::UpdateHpWave(float percent) {
    if (!GameplayController().inWorldBoss) {
        mImgHpWave->fillAmount = percent;
        return;
    }
    // At 0.5 there are 2.5 bars left: two untouched, the third of five showing, half full. The
    // limit of four matters at full health, where 5 bars would otherwise leave a fill of 0 and bar
    // number 0; with it the first bar shows full.
    const float bars = percent * WORLD_BOSS_BARS;
    const int untouched = std::min(static_cast<int>(bars), WORLD_BOSS_BARS - 1);
    mImgHpWave->fillAmount = bars - static_cast<float>(untouched);
    ShowWorldBossBar(WORLD_BOSS_BARS - untouched);
}

void GameplayPanel::ShowWorldBossBar(int bar) {
    // The exchange stores the new bar and returns the old one, so the text is formatted only when
    // the bar changes and not at every hit.
    if (std::exchange(mShownWorldBossBar, bar) != bar)
        mTxtWave->text = fmt::format("{}/{}", bar, WORLD_BOSS_BARS);
}

void GameplayPanel::UpdateTopUser(int rank, int beatPercentage) {
    mTxtTopUser->text = rank > LOWEST_TOP_RANK ? fmt::format("You Beat {}% of Gangsters", beatPercentage)
                                               : fmt::format("You Reached Top {} Gangsters", rank);
}

void GameplayPanel::WarningBoss(int /*floor*/) {
    ShowBossBanner("boss", "BOSS INCOMING!");
}

void GameplayPanel::WarningWorldBoss() {
    ShowBossBanner("epic_boss", "ELITE BOSS!");
}

void GameplayPanel::ShowBossBanner(std::string_view skin, const char* text) {
    mTxtBoss->text = text;
    mModelTxtBoss->SetActive(true);
    mModelTxtBoss->SetSkin(skin);
    mModelTxtBoss->Play("boss incoming").onComplete.Add(this, &GameplayPanel::AnimBoss_Complete);
}

void GameplayPanel::AnimBoss_Complete() {
    mModelTxtBoss->SetActive(false);
}

void GameplayPanel::OnInfoBoss(int /*floor*/) {
    mTxtWave->text = "BOSS";
    mBtnCallBoss->SetActive(false);
    ShowBossTime(true);
}

void GameplayPanel::UpdateInfoBoss(float percent) {
    mImgBossTime->fillAmount = Clamp01(percent);
}

void GameplayPanel::OffInfoBoss(bool bossDied) {
    ShowBossTime(false);
    if (bossDied)
        return;
    // The boss holds the last wave number, so the ordinary waves end one earlier. If Wave() is 5,
    // the label goes back to WAVE 4/4.
    const int lastWave = ::GameplayController::Wave() - 1;
    mTxtWave->text = WaveText(lastWave, lastWave);
    if (!GameplayController().inWorldBoss)
        ShowBtnCallBoss();
}

void GameplayPanel::ShowBossTime(bool shown) {
    mImgBossTime->Owner().Parent()->SetActive(shown);
}

void GameplayPanel::ShowBtnCallBoss() {
    mBtnCallBoss->SetActive(true);
    // The button's own tutorial runs only until the player has finished that lesson.
    mTutorialCallBoss->SetEnabled(!GameData::Instance()->TutorialsGroup().TutCallBossDone());
}

Routine GameplayPanel::IEShowBtnCallBoss() {
    co_await Seconds(1);
    ShowBtnCallBoss();
}

Routine GameplayPanel::IEShowBtnLeaveBoss() {
    co_await Seconds(1);
}

void GameplayPanel::TurnOffGroupButtonsWhenFatality() {
    mGroupCallBoss->SetActive(false);
    mGroupLeaveBoss->SetActive(false);
}

void GameplayPanel::TurnOnGroupButtonsWhenFatality() {
    mGroupCallBoss->SetActive(true);
    mGroupLeaveBoss->SetActive(true);
}

void GameplayPanel::OnLoadingWorldBoss() {
    mImgLoading->SetActive(true);
}

void GameplayPanel::OnInfoWorldBoss() {
    mTxtFloor->text = "ELITE BOSS";
    // The last fight may have ended on the first bar. Without this reset ShowWorldBossBar would
    // see no change and leave the old wave text standing.
    mShownWorldBossBar = 0;
    ShowWorldBossBar(1);
    ShowBossTime(true);
    for (Button* button :
         {mBtnCallBoss, mBtnWorldBoss, mBtnSetting, mBtnDailyReward, mBtnTimeReward, mBtnSlot, mBtnSlotMachine})
        button->SetActive(false);
    for (HudTab* tab : {mBtnHero, mBtnCastle, mBtnShop})
        tab->Close();
    mBtnCastleNoti->SetActive(false);

    mTapMechanics->ShowGauge(true);
    PlaceTeam();
    mGroupHeroButtons->SetActive(false);
    mImgLoading->SetActive(false);
}

void GameplayPanel::OffInfoWorldBoss() {
    PlaceTeam();
    mBtnSetting->SetActive(true);
    mTapMechanics->ShowGauge(false);
    mTapMechanics->ResetSpeed();
    // Of the buttons hidden for the fight, only the settings button is switched on directly. The
    // rest depend on the player's progress, so these checks are run instead of showing them all.
    CheckTab();
    CheckDailyRewardPopup();
    mGroupHeroButtons->SetActive(true);
    mImgLoading->SetActive(false);
}

} // namespace Pellbolt::UI
