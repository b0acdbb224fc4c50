#include "economy/CharacterInfo.h"

#include <cctype>

#include "engine/prefs/Preferences.h"

namespace {

std::string UpperCased(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

void CharacterInfo::Awake() { characterName = UpperCased(characterName); }

// Upper-cased here too: the catalogue's own templates are read without being woken.
bool CharacterInfo::IsUnlocked() const {
    return isFree || engine::Preferences::Current().GetInt(UpperCased(characterName), 0) == 1;
}
