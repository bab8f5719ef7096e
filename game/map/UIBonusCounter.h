#pragma once
#include <string>

#include <glm/glm.hpp>

#include "game/frame/UIBase.h"

namespace engine {
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace engine

// A progress counter on the map that fills toward a reward box: it pulses once the box can be
// opened, and tapping it shows the box, closed or opening. The star and the level counters differ
// in what they count and how they say it.
class UIBonusCounter : public UIBase {
public:
    engine::Text* countText = nullptr;
    engine::Image* sliderImage = nullptr;  // the fill bar; the level counter has none
    engine::GameObject* boxIcon = nullptr;
    engine::GameObject* tipMask = nullptr;
    engine::Canvas* canvas = nullptr;  // its own, raised above everything while the tip is forced
    bool isTiping = false;

    void Init() override;
    void ShowCount();
    void ChangeCount(int value);
    void Tip();
    // Darkens the map around the counter until the player taps, which opens the box.
    virtual void ForceTip();
    void EnterBonusPanel();
    virtual bool IsStarBonus() const = 0;
    // A star is on its way here: it is counted already, and the counter shows it when it lands.
    void ExpectStar();
    void StarArrived();

    static constexpr glm::vec2 kCounterSize{210.f, 96.f};

protected:
    virtual std::string CountLabel() const = 0;
    // The count the player has seen arrive: the stored one less the stars still flying here.
    int ShownCount() const;
    // Lays the counter's parts out on its own object; `withBar` adds the fill bar.
    void Build(bool withBar);

private:
    void Squash();
    void ShowLabel();
    // The bar's length for the count: full at the threshold and beyond.
    float Fill() const;
    // Squashes, shows the count and runs the bar up to it; a star counter lights up too.
    void ShowChange();
    int awaitedStars = 0;
};
