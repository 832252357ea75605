// The number of an invoice, a delivery note or a collection as the dealer's accounting
// writes it: the series, then the sequence in at least six digits ("ZVA000042").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvat::server {

// A sequence of more than six digits is written whole; a negative one as printf's %06d
// writes it ("-00042").
std::string DocumentNumber(std::string_view serial, std::int64_t sira);

}  // namespace zorvat::server
