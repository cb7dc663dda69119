#pragma once

#include "export/automation/error.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The calls of one export as lines of text, in the order made, with the failure to inject.
/// Objects are numbered in the order obtained: "#1 put Cells(2, 1) = "Фамилия:"".
class CallLog {
public:
    /// The first call whose line contains the text fails with the error.
    void failAt(std::string_view line, automation::Error error);

    /// Records a call and throws the injected error if it is the one to fail.
    void call(std::string line);
    void note(std::string line) { m_lines.push_back(std::move(line)); }
    /// Numbers a new object; the call just recorded gave it.
    int obtain();
    void release(int id);

    const std::vector<std::string>& lines() const { return m_lines; }
    int liveObjects() const { return m_live; }

private:
    struct Failure {
        std::string line;
        automation::Error error;
    };

    std::vector<std::string> m_lines;
    std::optional<Failure> m_failure;
    int m_obtained = 0;
    int m_live = 0;
};
