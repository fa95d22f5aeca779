#pragma once

#include <deque>
#include <utility>

namespace Core {

/// The latest records of a local service, oldest first. It is bounded, since in real play nobody takes them.
template <class T>
class Recent {
public:
    static constexpr std::size_t Limit = 512;

    void Add(T record) {
        if (records.size() == Limit) records.pop_front();
        records.push_back(std::move(record));
    }

    /// Those since the last call.
    std::deque<T> Take() { return std::exchange(records, {}); }

private:
    std::deque<T> records;
};

}  // namespace Core
