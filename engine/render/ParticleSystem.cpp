/*
 * Keeps a pool of live particles that Play and Simulate fill through Emit, Simulate ages and
 * removes, and Draw paints as quads. Randomness comes from Roll on one generator, so the number
 * and order of rolls decide how an effect looks. Play restarts the emission clock but neither
 * reseeds the generator nor removes live particles.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteCache.h"

namespace engine {

// Dropping 8 of 32 bits leaves 24, which a float holds exactly, so the unit stays below 1.
float ParticleSystem::Roll(Range range) {
    // Our own arithmetic on the generator's output: the same draws with every standard library.
    const float unit = static_cast<float>(generator_() >> 8) / static_cast<float>(1u << 24);
    return range.min + (range.max - range.min) * unit;
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::Play() {
    emitting_ = true;
    emittedFor_ = 0.f;
    emissionDebt_ = 0.f;
    Emit(burst);
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // Particles are only ever seen: a run nobody looks at leaves them unmade.
    if (!Application::PicturesWanted()) return;
    const glm::vec2 origin = glm::vec2(transform().GetPosition());
    // At the cap the rest of the count is dropped, not postponed.
    for (int i = 0; i < count && particles_.size() < maxParticles; ++i) {
        const float angle = glm::radians(direction + Roll({-spread * 0.5f, spread * 0.5f}));
        const glm::vec2 heading{std::cos(angle), std::sin(angle)};
        const float placeAngle = Roll({0.f, 6.2831853f});
        // The square root spreads starts evenly over the circle's area; without it they would
        // crowd the centre.
        const glm::vec2 offset =
            glm::vec2(std::cos(placeAngle), std::sin(placeAngle)) * shapeRadius * std::sqrt(Roll({0.f, 1.f}));
        Particle p{};
        p.position = origin + offset;
        p.velocity = heading * Roll(speed);
        // The floor keeps Draw's division by the lifetime valid.
        p.lifetime = std::max(Roll(lifetime), 1e-3f);
        p.size = Roll(size);
        p.rotation = Roll({0.f, 360.f});
        p.spin = Roll(spin);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds) {
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
    }
    // Expired particles go before new ones are emitted, which frees room under the cap and lets
    // newcomers start at age 0.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;
    // The last step counts only up to the duration: with 0.95 of 1 second used, a 0.1 second step
    // emits for 0.05.
    const float emitting = loop ? seconds : std::clamp(duration - emittedFor_, 0.f, seconds);
    emittedFor_ += seconds;
    // Fractions carry over: at rate 10 and steps of 0.04 seconds the debt reaches 1.2 on the
    // third, emitting one and keeping 0.2.
    emissionDebt_ += rate * emitting;
    const int due = static_cast<int>(emissionDebt_);
    emissionDebt_ -= static_cast<float>(due);
    Emit(due);
    if (!loop && emittedFor_ >= duration) emitting_ = false;
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::Draw(Painter& painter) const {
    const SpriteTexture* texture = painter.Sprites().Get(sprite);
    if (!texture) return;
    // A round spark looks the same turned, and an upright copy is far cheaper than a turned one.
    const TextureTraits* traits = painter.Sprites().Traits(texture->texture);
    const bool turns = !traits || !traits->round;
    for (const Particle& p : particles_) {
        const float t = p.age / p.lifetime;
        // Half the side, as the quad is centred: size 0.2 with endSize 0.5 at half life gives
        // 0.075.
        const float extent = p.size * (1.f + (endSize - 1.f) * t) * 0.5f;
        glm::mat4 place = glm::translate(glm::mat4(1.f), glm::vec3(p.position, 0.f));
        if (turns) place = glm::rotate(place, glm::radians(p.rotation), glm::vec3(0.f, 0.f, 1.f));
        painter.DrawRect(texture->texture, place, glm::vec2(-extent), glm::vec2(extent),
                         glm::mix(startColor, endColor, t));
    }
}

}  // namespace engine
