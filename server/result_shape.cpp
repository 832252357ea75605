/*
 * Keeps each column's name and type, and joins their expressions, in order, into one
 * comma-separated select list.
 */
#include "server/result_shape.h"

namespace zorvat::server {

ResultShape::ResultShape(std::initializer_list<ResultColumn> sutunlar) {
  for (const ResultColumn& sutun : sutunlar) {
    kolonlar_.push_back({sutun.ad, sutun.tur});
    if (!secim_.empty()) secim_ += ", ";
    secim_ += sutun.ifade;
  }
}

}  // namespace zorvat::server
