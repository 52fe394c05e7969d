#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Skeleton;
}

class ParticleMan;

// A bystander that walks onto the field from behind its back, and off again.
class NpcControl : public Engine::Component {
public:
    explicit NpcControl(Engine::Skeleton& model) : mModel(&model) {}

    // Its place is where it stands now.
    void Init() { xStart = Position().x; }
    void Spawn();
    void Leave();

    std::vector<std::string> mAinmNameSpawn{"come_in_1"};
    std::vector<std::string> mAinmNameLeave{"go_out_1"};
    std::vector<std::string> mAinmNameIdle{"idle_1"};
    // They play while it is there.
    std::vector<ParticleMan*> mParticles;

private:
    Engine::Skeleton* mModel;
    bool mShow = false;
    float xStart = 0;
};
