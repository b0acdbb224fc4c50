// KnivesInPlay FRAMES KNIVES [WxH]: the game in a window of W x H (450 x 800 unless given),
// as the program opens it (DesktopProgram), in play on a normal stage whose target turns at
// 70 degrees a second with KNIVES knives stuck in its rim, for FRAMES frames with no throw:
// every frame after the first few is a frame of play, none a fade. The knives are the stage's
// own stuck knives (its template, seated on the rim facing outward and riding the target, as
// a stage's set-up places them), evenly spaced; a stage's set-up has only sixteen rim places,
// so they are seated here once play has begun. The stage is begun as the play button begins
// it. At its end it tells its frames as the game does ("frames run N, presented P, ...").
// Progress is kept in memory only. Exit status 0; 1 when the window cannot be opened; 2 on
// bad arguments.
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "app/DesktopProgram.h"
#include "app/GameSession.h"
#include "app/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/CircleCollider.h"
#include "engine/ui/UiSystem.h"
#include "field/TargetController.h"
#include "game/GameManager.h"
#include "game/RimGeometry.h"
#include "game/StageCatalogue.h"
#include "scenes/GameplayScene.h"

namespace {

constexpr int kTurnSpeed = 70;
constexpr int kKnivesToThrow = 10;  // the HUD's knife column, never thrown

std::shared_ptr<const StageCatalogue> OneStage() {
    NormalStateConfig stages;
    stages.MinState = 1;
    stages.MaxState = 1000;
    stages.MinKnifeNumber = stages.MaxKnifeNumber = kKnivesToThrow;
    stages.MinTargetRotatingSpeed = stages.MaxTargetRotatingSpeed = kTurnSpeed;
    stages.LerpTypes = {LerpType::Liner};
    return std::make_shared<const StageCatalogue>(StageCatalogue{{stages}, {}, {}});
}

// Begins the stage once the scene waits on its title, then seats the knives on the turning
// target.
class KnivesSeater : public engine::Cloneable<KnivesSeater, engine::Behaviour> {
public:
    int knives = 0;

    void Update() override {
        GameManager* game = GameManager::Instance();
        if (!game || !game->targetControl || ++frames_ < kTitleFrames) return;
        if (game->GameState() == GameState::Prepare) game->PlayingGame();
        if (game->GameState() != GameState::Playing || seated_) return;
        seated_ = true;
        engine::SceneObject& target = game->targetControl->Object();
        const auto* circle = target.GetComponent<engine::CircleCollider>();
        const float radius = circle ? circle->Radius() : 0;
        const engine::Vec2 centre = target.Position().xy();
        for (int i = 0; i < knives; ++i) {
            const float angle = 2 * static_cast<float>(M_PI) * static_cast<float>(i) / static_cast<float>(knives);
            const engine::Vec2 p{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
            engine::SceneObject& knife = engine::SceneObject::Instantiate(*game->staticKnifeTemplate, engine::Vec3{p.x, p.y, 0},
                                                                          engine::Vec3{0, 0, RimGeometry::OutwardAngle(centre, p)});
            knife.SetParent(&target, true);
        }
    }

private:
    static constexpr int kTitleFrames = 3;  // the title panel is shown before play begins
    int frames_ = 0;
    bool seated_ = false;
};

int Usage() {
    std::fputs("usage: KnivesInPlay FRAMES KNIVES [WxH]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) return Usage();
    Options options;
    int knives = 0;
    try {
        options.frames = std::stoll(argv[1]);
        knives = std::stoi(argv[2]);
    } catch (const std::exception&) {
        return Usage();
    }
    if (*options.frames < 1 || knives < 0) return Usage();
    if (argc == 4 && std::sscanf(argv[3], "%dx%d", &options.desktop.width, &options.desktop.height) != 2) return Usage();
    return DesktopProgram::Run(options, [knives](engine::Runtime& runtime) {
        GameSession::BuildMedia();
        auto ui = std::make_shared<engine::UiSystem>(runtime);
        runtime.SetUiStage([ui] { ui->Step(); });
        runtime.RegisterScene(GameplayScene::kName, [knives](engine::Runtime& scene) {
            GameplayScene::Build(scene);
            scene.FindFirstOfType<GameManager>()->stages = OneStage();
            scene.Create("KnivesSeater").AddComponent<KnivesSeater>().knives = knives;
        });
        runtime.LoadNow(GameplayScene::kName);
    });
}
