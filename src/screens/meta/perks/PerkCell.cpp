/*
 * Builds and fills the part that perk cells share. A derived class calls BuildFace from its own
 * Build, adds its own parts, and later hands its perk to ShowPerk; touches reach it through
 * OnPointerDown.
 */
#include "screens/meta/perks/PerkCell.h"

#include "game/content/registry/AssetsCollection.h"
#include "game/state/heroes/PerkDefinition.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

void PerkCell::BuildFace(Object& object) {
    object.SetSize({SIDE, SIDE});
    mBtnSelect = &AddPictureButton(object, "mBtnSelect", "card", Fill(4));
    mIconBg = &AddPicture(mBtnSelect->Owner(), "rarity_bg_1", Fill(-4));
    // The parts hang from the background picture, so hiding that one object clears the whole face.
    Object& face = mIconBg->Owner();
    AddIcon(face, "icon_perk", Fill(22));
    mBorder = &AddPicture(face, "rarity_border_1", Fill());
    mObjTxtEquip = AddTag(face, "Equipped", At(Anchor::BOTTOM, 0, 18, 124, 36)).Owner().Parent();
    mIconCY = &AddFigure(face, "notice", At(Anchor::TOP_LEFT, 22, -26, 0, 0), 0.75f, "notif_2").Owner();
}

void PerkCell::OnCreated() {
    mBtnSelect->onPointerDown = [this] { OnPointerDown(); };
}

void PerkCell::ShowPerk(PerkPtr perk, bool isEquip, bool isCY) {
    mInfoPerk = std::move(perk);
    mIsEquip = isEquip;
    mIconBg->SetActive(mInfoPerk != nullptr);
    mObjTxtEquip->SetActive(isEquip);
    mIconCY->SetActive(isCY);
    // An empty cell keeps its old sprites, which can't be seen while mIconBg is off.
    if (const PerkDefinition* definition = mInfoPerk ? mInfoPerk->baseData() : nullptr) {
        mIconBg->sprite = AssetsCollection::instance().GetImgRarityBG(definition->raceId);
        mBorder->sprite = AssetsCollection::instance().GetImgRarityBorder(definition->raceId);
    }
}

} // namespace Pellbolt::UI
