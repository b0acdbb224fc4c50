// compiles
#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/PictureLibrary.h"
#include "engine/platform/Log.h"
