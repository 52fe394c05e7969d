/*
 * Shows one stat as a name on the left and a value on the right, above a thin line.
 */
#include "screens/meta/hero_widgets/HeroStatLine.h"

#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

HeroStatLine& HeroStatLine::Build(Object& object, Vec2 size) {
    constexpr float NAME_SHARE = 0.58f;
    auto& line = object.Add<HeroStatLine>();
    object.SetSize(size);
    const TextStyle style = HEADING.Sized(std::min(size.y * 0.56f, 30.0f));
    line.mTxtName = &AddLabel(object, "", Fill(0, 0, size.x * (1 - NAME_SHARE), 0), style.Tinted(MUTED).Left());
    line.mTxtCs = &AddLabel(object, "", Fill(size.x * NAME_SHARE + 8, 0, 0, 0), style.Right());
    line.mObjLine = &AddGroup(object, "mObjLine", Across(Anchor::BOTTOM, 0, 2));
    line.mObjLine->Add<Image>().color = MUTED.WithAlpha(0.3f);
    return line;
}

void HeroStatLine::SetInfo(const std::string& name, const std::string& value, bool isColor) {
    const auto styled = [isColor](const std::string& text) { return isColor ? "<#64FF00>" + text + "</color>" : text; };
    mTxtName->text = styled(name);
    mTxtCs->text = styled(value);
    // Shows the separator again on a reused line, so HideLine has to come after SetInfo.
    mObjLine->SetActive(true);
}

void HeroStatLine::HideLine() {
    mObjLine->SetActive(false);
}

} // namespace Pellbolt::UI
