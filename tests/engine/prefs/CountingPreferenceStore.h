#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace engine::test {

// An in-memory store that counts the calls made to it and can be told to refuse writes
// (a full disk): each refused write keeps the old value and reports Failed, as the file
// store does.
class CountingPreferenceStore final : public PreferenceStore {
public:
    int reads = 0;
    int writes = 0;
    bool refuseWrites = false;

    int GetInt(std::string_view key, int defaultValue) const override { return ++Self().reads, inner_->GetInt(key, defaultValue); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return ++Self().reads, inner_->GetString(key, defaultValue);
    }
    bool HasKey(std::string_view key) const override { return ++Self().reads, inner_->HasKey(key); }
    void SetInt(std::string_view key, int value) override {
        Write(key, std::to_string(value), [&] { inner_->SetInt(key, value); });
    }
    void SetString(std::string_view key, std::string_view value) override {
        Write(key, value, [&] { inner_->SetString(key, value); });
    }
    void DeleteKey(std::string_view key) override { ++writes, inner_->DeleteKey(key); }
    void DeleteAll() override { ++writes, inner_->DeleteAll(); }
    void Flush() override {}
    void WriteTogether(const std::function<void()>& writes) override { inner_->WriteTogether(writes); }
    bool IsPersistent() const override { return false; }
    const std::string& Path() const override { return path_; }

private:
    CountingPreferenceStore& Self() const { return const_cast<CountingPreferenceStore&>(*this); }
    template <class Do>
    void Write(std::string_view key, std::string_view shown, Do write) {
        ++writes;
        Tell(key, shown, WriteStage::Begun);
        if (!refuseWrites) write();
        Tell(key, shown, refuseWrites ? WriteStage::Failed : WriteStage::Committed);
    }

    std::unique_ptr<PreferenceStore> inner_ = PreferenceStore::InMemory();
    std::string path_;
};

} // namespace engine::test
