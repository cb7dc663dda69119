/*
 * Keeps the ordered text log of an export and throws the one injected failure when a matching call
 * arrives.
 */
#include "tests/export/support/call_log.h"

#include <utility>

void CallLog::failAt(std::string_view line, automation::Error error) {
    m_failure = Failure{std::string(line), std::move(error)};
}

void CallLog::call(std::string line) {
    // Matched before the line is moved into the log, which also keeps the failing call.
    const bool fails = m_failure && line.find(m_failure->line) != std::string::npos;
    m_lines.push_back(std::move(line));
    if (fails) {
        automation::Error error = std::move(m_failure->error);
        // Cleared before the throw, so the failure strikes once.
        m_failure.reset();
        throw error;
    }
}

int CallLog::obtain() {
    ++m_live;
    ++m_obtained;
    // Extends the latest line, so a call must have been recorded first.
    m_lines.back() += " -> #" + std::to_string(m_obtained);
    return m_obtained;
}

void CallLog::release(int id) {
    --m_live;
    m_lines.push_back("release #" + std::to_string(id));
}
