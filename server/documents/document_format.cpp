/*
 * Formats money and day serials for documents; CheckedDayText turns DayText's std::out_of_range
 * for a day outside the calendar into a MethodError, which DayTimeText also throws.
 */
#include "server/documents/document_format.h"

#include "base/formats.h"
#include "server/core/method_error.h"

namespace zorvat::server {

std::string MoneyText(double amount) { return FormatFloat(MoneyFormat, amount, TurkishSeparators); }

std::string CheckedDayText(double daySerial) {
  try {
    return DayText(daySerial);
  } catch (const std::out_of_range&) {
    throw MethodError("Geçersiz tarih");
  }
}

std::string DayTimeText(double daySerial) { return CheckedDayText(daySerial) + " " + TimeOfDayText(daySerial, false); }

}  // namespace zorvat::server
