#pragma once

namespace Pellbolt::UI {

// On which side of its target a pointer or a note lies.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BotLeft, Bot, BotRight };

} // namespace Pellbolt::UI
