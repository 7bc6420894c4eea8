/*
 * Fills the data sheets from CSV files. Load visits the sheets one after another, and for each one
 * ReadTable matches the header to the fields of the row type, turns every further line into a map
 * of named values and hands it to Fill, which builds the row and appends it. A fault in a line
 * costs that row, while a fault in the header ends the table. Appending may move the rows in
 * memory, so pointers to them may be kept only once loading is over.
 */
#include "core/data/database.h"

#include "engine/base/log.h"
#include "engine/scene/content_check.h"
#include "engine/scene/type.h"

#define CSV_IO_NO_THREAD
// The library cuts long file names short on purpose.
#pragma GCC diagnostic ignored "-Wstringop-truncation"
#include <libfccp/csv.h>

#include <cctype>
#include <sstream>

namespace cinnabar {
namespace {

// Cuts the line in place: the library ends each cell with a null character and sets `line` to null
// after the last one. `7,"a,b",` gives the three cells `7`, `a,b` and an empty one. A null line,
// as from an empty file, gives no cells.
std::vector<std::string> SplitCells(char* line, const Origin& where) try {
    using Quoting = io::double_quote_escape<',', '"'>;
    std::vector<std::string> cells;
    while (line) {
        char *begin, *end;
        io::detail::chop_next_column<Quoting>(line, begin, end);
        Quoting::unescape(begin, end);
        cells.emplace_back(begin);
    }
    return cells;
} catch (const io::error::base&) {
    where.Fail("expected a closing quote");
}

/// Of two equal names, the first counts.
Value ToDictionary(const std::string& cell, const FieldInfo& column, const Origin& where) {
    std::vector<Value::Entry> entries;
    std::istringstream pairs(cell);
    // A semicolon at the very end adds no pair, but two in a row leave an empty pair, which has no
    // equals sign and is refused.
    for (std::string pair; std::getline(pairs, pair, ';');) {
        const std::size_t equals = pair.find('=');
        if (equals == pair.npos) Value::Scalar(pair, where).Expected("Name=number");
        const std::string name = pair.substr(0, equals);
        ContentCheck::Word(column.vocabulary, Value::Scalar(name, where));
        if (std::ranges::count(entries, name, &Value::Entry::key) == 0) {
            entries.push_back({name, Value::Scalar(pair.substr(equals + 1), where)});
            continue;
        }
        // A repeated name is logged and the row survives: `A=1;A=2` keeps 1. The message writes
        // the column Buffs as _buffs.
        Log::Error("{}:{}: Dictionary _{}{} already has the key {}.", *where.file, where.line,
                   static_cast<char>(std::tolower(column.name.front())), column.name.substr(1), name);
    }
    return Value::Map(std::move(entries), where);
}

/// An empty cell leaves its column at zero, false or empty.
Value ToRow(const std::vector<std::string>& cells, const std::vector<const FieldInfo*>& columns,
            const Origin& where) {
    // Cells are matched to columns by position alone, so one cell too few or too many would shift
    // values into the wrong members.
    if (cells.size() != columns.size())
        where.Fail(fmt::format("expected {} cells, found {}", columns.size(), cells.size()));
    std::vector<Value::Entry> row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].empty()) continue;
        const FieldInfo& column = *columns[i];
        // A spreadsheet program saves TRUE and FALSE.
        const std::string text = cells[i] == "TRUE" ? "true" : cells[i] == "FALSE" ? "false" : cells[i];
        row.push_back({column.name, *column.type == typeid(Dictionary) ? ToDictionary(text, column, where)
                                                                       : Value::Scalar(text, where)});
    }
    return Value::Map(std::move(row), where);
}

void ReadTable(const std::string& file, const TypeInfo& type,
               const std::function<void(const Value&)>& addRow) try {
    const Origin origin = Origin::In(file);
    io::LineReader lines(Assets::PathOf(file));
    std::vector<const FieldInfo*> columns;
    for (const std::string& name : SplitCells(lines.next_line(), origin)) {
        if (!columns.emplace_back(type.FindField(name)))
            origin.Fail(fmt::format("unknown column '{}'", name));
    }
    // Catches both a missing and a repeated column. Comparing addresses works because FindField
    // points into this same list. The order of columns is free.
    for (const FieldInfo& column : type.fields) {
        if (std::ranges::count(columns, &column) != 1)
            origin.Fail(fmt::format("expected one column '{}'", column.name));
    }
    while (char* line = lines.next_line()) {
        const Origin where = origin.AtLine(lines.get_file_line());
        try {
            // An empty line is skipped without an error.
            if (*line) addRow(ToRow(SplitCells(line, where), columns, where));
        } catch (const ContentError& error) {
            Log::Error("{}", error.what());
        }
    }
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
}

template <class Row>
void Fill(Sheet<Row>& sheet, const std::string& folder) {
    ReadTable(fmt::format("{}/{}.csv", folder, Row::TABLE), TypeOf<Row>(), [&](const Value& cells) {
        Row row = ReadAs<Row>(cells);
        // An empty ID cell would leave the default in place and look like a real key, so the cell
        // itself is asked for. Of two rows with one ID, the earlier stays.
        if (!cells.Find("ID") || sheet.Find(row.ID)) cells.Fail("expected an ID that no other row has");
        sheet.elements.push_back(std::move(row));
    });
}

}  // namespace

// Looks in one table only: 31000 falls in the range of spells, so a weapon with that ID would not
// count.
bool Database::HasIdOfItsKind(int id) const {
    switch (KindOf(id)) {
        case IdKind::DropItem: return Get<DropItems>(id) != nullptr;
        case IdKind::Item: return Get<Items>(id) != nullptr;
        case IdKind::Spell: return Get<Spells>(id) != nullptr;
        case IdKind::Weapon: return Get<Weapons>(id) != nullptr;
        case IdKind::None: return false;
    }
    return false;
}

// The sheets are not cleared first, so a second call on the same object would refuse each ID that
// is already there.
void Database::Load(const std::string& folder) {
    std::apply([&](auto&... sheet) { (Fill(sheet, folder), ...); }, sheets);
}

}  // namespace cinnabar
