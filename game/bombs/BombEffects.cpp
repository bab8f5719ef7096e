// The bomb effects. Each is a few sprites and sparks posed by one keyframe clip; sizes are world
// units, where the pitch of a 9 x 9 board is about 0.76.
#include "game/bombs/BombEffects.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Resources.h"
#include "game/board/EffectBurst.h"
#include "game/bombs/BombCorssEffect.h"
#include "game/fx/EffectClip.h"
#include "game/types/BombType.h"
#include "game/types/SortingLayer.h"

namespace {

using engine::AnimationClip;
using glm::vec3;
using glm::vec4;

constexpr vec4 kWhite{1.f};
constexpr vec4 kFire{1.f, 0.62f, 0.2f, 1.f};
constexpr vec4 kLight{0.8f, 0.94f, 1.f, 1.f};
// Creates a sprite object under `parent` on the effect layer. `turn` is in degrees about z, and
// `order` decides which parts lie on top. The name matters: the clips address a part by its path
// from the root, so renaming one means changing its tracks too.
engine::GameObject* AddPart(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                            glm::vec2 size, vec4 color = kWhite, int order = 0, float turn = 0.f) {
    engine::GameObject* part = engine::GameObject::Create(name, &parent);
    part->transform.localEulerAngles = {0.f, 0.f, turn};
    auto* renderer = part->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->size = size;
    renderer->color = color;
    renderer->sortingLayer = ToInt(SortingLayer::Effect);
    renderer->sortingOrder = order;
    return part;
}

// The settings in which the spark bursts differ; AddSparks fixes the rest. The builders fill it by
// position, so reordering the fields would silently mix up speed, lifetime and size, which share
// one type.
struct SparkLook {
    const char* sprite;
    int count;
    engine::ParticleSystem::Range speed;
    engine::ParticleSystem::Range lifetime;
    engine::ParticleSystem::Range size;
    vec4 from;
    vec4 to;
    glm::vec2 gravity{0.f};
};

void AddSparks(engine::GameObject& parent, const SparkLook& look) {
    engine::GameObject* part = engine::GameObject::Create("Sparks", &parent);
    auto* sparks = part->AddComponent<engine::ParticleSystem>();
    sparks->sprite = look.sprite;
    sparks->burst = look.count;
    sparks->rate = 0.f;
    sparks->duration = 0.1f;
    sparks->speed = look.speed;
    sparks->lifetime = look.lifetime;
    sparks->size = look.size;
    sparks->spin = {-240.f, 240.f};
    sparks->startColor = look.from;
    sparks->endColor = look.to;
    sparks->endSize = 0.4f;
    sparks->gravity = look.gravity;
    sparks->sortingLayer = ToInt(SortingLayer::Effect);
    // Above the pictures of the same effect, whose orders go up to 1 wherever sparks are added.
    sparks->sortingOrder = 2;
}

// A picture that swells from `from` to `to` times its size while it fades out.
void Swell(AnimationClip& clip, const std::string& path, float from, float to, float time, float holdAlpha = 0.f) {
    clip.Scale(path, {{0.f, vec3(from, from, 1.f)}, {time, vec3(to, to, 1.f)}});
    // `holdAlpha` is the share of `time` spent fully opaque: with 0.45 s and 0.35 the fade starts
    // at 0.1575 s. Left at 0, the first two keys coincide and the fade starts at once.
    clip.Alpha(path, {{0.f, 1.f}, {time * holdAlpha, 1.f}, {time, 0.f}});
}

// Two rocket halves shooting apart along the local y axis, over a streak of light.
void BuildBombCross(engine::GameObject& root) {
    AddPart(root, "Streak", "BlastStreak", {14.f, 0.55f}, {1.f, 0.85f, 0.45f, 1.f}, 0, 90.f);
    AddPart(root, "Flash", "Blast", {1.1f, 1.1f});
    auto* halves = root.AddComponent<BombCorssEffect>();
    // The clip has no track for these two holders, so their movement is left to BombCorssEffect;
    // the rocket pictures hang below them and keep their own turn.
    halves->bombEffect1 = engine::GameObject::Create("Up", &root);
    halves->bombEffect2 = engine::GameObject::Create("Down", &root);
    AddPart(*halves->bombEffect1, "Rocket", "RocketHalf", {1.3f, 0.52f}, kWhite, 1, 90.f);
    AddPart(*halves->bombEffect2, "Rocket", "RocketHalf", {1.3f, 0.52f}, kWhite, 1, -90.f);
    AnimationClip clip("play", 0.5f);
    // The scale acts on the picture before its 90 degree turn, so x stretches its length: 0.05 of
    // 14 units is 0.7 at the start, and the full length is reached at 0.25 s.
    clip.Scale("Streak", {{0.f, vec3(0.05f, 1.f, 1.f)}, {0.25f, vec3(1.f, 1.f, 1.f)}});
    clip.Alpha("Streak", {{0.f, 0.9f}, {0.2f, 0.9f}, {0.5f, 0.f}});
    Swell(clip, "Flash", 0.4f, 1.3f, 0.3f);
    EffectClip::Attach(root, std::move(clip));
}

// A ring and a flash swelling over a burst of fiery sparks. The ring grows from 0.5 to 3.2 units,
// past the 2.28 units that three cells of 0.76 take up.
void BuildBombCircle(engine::GameObject& root) {
    AddPart(root, "Ring", "Ring", {1.f, 1.f}, kFire);
    AddPart(root, "Flash", "Blast", {1.2f, 1.2f}, kWhite, 1);
    AddSparks(root, {"Particle", 28, {2.5f, 5.f}, {0.35f, 0.6f}, {0.12f, 0.26f}, kFire, {1.f, 0.3f, 0.1f, 0.f}});
    AnimationClip clip("play", 1.f);
    Swell(clip, "Flash", 0.3f, 2.2f, 0.45f, 0.35f);
    Swell(clip, "Ring", 0.5f, 3.2f, 0.5f);
    EffectClip::Attach(root, std::move(clip));
}

// Where a bolt of a colour blast lands.
void BuildLineHit(engine::GameObject& root) {
    AddPart(root, "Ring", "Ring", {0.5f, 0.5f}, kLight);
    AddPart(root, "Spark", "Sparkle", {0.7f, 0.7f}, kWhite, 1);
    AddSparks(root, {"Particle", 8, {1.f, 2.f}, {0.2f, 0.35f}, {0.06f, 0.12f}, kLight, {0.6f, 0.85f, 1.f, 0.f}});
    AnimationClip clip("play", 0.5f);
    Swell(clip, "Spark", 0.3f, 1.2f, 0.35f, 0.4f);
    clip.Rotation("Spark", {{0.f, 0.f}, {0.35f, 90.f}});
    Swell(clip, "Ring", 0.4f, 1.6f, 0.35f);
    EffectClip::Attach(root, std::move(clip));
}

// The light that shines on a colour bomb while it sends out its bolts; it pulses until taken back.
void BuildBombColorLight(engine::GameObject& root) {
    AddPart(root, "Glow", "Glow", {3.f, 3.f}, {0.8f, 0.95f, 1.f, 0.8f});
    AddPart(root, "Rays", "Sparkle", {2.2f, 2.2f}, kWhite, 1);
    AnimationClip clip("play", 0.6f);
    // First and last keys are equal in the scale and alpha tracks, since the clip repeats and a
    // difference would show as a jump every 0.6 s.
    clip.Scale("Glow", {{0.f, vec3(0.9f)}, {0.3f, vec3(1.1f)}, {0.6f, vec3(0.9f)}});
    clip.Alpha("Glow", {{0.f, 0.6f}, {0.3f, 0.9f}, {0.6f, 0.6f}});
    // The rays have four points, so a quarter turn per loop runs on without a jump.
    clip.Rotation("Rays", {{0.f, 0.f}, {0.6f, 90.f}});
    clip.Alpha("Rays", {{0.f, 0.5f}, {0.3f, 0.9f}, {0.6f, 0.5f}});
    EffectClip::Attach(root, std::move(clip), true);
}

// The disco orb over a colour bomb while its blast gathers, one animation per colour; the blast
// chooses the animation.
void BuildBombColorEffect(engine::GameObject& root) {
    AddPart(root, "Halo", "Glow", {1.f, 1.f}, kWhite);
    AddPart(root, "Orb", "BombColor1", {0.45f, 0.45f}, kWhite, 1);
    AddPart(root, "Shine", "Sparkle", {0.9f, 0.9f}, kWhite, 2);
    auto* skeleton = root.AddComponent<engine::SkeletonAnimation>();
    for (int colour = 1; colour <= ColourCount; ++colour) {
        // Colour 1 has the bare name and the others add their number, as in "animation3".
        // ItemBomb::OpenColorBlast builds its names by the same rule, so the two must change
        // together.
        AnimationClip clip(colour == 1 ? "animation" : "animation" + std::to_string(colour), 0.8f);
        clip.Frames("Orb", {{0.f, "BombColor" + std::to_string(colour)}});
        clip.Scale("Orb", {{0.f, vec3(1.f)}, {0.4f, vec3(1.1f)}, {0.8f, vec3(1.f)}});
        clip.Scale("Halo", {{0.f, vec3(1.f)}, {0.4f, vec3(1.3f)}, {0.8f, vec3(1.f)}});
        clip.Alpha("Halo", {{0.f, 0.5f}, {0.4f, 0.9f}, {0.8f, 0.5f}});
        clip.Rotation("Shine", {{0.f, 0.f}, {0.8f, 90.f}});
        clip.Alpha("Shine", {{0.f, 0.3f}, {0.4f, 1.f}, {0.8f, 0.3f}});
        skeleton->AddClip(std::move(clip));
    }
}

// The burst that ends a colour bomb's blast. Both pictures are gone by 0.6 s, but the sparks live
// up to 0.8 s, which the 1 s clip leaves room for.
void BuildBombColorExplosion(engine::GameObject& root) {
    AddPart(root, "Flash", "Glow", {1.5f, 1.5f}, kLight);
    AddPart(root, "Ring", "Ring", {1.f, 1.f}, kLight, 1);
    AddSparks(root, {"Sparkle", 24, {3.f, 6.f}, {0.4f, 0.8f}, {0.15f, 0.3f}, kWhite, {0.7f, 0.9f, 1.f, 0.f}});
    AnimationClip clip("play", 1.f);
    Swell(clip, "Flash", 0.5f, 3.5f, 0.6f, 0.3f);
    Swell(clip, "Ring", 0.3f, 4.f, 0.6f);
    EffectClip::Attach(root, std::move(clip));
}

// The mirror tiles of a colour bomb flying apart, in its colour.
void BuildDesDisco(engine::GameObject& root, vec4 colour) {
    AddPart(root, "Flash", "Glow", {1.2f, 1.2f}, colour);
    AddPart(root, "Ring", "Ring", {1.f, 1.f}, colour, 1);
    // The shards start halfway between the colour and white and end in the pure colour,
    // transparent: a channel of 0.2 starts at 0.6. The last pair is gravity, which pulls them
    // down.
    AddSparks(root, {"DiscoShard",
                     16,
                     {2.f, 4.f},
                     {0.5f, 0.9f},
                     {0.12f, 0.22f},
                     vec4(glm::vec3(colour) * 0.5f + 0.5f, 1.f),
                     vec4(glm::vec3(colour), 0.f),
                     {0.f, -6.f}});
    AnimationClip clip("play", 1.f);
    Swell(clip, "Flash", 0.5f, 1.6f, 0.4f, 0.3f);
    Swell(clip, "Ring", 0.4f, 2.2f, 0.5f);
    EffectClip::Attach(root, std::move(clip));
}

// The glow around a bomb that can be combined. The bomb scales the root and its first child; the
// picture sits one level further down so the pulse keeps its own scale.
void BuildBombTip(engine::GameObject& root) {
    // ItemBomb::ShowBombTip takes Child(0) for its scaling, so Light has to stay the first object
    // created under the root.
    engine::GameObject* light = engine::GameObject::Create("Light", &root);
    engine::GameObject* glow = AddPart(*light, "Glow", "Glow", {1.15f, 1.15f}, {1.f, 0.6f, 0.1f, 1.f}, -1);
    // AddPart chose the effect layer; on the piece layer, with order -1, the glow lies behind
    // pictures of order 0 instead of over them.
    glow->GetComponent<engine::SpriteRenderer>()->sortingLayer = ToInt(SortingLayer::Item);
    AnimationClip clip("play", 1.f);
    clip.Scale("Light/Glow", {{0.f, vec3(0.9f)}, {0.5f, vec3(1.05f)}, {1.f, vec3(0.9f)}});
    clip.Alpha("Light/Glow", {{0.f, 0.8f}, {0.5f, 1.f}, {1.f, 0.8f}});
    EffectClip::Attach(root, std::move(clip), true);
}

// Four rockets turning together and flying out: line and row bombs joined into a cross.
void BuildMixRocket(engine::GameObject& root) {
    AddPart(root, "Flash", "Blast", {1.f, 1.f});
    engine::GameObject* spin = engine::GameObject::Create("Spin", &root);
    AnimationClip clip("play", 1.f);
    for (int i = 0; i < 4; ++i) {
        const std::string name = "R" + std::to_string(i);
        const float turn = 90.f * static_cast<float>(i);
        AddPart(*spin, name, "RocketHalf", {0.9f, 0.36f}, kWhite, 1, turn);
        // The rocket's turn and its direction from the centre are the same angle, so each lies
        // along its own radius: number 1 turns 90 degrees and moves from (0, 0.15) to (0, 0.9),
        // measured within Spin, which turns as well.
        const vec3 out(glm::cos(glm::radians(turn)), glm::sin(glm::radians(turn)), 0.f);
        clip.Position("Spin/" + name, {{0.f, out * 0.15f}, {0.6f, out * 0.45f}, {1.f, out * 0.9f}});
        clip.Alpha("Spin/" + name, {{0.f, 1.f}, {0.7f, 1.f}, {1.f, 0.f}});
    }
    clip.Rotation("Spin", {{0.f, 0.f}, {1.f, 180.f}});
    Swell(clip, "Flash", 0.3f, 1.5f, 0.4f, 0.3f);
    EffectClip::Attach(root, std::move(clip));
}

// Rockets circling in towards a swelling blast: a circle bomb joined with a line or row bomb.
void BuildMixBombAndRocket(engine::GameObject& root) {
    AddPart(root, "Core", "Blast", {1.f, 1.f});
    engine::GameObject* spin = engine::GameObject::Create("Spin", &root);
    AnimationClip clip("play", 1.f);
    for (int i = 0; i < 4; ++i) {
        const std::string name = "R" + std::to_string(i);
        const float place = 90.f * static_cast<float>(i);
        // A quarter turn more than its place lays the rocket along the circle instead of along the
        // radius: number 0 stands at (0.9, 0) and is turned 90 degrees.
        AddPart(*spin, name, "RocketHalf", {0.8f, 0.32f}, kWhite, 1, place + 90.f);
        const vec3 out(glm::cos(glm::radians(place)), glm::sin(glm::radians(place)), 0.f);
        clip.Position("Spin/" + name, {{0.f, out * 0.9f}, {0.85f, out * 0.1f}});
        // The rockets fade from 0.8 to 0.9 s, around the moment they arrive 0.1 units from the
        // centre. The core grows fastest from 0.8 s on, so the blast seems to swallow them.
        clip.Alpha("Spin/" + name, {{0.f, 1.f}, {0.8f, 1.f}, {0.9f, 0.f}});
    }
    clip.Rotation("Spin", {{0.f, 0.f}, {1.f, 540.f}});
    clip.Scale("Core", {{0.f, vec3(0.3f)}, {0.8f, vec3(0.9f)}, {1.f, vec3(2.f)}});
    clip.Alpha("Core", {{0.f, 0.8f}, {0.85f, 1.f}, {1.f, 0.f}});
    EffectClip::Attach(root, std::move(clip));
}

// Two round bombs pressed together: the blast throbs and bursts.
void BuildMixBombAndBomb(engine::GameObject& root) {
    AddPart(root, "Ring", "Ring", {1.f, 1.f}, kFire);
    AddPart(root, "Core", "Blast", {1.2f, 1.2f}, kWhite, 1);
    AnimationClip clip("play", 1.f);
    // The dip from 1 to 0.75 between 0.4 and 0.6 s is the throb. The fade begins only at 0.85 s,
    // at a scale of 1.3, so the final burst to 2.2 dissolves as it grows.
    clip.Scale("Core",
               {{0.f, vec3(0.3f)}, {0.4f, vec3(1.f)}, {0.6f, vec3(0.75f)}, {0.85f, vec3(1.3f)}, {1.f, vec3(2.2f)}});
    clip.Alpha("Core", {{0.f, 1.f}, {0.85f, 1.f}, {1.f, 0.f}});
    clip.Scale("Ring", {{0.f, vec3(0.4f)}, {0.5f, vec3(1.2f)}, {1.f, vec3(3.f)}});
    clip.Alpha("Ring", {{0.f, 0.f}, {0.4f, 0.9f}, {1.f, 0.f}});
    EffectClip::Attach(root, std::move(clip));
}

// The swirl of light under every mix of a circle bomb.
void BuildMixBombEffect(engine::GameObject& root) {
    AddPart(root, "Glow", "Glow", {2.f, 2.f}, {1.f, 0.85f, 0.5f, 1.f});
    engine::GameObject* spin = engine::GameObject::Create("Spin", &root);
    for (int i = 0; i < 6; ++i) {
        const float place = glm::radians(60.f * static_cast<float>(i));
        engine::GameObject* star = AddPart(*spin, "S" + std::to_string(i), "Sparkle", {0.3f, 0.3f}, kWhite, 1);
        star->transform.localPosition = {0.8f * glm::cos(place), 0.8f * glm::sin(place), 0.f};
    }
    AnimationClip clip("play", 1.f);
    clip.Rotation("Spin", {{0.f, 0.f}, {1.f, -360.f}});
    // Scaling the holder pulls the stars inwards and shrinks them with it: their circle goes from
    // a radius of 0.96 to 0.24 units. They have no alpha track, so they do not fade with the glow.
    clip.Scale("Spin", {{0.f, vec3(1.2f)}, {0.9f, vec3(0.3f)}});
    clip.Alpha("Glow", {{0.f, 0.f}, {0.3f, 0.8f}, {0.8f, 0.8f}, {1.f, 0.f}});
    EffectClip::Attach(root, std::move(clip));
}

// Two circle bombs: a blast over seven by seven cells.
void BuildBombCircleCircle(engine::GameObject& root) {
    AddPart(root, "Ring", "Ring", {1.f, 1.f}, kFire);
    AddPart(root, "Flash", "Blast", {1.2f, 1.2f}, kWhite, 1);
    AddSparks(root, {"Particle", 48, {4.f, 9.f}, {0.3f, 0.5f}, {0.15f, 0.32f}, kFire, {1.f, 0.3f, 0.1f, 0.f}});
    // Flash and ring both grow to 6 units, over the 5.32 that seven cells of 0.76 take up. They
    // are gone at 0.45 s, just before ItemBomb's kBigBlockEffectTime of 0.5 s runs out.
    AnimationClip clip("play", 0.5f);
    Swell(clip, "Flash", 0.5f, 5.f, 0.45f, 0.3f);
    Swell(clip, "Ring", 0.5f, 6.f, 0.45f);
    EffectClip::Attach(root, std::move(clip));
}

// A circle bomb with a line or row bomb: beams three cells wide across the board.
void BuildBombCircleMixLine(engine::GameObject& root) {
    // A width of 2.2 units is nearly three cells of 0.76. The length leaves 7 units each way from
    // the centre, more than the 6.08 between the first and last cell of a row of nine, so a beam
    // from an end cell still crosses the board.
    AddPart(root, "BeamH", "BlastStreak", {14.f, 2.2f}, {1.f, 0.85f, 0.45f, 1.f});
    AddPart(root, "BeamV", "BlastStreak", {14.f, 2.2f}, {1.f, 0.85f, 0.45f, 1.f}, 0, 90.f);
    AddPart(root, "Flash", "Blast", {1.2f, 1.2f}, kWhite, 1);
    AddSparks(root, {"Particle", 30, {3.f, 6.f}, {0.3f, 0.6f}, {0.12f, 0.26f}, kFire, {1.f, 0.3f, 0.1f, 0.f}});
    AnimationClip clip("play", 1.f);
    for (const char* beam : {"BeamH", "BeamV"}) {
        // Scale acts before the part's own turn, so one set of keys makes both beams grow along
        // their length and widen from 0.3 of their width.
        clip.Scale(beam, {{0.f, vec3(0.1f, 0.3f, 1.f)}, {0.3f, vec3(1.f, 1.f, 1.f)}});
        clip.Alpha(beam, {{0.f, 0.9f}, {0.3f, 0.9f}, {0.7f, 0.f}});
    }
    Swell(clip, "Flash", 0.4f, 2.5f, 0.45f, 0.3f);
    EffectClip::Attach(root, std::move(clip));
}

}  // namespace

void BombEffects::RegisterTemplates() {
    const auto add = [](const std::string& name, engine::Resources::Factory factory) {
        engine::Resources::RegisterTemplate("Prefab/Effect/" + name, std::move(factory));
    };
    add("BombCross", BuildBombCross);
    add("BombCircle", BuildBombCircle);
    add("LineHit", BuildLineHit);
    add("BombColorLight", BuildBombColorLight);
    add("BombColorEffect", BuildBombColorEffect);
    add("BombColorExplosion", BuildBombColorExplosion);
    add("BombTip", BuildBombTip);
    add("MixRocket", BuildMixRocket);
    add("MixBombAndRocket", BuildMixBombAndRocket);
    add("MixBombAndBomb", BuildMixBombAndBomb);
    add("MixBombEffect", BuildMixBombEffect);
    add("BombCircleCircle", BuildBombCircleCircle);
    add("BombCircleMixLine", BuildBombCircleMixLine);
    for (int colour = 1; colour <= ColourCount; ++colour) {
        // The tint is captured by value, because the factory outlives this pass of the loop and a
        // reference would dangle by the time it runs.
        const vec4 tint = PieceTint(colour);
        add("DesDisco" + std::to_string(colour), [tint](engine::GameObject& root) { BuildDesDisco(root, tint); });
    }
}
