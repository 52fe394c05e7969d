/*
 * A floating text whose wait and color are kept from SetInfo and Build until it is shown. It runs
 * on real time and hides itself at the end.
 */
#include "battle/effects/TextShowCSAdd.h"

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "theme/Colors.h"

using namespace Engine;

TextShowCSAdd& TextShowCSAdd::Build(Object& object) {
    auto& label = object.Add<TextShowCSAdd>();
    label.txt = &AddLettering(object);
    label.mStartColor = Pellbolt::Theme::GREEN;
    object.SetActive(false);
    return label;
}

void TextShowCSAdd::SetInfo(std::string content, float timeWait) {
    // Unseen until the wait is over, when Float applies mStartColor in full.
    Write(*txt, std::move(content), mStartColor.WithAlpha(0), NORMAL);
    mTimeWait = timeWait;
}

void TextShowCSAdd::Show() {
    Float(*txt, mStartColor, mTimeWait).RealTime().OnComplete([this] { SetActive(false); });
}
