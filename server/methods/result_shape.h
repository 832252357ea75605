// The columns of a table result next to the SQL expressions that give them, so a result's
// names, kinds and query cannot drift apart.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "server/methods/method_context.h"

namespace zorvat::server {

struct ResultColumn {
  std::string_view name;
  FieldType kind;
  std::string_view expression;  // the SQL expression of the value
};

class ResultShape {
 public:
  ResultShape(std::initializer_list<ResultColumn> columns);
  // The columns of `first`, then these.
  ResultShape(const ResultShape& first, std::initializer_list<ResultColumn> more);

  std::span<const TableColumn> Columns() const { return columns_; }
  // The expressions separated by commas, in column order: the list after SELECT.
  const std::string& SelectList() const { return choice_; }

 private:
  void Add(std::initializer_list<ResultColumn> columns);

  std::vector<TableColumn> columns_;
  std::string choice_;
};

}  // namespace zorvat::server
