/*
 * Hands out samples under a mutex, making them on first request, and drops them again only where a
 * maker exists to rebuild them.
 */
#include "sound/kit/Note.h"

#include <stdexcept>

namespace sound {

Note::Note(Signal held) : frames_(held.size()), samples_(std::move(held)) {}

Note::Note(std::size_t frames, std::function<Signal()> make) : frames_(frames), make_(std::move(make)) {}

const float* Note::Samples() const {
    std::lock_guard lock(mutex_);
    if (samples_.empty() && make_) {
        samples_ = make_();
        if (samples_.size() != frames_) throw std::logic_error("Note: the maker made a sound of another length");
    }
    return samples_.data();
}

void Note::LetGo() const {
    if (!make_) return;
    std::lock_guard lock(mutex_);
    // Swapping with an empty temporary gives the memory back, where clear() would keep the
    // capacity.
    Signal().swap(samples_);
}

bool Note::Held() const {
    std::lock_guard lock(mutex_);
    return !samples_.empty();
}

} // namespace sound
