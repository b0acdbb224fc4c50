#include "app/web/LaterSounds.h"

#include "audio/SoundManager.h"
#include "sound/SoundLibrary.h"

bool LaterSounds::Done() const { return made_ >= sound::SoundLibrary::Count(); }

void LaterSounds::AfterFrame() {
    if (Done()) return;
    sound::SoundLibrary::Build(made_++);
    if (!Done()) return;
    if (QuillmereGames::SoundManager* manager = QuillmereGames::SoundManager::Instance()) manager->FillFromClipLibrary();
}
