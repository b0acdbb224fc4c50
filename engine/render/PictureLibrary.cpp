#include "engine/render/PictureLibrary.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/core/ParallelJobs.h"
#include "engine/core/ProcessPart.h"
#include "engine/render/PictureGroup.h"

namespace engine {
namespace {

// Guards the maps: a group may be made on another core while the program asks for others.
std::recursive_mutex& Guard() {
    static std::recursive_mutex guard;
    return guard;
}

// The pictures and groups, for the whole process; none, and pixels kept, after
// EngineContext::Reset().
struct HeldPictures final : ProcessPart {
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pictures;
    std::map<std::string, std::shared_ptr<PictureGroup>, std::less<>> groups;
    bool pixelsKept = true;
    void Reset() override {
        std::lock_guard lock(Guard());
        pictures.clear();
        groups.clear();
        pixelsKept = true;
    }
};

HeldPictures& Held() {
    static HeldPictures held;
    return held;
}

auto& Groups() { return Held().groups; }

// The library's pictures are made as non-const objects, so that it may drop their pixels.
Picture& Mutable(const Picture& picture) { return const_cast<Picture&>(picture); }

// Frees the pixels' memory: assigning {} would empty the vector but keep its capacity.
void Drop(std::vector<std::uint8_t>& pixels) { std::vector<std::uint8_t>().swap(pixels); }

bool Listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

std::map<std::string, std::shared_ptr<const Picture>, std::less<>>& PictureLibrary::Entries() {
    return Held().pictures;
}

void PictureLibrary::Add(Picture picture) {
    std::lock_guard lock(Guard());
    if (!Held().pixelsKept) Drop(picture.rgba);
    std::string name = picture.name;
    Entries()[name] = std::make_shared<Picture>(std::move(picture));
}

void PictureLibrary::Register(std::vector<std::string> names, Maker make, bool ahead, bool drawnAtOnce) {
    auto group = std::make_shared<PictureGroup>();
    group->names = std::move(names);
    group->make = std::move(make);
    group->ahead = ahead;
    group->drawnAtOnce = drawnAtOnce;
    std::lock_guard lock(Guard());
    for (const std::string& name : group->names) {
        Entries().erase(name);
        Groups()[name] = group;
    }
}

// The group's maker runs outside the guard, so groups are made on several cores at once.
void PictureLibrary::Make(const std::shared_ptr<PictureGroup>& group, bool keepPixels) {
    std::call_once(group->made, [&] {
        for (Picture& picture : group->make()) {
            if (!keepPixels) Drop(picture.rgba);
            Add(std::move(picture));
        }
    });
}

// A program that draws nothing gains nothing by making pictures early, and would hold
// every group's pixels at once while the cores made them. The groups kept as sizes only are
// made first, so that the pixels they draw and drop (a disc drawn again to cut its pieces)
// are gone before those kept for the first frame are drawn: the start-up holds the larger of
// the two, not both.
void PictureLibrary::MakeAhead() {
    std::set<std::shared_ptr<PictureGroup>> ahead;
    {
        std::lock_guard lock(Guard());
        if (!Held().pixelsKept) return;
        for (const auto& [name, group] : Groups())
            if (group->ahead && !Entries().count(name)) ahead.insert(group);
    }
    for (const bool drawnAtOnce : {false, true}) {
        std::vector<std::function<void()>> jobs;
        for (const auto& group : ahead)
            if (group->drawnAtOnce == drawnAtOnce) jobs.push_back([group, drawnAtOnce] { Make(group, drawnAtOnce); });
        ParallelJobs::Run(jobs);
    }
}

std::shared_ptr<const Picture> PictureLibrary::Find(const std::string& name) {
    std::shared_ptr<PictureGroup> group;
    {
        std::lock_guard lock(Guard());
        if (auto it = Entries().find(name); it != Entries().end()) return it->second;
        auto registered = Groups().find(name);
        if (registered == Groups().end()) return nullptr;
        group = registered->second;
    }
    Make(group, false);
    std::lock_guard lock(Guard());
    auto it = Entries().find(name);
    return it == Entries().end() ? nullptr : it->second;
}

bool PictureLibrary::Has(const std::string& name) {
    std::lock_guard lock(Guard());
    return Entries().count(name) != 0 || Groups().count(name) != 0;
}

std::size_t PictureLibrary::Count() {
    std::lock_guard lock(Guard());
    std::size_t count = Groups().size();
    for (const auto& [name, picture] : Entries())
        if (!Groups().count(name)) ++count;
    return count;
}

std::size_t PictureLibrary::MadeCount() {
    std::lock_guard lock(Guard());
    return Entries().size();
}

void PictureLibrary::Clear() {
    std::lock_guard lock(Guard());
    Entries().clear();
    Groups().clear();
}

void PictureLibrary::KeepPixels(bool kept) {
    std::lock_guard lock(Guard());
    Held().pixelsKept = kept;
    if (kept) return;
    for (const auto& [name, picture] : Entries()) Drop(Mutable(*picture).rgba);
}

bool PictureLibrary::Owns(const Picture& picture) {
    auto it = Entries().find(picture.name);
    return it != Entries().end() && it->second.get() == &picture;
}

void PictureLibrary::LetPixelsGo(const Picture& picture) {
    std::lock_guard lock(Guard());
    auto group = Groups().find(picture.name);
    if (!Owns(picture) || group == Groups().end()) return;
    Drop(Mutable(picture).rgba);
    if (!Listed(group->second->uploaded, picture.name)) group->second->uploaded.push_back(picture.name);
}

void PictureLibrary::Unloaded(const Picture& picture) {
    std::lock_guard lock(Guard());
    auto group = Groups().find(picture.name);
    if (!Owns(picture) || group == Groups().end()) return;
    std::vector<std::string>& uploaded = group->second->uploaded;
    uploaded.erase(std::remove(uploaded.begin(), uploaded.end(), picture.name), uploaded.end());
}

// The group is made again on the side; the picture takes its pixels back, and so do the
// group's others that no renderer has uploaded yet (they are drawn soon, if at all).
const std::vector<std::uint8_t>& PictureLibrary::Pixels(const Picture& picture) {
    std::lock_guard lock(Guard());
    auto group = Groups().find(picture.name);
    if (!picture.rgba.empty() || !Owns(picture) || group == Groups().end()) return picture.rgba;
    const PictureGroup& made = *group->second;
    for (Picture& again : made.make()) {
        auto entry = Entries().find(again.name);
        if (entry == Entries().end() || !entry->second->rgba.empty()) continue;
        if (again.name == picture.name || !Listed(made.uploaded, again.name))
            Mutable(*entry->second).rgba = std::move(again.rgba);
    }
    return picture.rgba;
}

} // namespace engine
