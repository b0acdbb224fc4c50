#pragma once
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Texture;

namespace engine {

// Where a readable texture's picture shows: for each texel row, its first and last texel
// that is not fully transparent (none in a row that is all transparent). Made once per
// texture (SdlTextureCache keeps it with the texture, as the texture's user data), so that a
// turned sprite blends only the texels inside its picture's outline, not the transparent
// corners of its box.
class TextureOutline {
public:
    // Null when the texture cannot be read (not a streaming ARGB8888 one).
    static std::unique_ptr<TextureOutline> Of(SDL_Texture* texture);
    // The texture's outline when it has one.
    static const TextureOutline* Find(SDL_Texture* texture);

    // Texel (column, row) lies within its row's shown texels.
    bool Inside(int column, int row) const {
        const Row& r = rows_[static_cast<std::size_t>(row)];
        return column >= r.first && column <= r.last;
    }

private:
    struct Row {
        int first, last;
    };
    std::vector<Row> rows_;
};

} // namespace engine
