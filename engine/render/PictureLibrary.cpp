#include "engine/render/PictureLibrary.h"

#include "engine/core/EngineContext.h"

namespace engine {

std::map<std::string, std::shared_ptr<const Picture>, std::less<>>& PictureLibrary::Entries() {
    return EngineContext::Get().pictures;
}

void PictureLibrary::Add(Picture picture) {
    std::string name = picture.name;
    Entries()[name] = std::make_shared<const Picture>(std::move(picture));
}

std::shared_ptr<const Picture> PictureLibrary::Find(const std::string& name) {
    auto it = Entries().find(name);
    return it == Entries().end() ? nullptr : it->second;
}

bool PictureLibrary::Has(const std::string& name) { return Entries().count(name) != 0; }
std::size_t PictureLibrary::Count() { return Entries().size(); }
void PictureLibrary::Clear() { Entries().clear(); }

} // namespace engine
