#pragma once

#include <ole2.h>
#include <utility>

namespace automation::com {

/// The one owner of a reference to a COM interface, released when the owner goes.
template <typename Interface> class Reference {
public:
    Reference() = default;
    Reference(Reference&& other) noexcept : m_pointer(std::exchange(other.m_pointer, nullptr)) {}
    ~Reference() { reset(); }

    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;
    Reference& operator=(Reference&&) = delete;

    Interface* operator->() const { return m_pointer; }

    /// For a call that hands out a new reference; whatever was held is released first.
    void** out() {
        reset();
        return reinterpret_cast<void**>(&m_pointer);
    }

private:
    void reset() {
        if (m_pointer != nullptr) {
            std::exchange(m_pointer, nullptr)->Release();
        }
    }

    Interface* m_pointer = nullptr;
};

} // namespace automation::com
