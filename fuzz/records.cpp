// A record object as an answer carries it, decoded as every record class; what decodes is
// written back and must decode to the same record.
#include "protocol/records.h"

#include <cstddef>
#include <cstdint>
#include <simdjson.h>

#include "protocol/errors.h"
#include "protocol/record_codec.h"
#include "protocol/session_record.h"

namespace {

using namespace zorvat;

template <class T>
void DecodeAs(simdjson::dom::element element) {
  T record;
  try {
    record = RecordFromElement<T>(element);
  } catch (const ProtocolError&) {
    return;
  }
  if (!(RecordFromJson<T>(RecordToJson(record)) == record)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  simdjson::dom::parser parser;
  simdjson::dom::element element;
  if (parser.parse(data, size).get(element)) return 0;
  DecodeAs<TSonucBilgisi>(element);
  DecodeAs<TSiparisDipAyrinti>(element);
  DecodeAs<TTusSonuclari>(element);
  DecodeAs<TMobilCariBilgisi>(element);
  DecodeAs<TAcilisEkran>(element);
  DecodeAs<TAcilisEkranlariki>(element);
  return 0;
}
