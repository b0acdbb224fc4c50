#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The game's saved settings and progress: 32-bit integers and texts by key. Reading an absent
// key, or a key that holds the other type, answers the default. Every setter's write is kept
// before the setter returns, as surely as the store's medium allows; a failed write is logged
// as an error. The stores: the desktop's SQLite file (SqlitePreferenceStore) and the
// browser's own storage for the page (engine/sdl/BrowserPreferenceStore).
class PreferenceStore {
public:
    // A fresh store that keeps nothing beyond its own life.
    static std::unique_ptr<PreferenceStore> InMemory();
    // The desktop's file store in the folder (SqlitePreferenceStore::OpenInFolder says how it
    // opens and what it does with a file it cannot read). Not in the web build.
    static std::unique_ptr<PreferenceStore> OpenInFolder(const std::string& folder);
    // The file OpenInFolder keeps the store in (its journals are this name and a suffix:
    // "-wal", "-shm", "-journal"). Not in the web build.
    static std::string FileInFolder(const std::string& folder);

    PreferenceStore() = default;
    virtual ~PreferenceStore() = default;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Makes what was written survive a power loss too, where the store can: it may take
    // milliseconds, so call it at a pause in play, such as the end of a stage.
    virtual void Flush() = 0;
    // Runs `writes` and keeps every Set and Delete it makes on this store as one commit, all or
    // nothing: a payout and what it consumes (coins and the reward's next time, a price and the
    // bought flag). Inside, reads answer the values set; nothing reaches the medium before
    // `writes` returns, so a kill meanwhile keeps none of them. A call inside another joins the
    // outer one. When `writes` throws, none of its values is kept and the exception goes on;
    // when the commit fails (a full disk), the values are kept waiting together as a failed
    // write is.
    virtual void WriteTogether(const std::function<void()>& writes) = 0;

    // True when the values outlive the program.
    virtual bool IsPersistent() const = 0;
    // The store's file; empty for a store that has none.
    virtual const std::string& Path() const = 0;
    // True while values set are not being kept (writing to the store fails); the store
    // keeps them in memory meanwhile and writes them once it can.
    virtual bool SavesFailing() const { return false; }

    // Told of every value set, before its write and once the write has been kept or has
    // failed, so a test that kills the program knows which values the store must hold. None
    // at first.
    enum class WriteStage { Begun, Committed, Failed };
    using WriteObserver = std::function<void(std::string_view key, std::string_view value, WriteStage stage)>;
    void ObserveWrites(WriteObserver observer) { observer_ = std::move(observer); }

protected:
    bool Observed() const { return static_cast<bool>(observer_); }
    void Tell(std::string_view key, std::string_view value, WriteStage stage) const {
        if (observer_) observer_(key, value, stage);
    }

private:
    WriteObserver observer_;
};

} // namespace engine
