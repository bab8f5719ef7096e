/*
 * Borrows one object of each listed effect kind from the effect pool and reports the kinds for
 * which the pool gives nothing. The list is written by hand and is the whole input of the test, so
 * its worth depends on the list keeping step with the effects in use. Each object goes back to the
 * pool before the next kind is asked for. A missing template does not stop the loop, so a single
 * run names all the gaps.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/frame/ManagerPool.h"
#include "game/types/EffectType.h"
#include "game/types/EnumNames.h"
#include "support/GameHarness.h"

namespace {

// A kind without a template shows nothing but a log line when the game asks for it, so every
// effect the game shows today is checked here.
TEST(EffectTemplatesTest, EveryEffectTheGameShowsHasATemplate) {
    // Declared before the pool is first used, and as a local it stays alive until the loop has
    // handed back its last object.
    GameHarness game;
    // A new effect kind is not covered until it is added here, and nothing in the build points out
    // that it is absent. The array takes its size from the entries, so adding one needs no count
    // to be changed. Numbered families are spelled out one by one, since each number is a kind of
    // its own and needs its own template: DesBall3 could be missing while DesBall2 and DesBall4
    // are present.
    const EffectType shown[] = {EffectType::BombCircle,
                                EffectType::BombCircleCircle,
                                EffectType::BombCircleMixLine,
                                EffectType::BombColorEffect,
                                EffectType::BombColorExplosion,
                                EffectType::BombColorLight,
                                EffectType::BombColorLine,
                                EffectType::BombCross,
                                EffectType::BombTip,
                                EffectType::CompleteTip,
                                EffectType::CreatBomb,
                                EffectType::DesBubble,
                                EffectType::DesDisco1,
                                EffectType::DesDisco2,
                                EffectType::DesDisco3,
                                EffectType::DesDisco4,
                                EffectType::DesDisco5,
                                EffectType::DesDisco6,
                                EffectType::DesItem1,
                                EffectType::DesItem2,
                                EffectType::DesItem3,
                                EffectType::DesItem4,
                                EffectType::DesItem5,
                                EffectType::DesItem6,
                                EffectType::GoldAdd,
                                EffectType::GoldAddText,
                                EffectType::GoldAni,
                                EffectType::LineHit,
                                EffectType::LoadSceneMask,
                                EffectType::MilkTrail,
                                EffectType::MixBombAndBomb,
                                EffectType::MixBombAndRocket,
                                EffectType::MixBombEffect,
                                EffectType::MixRocket,
                                EffectType::StepBonus,
                                EffectType::TargetGetEffect,
                                EffectType::TipMask,
                                EffectType::DesBall0,
                                EffectType::DesBall1,
                                EffectType::DesBall2,
                                EffectType::DesBall3,
                                EffectType::DesBall4,
                                EffectType::DesBall5,
                                EffectType::DesBall6,
                                EffectType::DesBox0,
                                EffectType::DesBox1,
                                EffectType::DesBox2,
                                EffectType::DesBox3,
                                EffectType::DesBox4,
                                EffectType::DesBox5,
                                EffectType::DesBox6,
                                EffectType::DesMonster,
                                EffectType::DesCake1,
                                EffectType::DesCake2,
                                EffectType::DesCake3,
                                EffectType::FlowerOpen,
                                EffectType::FlowerClose,
                                EffectType::Corn,
                                EffectType::DesEgg1,
                                EffectType::DesEgg2,
                                EffectType::DesEgg3,
                                EffectType::DesEgg4,
                                EffectType::DesEgg5,
                                EffectType::DesEgg6,
                                EffectType::DesLock,
                                EffectType::LightUp,
                                EffectType::DesLight,
                                EffectType::DesBear,
                                EffectType::DesWatermelon,
                                EffectType::DesWatermelonPlate,
                                EffectType::DesBottle1,
                                EffectType::DesBottle2,
                                EffectType::DesBottle3,
                                EffectType::DesBottle4,
                                EffectType::DesBottle5,
                                EffectType::DesBottle6,
                                EffectType::DesBottleBox};
    for (EffectType kind : shown) {
        // The pool hands out an idle object of the kind if it holds one and otherwise makes one
        // from the template. A null therefore means that it had neither.
        engine::GameObject* effect = ManagerPool::Instance()->poolEffect->GetObject(kind);
        // EXPECT rather than ASSERT keeps the loop going after a failure, and the name in the
        // message tells which kind failed, which a bare line number inside a loop would not.
        EXPECT_NE(effect, nullptr) << EnumName(kind);
        // The check for null is needed because the EXPECT above does not leave the loop. The
        // object must go back under the kind it was asked for, as idle objects are kept by kind
        // and a later request would otherwise receive the wrong effect.
        if (effect) ManagerPool::Instance()->poolEffect->RecycleObject(kind, effect);
    }
}

}  // namespace
