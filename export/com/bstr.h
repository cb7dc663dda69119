#pragma once

#include <ole2.h>
#include <string_view>
#include <utility>

namespace automation::com {

/// The one owner of a BSTR until it is handed on. An empty text is the null BSTR, which
/// automation reads as the empty string.
class Bstr {
public:
    explicit Bstr(std::u16string_view text);
    ~Bstr() { ::SysFreeString(m_string); }

    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;

    /// Hands the string to its next owner, a VARIANT that will clear it.
    BSTR release() { return std::exchange(m_string, nullptr); }

private:
    BSTR m_string = nullptr;
};

} // namespace automation::com
