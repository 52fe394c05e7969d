/*
 * Builds and drives one hero cell of the team screen. Build wires the parts and the click, and
 * Init has to run before the cell is used, since it sets the hero, the pick callback and the first
 * look. From then on changeModel doubles as the unlocked flag: Choice and ReSetScale do nothing
 * while it is empty, and otherwise both redraw through ShowSelected.
 */
#include "screens/meta/team_screen/HeroSlot.h"

#include "game/state/heroes/HeroData.h"
#include "screens/common/HeroCard.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;
namespace {

constexpr float SIDE = 148;
constexpr float SELECTED_ICON_SCALE = 22.0f / 19;
constexpr float SELECTED_RISE = 5;
constexpr float LOCK_SCALE = 0.6f;
constexpr Color LOCKED_TINT = Color::Rgb(0x6a62a0);

} // namespace

HeroSlot& HeroSlot::Build(Object& object) {
    auto& slot = object.Add<HeroSlot>();
    object.SetSize({SIDE, SIDE});
    slot.button = &AddPictureButton(object, "button", {}, Fill());
    slot.button->onClick.Add(&slot, &HeroSlot::OnClick);
    slot.mCard = &AddHeroCard(slot.button->Owner(), At(0, 0, SIDE, SIDE));
    slot.imgSelect = &AddPicture(slot.mCard->Owner(), "team_marker", At(0, 0));
    return slot;
}

void HeroSlot::Init(HeroData& hero, Pick actChangeModel) {
    const bool unlocked = hero.Unlocked();
    data = &hero;
    changeModel = unlocked ? std::move(actChangeModel) : nullptr;
    Owner().name = "Hero" + std::to_string(hero.getId());
    button->SetEnable(unlocked);
    ShowSelected(false);
    imgSelect->SetActive(unlocked && hero.IsEquiped());
    mCard->imgBorder->SetActive(unlocked);
    mCard->imgBG->color = unlocked ? WHITE : LOCKED_TINT;
    // This has to follow ShowSelected, which redraws the card and sets the icon scale back to 1.
    if (!unlocked) {
        mCard->imgIcon->sprite = Sprites::Get("icon_lock");
        mCard->imgIcon->Owner().SetScale(LOCK_SCALE);
    }
    SetActive(true);
}

void HeroSlot::Choice() {
    if (!changeModel)
        return;
    // The callback comes first, so one that calls ReSetScale on the slots still leaves this one
    // raised.
    changeModel(*data);
    ShowSelected(true);
}

void HeroSlot::ReSetScale() {
    // A locked slot is skipped, or ShowSelected would bring its lock from 0.6 up to full scale.
    if (changeModel)
        ShowSelected(false);
}

void HeroSlot::ShowSelected(bool selected) {
    mCard->Show(*data, selected);
    mCard->Owner().SetOffset(WithY(mCard->Owner().Offset(), selected ? SELECTED_RISE : 0));
    mCard->imgIcon->Owner().SetScale(selected ? SELECTED_ICON_SCALE : 1);
    imgSelect->sprite = Sprites::Get(selected ? "team_marker_active" : "team_marker");
    imgSelect->SetNativeSize();
}

} // namespace Pellbolt::UI
