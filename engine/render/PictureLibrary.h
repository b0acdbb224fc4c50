#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/render/Picture.h"

namespace engine {

// Pictures by name, filled once at start-up by the art code. A name looked up that was
// never added answers null; renderers draw nothing for it.
class PictureLibrary {
public:
    static void Add(Picture picture);
    static std::shared_ptr<const Picture> Find(const std::string& name);
    static bool Has(const std::string& name);
    static std::size_t Count();
    static void Clear();

private:
    static std::map<std::string, std::shared_ptr<const Picture>, std::less<>>& Entries();
};

} // namespace engine
