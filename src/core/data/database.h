#pragma once

#include "core/data/rows.h"

#include <tuple>

namespace cinnabar {

/// The rows of one table, in the order of its file.
template <class Row>
struct Sheet {
    /// Null when no row has that key.
    template <class Key>
    const Row* Find(const Key& id) const {
        for (const Row& row : elements) {
            if (row.ID == id) return &row;
        }
        return nullptr;
    }

    std::vector<Row> elements;
};

/// The data tables, content/tables/*.csv. Once loaded, rows stay as and where they are.
class Database {
public:
    /// A row that is at fault is logged with its file and line, and left out.
    void Load(const std::string& folder = "tables");

    template <class Row, class Key>
    const Row* Get(const Key& id) const {
        return std::get<Sheet<Row>>(sheets).Find(id);
    }
    template <class Row>
    const std::vector<Row>& All() const {
        return std::get<Sheet<Row>>(sheets).elements;
    }
    /// Whether the table that the ID's range names has it.
    bool HasIdOfItsKind(int id) const;
    /// The rows that `wanted` accepts.
    template <class Row, class Predicate>
    std::vector<const Row*> Where(Predicate wanted) const {
        std::vector<const Row*> rows;
        for (const Row& row : All<Row>()) {
            if (wanted(row)) rows.push_back(&row);
        }
        return rows;
    }

private:
    std::tuple<Sheet<Spells>, Sheet<Weapons>, Sheet<Items>, Sheet<DropItems>, Sheet<Monsters>, Sheet<Pets>,
               Sheet<Plants>, Sheet<PlayerProperties>>
        sheets;
};

}  // namespace cinnabar
