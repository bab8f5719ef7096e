/*
 * Builds the parts that panels share, placed from the body's centre by its size. The root gets the
 * mask image and a child named "PanelSlot", the two things PanelBase::Init looks up, so Build has
 * to run before it.
 */
#include "game/frame/PanelFrame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/PanelBase.h"
#include "game/frame/UiBuild.h"

PanelFrame PanelFrame::Build(engine::GameObject& root, PanelBase& panel, const std::string& title, glm::vec2 bodySize) {
    root.AddComponent<engine::RectTransform>()->Stretch();
    // The mask also catches touches meant for whatever lies under the panel.
    auto* mask = root.AddComponent<engine::Image>();
    mask->sprite = "Pixel";
    // Starts clear, as PanelBase fades it in on opening.
    mask->color = {0.f, 0.f, 0.f, 0.f};

    PanelFrame frame;
    frame.slot = UiBuild::Element(&root, "PanelSlot", {0.f, 0.f}, bodySize);
    engine::Image* body = UiBuild::Image(frame.slot, "Body", "PanelBody", {0.f, 0.f}, bodySize);
    body->sliced = true;
    const float top = bodySize.y * 0.5f;
    // The ribbon keeps 10 units free on either side of a narrow body: a width of 500 gives 480,
    // and from 580 up it stays at 560.
    UiBuild::Image(frame.slot, "Ribbon", "PanelRibbon", {0.f, top - 10.f}, {std::min(560.f, bodySize.x - 20.f), 130.f})
        ->sliced = true;
    frame.title = UiBuild::Text(frame.slot, "Title", title, 44, {0.f, top + 2.f}, {480.f, 80.f}, UiBuild::kTextLight);
    frame.title->bold = true;
    engine::Weak<PanelBase> owner(&panel);
    // Sits just inside the top right corner: a 600 by 800 body puts its centre at (270, 370).
    frame.close = UiBuild::Button(frame.slot, "ButtonClose", "ButtonClose", {bodySize.x * 0.5f - 30.f, top - 30.f},
                                  {88.f, 88.f}, [owner] {
                                      if (PanelBase* p = owner.Get()) p->ButtonExit();
                                  });
    return frame;
}
