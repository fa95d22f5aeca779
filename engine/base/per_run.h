#pragma once

namespace Engine {

namespace Detail {
template <class T>
inline T* perRunInstance = nullptr;

void AtRunEnd(void (*release)());

/// Destroys everything that `PerRun` made, newest first.
void EndRun();
}  // namespace Detail

/// The one `T` of this run: made on first use, destroyed with the `Runtime`, after every scene.
/// Use it in place of a mutable static, so that each test starts from nothing.
template <class T>
T& PerRun() {
    T*& instance = Detail::perRunInstance<T>;
    if (!instance) [[unlikely]] {
        instance = new T();
        Detail::AtRunEnd([] {
            delete Detail::perRunInstance<T>;
            Detail::perRunInstance<T> = nullptr;
        });
    }
    return *instance;
}

}  // namespace Engine
