#pragma once

#include "app/folders.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace cinnabar {

/// The cells of each row of a table of the content, by the names of its first line, read before any game
/// starts, so that a test can be made for each row. A row without an ID, such as a blank line, is passed
/// over.
inline std::vector<std::map<std::string, std::string>> TableRows(const std::string& table) {
    const auto cellsOf = [](const std::string& line) {
        std::vector<std::string> cells(1);
        bool quoted = false;
        for (const char c : line) {
            if (c == '"')
                quoted = !quoted;
            else if (c == ',' && !quoted)
                cells.emplace_back();
            else
                cells.back() += c;
        }
        return cells;
    };
    std::ifstream file(ContentFolders().front() + "/tables/" + table + ".csv");
    std::string line;
    std::getline(file, line);
    const std::vector<std::string> names = cellsOf(line);
    std::vector<std::map<std::string, std::string>> rows;
    while (std::getline(file, line)) {
        if (std::atoi(line.c_str()) == 0) continue;
        const std::vector<std::string> cells = cellsOf(line);
        auto& row = rows.emplace_back();
        for (std::size_t column = 0; column < names.size() && column < cells.size(); ++column)
            row[names[column]] = cells[column];
    }
    return rows;
}

/// The IDs of a table's rows, in order.
inline std::vector<int> TableIds(const std::string& table) {
    std::vector<int> ids;
    for (const auto& row : TableRows(table)) ids.push_back(std::atoi(row.at("ID").c_str()));
    return ids;
}

}  // namespace cinnabar
