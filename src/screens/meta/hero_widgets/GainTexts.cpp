/*
 * Shows short gain texts from a pool, in turns at two places. Each call of AddStatMore takes the
 * next turn, so two calls in a row, such as attack and health, make a pair.
 */
#include "screens/meta/hero_widgets/GainTexts.h"

#include "battle/effects/TextShowCSAdd.h"
#include "engine/math/Random.h"
#include "screens/meta/hero_widgets/HeroPage.h"
#include "theme/Pictures.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;
namespace {

constexpr float SCATTER = 0.3f;
constexpr float FIRST_WAIT = 0.05f;
constexpr float SECOND_WAIT = 0.15f;

TextShowCSAdd& BuildText(Object& object) {
    TextShowCSAdd& text = TextShowCSAdd::Build(object);
    // The text's own scatter is turned off, because AddStatMore adds one to the position itself.
    text.mRadiusRandomX = text.mRadiusRandomY = 0;
    return text;
}

} // namespace

void GainTexts::Build(Object& parent, Vec2 firstPlace, Vec2 secondPlace) {
    mTxtAddGroup = &AddGroup(parent, "mTxtAddGroup", At(0, 0));
    mSlotPos1 = &AddGroup(*mTxtAddGroup, "mSlotPos1", At(firstPlace.x, firstPlace.y));
    mSlotPos2 = &AddGroup(*mTxtAddGroup, "mSlotPos2", At(secondPlace.x, secondPlace.y));
    mListTextStatAdd = {&mTxtAddGroup->Spawn("Gain", &BuildText)};
}

void GainTexts::AddStatMore(std::string text) {
    const bool first = countIndexSlot == 1;
    // The turn outlasts Reset, so after an odd number of texts the next one begins at the second
    // place.
    countIndexSlot = first ? 2 : 1;
    Random& random = Random::Default();
    const Vec3 scatter{random.Range(-SCATTER, SCATTER), random.Range(-SCATTER, SCATTER), 0};

    // A text starts as it is shown, so that comes last.
    TextShowCSAdd& gain = Utilities::ComponentExtension::Obtain(mListTextStatAdd, *mTxtAddGroup);
    // The second text waits 0.1 seconds longer, which keeps a pair readable even where both places
    // are the same.
    gain.SetInfo(std::move(text), first ? FIRST_WAIT : SECOND_WAIT);
    gain.SetPosition((first ? mSlotPos1 : mSlotPos2)->Position() + scatter);
    gain.Owner().MoveToFront();
    gain.SetActive(true);
}

void GainTexts::Reset() {
    Utilities::ComponentExtension::Free(mListTextStatAdd);
}

} // namespace Pellbolt::UI
