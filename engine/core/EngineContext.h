#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/LogLine.h"

namespace engine {

class AdsSdk;
class AudioBackend;
class EventBase;
class PreferenceStore;
class ObjectHost;
class UrlOpener;
struct AudioClip;
struct Picture;
struct PictureGroup;

// Everything the engine keeps for the whole process, in one place: the current runtime and
// the services and libraries its static front doors (Preferences, Audio, Platform, Log,
// PictureLibrary, ClipLibrary) reach. Each front door documents what its part means; an
// empty service is made on first use. Tests start from a fresh context with one Reset().
struct EngineContext {
    EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;
    ~EngineContext();

    static EngineContext& Get();
    // Everything but the current runtime back to a fresh process: no store, no audio
    // backend, the stand-in platform services, an empty log that echoes, empty libraries,
    // every event with its one handler that does nothing.
    static void Reset();

    ObjectHost* runtime = nullptr;  // the current engine::Runtime
    std::unique_ptr<PreferenceStore> preferences;
    std::unique_ptr<AudioBackend> audio;
    bool audioPaused = false;
    std::unique_ptr<UrlOpener> urlOpener;
    std::unique_ptr<AdsSdk> ads;
    std::string systemName;  // empty: the build's
    std::vector<LogLine> logLines;
    bool logEcho = true;
    bool logEchoesDebug = false;
    std::string programName;
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pictures;
    std::map<std::string, std::shared_ptr<PictureGroup>, std::less<>> pictureGroups;
    bool picturePixelsKept = true;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    std::vector<EventBase*> events;  // every event that exists, for Reset
};

} // namespace engine
