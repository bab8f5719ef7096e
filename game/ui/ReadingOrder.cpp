/*
 * Mirrors an element's horizontal position when the language reads right to left. Attach records
 * the laid-out x, then Start subscribes to language changes and places the element once for the
 * current language.
 */
#include "game/ui/ReadingOrder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ManagerData.h"

void ReadingOrder::Start() {
    ManagerData::Instance()->dataLanguage.OnLanguageChange.Subscribe(this, [this] { Place(); });
    Place();
}

void ReadingOrder::Place() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Works from the recorded x, so repeated placing never flips it back: 120 gives -120 in
    // Arabic.
    rect->SetAnchoredPosition({RightToLeft() ? -laidOutX_ : laidOutX_, rect->anchoredPosition.y});
}

// Arabic is the one interface language written right to left.
bool ReadingOrder::RightToLeft() { return ManagerData::Instance()->dataLanguage.GetLanguage() == LanguageType::Arabic; }

ReadingOrder* ReadingOrder::Attach(engine::GameObject& element) {
    auto* order = element.AddComponent<ReadingOrder>();
    if (auto* rect = element.GetComponent<engine::RectTransform>()) order->laidOutX_ = rect->anchoredPosition.x;
    return order;
}
