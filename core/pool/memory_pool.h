#pragma once

#include <concepts>
#include <memory>
#include <mutex>
#include <vector>

namespace TessarGame::Core::Runtime::Pool {

class IPoolable {
public:
    virtual ~IPoolable() = default;

    /// Makes it as good as new.
    virtual void Reset() = 0;
};

/// A pool of plain objects that several threads may share.
template <std::derived_from<IPoolable> T>
class MemoryPool {
public:
    /// Starts with that many free objects; it grows beyond them when needed.
    explicit MemoryPool(int maxCount) {
        for (int i = 0; i < maxCount; ++i) free.push_back(std::make_unique<T>());
    }

    std::unique_ptr<T> Get() {
        const std::scoped_lock lock(mutex);
        if (free.empty()) return std::make_unique<T>();
        auto item = std::move(free.back());
        free.pop_back();
        return item;
    }

    void Free(std::unique_ptr<T> item) {
        const std::scoped_lock lock(mutex);
        item->Reset();
        free.push_back(std::move(item));
    }

private:
    std::mutex mutex;
    std::vector<std::unique_ptr<T>> free;
};

}  // namespace TessarGame::Core::Runtime::Pool
