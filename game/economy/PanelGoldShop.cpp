#include "game/economy/PanelGoldShop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/Resources.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/DataGold.h"
#include "game/frame/ManagerAudio.h"
#include "game/frame/PanelFrame.h"
#include "game/frame/UiBuild.h"
#include "game/platform/DesktopStore.h"
#include "game/platform/SystemPorting.h"
#include "game/ui/Language.h"
#include "game/ui/UINotice.h"

namespace {
constexpr const char* kTitle = "Gold Shop";
constexpr glm::vec2 kBodySize{640.f, 1000.f};
constexpr glm::vec2 kCardSize{280.f, 270.f};
constexpr float kCardGapX = 16.f;
constexpr float kCardGapY = 14.f;
constexpr float kFirstRowY = 250.f;
}  // namespace

void PanelGoldShop::OnEnter() { ShowGold(); }

void PanelGoldShop::ShowGold() {
    for (std::size_t i = 0; i < goldPriceText.size(); ++i) {
        goldPriceText[i]->text = std::string(DataGold::buyGoldPrice[i]);
        goldCountText[i]->text = std::to_string(DataGold::buyGoldCount[i]);
    }
}

void PanelGoldShop::BuyGold(int index) {
    ManagerAudio::Instance()->PlaySound(SoundName::ButtonClick);
    SystemPorting::BuyItem(index);
}

namespace {
void BuildPanelGoldShop(engine::GameObject& root) {
    auto* panel = root.AddComponent<PanelGoldShop>();
    PanelFrame frame = PanelFrame::Build(root, *panel, kTitle, kBodySize);
    Language::Attach(*frame.title, kTitle);
    for (int i = 0; i < 6; ++i) {
        const glm::vec2 at{(i % 2 == 0 ? -1.f : 1.f) * (kCardSize.x + kCardGapX) * 0.5f,
                           kFirstRowY - static_cast<float>(i / 2) * (kCardSize.y + kCardGapY)};
        engine::Image* card =
            UiBuild::Image(frame.slot, "Gold" + std::to_string(i + 1), "BonusItemSlot", at, kCardSize);
        UiBuild::Image(card->gameObject, "Pack", "GoldPack" + std::to_string(i + 1), {0.f, 52.f}, {160.f, 140.f})
            ->raycastTarget = false;
        panel->goldCountText[i] = UiBuild::Text(card->gameObject, "Count", "", 40, {0.f, -36.f}, {240.f, 50.f});
        panel->goldCountText[i]->bold = true;
        const int product = i + 1;
        engine::Button* buy = UiBuild::Button(card->gameObject, "ButtonBuy", "ButtonGreen", {0.f, -96.f}, {200.f, 72.f},
                                              [panel, product] { panel->BuyGold(product); });
        panel->goldPriceText[i] =
            UiBuild::Text(buy->gameObject, "Price", "", 34, {0.f, 3.f}, {180.f, 60.f}, UiBuild::kTextLight);
        panel->goldPriceText[i]->bold = true;
    }
}
const engine::TemplateRegistration panelGoldShopTemplate("Prefab/Panel/PanelGoldShop", BuildPanelGoldShop);
// The desktop's store tells its player plainly that nothing can be bought here.
[[maybe_unused]] const bool storeNoticeRegistered =
    (DesktopStore::SetUnavailableHandler(
         [] { UINotice::Show("UIStoreNotice", PanelGoldShop::kNotAvailable, PanelGoldShop::kNoticeTime); }),
     true);
}  // namespace
