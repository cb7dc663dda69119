/*
 * Fills a new spreadsheet with fixed captions and the values an ExportSource supplies, driving the
 * application purely through member names. Constant tables say what goes into which 1-based row
 * and column; exportToSpreadsheet walks them in a fixed order over one ExportRun, which turns
 * entries into get, getIndexed and put calls. The workbook has to be added first, because "Cells",
 * "Rows" and "Columns" act on its active sheet. Nothing is caught here, so a failing call skips
 * the remaining steps and leaves through ExportRun's destructor.
 */
#include "export/export_to_spreadsheet.h"

#include "export/automation/unicode_text.h"
#include "export/date_text.h"
#include "export/literal_text.h"
#include "export/standardization_note.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace exporting {

namespace {

using automation::Boolean;
using automation::Object;
using automation::Variant;

constexpr std::u16string_view ProgId = u"Excel.Application";

struct TextCell {
    std::int32_t row;
    std::int32_t column;
    std::u16string_view text;
};

struct DetailCell {
    std::int32_t row;
    std::int32_t column;
    Detail detail;
};

struct SummaryCell {
    std::int32_t row;
    std::int32_t column;
    Summary item;
};

/// A font setting on one whole row ("Rows") or column ("Columns").
struct FontSetting {
    std::string_view line;
    std::int32_t number;
    std::string_view property;
    // The alternative held has to be the one the property takes: Boolean for "Bold", a 32-bit
    // integer for "Size" and "Color". The LibreOffice font converts nothing and fails on a
    // mismatch.
    Variant value;
};

// Colours in the spreadsheet's encoding, red in the low byte.
constexpr std::int32_t OrangeBrown = 880080;
// Both constants are decimal, not hexadecimal: 800080 is 0x0C3550, which is red 80, green 53 and
// blue 12.
constexpr std::int32_t DarkBrown = 800080;

constexpr std::array DetailLabels{
    TextCell{2, 1, u"Фамилия:"},       TextCell{3, 1, u"Имя:"},
    TextCell{4, 1, u"Пол:"},           TextCell{5, 1, u"Возраст:"},
    TextCell{6, 1, u"Образование:"},   TextCell{7, 1, u"Дата заполнения:"},
    TextCell{6, 5, u"Область, край:"}, TextCell{7, 5, u" Город, село:"},
};

// The details are split in two around the date, which comes from date() as numbers and so cannot
// be a DetailCell.
constexpr std::array DetailsBeforeDate{
    DetailCell{2, 2, Detail::Surname},   DetailCell{3, 2, Detail::FirstName},
    DetailCell{4, 2, Detail::Sex},       DetailCell{5, 2, Detail::Age},
    DetailCell{6, 2, Detail::Education},
};
constexpr std::int32_t DateRow = 7;
constexpr std::int32_t DateColumn = 2;
constexpr std::array DetailsAfterDate{
    DetailCell{6, 7, Detail::Region},
    DetailCell{7, 7, Detail::Town},
};

// Each setting covers a whole row or column, so it also reaches cells filled later: bold on column
// 5 takes in the levels at (20, 5) and (21, 5), and bold on column 11 the two indices.
const std::array FontsBeforeTitle{
    FontSetting{"Rows", 1, "Bold", Boolean::True},
    FontSetting{"Rows", 1, "Size", 30},
    FontSetting{"Columns", 1, "Bold", Boolean::True},
    FontSetting{"Columns", 9, "Bold", Boolean::True},
    FontSetting{"Columns", 9, "Color", OrangeBrown},
    FontSetting{"Columns", 5, "Bold", Boolean::True},
    FontSetting{"Columns", 11, "Bold", Boolean::True},
};

constexpr TextCell Title{1, 1, u"Уровень агрессивности"};

const std::array FontsAfterTitle{
    FontSetting{"Rows", 1, "Color", DarkBrown},
    FontSetting{"Rows", 9, "Size", 20},
};

constexpr std::array ResultHeadings{
    TextCell{9, 1, u"Ваш ответ:"},
    TextCell{9, 4, u"индекс уровня агрессии"},
};
// Scales fill consecutive rows from here. Rows 10 to 18 leave room for nine before the conclusion
// heading in row 19.
constexpr std::int32_t FirstScaleRow = 10;
constexpr std::int32_t ScaleNameColumn = 1;
constexpr std::int32_t ScaleScoreColumn = 4;
constexpr std::array IndexLabels{
    TextCell{11, 9, u" Враждебность:"},
    TextCell{13, 9, u"Агрессивность:"},
};
constexpr std::array Indices{
    SummaryCell{11, 11, Summary::HostilityIndex},
    SummaryCell{13, 11, Summary::AggressivenessIndex},
};

const FontSetting ConclusionFont{"Rows", 19, "Size", 20};

constexpr std::array ConclusionLabels{
    TextCell{19, 1, u"Вывод:"},
    TextCell{20, 1, u"Ваш уровень враждебности:"},
    TextCell{21, 1, u"Ваш уровень агрессивности:"},
};
constexpr std::array Levels{
    SummaryCell{20, 5, Summary::HostilityLevel},
    SummaryCell{21, 5, Summary::AggressivenessLevel},
};

constexpr TextCell Note{23, 2, StandardizationNote};

/// One export's calls. Every object obtained is held until the run ends, then released in the
/// order obtained, whether the run completed or failed.
class ExportRun {
public:
    // Takes over the application object, which must not be null because hold() dereferences it. It
    // becomes the first object held, and so the first released.
    ExportRun(const ExportSource& source, std::unique_ptr<Object> application)
        : m_source(source), m_application(hold(std::move(application))) {}

    // The loop is needed for the order: the standard does not say in which order a vector destroys
    // its elements.
    ~ExportRun() {
        for (auto& object : m_held) {
            object.reset();
        }
    }

    ExportRun(const ExportRun&) = delete;
    ExportRun& operator=(const ExportRun&) = delete;

    // "Add" is fetched like a property, and the fetch itself creates the workbook. The result is
    // held but not used again, since later calls go through the application.
    void addWorkbook() {
        Object& workbooks = hold(m_application.get("WorkBooks"));
        hold(workbooks.get("Add"));
    }

    void show() { m_application.put("Visible", {}, Boolean::True); }

    template <std::size_t N> void write(const std::array<TextCell, N>& cells) {
        for (const TextCell& cell : cells) {
            write(cell);
        }
    }

    // Captions are program constants and go out as they are, without the literal marking that
    // details get.
    void write(const TextCell& cell) { write(cell.row, cell.column, std::u16string(cell.text)); }

    template <std::size_t N> void write(const std::array<DetailCell, N>& cells) {
        for (const DetailCell& cell : cells) {
            // Details can be typed by the user, so they pass through asLiteralCellText to keep an
            // entry such as "=1+1" as text. LibreOffice's Application::setCell removes one leading
            // marker again.
            write(cell.row, cell.column, asLiteralCellText(m_source.detail(cell.detail)));
        }
    }

    template <std::size_t N> void write(const std::array<SummaryCell, N>& cells) {
        for (const SummaryCell& cell : cells) {
            write(cell.row, cell.column, m_source.summary(cell.item));
        }
    }

    void writeDate() { write(DateRow, DateColumn, dateText(m_source.date())); }

    // The first scale in DisplayOrder lands in row 10, the next in row 11. writeScaleScores must
    // walk the same order from the same row, or scores would stand beside the wrong names.
    void writeScaleNames() {
        std::int32_t row = FirstScaleRow;
        for (const core::Scale scale : core::DisplayOrder) {
            write(row++, ScaleNameColumn, automation::toUtf16(core::scaleCaption(scale)));
        }
    }

    void writeScaleScores() {
        std::int32_t row = FirstScaleRow;
        for (const core::Scale scale : core::DisplayOrder) {
            write(row++, ScaleScoreColumn, m_source.scaleScore(scale));
        }
    }

    template <std::size_t N> void setFonts(const std::array<FontSetting, N>& settings) {
        for (const FontSetting& setting : settings) {
            setFont(setting);
        }
    }

    /// Each setting fetches its own line and font: nothing is shared between settings.
    void setFont(const FontSetting& setting) {
        // The line name is used twice: first on the application for the whole collection, then
        // with an index on that collection. {"Rows", 9, "Size", 20} becomes get("Rows"),
        // getIndexed("Rows", 9), get("Font") and put("Size", 20), adding three objects to the held
        // list.
        Object& lines = hold(m_application.get(setting.line));
        const std::array<Variant, 1> index{setting.number};
        Object& line = hold(lines.getIndexed(setting.line, index));
        Object& font = hold(line.get("Font"));
        font.put(setting.property, {}, setting.value);
    }

private:
    // Takes ownership and returns a reference that stays valid until the run is destroyed. The
    // pointer must not be null.
    Object& hold(std::unique_ptr<Object> object) {
        m_held.push_back(std::move(object));
        return *m_held.back();
    }

    void write(std::int32_t row, std::int32_t column, std::u16string text) {
        // The row comes before the column; the receiving side reads the indexes by position.
        const std::array<Variant, 2> cell{row, column};
        m_application.put("Cells", cell, std::move(text));
    }

    const ExportSource& m_source;
    // Must stay declared before m_application, whose initialiser calls hold() and needs this
    // vector already constructed. When the vector grows only the pointers move, so references to
    // the objects remain good.
    std::vector<std::unique_ptr<Object>> m_held;
    Object& m_application;
};

} // namespace

void exportToSpreadsheet(const ExportSource& source, const ObjectFactory& create) {
    ExportRun run(source, create(ProgId));
    // Comes before show(), because LibreOffice's Application ignores "Visible" while no workbook
    // is open.
    run.addWorkbook();
    run.show();
    run.write(DetailLabels);
    run.write(DetailsBeforeDate);
    run.writeDate();
    run.write(DetailsAfterDate);
    run.setFonts(FontsBeforeTitle);
    run.write(Title);
    run.setFonts(FontsAfterTitle);
    run.write(ResultHeadings);
    run.writeScaleNames();
    run.write(IndexLabels);
    run.write(Indices);
    run.writeScaleScores();
    run.setFont(ConclusionFont);
    run.write(ConclusionLabels);
    run.write(Levels);
    run.write(Note);
}

} // namespace exporting
