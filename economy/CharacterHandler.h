#pragma once
#include <memory>
#include <vector>

#include "economy/SkinPicker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/render/Picture.h"

namespace engine {
class ParticleEffect;
class SceneObject;
class SpriteRenderer;
class UiGridLayout;
class UiText;
}
class CharacterInfo;

// The knife-skin shop: a grid of the catalogue's skins, a page of kPerPage at a time, a large
// preview of the current one with its name, and the unlock (buy), select and back buttons.
// The preview shows the skin in its colours whether bought or not. An unbought skin shows a
// lock badge and its price, and the unlock button, which stays when the wallet is short,
// not interactable and reading "NEED N MORE"; a bought skin shows "OWNED" and select, the
// equipped one (the selected skin) "EQUIPPED" and no select. Select stores the current
// skin's number as the selected skin; select and back then load "Gameplay".
//
// Before its first frame it fills the grid with copies of the catalogue's entries, numbered
// by their place, and opens on the selected skin (skin 0 when the stored index lies outside
// the catalogue): the catalogue's own entry for it is the current entry, so its authored
// number must be its place. The buttons and the price then show that skin's state. The
// unlock effect's object stays hidden but while the effect plays. References the scene
// leaves empty are skipped.
class CharacterHandler : public engine::Cloneable<CharacterHandler, engine::Behaviour>, public SkinPicker {
public:
    engine::Color lockedColor = engine::Color::Black();
    engine::Color unlockedColor = engine::Color::White();
    engine::Color selectedKnifeColor = engine::Color::White();

    engine::SpriteRenderer* selectedKnife = nullptr;
    engine::ParticleEffect* unlockedParticle = nullptr;
    engine::UiGridLayout* contentGrid = nullptr;
    engine::UiText* totalCoinTxt = nullptr;
    engine::UiText* characterPriceTxt = nullptr;
    engine::SceneObject* characterPriceUI = nullptr;
    engine::SceneObject* selectBtn = nullptr;
    engine::SceneObject* unlockBtn = nullptr;
    engine::UiText* unlockTxt = nullptr;
    engine::UiText* characterNameTxt = nullptr;
    // "OWNED" or "EQUIPPED", in the price's place for a bought skin.
    engine::UiText* characterStatusTxt = nullptr;
    engine::SceneObject* lockBadge = nullptr;
    // The paging row (shown when the catalogue fills more than one page) and its "1 / 2".
    engine::SceneObject* pageUI = nullptr;
    engine::UiText* pageTxt = nullptr;

    static constexpr int kPerPage = 8;
    int Page() const { return page_; }
    int PageCount() const;

    CharacterInfo* SelectedCharInfo() const { return selectedCharInfo; }

    // Makes the entry current and shows it: the picture in the preview, tinted as bought or
    // not, its price, and select for a bought skin or unlock for one the wallet can pay.
    void SetSelectedKnife(std::shared_ptr<const engine::Picture> sprite, CharacterInfo& info) override;
    // Every entry's background back to its own colour.
    void SetNormalColor() override;
    engine::Color SelectedKnifeColor() const override { return selectedKnifeColor; }

    // --- button handlers
    // Buys the current skin if the wallet can pay (otherwise does nothing) and equips it, with
    // the unlock sound and effect, and shows it equipped with the new balance.
    void UnlockBtn();
    void SelectBtn();
    void BackBtn();
    // The next or the previous page of the grid, going round.
    void NextPage();
    void PreviousPage();

    void Start() override;

private:
    static constexpr const char* kGameplayScene = "Gameplay";

    void BuildGrid();
    void OpenOnSelected();
    void ShowBalance();
    void ShowPage(int page);
    void ShowUnlock(const CharacterInfo& info);
    // The entries in the scene, shown or not: the grid's.
    std::vector<CharacterInfo*> Entries() const;
    engine::Sequence UnlockEffect();

    CharacterInfo* selectedCharInfo = nullptr;
    int page_ = 0;
    engine::SequenceId unlockEffect = 0;
};
