#include "economy/CharacterHandler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "economy/CharacterInfo.h"
#include "economy/CharacterManager.h"
#include "economy/CoinManager.h"
#include "engine/core/Check.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGridLayout.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

using QuillmereGames::SoundManager;

namespace {

// Without a wallet the balance counts as 0, so the shop still draws and a priced skin reads as
// short by its full price.
int Coins() {
    const auto* wallet = QuillmereGames::CoinManager::Instance();
    return wallet ? wallet->Coins() : 0;
}

void Show(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void CharacterHandler::Start() {
    BuildGrid();
    OpenOnSelected();
    const CharacterManager* skins = CharacterManager::Instance();
    // The grid must be filled by now, because ShowPage switches its children on and off. Skin 10
    // at 8 per page gives 10 / 8 = page 1, the second page.
    ShowPage(skins ? skins->SelectedInCatalogue() / kPerPage : 0);
    ShowBalance();
    if (unlockedParticle) unlockedParticle->Object().SetActive(false);
}

void CharacterHandler::BuildGrid() {
    const CharacterManager* skins = CharacterManager::Instance();
    ENGINE_CHECK(skins, "the shop is built with no CharacterManager: the shop scene makes the skin catalogue first");
    if (!skins || !contentGrid) return;  // a grid the scene leaves out is skipped
    for (std::size_t i = 0; i < skins->characters.size(); ++i) {
        engine::SceneObject& entry =
            engine::SceneObject::Instantiate(*skins->characters[i], {}, {}, &contentGrid->Object());
        if (auto* info = entry.GetComponent<CharacterInfo>()) info->characterSequenceNumber = static_cast<int>(i);
    }
}

// The catalogue's own entry, not its copy in the grid, as the current entry.
void CharacterHandler::OpenOnSelected() {
    const CharacterManager* skins = CharacterManager::Instance();
    engine::SceneObject* entry = skins ? skins->SelectedCharacter() : nullptr;
    CharacterInfo* info = entry ? entry->GetComponent<CharacterInfo>() : nullptr;
    ENGINE_CHECK(info, "the shop opens on no skin: the scene needs a CharacterManager whose entries carry a CharacterInfo");
    if (!info) return;
    engine::UiImage* knife = info->FindKnifeImage();
    SetSelectedKnife(knife ? knife->GetPicture() : nullptr, *info);
}

void CharacterHandler::ShowBalance() {
    if (totalCoinTxt) totalCoinTxt->SetText(std::to_string(Coins()));
}

void CharacterHandler::SetSelectedKnife(std::shared_ptr<const engine::Picture> sprite, CharacterInfo& info) {
    selectedCharInfo = &info;
    const bool bought = info.IsUnlocked();
    const CharacterManager* skins = CharacterManager::Instance();
    const bool equipped = bought && skins && info.characterSequenceNumber == skins->SelectedInCatalogue();
    if (selectedKnife) {
        selectedKnife->SetPicture(std::move(sprite));
        selectedKnife->SetColor(bought ? unlockedColor : lockedColor);
    }
    if (characterNameTxt) characterNameTxt->SetText(info.ShownName());
    Show(lockBadge, !bought);
    const bool won = !bought && info.IsBossDrop();  // to be won, not bought
    Show(characterPriceUI, !bought && !won);
    if (characterPriceTxt) characterPriceTxt->SetText(std::to_string(info.characterPrice));
    if (characterStatusTxt) {
        characterStatusTxt->Object().SetActive(bought || won);
        characterStatusTxt->SetText(won ? "BEAT " + info.bossName : equipped ? "EQUIPPED" : "OWNED");
    }
    ShowUnlock(info);
    Show(selectBtn, bought && !equipped);
}

// Offered for every skin for sale not bought; with too few coins it stays, greyed, saying how
// many.
void CharacterHandler::ShowUnlock(const CharacterInfo& info) {
    const bool bought = info.IsUnlocked();
    // Reckoned wide: neither a price nor a balance can make it overflow.
    const long long missing = static_cast<long long>(info.characterPrice) - Coins();
    Show(unlockBtn, !bought && !info.IsBossDrop());
    if (auto* button = unlockBtn ? unlockBtn->GetComponent<engine::UiButton>() : nullptr)
        button->SetInteractable(missing <= 0);
    if (unlockTxt) unlockTxt->SetText(missing <= 0 ? "UNLOCK" : "NEED " + std::to_string(missing) + " MORE");
}

int CharacterHandler::PageCount() const {
    const CharacterManager* skins = CharacterManager::Instance();
    const int count = skins ? static_cast<int>(skins->characters.size()) : 0;
    // Division rounding up: 8 skins give 15 / 8 = 1 page, 9 give 16 / 8 = 2. An empty catalogue
    // still counts as one page, which keeps the remainders in NextPage and PreviousPage from
    // dividing by zero and the clamp in ShowPage in range.
    return std::max(1, (count + kPerPage - 1) / kPerPage);
}

void CharacterHandler::NextPage() { ShowPage((page_ + 1) % PageCount()); }

// The page count is added before 1 is taken off so the remainder is not negative: from page 0 of
// 3, (0 + 3 - 1) % 3 = 2, the last page.
void CharacterHandler::PreviousPage() { ShowPage((page_ + PageCount() - 1) % PageCount()); }

// The grid lays out the shown entries only.
void CharacterHandler::ShowPage(int page) {
    // Pages count from 0 here and from 1 in the text. An entry belongs to page index / kPerPage,
    // so entries 0 to 7 are on page 0 and entry 8 starts page 1.
    page_ = std::clamp(page, 0, PageCount() - 1);
    if (contentGrid) {
        const std::vector<engine::SceneObject*>& entries = contentGrid->Object().Children();
        for (std::size_t i = 0; i < entries.size(); ++i)
            entries[i]->SetActive(static_cast<int>(i) / kPerPage == page_);
    }
    Show(pageUI, PageCount() > 1);
    if (pageTxt) pageTxt->SetText(std::to_string(page_ + 1) + " / " + std::to_string(PageCount()));
}

std::vector<CharacterInfo*> CharacterHandler::Entries() const {
    std::vector<CharacterInfo*> entries;
    Object().Owner().FindAllOfType(entries, true);  // those of the pages not shown too
    return entries;
}

// Runs through hidden pages as well, so a highlight left on another page is cleared too.
void CharacterHandler::SetNormalColor() {
    for (CharacterInfo* entry : Entries()) entry->SetNormalColor();
}

// A skin bought is equipped at once.
void CharacterHandler::UnlockBtn() {
    if (!selectedCharInfo || !selectedCharInfo->Unlock()) return;  // nothing current, or too few coins
    CharacterManager::SetSelectedIndex(selectedCharInfo->characterSequenceNumber);
    SoundManager::PlayIfPresent(&SoundManager::unlock);
    // A burst played again starts over, so the earlier one must not hide it.
    StopSequence(unlockEffect);
    unlockEffect = StartSequence(UnlockEffect());
    SetSelectedKnife(selectedKnife ? selectedKnife->GetPicture() : nullptr, *selectedCharInfo);
    selectedCharInfo->UpdateKnifeImg();
    // The current entry may be the catalogue's own, outside the grid: its copy there shows
    // the purchase too.
    for (CharacterInfo* entry : Entries()) entry->UpdateKnifeImg();
    ShowBalance();
}

// Ownership is not tested here: the method relies on SetSelectedKnife showing the button for
// bought skins only. The number is stored before BackBtn asks for the gameplay scene, so the new
// choice is already in place when that scene loads.
void CharacterHandler::SelectBtn() {
    SoundManager::PlayIfPresent(&SoundManager::button);
    if (selectedCharInfo) CharacterManager::SetSelectedIndex(selectedCharInfo->characterSequenceNumber);
    BackBtn();
}

void CharacterHandler::BackBtn() {
    SoundManager::PlayIfPresent(&SoundManager::button);
    engine::Scenes::Load(kGameplayScene);
}

// The effect's object is shown for as long as the burst lasts: its lifetime stretched by
// the start-lifetime multiplier.
engine::Sequence CharacterHandler::UnlockEffect() {
    if (!unlockedParticle) co_return;
    engine::ParticleEffect& effect = *unlockedParticle;
    effect.Object().SetActive(true);
    effect.Play();
    // The sequence pauses here while the game goes on. If UnlockBtn stops it during the wait, the
    // hiding below does not run and the object stays visible for the next burst.
    co_await engine::Wait(effect.Duration());
    effect.Object().SetActive(false);
}
