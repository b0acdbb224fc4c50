/*
 * Builds the pause button with its overlay, and the objects that serve keyboard and controller
 * input. Build puts button and overlay on one canvas and gives both to the PauseMenu there; the
 * buttons don't hold that menu but look up the current instance on each click. BuildShortcuts
 * needs no PauseMenu, and its focus canvas is ordered above the pause canvas, 25 over 20, so that
 * the ring can show over the pause buttons.
 */
#include "scenes/PlayControls.h"

#include "art/PictureNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "scenes/UiPieces.h"
#include "screens/KeyboardShortcuts.h"
#include "screens/MenuFocus.h"
#include "screens/PauseMenu.h"

using art::PictureNames;
using engine::Color;
using engine::SceneObject;
using engine::UiAlign;
using engine::Vec2;

namespace {

constexpr Color kDimColor = Color::Hex(0x000000, 0.6f);
constexpr Color kPanelColor = Color::Hex(0x1E2640, 0.95f);
constexpr Color kPauseButtonColor = Color::Hex(0x2E86DE, 0.85f);
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 0};
constexpr Vec2 kTopLeft{0, 0};

// Each handler finds the menu when it fires: the scene's menu may have been replaced.
void WithMenu(void (PauseMenu::*action)()) {
    // With no menu alive the click does nothing.
    if (PauseMenu* menu = PauseMenu::Instance()) (menu->*action)();
}

SceneObject& PauseButton(SceneObject& canvas) {
    // Centred at (76, 62) and 96 square, it spans 28 to 124 across and 14 to 110 down from the
    // corner.
    SceneObject& button = UiPieces::Element("PauseBtn", canvas, kTopLeft, {76, 62}, {96, 96});
    button.GetComponent<engine::UiRect>()->SetKeepsToSafeArea(true);  // clear of a phone's notch
    UiPieces::Image(button, PictureNames::RoundButton, kPauseButtonColor);
    button.AddComponent<engine::UiButton>().AddOnClick([] { WithMenu(&PauseMenu::Pause); });
    UiPieces::Text(UiPieces::Stretched("Label", button), "II", 40, UiAlign::Centre, true);
    return button;
}

SceneObject& Overlay(SceneObject& canvas) {
    SceneObject& overlay = UiPieces::Stretched("PauseUI", canvas);
    UiPieces::Image(overlay, "", kDimColor);
    overlay.AddComponent<engine::UiButton>();  // takes the taps beside the panel's buttons
    SceneObject& panel = UiPieces::Element("PausePanel", overlay, kMiddle, {0, 0}, {560, 560});
    UiPieces::Panel(panel, kPanelColor);
    UiPieces::Text(UiPieces::Element("PausedTxt", panel, kTop, {0, 120}, {520, 100}), "PAUSED", 72, UiAlign::Centre,
                   true);
    UiPieces::Button("ResumeBtn", panel, kMiddle, {0, 10}, "RESUME", [] { WithMenu(&PauseMenu::Resume); });
    UiPieces::Button("PauseRestartBtn", panel, kMiddle, {0, 170}, "RESTART", [] { WithMenu(&PauseMenu::Restart); });
    UiPieces::EasesIn(overlay, {&panel});
    return overlay;
}

} // namespace

void PlayControls::BuildShortcuts() {
    SceneObject::Create("KeyboardShortcuts").AddComponent<KeyboardShortcuts>();
    BuildMenuFocus();
}

// Its own canvas, over every other, with the ring that marks the focused button.
void PlayControls::BuildMenuFocus() {
    SceneObject& canvas = UiPieces::Canvas("MenuFocus", kFocusCanvasOrder);
    MenuFocus& focus = canvas.AddComponent<MenuFocus>();
    focus.ring = &UiPieces::Image(UiPieces::Element("FocusRing", canvas, {0, 0}, {}, {}), "", engine::Color::Clear());
    // The ring starts clear, without size and inactive, so no button is marked until the focus
    // places it.
    focus.ring->Object().SetActive(false);
}

PauseMenu& PlayControls::Build() {
    SceneObject& canvas = UiPieces::Canvas("PauseCanvas", kCanvasOrder);
    PauseMenu& menu = canvas.AddComponent<PauseMenu>();
    // The button is made before the overlay, so that the overlay, a later child of the same
    // canvas, lies over it and takes its taps while shown.
    menu.pauseBtn = &PauseButton(canvas);
    menu.pauseUI = &Overlay(canvas);
    return menu;
}
