/*
 * Builds the shop's screen as a tree of UI objects and hands the parts that change later to
 * CharacterHandler as pointers. Build makes the canvas and the safe area, then the sections under
 * it, each element placed by an anchor in its parent, an offset from that anchor to its centre,
 * and a size. Clicks go back to the handler through OnShop. The pointers are filled in as the
 * parts are made, so the handler's use of them has to come after Build.
 */
#include "scenes/CharacterLayout.h"

#include <functional>

#include "art/PictureNames.h"
#include "economy/CharacterHandler.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGridLayout.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "scenes/UiPieces.h"

using art::PictureNames;
using engine::Color;
using engine::SceneObject;
using engine::UiAlign;
using engine::Vec2;

namespace {

constexpr Color kPanelColor = Color::Hex(0x1E2640, 0.92f);
constexpr Color kRoundButtonColor = Color::Hex(0x2E86DE);
constexpr Color kUnlockColor = Color::Hex(0x2FB457);
constexpr Color kGold = Color::Hex(0xFFC93C);
// Anchors are fractions of the parent, with y running from 0 at the top to 1 at the bottom;
// offsets grow downwards too.
constexpr Vec2 kTopLeft{0, 0};
constexpr Vec2 kTop{0.5f, 0};
constexpr Vec2 kTopRight{1, 0};
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kBottom{0.5f, 1};
// The top bar's row, from the top of the safe area; the skin's name under it.
constexpr float kBarY = 84;
constexpr float kNameY = 190;
// Under the preview: the price (or the bought skin's state) a little above the middle
// line, the button below it; the lock badge at the preview's side.
constexpr Vec2 kPriceOffset{0, -34};
// The 80 high price box reaches from -74 to 6 and the 120 high unlock button from 16 to 136, which
// leaves 10 between them.
constexpr Vec2 kButtonOffset{0, 76};
constexpr Vec2 kLockOffset{96, -150};
// Pages of two rows of four skins, each named under its button, and the paging row.
constexpr Vec2 kCellSize{128, 128};
constexpr Vec2 kCellSpacing{24, 48};
constexpr Vec2 kPanelSize{640, 430};
constexpr float kGridTop = 20;
// The grid ends at 20 + 304 = 324 and the 56 high paging row starts at 364, so the lower row's
// names have 40 to fit in; the paging row ends at 420, inside the panel's 430.
constexpr float kPagingY = 392;
constexpr float kPanelBottomMargin = 24;

// A handler that finds the shop alive when it fires.
std::function<void()> OnShop(CharacterHandler& shop, void (CharacterHandler::*action)()) {
    // A Ref is captured in place of the plain reference, so a click that comes after the shop is
    // destroyed does nothing.
    return [shop = engine::Ref<CharacterHandler>(&shop), action] {
        if (CharacterHandler* handler = shop.Get()) (handler->*action)();
    };
}

} // namespace

void CharacterLayout::Build(CharacterHandler& shop) {
    SceneObject& canvas = UiPieces::Canvas("Canvas", 0);
    SceneObject& safeArea = UiPieces::Stretched("SafeArea", canvas);
    safeArea.GetComponent<engine::UiRect>()->SetKeepsToSafeArea(true);
    BuildTopBar(safeArea, shop);
    BuildPriceAndButtons(safeArea, shop);
    BuildGrid(safeArea, shop);
}

void CharacterLayout::BuildTopBar(SceneObject& safeArea, CharacterHandler& shop) {
    SceneObject& back = UiPieces::Element("BackBtn", safeArea, kTopLeft, {84, kBarY}, {104, 104});
    UiPieces::Image(back, PictureNames::RoundButton, kRoundButtonColor);
    back.AddComponent<engine::UiButton>().AddOnClick(OnShop(shop, &CharacterHandler::BackBtn));
    UiPieces::Image(UiPieces::Element("BackIcon", back, kMiddle, {0, -4}, {64, 64}), PictureNames::BackIcon,
                    Color::White());

    UiPieces::Text(UiPieces::Element("TitleTxt", safeArea, kTop, {0, kBarY}, {360, 80}), "KNIVES", 56,
                   UiAlign::Centre, true);

    SceneObject& coins = UiPieces::Element("CoinUI", safeArea, kTopRight, {-130, kBarY}, {220, 72});
    // In the 220 wide box the icon covers 152 to 216, and the text, 140 wide from the left edge,
    // stops 12 short of it.
    UiPieces::Image(UiPieces::Element("CoinIcon", coins, {1, 0.5f}, {-36, 0}, {64, 64}), PictureNames::CoinIcon,
                    Color::White());
    shop.totalCoinTxt = &UiPieces::Text(UiPieces::Element("TotalCoinTxt", coins, {0, 0.5f}, {70, 0}, {140, 72}), "0",
                                        44, UiAlign::Right, true);
}

void CharacterLayout::BuildPriceAndButtons(SceneObject& safeArea, CharacterHandler& shop) {
    // Spans 158 to 222, below the back button's lower edge at 84 + 52 = 136.
    shop.characterNameTxt = &UiPieces::Text(UiPieces::Element("CharacterNameTxt", safeArea, kTop, {0, kNameY}, {600, 64}),
                                            "", 48, UiAlign::Centre, true);
    shop.lockBadge = &UiPieces::Icon("LockBadge", safeArea, kMiddle, kLockOffset, {76, 76}, PictureNames::LockIcon, kGold)
                          .Object();
    // Shares its place with the price box made next, and neither is switched off here; unless one
    // is hidden through the shop's pointers, they overlap.
    shop.characterStatusTxt = &UiPieces::Text(
        UiPieces::Element("CharacterStatusTxt", safeArea, kMiddle, kPriceOffset, {620, 64}), "OWNED", 40, UiAlign::Centre, true);
    SceneObject& price = UiPieces::Element("CharacterPriceUI", safeArea, kMiddle, kPriceOffset, {220, 80});
    UiPieces::Image(price, PictureNames::Button, kPanelColor);
    UiPieces::Image(UiPieces::Element("PriceCoinIcon", price, {0, 0.5f}, {52, -3}, {52, 52}), PictureNames::CoinIcon,
                    Color::White());
    shop.characterPriceTxt = &UiPieces::Text(
        UiPieces::Element("CharacterPriceTxt", price, {1, 0.5f}, {-74, -3}, {110, 64}), "0", 44, UiAlign::Centre, true);
    shop.characterPriceTxt->SetColor(kGold);
    shop.characterPriceUI = &price;

    SceneObject& unlock = UiPieces::Button("UnlockBtn", safeArea, kMiddle, kButtonOffset,
                                           {kUnlockColor, {420, 120}, "", 40}, "UNLOCK",
                                           OnShop(shop, &CharacterHandler::UnlockBtn));
    shop.unlockBtn = &unlock;
    // The label is looked up by name under the button, so UiPieces::Button has to go on giving it
    // a child called Label.
    shop.unlockTxt = unlock.Find("Label")->GetComponent<engine::UiText>();
    // Lies on the same spot as the unlock button, so only one of the two should be active at a
    // time.
    shop.selectBtn = &UiPieces::Button("SelectBtn", safeArea, kMiddle, kButtonOffset, "SELECT",
                                       OnShop(shop, &CharacterHandler::SelectBtn));
}

void CharacterLayout::BuildGrid(SceneObject& safeArea, CharacterHandler& shop) {
    // The offset leads to the centre: -24 - 215 = -239 from the bottom edge leaves the margin of
    // 24 below the panel.
    SceneObject& panel = UiPieces::Element("GridPanel", safeArea, kBottom,
                                           {0, -kPanelBottomMargin - kPanelSize.y / 2}, kPanelSize);
    UiPieces::Panel(panel, kPanelColor);
    const float gridHeight = 2 * kCellSize.y + kCellSpacing.y;
    // The grid is 2 * 128 + 48 = 304 high, so its centre lies at 20 + 152 = 172.
    SceneObject& content =
        UiPieces::Element("ContentGrid", panel, kTop, {0, kGridTop + gridHeight / 2}, {kPanelSize.x - 20, gridHeight});
    auto& grid = content.AddComponent<engine::UiGridLayout>();
    grid.SetCellSize(kCellSize);
    grid.SetSpacing(kCellSpacing);
    // Four cells and three gaps take 4 * 128 + 3 * 24 = 584 of the 620 width.
    grid.SetColumnCount(4);
    grid.SetChildAlignment(UiAlign::Top);
    shop.contentGrid = &grid;
    BuildPaging(panel, shop);
}

void CharacterLayout::BuildPaging(SceneObject& panel, CharacterHandler& shop) {
    SceneObject& paging = UiPieces::Element("PageUI", panel, kTop, {0, kPagingY}, {400, 56});
    // In the 400 wide row the buttons take 0 to 88 and 312 to 400, and the page text 100 to 300
    // between them.
    UiPieces::Button("PreviousPageBtn", paging, {0, 0.5f}, {44, 0}, {kRoundButtonColor, {88, 56}, "", 40}, "<",
                     OnShop(shop, &CharacterHandler::PreviousPage));
    UiPieces::Button("NextPageBtn", paging, {1, 0.5f}, {-44, 0}, {kRoundButtonColor, {88, 56}, "", 40}, ">",
                     OnShop(shop, &CharacterHandler::NextPage));
    shop.pageTxt =
        &UiPieces::Text(UiPieces::Element("PageTxt", paging, kMiddle, {0, -2}, {200, 56}), "1 / 1", 36, UiAlign::Centre, true);
    shop.pageUI = &paging;
}
