#pragma once

#include "engine/skeleton/Skeleton.h"
#include "theme/Labels.h"

namespace Utilities {
class CustomToggleSlider;
class CustomToggleTab;
class JustButton;
class PriceTMPButton;
class SimpleTMPButton;
} // namespace Utilities

namespace Engine {
class ToggleGroup;
}

// `name` is that of the field which holds the button. A touch target is at least 80 on a side; 300x104 is the usual
// size of a button with a text.
namespace Pellbolt::Theme {

Utilities::SimpleTMPButton& AddButton(Engine::Object& parent, std::string name, std::string text, const Spot& spot,
                                      Hue hue = Hue::Green, std::string_view icon = {});
// Blue, with the film icon.
Utilities::SimpleTMPButton& AddVideoButton(Engine::Object& parent, std::string name, std::string text,
                                           const Spot& spot);
// A currency icon and a cost, under the text if there is one; with a text it wants to be about 124 tall.
Utilities::PriceTMPButton& AddPriceButton(Engine::Object& parent, std::string name, std::string text,
                                          std::string_view currency, const Spot& spot, Hue hue = Hue::Gold);
// Only lettering, for the quiet way out of an offer.
Utilities::SimpleTMPButton& AddLinkButton(Engine::Object& parent, std::string name, std::string text, const Spot& spot);

Utilities::JustButton& AddIconButton(Engine::Object& parent, std::string name, std::string_view icon, const Spot& spot,
                                     Hue hue = Hue::Purple);
Utilities::JustButton& AddRoundButton(Engine::Object& parent, std::string name, std::string_view icon, const Spot& spot,
                                      Hue hue = Hue::Purple);
// Any sprite as a button, such as a "card" to be filled. Without a sprite it is an invisible touch area.
Utilities::JustButton& AddPictureButton(Engine::Object& parent, std::string name, std::string_view sprite,
                                        const Spot& spot);

// The icon of a text, video, price, icon or round button.
Engine::Image& IconOf(const Utilities::JustButton& button);

// A figure that gives a button its mood: "high_light" twinkles and "disable" greys the button. Its skins are
// "watch_video" and "free_video", which pins a gift on it.
Engine::Skeleton& AddShine(Utilities::JustButton& button);

// About 88 tall, standing on the top edge of its page.
Utilities::CustomToggleTab& AddTab(Engine::Object& parent, std::string name, std::string text, const Spot& spot,
                                   Engine::ToggleGroup& group);
// An on/off switch of 136x64, centred on the spot.
Utilities::CustomToggleSlider& AddSwitch(Engine::Object& parent, std::string name, const Spot& spot);

} // namespace Pellbolt::Theme
