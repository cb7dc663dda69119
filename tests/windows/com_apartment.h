#pragma once

#include <ole2.h>

/// The single-threaded apartment that the program's UI thread enters at start, entered by a test
/// for its own duration.
class ComApartment {
public:
    ComApartment() : m_result(::CoInitialize(nullptr)) {}
    ~ComApartment() {
        if (SUCCEEDED(m_result)) {
            ::CoUninitialize();
        }
    }

    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    bool entered() const { return SUCCEEDED(m_result); }

private:
    HRESULT m_result;
};
