// SPDX-FileCopyrightText: 2026 The Tollimar developers
// SPDX-License-Identifier: MIT

#pragma once

// One owner for a system handle (a file descriptor, a Windows HANDLE), closed
// exactly once however the owner ends. Traits name the handle type, its
// invalid value and how it is closed:
//   struct Traits { using Handle = ...; static Handle invalid(); static void close(Handle); };

#include <utility>

namespace ui {

template <typename Traits> class UniqueHandle {
public:
    using Handle = typename Traits::Handle;

    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other)
            reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { reset(); }

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != Traits::invalid(); }

    Handle release() { return std::exchange(handle_, Traits::invalid()); }
    void reset(Handle handle = Traits::invalid()) {
        const Handle previous = std::exchange(handle_, handle);
        if (previous != Traits::invalid())
            Traits::close(previous);
    }

private:
    Handle handle_ = Traits::invalid();
};

} // namespace ui
