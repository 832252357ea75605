/*
 * Formats money and day serials as document text, turning the std::out_of_range that the calendar
 * functions throw for an invalid day into a MethodError.
 */
#include "server/document_format.h"

#include "base/formats.h"
#include "server/method_context.h"

namespace zorvat::server {

std::string MoneyText(double tutar) { return FormatFloat(ParaBicimi, tutar, TurkceAyiraclar); }

std::string DayText(double gunSeri) {
  try {
    return TarihMetni(gunSeri);
  } catch (const std::out_of_range&) {
    throw MethodError("Geçersiz tarih");
  }
}

std::string DayTimeText(double gunSeri) { return DayText(gunSeri) + " " + SaatMetni(gunSeri, false); }

}  // namespace zorvat::server
