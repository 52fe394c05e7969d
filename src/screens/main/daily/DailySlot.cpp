/*
 * Lays out the card of one day and switches it between its looks. Init has to come first, because
 * it stores the day that the other methods read and clears the marks of any earlier use. ToDay or
 * PassIt can then restyle the card, and GotIt adds the check mark. On a hero day a hero card
 * replaces the icon, and filling it also writes the hero's id into the day's definition.
 */
#include "screens/main/daily/DailySlot.h"

#include "core/numbers/NumberText.h"
#include "game/state/GameState.h"
#include "screens/common/HeroCard.h"
#include "theme/Theme.h"

using namespace Engine;
using namespace Pellbolt;
using namespace Pellbolt::Theme;

namespace {

constexpr int HERO_ICON = 3;
constexpr float ICON_SIDE = 150;
// Brings the icon of 150 down to about 129.5 until ToDay restores the full scale.
constexpr float ICON_SCALE = 19.0f / 22;
constexpr float HERO_SIDE = 143;
constexpr float TODAY_HERO_SIDE = 158;
constexpr float TODAY_HERO_RISE = 5;

} // namespace

DailySlot& DailySlot::Build(Object& object) {
    auto& slot = object.Add<DailySlot>();
    object.SetSize(SIZE);
    slot.imgBG = &AddPicture(object, "card", Fill());
    AddGlow(object, At(0, 0, SIZE.x, SIZE.x), WHITE.WithAlpha(0.4f));
    slot.imgIcon = &AddIcon(object, {}, At(0, 0, ICON_SIDE, ICON_SIDE));
    slot.mCard = &UI::AddHeroCard(object, At(0, 0, HERO_SIDE, HERO_SIDE));
    slot.txtDay = &AddLabel(object, "", Across(Anchor::TOP, -29, 36, 14), HEADING.Sized(28));
    slot.txtValue = &AddLabel(object, "", Across(Anchor::BOTTOM, 40, 44, 14), HEADING);
    slot.imgKhung = &AddPicture(object, "selection", Fill(-6));
    slot.imgCheck = &AddIcon(object, "icon_check", At(52, -36, 76, 76));
    slot.imgCheck->Owner().name = "imgCheck";
    return slot;
}

// Goes by the icon's id, not by the reward type, and needs the day that Init stores.
bool DailySlot::IsHeroDay() const {
    return data->baseData().idIcon == HERO_ICON;
}

// Resets all that ToDay, PassIt and GotIt change, including the icon's scale and the hero card's
// place and size, so a slot can be given another day.
void DailySlot::Init(DailyRewardData& day, int t) {
    data = &day;
    txtDay->text = "DAY " + std::to_string(t);
    txtValue->text.clear();
    imgBG->sprite = Sprites::Get("card");
    imgKhung->SetActive(false);
    imgCheck->SetActive(false);

    imgIcon->SetActive(!IsHeroDay());
    imgIcon->sprite = day.GetIcon();
    imgIcon->Owner().SetScale(ICON_SCALE);
    mCard->SetActive(IsHeroDay());
    At(0, 0, HERO_SIDE, HERO_SIDE).ApplyTo(mCard->Owner());
    if (IsHeroDay())
        ShowFreeHero();
}

// A rarity other than common or rare keeps the rewardId it had. If no hero has the id, the card's
// content is left untouched.
void DailySlot::ShowFreeHero() {
    const GameData& game = *GameData::Instance();
    DailyRewardDefinition& day = data->baseData();
    if (day.rewardValue == IDs::HERO_RARITY_COMMON)
        day.rewardId = game.DailyRewardGroup().HeroCommonForFree();
    else if (day.rewardValue == IDs::HERO_RARITY_RARE)
        day.rewardId = game.DailyRewardGroup().HeroRareForFree();
    if (const HeroData* hero = game.HeroesGroup().GetHeroData(day.rewardId))
        mCard->Show(*hero);
}

void DailySlot::ShowFrame(const char* background, const char* frame) {
    imgBG->sprite = Sprites::Get(background);
    imgKhung->sprite = Sprites::Get(frame);
    imgKhung->SetActive(true);
}

void DailySlot::PassIt() {
    ShowFrame("card_green", "selection_green");
    GotIt();
}

void DailySlot::ToDay() {
    txtDay->text = "TODAY";
    // Both the icon and the hero card are enlarged, as the one not in use is inactive anyway.
    imgIcon->Owner().SetScale(1);
    At(0, TODAY_HERO_RISE, TODAY_HERO_SIDE, TODAY_HERO_SIDE).ApplyTo(mCard->Owner());
    ShowFrame("card_gold", "selection");

    const DailyRewardDefinition& day = data->baseData();
    // A cash reward is a multiple of the floor's winnings: with winnings of 200 and a value of 5,
    // the amount is 1,000 before formatting. Types other than these two keep the empty text from
    // Init.
    if (day.rewardType == IDs::REWARD_TYPE_CASH_BY_FLOOR)
        txtValue->text = "x" + (LogicAPI::GetCashWinFloor() * day.rewardValue).GetKKKString();
    else if (day.rewardType == IDs::REWARD_TYPE_CURRENCY)
        txtValue->text = "x" + Lumafen::NumberText::General(day.rewardValue);
}

// Leaves background and frame alone, so it can also mark a card that ToDay has styled.
void DailySlot::GotIt() {
    imgCheck->SetActive(true);
}
