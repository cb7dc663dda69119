#pragma once

#include "export/automation/object.h"
#include "export/export_to_spreadsheet.h"
#include "tests/export/support/call_log.h"

/// An automation object that answers every member with a new object and writes each call,
/// each object it gives and its own release into the log.
class RecordingObject : public automation::Object {
public:
    explicit RecordingObject(CallLog& log);
    ~RecordingObject() override;

    std::unique_ptr<Object> get(std::string_view member) override;
    std::unique_ptr<Object> getIndexed(std::string_view member,
                                       std::span<const automation::Variant> indexes) override;
    void put(std::string_view member, std::span<const automation::Variant> indexes,
             const automation::Variant& value) override;

private:
    std::string callLine(std::string_view kind, std::string_view member,
                         std::span<const automation::Variant> indexes) const;
    std::unique_ptr<Object> giveObject(std::string call);

    CallLog& m_log;
    int m_id;
};

/// Creates recording objects for any ProgID, logging "create <ProgID> -> #n".
exporting::ObjectFactory recordingFactory(CallLog& log);
