/*
 * Tracks the guided tutorial as a single index and the one-time hints as independent flags. The
 * index starts at FATALITY and goes to UPGRADE, ADD_HERO and I_DONT_KNOW, that is 2, 3, 4, 5. The
 * tap steps form another way in, 0, 1, 3, which joins at UPGRADE.
 */
#pragma once

#include "game/state/base/Saved.h"

namespace Pellbolt {

// The guided step that the player is at, and the one-time hints that are done.
class TutorialsGroup : public DataGroup {
public:
    static constexpr int TAP = 0;
    static constexpr int TAP_314 = 1;
    static constexpr int FATALITY = 2;
    static constexpr int UPGRADE = 3;
    static constexpr int ADD_HERO = 4;
    static constexpr int I_DONT_KNOW = 5;

    using DataGroup::DataGroup;

    int TutIndex() const { return mTutIndex->getValue(); }
    bool IsInTap() const { return TutIndex() == TAP; }
    // The Done methods for guided steps set the index without checking the present step. Call them
    // only while the matching IsIn test holds: DoneTap at step 4 would put the player back to 1.
    void DoneTap() { mTutIndex->setValue(TAP_314); }
    bool IsInTap314() const { return TutIndex() == TAP_314; }
    void DoneTap314() { mTutIndex->setValue(UPGRADE); }
    bool IsInFatality() const { return TutIndex() == FATALITY; }
    void DoneFatality() { mTutIndex->setValue(UPGRADE); }
    bool IsInUpgrade() const { return TutIndex() == UPGRADE; }
    void DoneUpgrade() { mTutIndex->setValue(ADD_HERO); }
    bool IsInAddHero() const { return TutIndex() == ADD_HERO; }
    void DoneAddHero() { mTutIndex->setValue(I_DONT_KNOW); }
    // True from 5 on, so a step added after ADD_HERO would count as finished unless this test
    // moves too.
    bool IsDoneTutorials() const { return TutIndex() > ADD_HERO; }

    bool TutReviveDone() const { return mTutReviveDone->getValue(); }
    void DoneRevive() { mTutReviveDone->setValue(true); }
    bool TutCallBossDone() const { return mTutCallBossDone->getValue(); }
    void DoneCallBoss() { mTutCallBossDone->setValue(true); }
    bool TutChickenDone() const { return mTutChicken->getValue(); }
    void DoneChicken();

private:
    IntegerData* mTutIndex = addData(IntegerData::create(1, FATALITY));
    BoolData* mTutReviveDone = addData(BoolData::create(3));
    BoolData* mTutCallBossDone = addData(BoolData::create(4));
    BoolData* mTutChicken = addData(BoolData::create(7));
};

} // namespace Pellbolt
