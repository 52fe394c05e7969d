/*
 * Parses four rows of input fields into settings for the running TapMechanics, and makes further
 * buttons from a template. OnStart hides the template, and CreateButton copies it, so the template
 * has to exist before either is called.
 */
#include "screens/main/developer/DebugPanel.h"

#include "battle/tap/TapMechanics.h"
#include "core/numbers/NumberText.h"
#include "engine/scene/World.h"
#include "theme/Theme.h"
#include "toolkit/extensions/ColorExtension.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

// Gives up on the whole row at the first field that does not parse. A row without fields yields an
// empty list, which still counts as a success.
template <class T>
std::optional<std::vector<T>> Read(const DebugPanel::Row& row) {
    std::vector<T> values;
    for (const InputField* field : row) {
        const auto value = Lumafen::NumberText::Parse<T>(field->Text());
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

} // namespace

void DebugPanel::OnStart() {
    mButton->SetActive(false);
}

void DebugPanel::BtnApply_Pressed() {
    const auto tapLimit = Read<float>(mLevelsTapLimitInput);
    const auto pointDown = Read<float>(mLevelsPointDownInput);
    const auto speedPoint = Read<float>(mLevelsSpeedPointInput);
    const auto pointsPerTap = Read<int>(mPointsPerTapInput);
    if (tapLimit && pointDown && speedPoint && pointsPerTap)
        World::Current().Find<TapMechanics>()->Apply(*tapLimit, *pointDown, *speedPoint, *pointsPerTap);
}

Utilities::SimpleTMPButton& DebugPanel::CreateButton(const std::string& name, Color buttonColor, Action doSomething) {
    auto& button = CopyOf(*mButton, *mButtonContainer);
    // The copy is made from a template that OnStart has switched off, so it has to be switched on
    // itself.
    button.SetActive(true);
    button.onClick.Add(std::move(doSomething));
    button.Owner().name = name;
    button.img()->color = buttonColor;
    button.labelTMP()->text = name;
    button.labelTMP()->color = Utilities::ColorExtension::Invert(buttonColor);
    return button;
}

} // namespace Pellbolt::UI
