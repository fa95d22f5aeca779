/*
 * Holds the preferences in memory and notes which keys have changed since the last successful
 * flush. Getters and setters touch the maps alone; `Flush` hands the noted keys and the values to
 * the `StoreFile`, and `Open` fills the values from it. All of it shares one `State` for the run,
 * and with no file open a flush succeeds without doing anything.
 */
#include "engine/platform/store.h"

#include <filesystem>
#include <memory>

#include "engine/base/per_run.h"
#include "engine/platform/log.h"
#include "engine/platform/store_file.h"
#include "engine/platform/store_watch.h"

namespace Engine::Store {
namespace {

struct State {
    Values values;
    Keys changed;
    Keys read;
    bool writable = true;
    std::string path;
    std::unique_ptr<StoreFile> file;  // none: in memory only
    Signal<> flushed;
};

const Value* Read(std::string_view key) {
    auto& state = PerRun<State>();
    // `emplace` may build a string before it finds the duplicate, so a key already noted is looked
    // up first.
    if (!state.read.contains(key)) state.read.emplace(key);
    const auto found = state.values.find(key);
    return found == state.values.end() ? nullptr : &found->second;
}

template <class T>
T Get(std::string_view key, T fallback) {
    // `get_if` gives null both for a null pointer and for another kind. An int 3 read as a float
    // therefore gives the fallback, not 3.0.
    const T* value = std::get_if<T>(Read(key));
    return value ? *value : fallback;
}

void Set(std::string_view key, Value value) {
    auto& state = PerRun<State>();
    const auto found = state.values.find(key);
    // An equal value leaves the key unmarked, so the next flush has nothing to write for it. The
    // kind counts too: int 2 and float 2 differ.
    if (!state.writable || (found != state.values.end() && found->second == value)) return;
    state.values.insert_or_assign(std::string(key), std::move(value));
    state.changed.emplace(key);
}

/// Renames the file, and the journal that belongs to it, without overwriting one that was set aside earlier.
std::optional<std::string> SetAside(const std::string& path) {
    std::error_code error;
    std::string aside = path + ".unreadable";
    // With "save.unreadable" taken, the next name tried is "save.unreadable2".
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = fmt::format("{}.unreadable{}", path, number);
    }
    std::filesystem::rename(path, aside, error);
    if (error) return std::nullopt;
    std::filesystem::rename(path + "-wal", aside + "-wal", error);
    return aside;
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string GetText(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

bool Has(std::string_view key) {
    return Read(key) != nullptr;
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetText(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Delete(std::string_view key) {
    auto& state = PerRun<State>();
    const auto found = state.values.find(key);
    if (!state.writable || found == state.values.end()) return;
    // Marked before the erase, because `key` may be a view of the very string that the entry
    // holds.
    state.changed.emplace(key);
    state.values.erase(found);
}

void DeleteAll() {
    auto& state = PerRun<State>();
    if (!state.writable) return;
    for (const auto& [key, value] : state.values) state.changed.insert(key);
    state.values.clear();
}

bool Flush() {
    auto& state = PerRun<State>();
    if (!state.file || state.changed.empty()) return true;
    try {
        state.file->Write(state.changed, state.values);
    } catch (const StoreFile::Error& error) {
        Log::Always("could not save to {} ({}); the changes are kept for the next try", state.path, error.what());
        return false;
    }
    // Cleared before the signal, so a key that a listener sets stays marked for the next flush.
    state.changed.clear();
    state.flushed();
    return true;
}

Signal<>& Flushed() {
    return PerRun<State>().flushed;
}

void RefuseWrites() {
    PerRun<State>().writable = false;
}

const Values& All() {
    return PerRun<State>().values;
}

const Keys& KeysRead() {
    return PerRun<State>().read;
}

void Open(const std::string& path) {
    auto& state = PerRun<State>();
    // Also closes a file opened earlier, which gives up its lock before the new one is opened.
    state = {.path = path};
    try {
        state.file = std::make_unique<StoreFile>(path);
        state.values = state.file->ReadAll();
    } catch (const StoreFile::Error& error) {
        // When `ReadAll` threw, the database is still open: close it before its file is renamed.
        state.file.reset();
        if (error.cause == StoreFile::Cause::InUse) {
            throw FatalFault(fmt::format("another copy of the game is running and using {}", path));
        }
        // A full disk says nothing about the save: starting fresh over it would lose it.
        const auto aside = error.cause == StoreFile::Cause::Disk ? std::nullopt : SetAside(path);
        if (!aside) throw FatalFault(fmt::format("the save {} cannot be opened: {}", path, error.what()));
        Log::Always("the save could not be read ({}); it is kept as {} and the game starts fresh", error.what(),
                    *aside);
        // The path is free after the rename, so this creates an empty file there.
        Open(path);
    }
}

}  // namespace Engine::Store
