#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

// Pictures by name. The art code registers each group of pictures that belong together
// with the names it makes and how to make them; a group is made the first time one of its
// pictures is asked for (Find), so a run holds only the pictures it shows. Groups marked
// `ahead` are made by MakeAhead, on the cores, where a program has time to spare (while its
// window opens); a program that keeps no pixels makes nothing ahead. A name that is neither
// made nor registered answers null; renderers draw nothing for it.
//
// Pixels are kept only while something may read them: a group made ahead to be drawn at
// once keeps them until a renderer has uploaded each picture and lets its pixels go
// (LetPixelsGo); a group made ahead only for its sizes (drawn later, if at all) and one made
// when first asked for keep only sizes (the screen that asked may show it much later, or
// never, as the shop's knife skins); a program that draws nothing drops them as pictures
// are made (KeepPixels(false)). Pixels asks for them: it remakes the group when they are
// gone, and the group's pictures not yet uploaded take theirs back too, so a disc's pieces
// are made once for all of them.
class PictureLibrary {
public:
    using Maker = std::function<std::vector<Picture>()>;

    static void Add(Picture picture);
    // `drawnAtOnce`: an ahead group's pixels are kept for the first frames' upload.
    static void Register(std::vector<std::string> names, Maker make, bool ahead, bool drawnAtOnce = true);
    static void MakeAhead();
    static std::shared_ptr<const Picture> Find(const std::string& name);
    static bool Has(const std::string& name);
    // Names made or registered.
    static std::size_t Count();
    // Names whose pictures have been made.
    static std::size_t MadeCount();
    static void Clear();

    static void KeepPixels(bool kept);
    // The library's own picture's pixels are dropped (others are left alone).
    static void LetPixelsGo(const Picture& picture);
    // A renderer that let the picture's pixels go no longer holds them: the next remake of
    // its group gives them back with those asked for.
    static void Unloaded(const Picture& picture);
    // The picture's pixels, made again when they were let go; empty for a picture that has
    // none and is not the library's.
    static const std::vector<std::uint8_t>& Pixels(const Picture& picture);

private:
    static std::map<std::string, std::shared_ptr<const Picture>, std::less<>>& Entries();
    static void Make(const std::shared_ptr<struct PictureGroup>& group, bool keepPixels);
    static bool Owns(const Picture& picture);
};

} // namespace engine
