#pragma once

#include "engine/skeleton/Skeleton.h"

namespace Pellbolt::UI {

// Keeps its object on a bone, so that lettering can ride on a figure.
class BoneFollower : public Engine::Component {
public:
    BoneFollower(Engine::Skeleton& figure, std::string bone) : mFigure(figure), mBone(std::move(bone)) {}

private:
    void OnLateUpdate() override { SetPosition(mFigure.BonePosition(mBone)); }

    Engine::Skeleton& mFigure;
    std::string mBone;
};

} // namespace Pellbolt::UI
