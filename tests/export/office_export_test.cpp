/*
 * Runs the export against a real LibreOffice and reads the result back through a separate
 * connection. Tests write through the automation objects that createApplication or the office's
 * factory supplies, then inspect cell texts, content types and fonts with OfficeReader and
 * SheetReader. The office and the reader are shared by all tests of a suite, so each test has to
 * close its workbooks before the next one starts. The last group makes wrong calls on purpose and
 * compares the error texts, which follow the wording of automation errors.
 */
#include "export/automation/error.h"
#include "export/automation/unicode_text.h"
#include "export/export_to_spreadsheet.h"
#include "export/libreoffice/office_module.h"
#include "export/standardization_note.h"
#include "tests/export/support/fake_export_source.h"
#include "tests/export/support/office_reader.h"
#include "tests/export/support/test_office.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using css::table::CellContentType_EMPTY;
using css::table::CellContentType_TEXT;
using exporting::Detail;

// Rows and columns count from 1, as in the calls to Cells.
struct ExpectedCell {
    int row;
    int column;
    std::u16string text;
};

/// Every cell the export writes, with FakeExportSource's texts.
std::vector<ExpectedCell> cellMap() {
    return {
        {1, 1, u"Уровень агрессивности"},
        {2, 1, u"Фамилия:"},
        {2, 2, u"Иванова"},
        {3, 1, u"Имя:"},
        {3, 2, u"Мария"},
        {4, 1, u"Пол:"},
        {4, 2, u"ж"},
        {5, 1, u"Возраст:"},
        {5, 2, u"34"},
        {6, 1, u"Образование:"},
        {6, 2, u"высшее"},
        {7, 1, u"Дата заполнения:"},
        {7, 2, u"01.02.2016"},
        {6, 5, u"Область, край:"},
        {6, 7, u"Тверская область"},
        {7, 5, u" Город, село:"},
        {7, 7, u"Торжок"},
        {9, 1, u"Ваш ответ:"},
        {9, 4, u"индекс уровня агрессии"},
        {10, 1, u"Физическая агрессия:"},
        {10, 4, u"11"},
        {11, 1, u"Вербальная агрессия:"},
        {11, 4, u"17"},
        {12, 1, u"Косвенная агрессия:"},
        {12, 4, u"12"},
        {13, 1, u"Негативизм:"},
        {13, 4, u"14"},
        {14, 1, u"Раздражение:"},
        {14, 4, u"13"},
        {15, 1, u"Подозрительность:"},
        {15, 4, u"16"},
        {16, 1, u"Обида:"},
        {16, 4, u"15"},
        {17, 1, u"Чувство вины:"},
        {17, 4, u"18"},
        {11, 9, u" Враждебность:"},
        {11, 11, u"51"},
        {13, 9, u"Агрессивность:"},
        {13, 11, u"62"},
        {19, 1, u"Вывод:"},
        {20, 1, u"Ваш уровень враждебности:"},
        {20, 5, u"средний"},
        {21, 1, u"Ваш уровень агрессивности:"},
        {21, 5, u"высокий"},
        {23, 2, std::u16string(exporting::StandardizationNote)},
    };
}

/// The cells around the map, which must stay empty where the map has nothing.
constexpr int CheckedRows = 30;
// Both limits reach past the map, whose last row is 23 and last column 11, so stray writes just
// outside it are noticed.
constexpr int CheckedColumns = 14;

// Names the cell in a failure message, for example "(6, 7)", since the checks run inside loops.
std::string at(int row, int column) {
    std::string place = "(";
    place += std::to_string(row);
    place += ", ";
    place += std::to_string(column);
    place += ")";
    return place;
}

/// Cell by cell, so that two workbooks compare by what a user sees in them.
std::vector<std::u16string> contents(const SheetReader& sheet) {
    std::vector<std::u16string> texts;
    for (int row = 1; row <= CheckedRows; ++row) {
        for (int column = 1; column <= CheckedColumns; ++column) {
            texts.push_back(sheet.text(row, column));
        }
    }
    return texts;
}

/// One office for the suite; each test closes what it left open.
class OfficeExport : public testing::Test {
protected:
    // The derived parameterised suites inherit this pair of functions, so each of them gets an
    // office of its own in the same static members.
    static void SetUpTestSuite() { s_office = std::make_unique<TestOffice>(); }
    static void TearDownTestSuite() {
        // The reader is connected to the office, so it goes first. Clearing it also makes reader()
        // connect again for the next suite, whose office is a new one.
        s_reader.reset();
        s_office.reset();
    }

    void TearDown() override {
        // If no office was started there is nothing to close, and reader() would have nothing to
        // connect to.
        if (!s_office->started().empty()) {
            reader().closeAll();
        }
    }

    void exportOnce() { exporting::exportToSpreadsheet(source, s_office->factory()); }

    std::unique_ptr<automation::Object> application() {
        return automation::libreoffice::createApplication(s_office->settings());
    }

    /// Connects after the first export, which starts the office.
    OfficeReader& reader() {
        if (!s_reader) {
            s_reader = std::make_unique<OfficeReader>(s_office->settings().pipeName);
        }
        return *s_reader;
    }

    // Throws when there is not exactly one workbook, because the ASSERT macros cannot be used in a
    // function that returns a value. A workbook left over from an earlier test is caught here as
    // well.
    SheetReader onlyWorkbook() {
        auto sheets = reader().spreadsheets();
        if (sheets.size() != 1) {
            throw std::runtime_error(std::to_string(sheets.size()) + " workbooks open, not one");
        }
        return sheets.front();
    }

    FakeExportSource source;

    static inline std::unique_ptr<TestOffice> s_office;
    static inline std::unique_ptr<OfficeReader> s_reader;
};

TEST_F(OfficeExport, WritesEveryCellOfTheMapAsTextAndNothingElse) {
    exportOnce();
    const SheetReader sheet = onlyWorkbook();
    const auto map = cellMap();
    for (int row = 1; row <= CheckedRows; ++row) {
        for (int column = 1; column <= CheckedColumns; ++column) {
            // Looks up each of the 30 * 14 positions in the map; a position without an entry has
            // to be empty.
            const auto cell = std::find_if(map.begin(), map.end(), [&](const ExpectedCell& c) {
                return c.row == row && c.column == column;
            });
            if (cell == map.end()) {
                EXPECT_EQ(sheet.contentType(row, column), CellContentType_EMPTY) << at(row, column);
            } else {
                EXPECT_EQ(automation::toUtf8(sheet.text(row, column)),
                          automation::toUtf8(cell->text))
                    << at(row, column);
                // The text alone would not be enough: "34" and "01.02.2016" could look the same
                // when stored as a number or a date.
                EXPECT_EQ(sheet.contentType(row, column), CellContentType_TEXT) << at(row, column);
            }
        }
    }
}

TEST_F(OfficeExport, SetsTheFontsOfWholeRowsAndColumns) {
    // CharWeight is a percentage of the normal weight, so bold is 150.
    constexpr float Bold = 150;
    constexpr float Normal = 100;
    constexpr float DefaultHeight = 10;
    // The export sends colours with red in the lowest byte, while CharColor has red in the
    // highest. 800080 is 0x0C3550 and becomes 0x50350C; 880080 is 0x0D6DD0 and becomes 0xD06D0D.
    constexpr sal_Int32 DarkBrown = 0x50350C;   // red 80, green 53, blue 12
    constexpr sal_Int32 OrangeBrown = 0xD06D0D; // red 208, green 109, blue 13
    exportOnce();
    const SheetReader sheet = onlyWorkbook();

    EXPECT_EQ(sheet.floatProperty(sheet.row(1), "CharWeight"), Bold);
    EXPECT_EQ(sheet.floatProperty(sheet.row(1), "CharHeight"), 30);
    EXPECT_EQ(sheet.integerProperty(sheet.row(1), "CharColor"), DarkBrown);
    EXPECT_EQ(sheet.floatProperty(sheet.row(9), "CharHeight"), 20);
    EXPECT_EQ(sheet.floatProperty(sheet.row(19), "CharHeight"), 20);
    for (const int column : {1, 5, 9, 11}) {
        EXPECT_EQ(sheet.floatProperty(sheet.column(column), "CharWeight"), Bold) << column;
    }
    // Row 1 is left out because it gets its own colour after column 9, which wins in the shared
    // cell.
    EXPECT_EQ(sheet.integerProperty(sheet.columnBelowRow(9, 1), "CharColor"), OrangeBrown);
    // Column 2 and row 2 are controls: no setting names them, so they show that the fonts did not
    // spread over the whole sheet. Row 1 is left out again because it is bold.
    EXPECT_EQ(sheet.floatProperty(sheet.columnBelowRow(2, 1), "CharWeight"), Normal);
    EXPECT_EQ(sheet.floatProperty(sheet.row(2), "CharHeight"), DefaultHeight);
}

TEST_F(OfficeExport, TwoExportsGiveTwoWorkbooksWithTheSameContents) {
    exportOnce();
    exportOnce();
    const auto sheets = reader().spreadsheets();
    ASSERT_EQ(sheets.size(), 2u);
    // The two lists have to be equal, so the order in which the reader returns the workbooks does
    // not matter.
    EXPECT_EQ(contents(sheets[0]), contents(sheets[1]));
}

// One detail as the user types it, and the cell and content type in which it has to arrive.
struct TypedDetail {
    const char* name;
    Detail detail;
    std::u16string typed;
    int row;
    int column;
    css::table::CellContentType type;
};

void PrintTo(const TypedDetail& c, std::ostream* out) {
    *out << c.name;
}

// Uses WithParamInterface because OfficeExport already derives from testing::Test; TestWithParam
// would bring in a second one.
class OfficeDetail : public OfficeExport, public testing::WithParamInterface<TypedDetail> {};

TEST_P(OfficeDetail, LandsAsTyped) {
    const TypedDetail& c = GetParam();
    source.details[static_cast<std::size_t>(c.detail)] = c.typed;
    exportOnce();
    const SheetReader sheet = onlyWorkbook();
    // Compared with what was typed, not with what was sent: the marker apostrophe of "'=1+1" must
    // not be visible in the cell.
    EXPECT_EQ(automation::toUtf8(sheet.text(c.row, c.column)), automation::toUtf8(c.typed));
    EXPECT_EQ(sheet.contentType(c.row, c.column), c.type);
}

// Empty details leave the cell EMPTY although a put is made for them. The others would lose their
// form if the spreadsheet interpreted them: "=1+1" would turn into 2, "034" would lose its zero
// and "1.2.3" could be taken for a date.
INSTANTIATE_TEST_SUITE_P(
    Texts, OfficeDetail,
    testing::Values(
        TypedDetail{"EmptyRegion", Detail::Region, u"", 6, 7, CellContentType_EMPTY},
        TypedDetail{"EmptyTown", Detail::Town, u"", 7, 7, CellContentType_EMPTY},
        TypedDetail{"FormulaStaysText", Detail::Surname, u"=1+1", 2, 2, CellContentType_TEXT},
        TypedDetail{"PlusStaysText", Detail::FirstName, u"+7 999", 3, 2, CellContentType_TEXT},
        TypedDetail{"MinusStaysText", Detail::Age, u"-1", 5, 2, CellContentType_TEXT},
        TypedDetail{"AtSignStaysText", Detail::Town, u"@home", 7, 7, CellContentType_TEXT},
        TypedDetail{"OwnApostropheKept", Detail::Surname, u"'Brien", 2, 2, CellContentType_TEXT},
        TypedDetail{"NumberKeepsItsZero", Detail::Age, u"034", 5, 2, CellContentType_TEXT},
        TypedDetail{"DateStaysText", Detail::Education, u"1.2.3", 6, 2, CellContentType_TEXT}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfficeExport, UntouchedDateIsTheFirstOfFebruary2016) {
    exportOnce();
    EXPECT_EQ(automation::toUtf8(onlyWorkbook().text(7, 2)), "01.02.2016");
}

TEST_F(OfficeExport, MemberNamesMatchInAnyCase) {
    // this-> is needed because the new variable already hides the member function in its own
    // initialiser.
    const auto application = this->application();
    const auto workbooks = application->get("workbooks");
    const auto workbook = workbooks->get("ADD");
    const std::array<automation::Variant, 2> cell{3, 4};
    application->put("cElLs", cell, std::u16string(u"любой регистр"));
    const auto rows = application->get("rOWS");
    const std::array<automation::Variant, 1> row{3};
    // The row object is a temporary that is gone after this statement, so the font has to keep
    // working without it.
    const auto font = rows->getIndexed("rows", row)->get("FONT");
    font->put("bold", {}, automation::Boolean::True);

    // The reader can connect only now, once the calls above have started the office.
    const SheetReader sheet = onlyWorkbook();
    EXPECT_EQ(automation::toUtf8(sheet.text(3, 4)), "любой регистр");
    EXPECT_EQ(sheet.floatProperty(sheet.row(3), "CharWeight"), 150);
}

/// A call on a fresh application with a new workbook, and the failure it must give.
struct WrongCall {
    const char* name;
    std::function<void(automation::Object& application)> call;
    const char* message;
};

void PrintTo(const WrongCall& c, std::ostream* out) {
    *out << c.name;
}

// Inherits the fixture for its office and its clean-up; the fake source is not used.
class OfficeWrongCall : public OfficeExport, public testing::WithParamInterface<WrongCall> {};

TEST_P(OfficeWrongCall, FailsWithTheAutomationText) {
    const auto application = this->application();
    // Opens a workbook first, so that a failure comes from the call under test and not from a
    // missing workbook.
    const auto workbook = application->get("WorkBooks")->get("Add");
    try {
        GetParam().call(*application);
        // Without this line a call that throws nothing would let the test pass.
        FAIL() << "the call succeeded";
    } catch (const automation::Error& error) {
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

using automation::Variant;

// indexes is a parameter by value, so the braced lists of the cases below stay alive for the whole
// call.
void putCell(automation::Object& application, std::vector<Variant> indexes, Variant value) {
    application.put("Cells", indexes, value);
}

// The collection and the row are released on return; only the font is handed to the caller.
std::unique_ptr<automation::Object> fontOfRow(automation::Object& application, int row) {
    const std::array<Variant, 1> index{row};
    return application.get("Rows")->getIndexed("Rows", index)->get("Font");
}

// Indexes are checked for number and type before the position matters: {1} has too few, and u"1"
// is refused, not converted. Positions count from 1, so row 0 is already outside, and 2000000 lies
// beyond the 1048576 rows of a LibreOffice sheet. The messages for range errors repeat the value
// that was passed.
INSTANTIATE_TEST_SUITE_P(
    Calls, OfficeWrongCall,
    testing::Values(WrongCall{"UnknownMember", [](auto& app) { app.get("Sheets"); },
                              "Method 'Sheets' not supported by automation object"},
                    WrongCall{"UnknownMemberOfAFont",
                              [](auto& app) {
                                  fontOfRow(app, 1)->put("Italic", {}, automation::Boolean::True);
                              },
                              "Method 'Italic' not supported by automation object"},
                    WrongCall{"ReadOnlyMemberAssigned", [](auto& app) { app.put("Rows", {}, 1); },
                              "Member not found"},
                    WrongCall{"CellWithOneIndex", [](auto& app) { putCell(app, {1}, u"x"); },
                              "Invalid number of parameters"},
                    WrongCall{"CellIndexAsText",
                              [](auto& app) {
                                  putCell(app, {u"1", 1}, u"x");
                              },
                              "Type mismatch"},
                    WrongCall{"CellValueAsNumber",
                              [](auto& app) {
                                  putCell(app, {1, 1}, 5);
                              },
                              "Type mismatch"},
                    WrongCall{"CellOutsideTheSheet",
                              [](auto& app) {
                                  putCell(app, {0, 1}, u"x");
                              },
                              "Cell (0, 1) is outside the sheet"},
                    WrongCall{"RowOutsideTheSheet", [](auto& app) { fontOfRow(app, 2000000); },
                              "Row 2000000 is outside the range"},
                    WrongCall{"NegativeColour",
                              [](auto& app) { fontOfRow(app, 1)->put("Color", {}, -1); },
                              "Colour -1 is not a colour"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfficeExport, CellsNeedAWorkbook) {
    const auto application = this->application();
    try {
        // Creating the application does not open a workbook; that takes a get of Add, which this
        // test leaves out.
        putCell(*application, {1, 1}, u"x");
        FAIL() << "the call succeeded";
    } catch (const automation::Error& error) {
        EXPECT_STREQ(error.what(), "No workbook is open");
    }
}

} // namespace
