#include "engine/core/EngineContext.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/EventBase.h"
#include "engine/platform/AdsSdk.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureGroup.h"

namespace engine {

EngineContext::EngineContext() = default;
EngineContext::~EngineContext() = default;

EngineContext& EngineContext::Get() {
    static EngineContext context;
    return context;
}

void EngineContext::Reset() {
    EngineContext& context = Get();
    context.preferences.reset();
    context.audio.reset();
    context.audioPaused = false;
    context.urlOpener.reset();
    context.ads.reset();
    context.logLines.clear();
    context.logEcho = true;
    context.logEchoesDebug = false;
    context.programName.clear();
    context.systemName.clear();
    context.systemReducesMotion = false;
    context.pictures.clear();
    context.pictureGroups.clear();
    context.picturePixelsKept = true;
    context.clips.clear();
    for (EventBase* event : context.events) event->Reset();
}

} // namespace engine
