/*
 * Shows one weapon of a hero as a card and plays the change when an evolution wins it. Build makes
 * the parts, SetInfo ties the cell to a hero and a weapon id, and Refresh reads the hero again to
 * choose between lock, selection frame and tag, so SetInfo must have run before it. After an
 * evolution, OnSuccesfulEvole starts the lock animation, whose event leads to Unlock, and OnUpdate
 * then carries the pulse.
 */
#include "screens/meta/hero_widgets/WeaponInfo.h"

#include "engine/scene/Time.h"
#include "game/state/heroes/HeroData.h"
#include "screens/meta/hero_widgets/HeroPage.h"
#include "theme/Theme.h"

#include <algorithm>

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;
namespace {

constexpr auto UNLOCK = "unlock";
constexpr auto EVENT_SELECT = "select";
constexpr float FIRST_FRAME = 0.01f;
constexpr float PULSE_PHASE_SECONDS = 0.2f;
constexpr float PULSE_GROWTH = 0.1f;

} // namespace

WeaponInfo& WeaponInfo::Build(Object& object) {
    auto& cell = object.Add<WeaponInfo>();
    object.SetSize({110, 110});
    cell.mBtn = &AddPictureButton(object, "mBtn", "card", Fill());
    Object& face = cell.mBtn->Owner();
    cell.imgIcom = &AddIcon(face, "icon_sword", At(0, 4, 96, 96));
    cell.mTxtTier = &AddLabel(face, "", At(Anchor::BOTTOM_RIGHT, -24, 28, 36, 36), NUMBER.Sized(28));
    cell.mImgLock = &AddGroup(face, "mImgLock");
    AddPicture(*cell.mImgLock, "rounded", Fill(4)).color = SHADE.WithAlpha(0.55f);
    cell.lockS = &AddFigure(*cell.mImgLock, "weapon_lock", At(0, 0), 0.55f);
    cell.mImgSelect = &AddSelection(face);
    cell.imgUse = AddTag(face, "NEW", At(Anchor::TOP, 0, -8, 84, 36)).Owner().Parent();
    return cell;
}

void WeaponInfo::OnStart() {
    mBtn->onClick.Add(this, &WeaponInfo::OnUse_Click);
}

void WeaponInfo::OnUse_Click() {
    // A copy, since the list that it refreshes gives this cell a new one.
    if (const auto action = onClick)
        action(*this);
}

void WeaponInfo::SetInfo(HeroData& heroData, int pIdWeapon, bool pIsPopupEvolve) {
    // Starting the animation, stepping 0.01 seconds into it and setting its time scale to 0 leaves
    // the lock standing in its first pose until OnSuccesfulEvole plays it again.
    TrackEntry& closed = lockS->Play(UNLOCK);
    lockS->Advance(FIRST_FRAME);
    closed.timeScale = 0;
    imgUse->SetActive(false);
    mHeroData = &heroData;
    mIdWeapon = pIdWeapon;
    if (const HeroData::InfoWeapon* weapon = heroData.GetWeapon(pIdWeapon))
        imgIcom->sprite = weapon->GetIcon();
    Refresh(pIsPopupEvolve);
}

void WeaponInfo::Refresh(bool pIsPopupEvolve) {
    const auto& weapons = mHeroData->ListWeaponsData();
    const auto found = std::ranges::find(weapons, mIdWeapon, &HeroData::InfoWeapon::id);
    const auto position = found - weapons.begin();
    // The test against end() comes before found is read. With Evolve() at 1, the locked weapon at
    // position 2 comes next; its label reads 3, and it shows the tag alone, without lock or frame.
    const bool comesNext =
        pIsPopupEvolve && found != weapons.end() && !found->unlocked && position == mHeroData->Evolve() + 1;
    mTxtTier->text = std::to_string(position + 1);
    mImgSelect->SetActive(mHeroData->WeaponUse() == mIdWeapon && !comesNext);
    mImgLock->SetActive(!CheckUnlock() && !comesNext);
    imgUse->SetActive(comesNext);
}

bool WeaponInfo::CheckUnlock() const {
    const HeroData::InfoWeapon* weapon = mHeroData->GetWeapon(mIdWeapon);
    return weapon && weapon->unlocked;
}

void WeaponInfo::OnSuccesfulEvole(WeaponInfo& select) {
    weaponSelect = &select;
    // Refresh keeps the lock hidden on the weapon that comes next, so it has to be shown for its
    // animation to be seen.
    mImgLock->SetActive(true);
    lockS->Play(UNLOCK).onEvent.Add(this, &WeaponInfo::OnLockEvent);
    lockS->Advance(FIRST_FRAME);
}

void WeaponInfo::OnLockEvent(const std::string& event) {
    if (event != EVENT_SELECT)
        return;
    mImgLock->SetActive(false);
    Unlock();
    if (weaponSelect)
        weaponSelect->UnSelect();
}

void WeaponInfo::Unlock() {
    mImgSelect->SetActive(true);
    UpdateScale(1);
    countTimeScale = 2 * PULSE_PHASE_SECONDS;
}

void WeaponInfo::UnSelect() {
    mImgSelect->SetActive(false);
}

void WeaponInfo::UpdateScale(float scale) {
    Owner().SetScale(scale);
}

void WeaponInfo::OnUpdate() {
    if (countTimeScale <= 0)
        return;
    countTimeScale = std::max(countTimeScale - Time::RealDelta(), 0.0f);
    // Goes up and down again in a straight line: with 0.4 seconds left the scale is 1, with 0.2 it
    // is 1.1, with 0.1 it is 1.05. The clamp above makes the last step end at exactly 1.
    UpdateScale(1 + PULSE_GROWTH * (1 - std::abs(countTimeScale / PULSE_PHASE_SECONDS - 1)));
}

} // namespace Pellbolt::UI
