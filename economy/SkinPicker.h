#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Picture.h"

class CharacterInfo;

// What an entry of the knife-skin shop asks of the shop it sits in, so that the entry need
// not know the shop: CharacterHandler is the one.
class SkinPicker {
public:
    // Makes the entry current and shows it (CharacterHandler::SetSelectedKnife says how).
    virtual void SetSelectedKnife(std::shared_ptr<const engine::Picture> sprite, CharacterInfo& info) = 0;
    // Every entry's background back to its own colour.
    virtual void SetNormalColor() = 0;
    // The background of the current entry.
    virtual engine::Color SelectedKnifeColor() const = 0;

protected:
    SkinPicker() = default;
    SkinPicker(const SkinPicker&) = default;
    SkinPicker& operator=(const SkinPicker&) = default;
    ~SkinPicker() = default;
};
