// The effects of the 2 x 2 obstacles: the bear shaken by a blast, the watermelon cut and eaten, and
// the soda crate losing its bottles and breaking.
#include "game/pieces/BlockEffects.h"

#include <array>
#include <string>

#include "engine/services/Resources.h"
#include "game/board/EffectBurst.h"
#include "game/types/BombType.h"

namespace {

constexpr glm::vec4 kFur{0.62f, 0.4f, 0.24f, 1.f};
constexpr glm::vec4 kJuice{1.f, 0.32f, 0.38f, 1.f};
constexpr glm::vec4 kRind{0.36f, 0.72f, 0.3f, 1.f};
constexpr glm::vec4 kCrate{0.86f, 0.3f, 0.26f, 1.f};

void Register(const std::string& name, const BurstLook& look) {
    engine::Resources::RegisterTemplate("Prefab/Effect/" + name,
                                        [look](engine::GameObject& root) { BuildBurst(root, look); });
}

}  // namespace

void BlockEffects::RegisterTemplates() {
    // Tufts of fur fly off the bear and drift down.
    Register("DesBear", {"Ring",
                         1.4f,
                         0.5f,
                         1.4f,
                         0.45f,
                         "Particle",
                         {0.1f, 0.2f},
                         kFur,
                         12,
                         {1.2f, 2.6f},
                         90.f,
                         360.f,
                         {0.f, -4.f},
                         glm::vec4(1.f, 0.95f, 0.8f, 0.9f)});
    // A slice is cut: juice splashes from the middle of the melon.
    Register("DesWatermelon", {"Ring",
                               1.6f,
                               0.5f,
                               1.3f,
                               0.4f,
                               "Particle",
                               {0.1f, 0.22f},
                               kJuice,
                               14,
                               {1.4f, 3.f},
                               90.f,
                               360.f,
                               {0.f, -6.f},
                               glm::vec4(glm::vec3(kJuice), 0.8f)});
    // Eaten to the last slice: the empty rind lies on its plate a moment, throwing green shards.
    Register("DesWatermelonPlate", {"WatermelonPlate",
                                    1.5f,
                                    0.9f,
                                    1.1f,
                                    1.8f,
                                    "Splinter",
                                    {0.15f, 0.28f},
                                    kRind,
                                    8,
                                    {1.f, 2.2f},
                                    90.f,
                                    360.f,
                                    {0.f, -6.f}});
    // The crate itself breaks in red slats.
    Register("DesBottleBox", {"Ring",
                              2.f,
                              0.5f,
                              1.3f,
                              0.5f,
                              "Splinter",
                              {0.18f, 0.32f},
                              kCrate,
                              14,
                              {1.4f, 3.f},
                              90.f,
                              360.f,
                              {0.f, -6.f},
                              glm::vec4(1.f, 0.9f, 0.8f, 0.9f)});
    // A bottle pops out of the crate in a fizz of its colour.
    for (int colour = 1; colour <= ColourCount; ++colour) {
        const glm::vec4 tint = PieceTint(colour);
        Register("DesBottle" + std::to_string(colour), {"Glow",
                                                        0.9f,
                                                        0.5f,
                                                        1.2f,
                                                        0.45f,
                                                        "Particle",
                                                        {0.06f, 0.14f},
                                                        tint,
                                                        12,
                                                        {1.f, 2.4f},
                                                        90.f,
                                                        120.f,
                                                        {0.f, 1.5f},
                                                        tint});
    }
}
