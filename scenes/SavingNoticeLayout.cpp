/*
 * Makes the saving notice's canvas and banner at most once, and gives the SavingNotice component
 * the banner it works on.
 */
#include "scenes/SavingNoticeLayout.h"

#include "engine/core/SceneObject.h"
#include "scenes/ScreenColors.h"
#include "scenes/UiPieces.h"
#include "screens/SavingNotice.h"

void SavingNoticeLayout::Build() {
    if (SavingNotice::Instance()) return;  // the notice of an earlier load lives on
    engine::SceneObject& canvas = UiPieces::Canvas("SavingNoticeCanvas", kCanvasOrder);
    // The component sits on the canvas, not on the banner, so switching the banner off leaves the
    // component's own object active.
    SavingNotice& saving = canvas.AddComponent<SavingNotice>();
    engine::SceneObject& banner = UiPieces::Element("SavingNotice", canvas, {0.5f, 0}, {0, 230}, {620, 76});
    UiPieces::Image(banner, "", ScreenColors::kPanel);
    UiPieces::Text(UiPieces::Stretched("Text", banner), SavingNotice::kText, 36, engine::UiAlign::Centre, true);
    saving.notice = &banner;
}
