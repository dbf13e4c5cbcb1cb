/*
 * Puts content on the image and text views of the reels, and builds a reel text from a rarity,
 * left empty when localizing gives no value.
 */
#include "presentation/ui/UI_SlotWheel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/effects/LocalizedTerms.h"

namespace flipride {

SlotWheelText::SlotWheelText(engine::Color c, CardRarity rarity)
    : text(LocalizedRarity::Localize(rarity).value_or(std::string())), color(c) {}

void UI_ImageSlotWheel::SetItem(engine::Image& item, const engine::Ref<engine::Sprite>& content) {
  item.SetOverrideSprite(content.Get());
}

void UI_TextSlotWheel::SetItem(engine::Text& item, const SlotWheelText& content) {
  item.SetText(content.text);
  item.SetColor(content.color);
}

}  // namespace flipride
