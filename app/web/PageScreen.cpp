#include "app/web/PageScreen.h"

#include <emscripten/emscripten.h>

#include "engine/render/ScreenSize.h"
#include "engine/sdl/LetterboxInsets.h"
#include "engine/ui/UiCanvas.h"

namespace {

// One reading of the page's screen (Module.rimshotScreen): width, height, then the insets
// left, top, right, bottom; zero before the page has read it.
EM_JS(double, rimshot_screen_field, (int index), {
    var screen = Module.rimshotScreen;
    return screen ? [screen.width, screen.height, screen.left, screen.top, screen.right, screen.bottom][index] : 0;
});

EM_JS(int, rimshot_screen_changes, (), { return Module.rimshotScreen ? Module.rimshotScreen.changes : 0; });

float Field(int index) { return static_cast<float>(rimshot_screen_field(index)); }

} // namespace

void PageScreen::Update() {
    const int changes = rimshot_screen_changes();
    if (changes == seen_) return;
    seen_ = changes;
    engine::ScreenSize::ExpandTo(Field(0), Field(1));
    engine::UiCanvas::SetSafeArea(engine::LetterboxInsets::OnCanvas(Field(0), Field(1), {Field(2), Field(3), Field(4), Field(5)}));
}
