#include "battle/enemies/EnemyLooks.h"

#include "battle/effects/AutoHide.h"
#include "battle/effects/ParticleMan.h"
#include "battle/enemies/attacks/EnemyBullet.h"
#include "engine/assets/Sprites.h"
#include "engine/graphics/WorldSprite.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"

using namespace Engine;

namespace EnemyLooks {
namespace {

constexpr Vec3 HERO_CHEST{0.1f, 0.95f, 0};
constexpr Vec3 IN_FRONT{0, 0, -0.1f};

ParticleMan& Finish(Object& object) {
    object.Add<AutoHide>();
    object.SetActive(false);
    return object.Add<ParticleMan>();
}

// Chunks that fly up and fall, in front of the cloud that the parent makes.
void AddPieces(Object& cloud, const Element& element, int count, Between speed, Between size) {
    Object& pieces = cloud.AddChild("Pieces");
    pieces.offset = IN_FRONT;
    pieces.Add<ParticleEmitter>(ParticleSettings{.sprite = Sprites::Get(element.piece),
                                                 .burst = count,
                                                 .area = {0.4f, 0.2f},
                                                 .lifetime = {0.4f, 0.6f},
                                                 .speed = speed,
                                                 .direction = 105,
                                                 .spread = 130,
                                                 .gravity = 16,
                                                 .size = size,
                                                 .rotation = {0, 360},
                                                 .spin = {-400, 400},
                                                 .startColor = element.pieceColor});
}

ParticleSettings Cloud(Color color, int count, Vec2 area, Between size) {
    return {.sprite = Sprites::Get("foe_puff"),
            .burst = count,
            .area = area,
            .lifetime = {0.3f, 0.5f},
            .speed = {1.5f, 3},
            .radial = true,
            .gravity = -2,
            .drag = 5,
            .size = size,
            .sizeOverLife = {{0, 0.4f}, {0.35f, 1, Ease::OutQuad}, {1, 0.5f}},
            .rotation = {0, 360},
            .startColor = color};
}

} // namespace

ParticleMan& BuildHit(Object& object, const Element& element) {
    Object& cloud = object.AddChild("Cloud");
    cloud.offset = HERO_CHEST;
    cloud.Add<ParticleEmitter>(Cloud(element.cloud, 4, {0.4f, 0.4f}, {0.35f, 0.55f}));
    AddPieces(cloud, element, 6, {3, 5}, {0.18f, 0.3f});
    return Finish(object);
}

ParticleMan& BuildQuake(Object& object, const Element& element) {
    object.Add<ParticleEmitter>(Cloud(element.cloud, 12, {1.8f, 0.3f}, {0.6f, 1}));
    AddPieces(object, element, 10, {4, 8}, {0.25f, 0.45f});
    return Finish(object);
}

ParticleMan& BuildCashSpill(Object& object) {
    AddPieces(object, {"i_coin_1", WHITE, WHITE}, 4, {3.5f, 5.5f}, {0.28f, 0.36f});
    return Finish(object);
}

ParticleMan& BuildOinks(Object& object) {
    object.Add<ParticleEmitter>(ParticleSettings{.sprite = Sprites::Get("foe_snout"),
                                                 .rate = 16,
                                                 .duration = 0.7f,
                                                 .playOnEnable = false,
                                                 .lifetime = {0.7f, 1},
                                                 .speed = {3, 6},
                                                 .direction = 165,
                                                 .spread = 70,
                                                 .gravity = 3,
                                                 .drag = 1.5f,
                                                 .size = {0.4f, 0.7f},
                                                 .sizeOverLife = {{0, 0.2f}, {0.3f, 1, Ease::OutBack}},
                                                 .rotation = {-25, 25},
                                                 .spin = {-60, 60}});
    return object.Add<ParticleMan>();
}

EnemyBullet& BuildBullet(Object& object, const char* sprite, float speed, Color trail) {
    auto& bullet = object.Add<EnemyBullet>();
    bullet.mSpeed = speed;
    // It flies turned half round, which would put its light underneath.
    Object& body = object.AddChild("Body");
    body.offset = IN_FRONT;
    body.scale = {1, -1};
    body.Add<WorldSprite>(Sprites::Get(sprite));

    object.Add<ParticleEmitter>(ParticleSettings{.sprite = Sprites::Get("foe_puff"),
                                                 .rate = 55,
                                                 .loop = true,
                                                 .area = {0.1f, 0.1f},
                                                 .lifetime = {0.14f, 0.24f},
                                                 .size = {0.2f, 0.32f},
                                                 .sizeOverLife = {{0, 1}, {1, 0.2f}},
                                                 .rotation = {0, 360},
                                                 .startColor = trail,
                                                 .worldSpace = true,
                                                 .realTime = true});
    bullet.mFX_Arrow = &object.Add<ParticleMan>();
    object.SetActive(false);
    return bullet;
}

Skeleton& BuildFigure(Object& object, const char* figure, const char* skin, const char* animation) {
    auto& effect = object.Add<Skeleton>(figure);
    effect.SetSkin(skin);
    object.Add<AutoHide>(effect.Play(animation).Duration());
    object.SetActive(false);
    return effect;
}

} // namespace EnemyLooks
