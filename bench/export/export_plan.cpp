/*
 * Turns one run of the real export into a list of its writes. exportPlan hands the export a
 * factory whose objects record instead of act; the objects reached from there append to the same
 * vector, so the list keeps the order of the calls.
 */
#include "bench/export/export_plan.h"

#include "export/export_to_spreadsheet.h"

#include <memory>

namespace {

/// Follows the export's calls on the application and on the rows, columns and fonts it gets.
class PlanObject : public automation::Object {
public:
    explicit PlanObject(std::vector<Write>& plan) : m_plan(plan) {}
    PlanObject(std::vector<Write>& plan, bool row, int number)
        : m_plan(plan), m_row(row), m_number(number) {}

    std::unique_ptr<Object> get(std::string_view member) override {
        return std::make_unique<PlanObject>(m_plan, member == "Rows" ? true : m_row, m_number);
    }

    std::unique_ptr<Object> getIndexed(std::string_view member,
                                       std::span<const automation::Variant> indexes) override {
        // The kind of line and its number are fixed here and travel on through get: Rows 3, then a
        // font, then Bold = value gives FontWrite{true, 3, "Bold", value}.
        return std::make_unique<PlanObject>(m_plan, member == "Rows",
                                            std::get<std::int32_t>(indexes[0]));
    }

    void put(std::string_view member, std::span<const automation::Variant> indexes,
             const automation::Variant& value) override {
        if (member == "Cells") {
            m_plan.push_back(CellWrite{std::get<std::int32_t>(indexes[0]),
                                       std::get<std::int32_t>(indexes[1]),
                                       std::get<std::u16string>(value)});
        } else if (member != "Visible") {
            m_plan.push_back(FontWrite{m_row, m_number, std::string(member), value});
        }
    }

private:
    // Refers to exportPlan's local vector, so no object may be used after that function returns.
    std::vector<Write>& m_plan;
    bool m_row = false;
    int m_number = 0;
};

} // namespace

std::vector<Write> exportPlan(const exporting::ExportSource& source) {
    std::vector<Write> plan;
    exporting::exportToSpreadsheet(
        source, [&](std::u16string_view) { return std::make_unique<PlanObject>(plan); });
    return plan;
}
