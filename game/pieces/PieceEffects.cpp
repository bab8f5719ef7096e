// The effects shown when obstacles and collectables are hit or leave the board.
#include "game/pieces/PieceEffects.h"

#include <array>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Resources.h"
#include "game/board/EffectBurst.h"
#include "game/types/BombType.h"
#include "game/types/SortingLayer.h"

namespace {

// Opaque tints shared by the looks below, so a change here reaches each look that names the tint.
// A look that wants a fainter one keeps the rgb and sets its own alpha, as DesBox0 does with kWood
// and 0.7.
constexpr glm::vec4 kSky{0.62f, 0.88f, 1.f, 1.f};
constexpr glm::vec4 kWood{0.82f, 0.56f, 0.3f, 1.f};
constexpr glm::vec4 kMonster{0.6f, 0.42f, 0.95f, 1.f};
constexpr glm::vec4 kCream{1.f, 0.9f, 0.86f, 1.f};
constexpr glm::vec4 kPetal{1.f, 0.62f, 0.82f, 1.f};
// Used by both FlowerClose and Corn, so retinting one retints the other.
constexpr glm::vec4 kHusk{0.5f, 0.8f, 0.35f, 1.f};
constexpr glm::vec4 kCorn{1.f, 0.85f, 0.3f, 1.f};
constexpr glm::vec4 kGold{1.f, 0.82f, 0.35f, 1.f};
constexpr glm::vec4 kLamp{1.f, 0.92f, 0.6f, 1.f};
constexpr glm::vec4 kJelly{1.f, 0.45f, 0.7f, 1.f};

// The number in the name comes from ColourIndex, the same mapping that chooses the slot in
// colourBursts. Indexes count from 0 and the sprite names from 1, hence the + 1: index 0 gives
// DesItem1.
std::string DesItemSprite(int colour) { return "DesItem" + std::to_string(ColourIndex(colour) + 1); }

// Stores a look under the effect's name with the common prefix, so DesLock is found as
// Prefab/Effect/DesLock. Nothing is built here; BuildBurst runs when the template's builder is
// called with a root.
void Register(const std::string& name, const BurstLook& look) {
    // The look is captured by value because the caller's is a temporary, gone before the builder
    // may run. That copies the pointers to the sprite names but not their text, which therefore
    // has to outlive the registration.
    engine::Resources::RegisterTemplate("Prefab/Effect/" + name,
                                        [look](engine::GameObject& root) { BuildBurst(root, look); });
}

// A blob of jelly reaching out of its cell onto the next: "animation" downwards, "animation2"
// leftwards, "animation3" upwards, "animation4" rightwards (towards the cell it grows onto).
void BuildJellyNear(engine::GameObject& root) {
    // The clips below find the child by the name Blob, so a rename has to be made in each of them
    // too. Moving a child leaves the root free to stay wherever the effect was placed.
    engine::GameObject* blob = engine::GameObject::Create("Blob", &root);
    auto* sprite = blob->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "ItemJelly";
    sprite->size = glm::vec2(0.6f);
    sprite->sortingLayer = ToInt(SortingLayer::Effect);
    auto* skeleton = root.AddComponent<engine::SkeletonAnimation>();
    // Length of each clip and the time of its last keys. The middle keys at 0.35 and 0.5 are
    // written out, so a shorter length must still lie beyond them.
    constexpr float kStretch = 0.7f;
    // Each direction is a unit vector along one axis; the stretch worked out in the loop relies on
    // that.
    const std::array<std::pair<const char*, glm::vec3>, 4> reaches{{{"animation", {0.f, -1.f, 0.f}},
                                                                    {"animation2", {-1.f, 0.f, 0.f}},
                                                                    {"animation3", {0.f, 1.f, 0.f}},
                                                                    {"animation4", {1.f, 0.f, 0.f}}}};
    for (const auto& [name, towards] : reaches) {
        engine::AnimationClip clip(name, kStretch);
        // Dropping the sign leaves just the axis, so opposite directions share one stretch: {-1,
        // 0, 0} becomes {1, 0, 0}.
        const glm::vec3 along = glm::abs(towards);
        // Lengthens the blob along its way and thins it across. Rightwards, x is 1 + 0.6 = 1.6 and
        // y is 1 - 0.2 = 0.8; downwards the two swap. The 0 in the subtracted vector keeps z at 1.
        const glm::vec3 stretched = glm::vec3(1.f, 1.f, 1.f) + 0.6f * along - 0.2f * (glm::vec3(1.f, 1.f, 0.f) - along);
        // The sign matters here: downwards the blob goes from y 0 to -0.5 and then to -0.85,
        // stopping short of the full unit.
        clip.Position("Blob", {{0.f, glm::vec3(0.f)}, {0.35f, 0.5f * towards}, {kStretch, 0.85f * towards}});
        // Starts small and even, is longest at 0.35 and is round again at the end. With the
        // sprite's size of 0.6, the long side is 0.36 at first, 0.96 at the middle key and 0.6 at
        // the last.
        clip.Scale("Blob", {{0.f, glm::vec3(0.6f, 0.6f, 1.f)}, {0.35f, stretched}, {kStretch, glm::vec3(1.f)}});
        // Holds 0.9 until 0.5, when the blob is well on its way, then fades over the last 0.2, so
        // it is invisible as the clip ends.
        clip.Alpha("Blob", {{0.f, 0.9f}, {0.5f, 0.9f}, {kStretch, 0.f}});
        skeleton->AddClip(std::move(clip));
    }
}

// The bubble a fish shoots: the bubble of a bubble cell, flying; the fish grows and moves it.
void BuildShooterBubble(engine::GameObject& root) {
    // The sprite sits on the root itself, with no child or clip, so growing or moving the root is
    // all it takes to animate the bubble.
    auto* sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "SlotBubble";
    sprite->size = glm::vec2(0.9f);
    sprite->sortingLayer = ToInt(SortingLayer::Effect);
}

// Creating one registers the effects as a side effect; its only data are the names that the
// coloured looks point into. It must neither be destroyed nor moved while those looks are in use,
// since a short string can keep its text inside the object itself.
struct PieceEffectTemplates {
    // The sprite names outlive the looks that point at them.
    std::array<std::string, ColourCount> colourBursts;

    // DesBall0 and DesBox0 are the versions without a piece colour. The last loop registers the
    // same two names with numbers from 1, so the 0 keeps them apart.
    PieceEffectTemplates() {
        // A popped balloon throws scraps of itself all round.
        Register("DesBall0", {"Ring",
                              1.1f,
                              0.4f,
                              1.4f,
                              0.45f,
                              "Particle",
                              {0.1f, 0.22f},
                              kSky,
                              12,
                              {1.5f, 3.f},
                              90.f,
                              360.f,
                              {0.f, -3.f},
                              kSky});
        // Wood splinters fly from a box that loses a layer.
        Register("DesBox0", {"Ring",
                             1.f,
                             0.5f,
                             1.2f,
                             0.4f,
                             "Splinter",
                             {0.15f, 0.28f},
                             kWood,
                             8,
                             {1.2f, 2.4f},
                             90.f,
                             360.f,
                             {0.f, -6.f},
                             glm::vec4(glm::vec3(kWood), 0.7f)});
        // Both tints are the full kMonster, where DesBox0 above lowers its second one to an alpha
        // of 0.7.
        Register("DesMonster", {"Blast",
                                1.2f,
                                0.4f,
                                1.3f,
                                0.5f,
                                "Particle",
                                {0.12f, 0.26f},
                                kMonster,
                                14,
                                {1.2f, 2.6f},
                                90.f,
                                360.f,
                                {0.f, -2.f},
                                kMonster});
        // One effect for each count from 1 to 3, named DesCake1 to DesCake3. The larger the count,
        // the bigger the look: the first factor is 0.9, 1.0 and 1.1, and the whole number 4 + 3 x
        // layers is 7, 10 and 13.
        for (int layers = 1; layers <= 3; ++layers) {
            const float more = static_cast<float>(layers);
            Register("DesCake" + std::to_string(layers), {"Ring",
                                                          0.8f + 0.1f * more,
                                                          0.5f,
                                                          1.2f,
                                                          0.4f,
                                                          "Particle",
                                                          {0.08f, 0.16f},
                                                          kCream,
                                                          4 + 3 * layers,
                                                          {0.8f, 1.8f},
                                                          90.f,
                                                          180.f,
                                                          {0.f, -6.f},
                                                          kCream});
        }
        // Pairs the petal tint with a fainter copy of itself, while FlowerClose pairs it with the
        // husk tint.
        Register("FlowerOpen", {"Glow",
                                1.f,
                                0.4f,
                                1.2f,
                                0.5f,
                                "Petal",
                                {0.12f, 0.2f},
                                kPetal,
                                8,
                                {0.6f, 1.4f},
                                90.f,
                                360.f,
                                {0.f, -1.5f},
                                glm::vec4(glm::vec3(kPetal), 0.8f)});
        // Closing draws in: the ring shrinks and a few petals drop.
        Register("FlowerClose", {"Ring",
                                 1.f,
                                 1.2f,
                                 0.4f,
                                 0.4f,
                                 "Petal",
                                 {0.1f, 0.18f},
                                 kPetal,
                                 5,
                                 {0.3f, 0.8f},
                                 270.f,
                                 120.f,
                                 {0.f, -2.f},
                                 glm::vec4(glm::vec3(kHusk), 0.8f)});
        // Takes the husk tint first and the corn tint second, the latter at an alpha of 0.8.
        Register("Corn", {"Ring",
                          0.9f,
                          0.5f,
                          1.1f,
                          0.4f,
                          "Petal",
                          {0.14f, 0.24f},
                          kHusk,
                          6,
                          {1.f, 2.f},
                          90.f,
                          200.f,
                          {0.f, -6.f},
                          glm::vec4(glm::vec3(kCorn), 0.8f)});
        // Sprite names written as literals, as here, last as long as the program, so these looks
        // need no entry in colourBursts.
        Register("DesLock", {"Ring",
                             1.1f,
                             0.4f,
                             1.3f,
                             0.45f,
                             "Sparkle",
                             {0.18f, 0.3f},
                             kGold,
                             8,
                             {1.f, 2.f},
                             90.f,
                             360.f,
                             {0.f, -3.f},
                             kGold});
        // The lantern's effects last two seconds: a warm glow with rising sparks, or its last flare.
        Register("LightUp", {"Glow",
                             1.3f,
                             0.6f,
                             1.4f,
                             1.f,
                             "Sparkle",
                             {0.15f, 0.25f},
                             kLamp,
                             8,
                             {0.4f, 1.f},
                             90.f,
                             90.f,
                             {0.f, 0.5f},
                             kLamp});
        // Shares kLamp and the Sparkle sprite with LightUp, so a change to either the tint or that
        // picture shows in both lantern effects.
        Register("DesLight", {"LightRays",
                              1.6f,
                              0.4f,
                              1.4f,
                              1.2f,
                              "Sparkle",
                              {0.18f, 0.32f},
                              kLamp,
                              14,
                              {1.f, 2.5f},
                              90.f,
                              360.f,
                              {0.f, 0.f},
                              kLamp});
        // Cleared jelly wobbles apart in pink drops.
        Register("DesJelly", {"Ring",
                              1.1f,
                              0.5f,
                              1.3f,
                              0.5f,
                              "Particle",
                              {0.12f, 0.24f},
                              kJelly,
                              10,
                              {1.f, 2.2f},
                              90.f,
                              360.f,
                              {0.f, -5.f},
                              kJelly});
        // Where a jelly lands on its new cell it splashes a little.
        Register("JellyNearDown", {"Glow",
                                   0.9f,
                                   0.5f,
                                   1.1f,
                                   0.6f,
                                   "Particle",
                                   {0.08f, 0.16f},
                                   kJelly,
                                   6,
                                   {0.5f, 1.2f},
                                   90.f,
                                   360.f,
                                   {0.f, -3.f},
                                   glm::vec4(glm::vec3(kJelly), 0.7f)});
        // This template and the next are not bursts and have builders of their own. They bypass
        // Register, so the prefix it would add is spelled out.
        engine::Resources::RegisterTemplate("Prefab/Effect/JellyNear", BuildJellyNear);
        engine::Resources::RegisterTemplate("Prefab/Effect/ShooterBubble", BuildShooterBubble);
        // Colours run from 1 to ColourCount, both included. Each pass adds three effects that
        // share a sprite and a tint: colour 2 gives DesBall2, DesBox2 and DesEgg2.
        for (int colour = 1; colour <= ColourCount; ++colour) {
            const std::string n = std::to_string(colour);
            const glm::vec4 tint = PieceTint(colour);
            // The name is stored in the member before its text is pointed at. Taking c_str()
            // straight from DesItemSprite would point into a temporary that dies at the end of the
            // statement. The slot must not be written again later, or the looks already registered
            // could be left with a dead pointer.
            colourBursts[ColourIndex(colour)] = DesItemSprite(colour);
            // One pointer serves all three looks of this colour; each captured copy goes on
            // pointing at the same stored string.
            const char* burst = colourBursts[ColourIndex(colour)].c_str();
            // One value shorter than DesBall0: the closing tint is left out, so that member keeps
            // the default BurstLook gives it. The same holds for the box and egg looks below.
            Register("DesBall" + n, {burst,
                                     1.2f,
                                     0.4f,
                                     1.4f,
                                     0.45f,
                                     "Particle",
                                     {0.1f, 0.22f},
                                     tint,
                                     12,
                                     {1.5f, 3.f},
                                     90.f,
                                     360.f,
                                     {0.f, -3.f}});
            Register("DesBox" + n, {burst,
                                    1.2f,
                                    0.5f,
                                    1.3f,
                                    0.45f,
                                    "Splinter",
                                    {0.15f, 0.26f},
                                    tint,
                                    10,
                                    {1.2f, 2.4f},
                                    90.f,
                                    360.f,
                                    {0.f, -6.f}});
            // Eggs are registered with colour numbers only; unlike balls and boxes they have no
            // version numbered 0.
            Register("DesEgg" + n, {burst,
                                    1.1f,
                                    0.5f,
                                    1.2f,
                                    0.45f,
                                    "Shell",
                                    {0.14f, 0.24f},
                                    tint,
                                    8,
                                    {1.f, 2.2f},
                                    90.f,
                                    360.f,
                                    {0.f, -6.f}});
        }
    }
};

}  // namespace

// The constructor of the static object does the registering, so it happens on the first call and
// later calls add nothing. That first call has to come before an effect is asked for by name.
void PieceEffects::RegisterTemplates() {
    // Kept for the life of the program: the looks registered point at its sprite names.
    static const PieceEffectTemplates templates;
}
