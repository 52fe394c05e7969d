// A window with one of everything the engine can show. Its button plays a sound and says so on stdout.

#include "engine/assets/Sprites.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/World.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/window/Window.h"

#include <iostream>

using namespace Engine;

namespace {

// Fills one scene with a skeleton, a looping particle emitter and a canvas that carries a
// captioned panel and a captioned button. The control path is short: main creates the world and
// its window, hands BuildShowcase to Spawn, and then runs the window. Both captions come from
// AddCaption, which stretches a child over its parent and gives it a wrapped, outlined label.
void AddCaption(Object& parent, const char* text) {
    auto& label = parent.AddChild("caption").Stretch({30, 20, 30, 30}).Add<Label>(text);
    label.fontSize = 52;
    label.outline = 0.1f;
    label.wrap = true;
}

void BuildShowcase(Object& scene) {
    Object& hero = scene.AddChild("hero");
    hero.SetOffset(WithY(hero.Offset(), 2));
    hero.SetScale(2);
    hero.Add<Skeleton>("knight").Play("atk_1", true);
    scene.AddChild("sparks").Add<ParticleEmitter>(ParticleSettings{
        .sprite = Sprites::Get("i_coin_1"), .rate = 20, .loop = true, .speed = {2, 5}, .gravity = 4, .size = 0.5f});

    Object& canvas = scene.AddChild("canvas").Add<Canvas>(1).Owner();
    Object& panel = canvas.AddChild("panel").Place(Anchor::CENTER, {0, -400}, {640, 360});
    panel.Add<Image>(Sprites::Get("panel"));
    AddCaption(panel, "Five <color=yellow>heroes</color> await.\nNăm người hùng đang chờ đợi.");

    Object& button = canvas.AddChild("button").Place(Anchor::CENTER, {}, {320, 130});
    button.Add<Image>(Sprites::Get("button_green"));
    AddCaption(button, "Play");
    // The audio source is added to the button's own object while the capture is being set up. The
    // handler keeps only a bare pointer to it, so the component has to live as long as clicks can
    // arrive.
    button.Add<Button>().onClick.Add([source = &button.Add<AudioSource>()] {
        source->PlayOneShot(AudioClips::Get("ui_victory"));
        std::cout << "clicked" << std::endl;
    });
}

} // namespace

int main() {
    World world;
    Screen::SetSize({360, 780});
    Window window(world, "Showcase");
    world.Scene().Spawn("showcase", BuildShowcase);
    window.Run();
}
