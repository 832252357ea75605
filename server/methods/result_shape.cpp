/*
 * Each column adds its name and kind, and its expression goes into the comma-joined select list.
 */
#include "server/methods/result_shape.h"

namespace zorvat::server {

ResultShape::ResultShape(std::initializer_list<ResultColumn> columns) { Add(columns); }

ResultShape::ResultShape(const ResultShape& first, std::initializer_list<ResultColumn> more) : ResultShape(first) {
  Add(more);
}

void ResultShape::Add(std::initializer_list<ResultColumn> columns) {
  for (const ResultColumn& column : columns) {
    columns_.push_back({column.name, column.kind});
    // No comma before the first expression, so three columns give "a, b, c".
    if (!choice_.empty()) choice_ += ", ";
    choice_ += column.expression;
  }
}

}  // namespace zorvat::server
