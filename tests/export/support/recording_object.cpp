/*
 * Turns automation calls into log lines and answers each get with a new numbered object. Both
 * kinds of get go through giveObject, while put writes its line and returns nothing. All objects
 * made from one factory share its CallLog by reference, and their destructors write to it too, so
 * the log must outlive both the factory and the objects.
 */
#include "tests/export/support/recording_object.h"

#include "export/automation/unicode_text.h"

#include <string>

namespace {

// Strings are quoted so that the text "2" and the number 2 look different in the log.
std::string text(const automation::Variant& value) {
    struct Visitor {
        std::string operator()(std::int32_t number) const { return std::to_string(number); }
        std::string operator()(automation::Boolean flag) const {
            return flag == automation::Boolean::True ? "true" : "false";
        }
        std::string operator()(const std::u16string& string) const {
            std::string quoted = "\"";
            quoted += automation::toUtf8(string);
            quoted += '"';
            return quoted;
        }
    };
    return std::visit(Visitor{}, value);
}

// Indexes 2 and 1 give "(2, 1)". Without indexes the result is empty and the member's name stands
// bare.
std::string indexText(std::span<const automation::Variant> indexes) {
    if (indexes.empty()) {
        return {};
    }
    std::string out = "(";
    for (const auto& index : indexes) {
        // Only the opening bracket is there before the first index, so a longer text means that a
        // separator is due.
        if (out.size() > 1) {
            out += ", ";
        }
        out += text(index);
    }
    out += ')';
    return out;
}

} // namespace

// Taking the number also appends " -> #n" to the latest log line, so an object must be constructed
// straight after the call that yields it is recorded.
RecordingObject::RecordingObject(CallLog& log) : m_log(log), m_id(log.obtain()) {}

RecordingObject::~RecordingObject() {
    m_log.release(m_id);
}

std::string RecordingObject::callLine(std::string_view kind, std::string_view member,
                                      std::span<const automation::Variant> indexes) const {
    std::string line = "#";
    line += std::to_string(m_id);
    line += ' ';
    line += kind;
    line += ' ';
    line += member;
    line += indexText(indexes);
    return line;
}

std::unique_ptr<automation::Object> RecordingObject::get(std::string_view member) {
    return giveObject(callLine("get", member, {}));
}

std::unique_ptr<automation::Object>
RecordingObject::getIndexed(std::string_view member, std::span<const automation::Variant> indexes) {
    return giveObject(callLine("getIndexed", member, indexes));
}

void RecordingObject::put(std::string_view member, std::span<const automation::Variant> indexes,
                          const automation::Variant& value) {
    std::string line = callLine("put", member, indexes);
    line += " = ";
    line += text(value);
    m_log.call(std::move(line));
}

std::unique_ptr<automation::Object> RecordingObject::giveObject(std::string call) {
    // An injected failure throws here, before the object exists, so a failed call uses up no
    // number and leaves no release in the log.
    m_log.call(std::move(call));
    return std::make_unique<RecordingObject>(m_log);
}

exporting::ObjectFactory recordingFactory(CallLog& log) {
    return [&log](std::u16string_view progId) -> std::unique_ptr<automation::Object> {
        log.call("create " + automation::toUtf8(progId));
        return std::make_unique<RecordingObject>(log);
    };
}
