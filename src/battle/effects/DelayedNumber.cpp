/*
 * Pairs a text with a puff of particles, each on a child object. Furnish builds both once, Set
 * then stores the text and the wait, and each showing starts the puff at once and the number after
 * the wait. The object hides itself when both are over.
 */
#include "battle/effects/DelayedNumber.h"

#include "battle/effects/ParticleMan.h"
#include "engine/assets/Sprites.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Object.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace {

constexpr Vec3 TEXT_OFFSET{0, 0.5f, -1};
// For the last particles to fade.
constexpr float LINGER_SECONDS = 0.5f;

} // namespace

void DelayedNumber::Furnish(Color color, std::string_view particle, Color tint) {
    Object& puff = Owner().AddChild("Particles");
    puff.Add<ParticleEmitter>(ParticleSettings{.sprite = Sprites::Get(particle),
                                               .rate = 22,
                                               .duration = 0.35f,
                                               .playOnEnable = false,
                                               .area = {1.1f, 1},
                                               .lifetime = {0.45f, 0.65f},
                                               .speed = {1, 2},
                                               .spread = 20,
                                               .size = {0.22f, 0.38f},
                                               .sizeOverLife = {{0, 0.3f}, {0.3f, 1, Ease::OutBack}},
                                               .startColor = tint,
                                               .realTime = true});
    mFX = &puff.Add<ParticleMan>();
    mTxtHp = &AddLettering(Owner().AddChild("Text"));
    mColor = color;
    SetActive(false);
}

void DelayedNumber::Set(std::string text, float timeWait) {
    // Written unseen. The full color stays in mColor, from which Show hands it to the animation.
    Write(*mTxtHp, std::move(text), mColor.WithAlpha(0), NORMAL);
    mTimeWait = timeWait;
}

void DelayedNumber::Show() {
    mFX->Play();
    // The last showing left the text raised and scattered, so it starts again from above its
    // owner.
    mTxtHp->SetPosition(Position() + TEXT_OFFSET);
    // Even with no wait, the puff has time to end: it emits for 0.35 seconds and a particle lives
    // up to 0.65, one second in all, which equals 0.5 for the text plus the linger.
    Float(*mTxtHp, mColor, mTimeWait).AppendInterval(LINGER_SECONDS).RealTime().OnComplete([this] {
        SetActive(false);
    });
}
