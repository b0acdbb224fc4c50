#include "app/web/LaterSounds.h"

#include "audio/SoundManager.h"
#include "sound/SoundLibrary.h"

// One step a frame: each sound, then the streams made ready.
bool LaterSounds::Done() const { return made_ > sound::SoundLibrary::Count(); }

void LaterSounds::AfterFrame() {
    if (Done()) return;
    if (made_ < sound::SoundLibrary::Count()) {
        sound::SoundLibrary::Build(made_++);
        return;
    }
    ++made_;
    sound::SoundLibrary::PrepareStreams();
    if (QuillmereGames::SoundManager* manager = QuillmereGames::SoundManager::Instance()) manager->FillFromClipLibrary();
}
