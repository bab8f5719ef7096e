#include "game/ui/ReadingOrder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/data/ManagerData.h"

namespace {
// Arabic is the one interface language written right to left.
bool ReadsRightToLeft(LanguageType language) { return language == LanguageType::Arabic; }
}  // namespace

void ReadingOrder::Start() {
    ManagerData::Instance()->dataLanguage.OnLanguageChange.Subscribe(this, [this] { Place(); });
    Place();
}

void ReadingOrder::Place() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    const bool mirrored = ReadsRightToLeft(ManagerData::Instance()->dataLanguage.GetLanguage());
    rect->SetAnchoredPosition({mirrored ? -laidOutX_ : laidOutX_, rect->anchoredPosition.y});
}

ReadingOrder* ReadingOrder::Attach(engine::GameObject& element) {
    auto* order = element.AddComponent<ReadingOrder>();
    if (auto* rect = element.GetComponent<engine::RectTransform>()) order->laidOutX_ = rect->anchoredPosition.x;
    return order;
}
