#include "server/methods/result_shape.h"

namespace zorvat::server {

ResultShape::ResultShape(std::initializer_list<ResultColumn> columns) {
  for (const ResultColumn& column : columns) {
    columns_.push_back({column.name, column.kind});
    if (!choice_.empty()) choice_ += ", ";
    choice_ += column.expression;
  }
}

}  // namespace zorvat::server
